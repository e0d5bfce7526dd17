// The player's properties file: the name and the four display settings that
// last from one run to the next ("lastprop.dat", and "pordefecto.dat" with
// the defaults).
#pragma once

#include <optional>
#include <string>

#include "playing.h"

namespace quelva {

// The file's five values: the player's name, then the display settings
// (the program, the two colours and the card backs, in that order).
struct ValoresPropiedades {
  std::string nombre;
  AjustesPantalla ajustes{0, 0, {}, {}};
  friend bool operator==(const ValoresPropiedades&, const ValoresPropiedades&) = default;
};

class Propiedades : public CargadorPropiedades {
 public:
  explicit Propiedades(Playing& juego) : juego(juego) {}

  // Applies each value as soon as it is read; on a failure the player is
  // told, the values already applied stay and the rest keep theirs.
  void LoadProperty(const std::string& fichero) override;

  // Writes the current values to the properties path. When that fails the
  // player is told, the old file stays as it was, and the result is false.
  // Another copy of the game may have written the file since this one read
  // it: the values this copy has not changed since then are taken from the
  // file as it is now, so neither copy undoes the other's changes.
  bool SaveProperty();

  // The player's properties have no place to be written: the first read of
  // the properties path reads `semilla` instead (the shipped values), and
  // from then on the values are kept in memory for the rest of the run. The
  // player is told once that they cannot be saved.
  void SinLugarDondeGuardar(std::string semilla) {
    sinLugar_ = true;
    semilla_ = std::move(semilla);
  }

 private:
  ValoresPropiedades Actuales() const;
  void AvisaSinLugar();

  Playing& juego;
  // The values as they stood after the last read of the properties file:
  // what differs from them now is what this copy changed.
  std::optional<ValoresPropiedades> leidos_;
  bool sinLugar_ = false;
  std::string semilla_;
  bool avisadoSinLugar_ = false;
  std::optional<ValoresPropiedades> enMemoria_;
  bool limpiado_ = false;
};

// Whether the window can take the value as a colour: 0x00BBGGRR, or a
// colour number of the desktop scheme (0x80000000 + 0..30).
bool ColorAceptable(Color c);

}  // namespace quelva
