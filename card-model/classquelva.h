// Sweeps of the current hand, the last taker and whose move comes next.
#pragma once

#include <string>
#include <string_view>

#include "classnaipe.h"

namespace quelva {

class classquelva {
 public:
  Entero QuelvaP1() const { return QuelvaP1_; }
  Entero QuelvaP2() const { return QuelvaP2_; }
  const std::string& UltimoqLevanta() const {
    return Ultimo_ == Duenio::Otro ? UltimoOtro_ : TextoDeDuenio(Ultimo_);
  }
  Duenio UltimoqLevantaCodigo() const { return Ultimo_; }
  // 1 while the human is to move, 0 while the computer moves.
  Entero Turno() const { return Turno_; }

  void aQuelvaP1(Entero modifica) { QuelvaP1_ = modifica; }
  void aQuelvaP2(Entero modifica) { QuelvaP2_ = modifica; }
  void aUltimoqLevanta(std::string_view modifica) {
    Ultimo_ = DuenioDeTexto(modifica);
    if (Ultimo_ == Duenio::Otro) UltimoOtro_.assign(modifica);
  }
  void aTurno(Entero modifica) { Turno_ = modifica; }

 private:
  Entero QuelvaP1_ = 0;
  Entero QuelvaP2_ = 0;
  Duenio Ultimo_ = Duenio::Vacio;
  std::string UltimoOtro_;  // the text of a last taker coded Otro
  Entero Turno_ = 0;
};

}  // namespace quelva
