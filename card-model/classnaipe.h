// The deck of 40 Spanish cards and the values that last for a whole match.
#pragma once

#include <array>
#include <memory>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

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

  Entero Mazo_Numero(int i) const { return numero_[Lugar(i)]; }
  const std::string& Mazo_Palo(int i) const { return textos_->palo[Lugar(i)]; }
  const std::string& Mazo_Duenio(int i) const {
    const auto k = Lugar(i);
    return duenio_[k] == Duenio::Otro ? duenioOtro_[k] : TextoDeDuenio(duenio_[k]);
  }
  const std::string& Mazo_Imagen(int i) const { return textos_->imagen[Lugar(i)]; }
  void aMazo_Numero(int i, Entero modifica) { numero_[Lugar(i)] = modifica; }
  void aMazo_Palo(int i, std::string modifica);
  void aMazo_Duenio(int i, std::string_view modifica);
  void aMazo_Imagen(int i, std::string modifica);

  // The owner of card i as a code, and writing one of the known owners.
  Duenio Mazo_DuenioCodigo(int i) const { return duenio_[Lugar(i)]; }
  void aMazo_Duenio(int i, Duenio modifica) { duenio_[Lugar(i)] = modifica; }

  Entero LaMano() const { return LaMano_; }
  const std::string& Nombrejugador() const { return Nombrejugador_; }
  Entero Puntajecpu() const { return Puntajecpu_; }
  Entero Puntajehumano() const { return Puntajehumano_; }
  bool Primermano() const { return Primermano_; }
  Entero Repartidas() const { return Repartidas_; }
  static constexpr Entero CantCartas() { return kCantCartas; }

  void aLaMano(Entero modifica) { LaMano_ = modifica; }
  void aNombrejugador(std::string modifica) { Nombrejugador_ = std::move(modifica); }
  void aPuntajecpu(Entero modifica) { Puntajecpu_ = modifica; }
  void aPuntajehumano(Entero modifica) { Puntajehumano_ = modifica; }
  void aPrimermano(bool modifica) { Primermano_ = modifica; }
  void aRepartidas(Entero modifica) { Repartidas_ = modifica; }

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

  template <class T>
  using PorCarta = std::array<T, kCantCartas>;
  PorCarta<Entero> numero_{};
  PorCarta<Duenio> duenio_{};  // all Vacio
  PorCarta<std::string> duenioOtro_{};  // the text of an owner coded Otro
  // The suits and picture paths: the same for every copy of a match (an
  // undo keeps one each turn) until a writer changes one, so copies share
  // them and a writer makes its own.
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
  Entero LaMano_ = 0;
  std::string Nombrejugador_;
  Entero Puntajecpu_ = 0;
  Entero Puntajehumano_ = 0;
  bool Primermano_ = true;
  Entero Repartidas_ = 0;
};

// The suit of deck index i in deck order: espada, basto, oro, copa.
const char* PaloDeIndice(int i);

// Parses one 16-byte record of the card-index file. Throws FalloNaipe when
// the length field is over 14.
std::string NombreDeRegistro(const unsigned char* registro);

}  // namespace quelva
