// The deck of 40 Spanish cards and the values that last for a whole match.
#pragma once

#include <array>
#include <memory>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quelva {

using Entero = std::int16_t;

// A deck index outside 1..40 given to a card reader or writer.
class ErrorRango : public std::out_of_range {
 public:
  explicit ErrorRango(int i);
};

// The card-index file is missing, unreadable or holds a bad record. The
// game treats it as fatal.
class FalloNaipe : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace owner {
inline constexpr const char* kNinguno = "ninguno";
inline constexpr const char* kLaMesa = "lamesa";
inline constexpr const char* kPlayer1 = "player1";  // the computer
inline constexpr const char* kPlayer2 = "player2";  // the human
}  // namespace owner

// The owners above, and the empty owner that the cards left on the table get
// when nobody has taken since the game started. Every hand compares and
// writes owners by the hundred, so the records hold them as a code; Otro
// stands for any other text, which a record keeps as it was given.
enum class Duenio : std::uint8_t { Vacio, Ninguno, LaMesa, Player1, Player2, Otro };

inline Duenio DuenioDeTexto(std::string_view t) {
  // Inlined, each code's length is known and a comparison is a load or two.
  const auto es = [t](std::string_view codigo) {
    return t.size() == codigo.size() && std::memcmp(t.data(), codigo.data(), codigo.size()) == 0;
  };
  if (t.empty()) return Duenio::Vacio;
  if (es(owner::kNinguno)) return Duenio::Ninguno;
  if (es(owner::kLaMesa)) return Duenio::LaMesa;
  if (es(owner::kPlayer1)) return Duenio::Player1;
  if (es(owner::kPlayer2)) return Duenio::Player2;
  return Duenio::Otro;
}

// The text of a code; empty for Otro, whose text only its record knows.
const std::string& TextoDeDuenio(Duenio d);

// Deck and match record. Writers store what they are given without checks;
// only the deck index is range-checked.
class classnaipe {
 public:
  static constexpr Entero kCantCartas = 40;
  static constexpr int kLargoRegistro = 16;  // "0101.BMP" in 16-bit characters
  static constexpr int kLargoNombreMax = kLargoRegistro - 2;

  // rutaNaipe: full path of the card-index file; carpeta: the program folder
  // that the picture names are joined to.
  classnaipe(std::string rutaNaipe, std::string carpeta);

  Entero Mazo_Numero(int i) const { return v_.numero[Lugar(i)]; }
  const std::string& Mazo_Palo(int i) const { return textos_->palo[Lugar(i)]; }
  const std::string& Mazo_Duenio(int i) const {
    const auto k = Lugar(i);
    return v_.duenio[k] == Duenio::Otro ? v_.otros[k] : TextoDeDuenio(v_.duenio[k]);
  }
  const std::string& Mazo_Imagen(int i) const { return textos_->imagen[Lugar(i)]; }
  // Which reading of the card-index file the forty pictures are exactly as
  // it gave them, unique in the program; 0 once one of them was written.
  std::uint64_t LecturaImagenes() const { return textos_->lectura; }
  void aMazo_Numero(int i, Entero modifica) { v_.numero[Lugar(i)] = modifica; }
  void aMazo_Palo(int i, std::string modifica);
  void aMazo_Duenio(int i, std::string_view modifica);
  void aMazo_Imagen(int i, std::string modifica);

  // The owner of card i as a code, and writing one of the known owners.
  Duenio Mazo_DuenioCodigo(int i) const { return v_.duenio[Lugar(i)]; }
  void aMazo_Duenio(int i, Duenio modifica) { v_.duenio[Lugar(i)] = modifica; }

  Entero LaMano() const { return v_.laMano; }
  const std::string& Nombrejugador() const { return Nombrejugador_; }
  Entero Puntajecpu() const { return v_.puntajecpu; }
  Entero Puntajehumano() const { return v_.puntajehumano; }
  bool Primermano() const { return v_.primermano; }
  Entero Repartidas() const { return v_.repartidas; }
  static constexpr Entero CantCartas() { return kCantCartas; }

  void aLaMano(Entero modifica) { v_.laMano = modifica; }
  void aNombrejugador(std::string modifica) { Nombrejugador_ = std::move(modifica); }
  void aPuntajecpu(Entero modifica) { v_.puntajecpu = modifica; }
  void aPuntajehumano(Entero modifica) { v_.puntajehumano = modifica; }
  void aPrimermano(bool modifica) { v_.primermano = modifica; }
  void aRepartidas(Entero modifica) { v_.repartidas = modifica; }

  template <class T>
  using PorCarta = std::array<T, kCantCartas>;
  // What play changes in the records: each card's number and owner, and the
  // match's fields, as plain values. The suits, the pictures, the paths and
  // the player's name are not part of it: undo keeps one of these at each of
  // the player's turns, and the player's name stays as the player set it.
  struct Valores {
    PorCarta<Entero> numero{};
    PorCarta<Duenio> duenio{};  // all Vacio
    // The texts of owners coded Otro, by card; empty until an owner is
    // written that is none of the known ones, as only a damaged saved game
    // has.
    std::vector<std::string> otros;
    Entero laMano = 0;
    Entero puntajecpu = 0;
    Entero puntajehumano = 0;
    bool primermano = true;
    Entero repartidas = 0;
  };
  const Valores& Guarda() const { return v_; }
  void Restaura(const Valores& guardados) { v_ = guardados; }

  // Picture file name of card i, read from the card-index file. Throws
  // FalloNaipe on any failure.
  std::string LoadImage(int i) const;

  // Rebuilds the 40 card records in deck order; match fields are untouched.
  // The card-index file is looked at on every call and read again whenever
  // it may have changed. Throws FalloNaipe.
  void Setnaipe(Entero cant);

  const std::string& RutaNaipe() const { return RutaNaipe_; }
  const std::string& Carpeta() const { return Carpeta_; }

 private:
  [[noreturn]] static void FueraDeRango(int i);
  // Where card i lies in the arrays below; throws ErrorRango outside 1..40.
  static std::size_t Lugar(int i) {
    if (i < 1 || i > kCantCartas) FueraDeRango(i);
    return static_cast<std::size_t>(i - 1);
  }

  Valores v_;
  // The suits and picture paths: the same for every copy of the records
  // until a writer changes one, so copies share them and a writer makes its
  // own.
  struct TextosMazo {
    PorCarta<std::string> palo{};
    PorCarta<std::string> imagen{};
    // Which reading of the card-index file they were built from; 0 once a
    // writer has changed one of them.
    std::uint64_t lectura = 0;
  };
  TextosMazo& TextosPropios();
  std::shared_ptr<TextosMazo> textos_ = std::make_shared<TextosMazo>();
  std::string RutaNaipe_;
  std::string Carpeta_;
  std::string Nombrejugador_;
};

// The suit of deck index i in deck order: espada, basto, oro, copa.
const char* PaloDeIndice(int i);

// Parses one 16-byte record of the card-index file. Throws FalloNaipe when
// the length field is over 14.
std::string NombreDeRegistro(const unsigned char* registro);

}  // namespace quelva
