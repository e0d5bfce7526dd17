#include "tablateclas.h"

#include <string_view>

namespace quelva::vista {

namespace {

// Table positions 0..7 are the middle letter row, further ones the bottom row.
constexpr std::string_view kTeclasMesa = "ASDFGHJKZXCVBNM";

}  // namespace

std::optional<OrdenTeclado> SensordeTeclas(int KeyAscii, int mayus) {
  if (KeyAscii < 0 || KeyAscii > 255) return std::nullopt;
  const char c = static_cast<char>(KeyAscii);
  if (c >= '1' && c <= '3') return mayus == 1 ? TiraMano(c - '1') : EligeMano(c - '1');
  if (const auto pos = kTeclasMesa.find(c); pos != std::string_view::npos)
    return EligeMesa(static_cast<int>(pos));
  if (c == 'L') return LevantaSeleccion();
  return std::nullopt;
}

}  // namespace quelva::vista
