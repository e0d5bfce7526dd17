// The display settings the player chooses and the properties file keeps:
// the colours of the window and of the table, the program the toolbar opens
// and the picture of the card backs. They belong to the player, not to a
// match: taking a move back leaves them as they are.
#pragma once

#include <cstdint>
#include <string>

namespace quelva {

// A colour: 0x00BBGGRR, or 0x80000000 + n for colour n of the desktop scheme.
using Color = std::int32_t;
inline constexpr Color kColorSistema15 = static_cast<Color>(0x8000000F);

struct AjustesPantalla {
  Color ventana = 32768;            // the window's background
  Color mesa = kColorSistema15;     // the table's frame
  std::string aplicacion = "Click Here";  // what the toolbar's button runs
  std::string reverso;              // picture of the card backs; empty: the shipped one
  friend bool operator==(const AjustesPantalla&, const AjustesPantalla&) = default;
};

}  // namespace quelva
