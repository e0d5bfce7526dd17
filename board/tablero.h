// The board as the game sees it: card slots with their cards, pictures,
// marks and positions, the labels, the take button and the player's display
// settings. It holds state only; the engine changes it and a view, if any,
// is told which element changed so it can repaint just that one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ajustes_pantalla.h"
#include "mensaje.h"

namespace quelva {

enum class Fila : std::uint8_t { Cpu, Humano, Mesa };

// One card slot: the computer's hand (0..2), the human's hand (0..2) or a
// table position (0..7, and further ones while the table is crowded).
struct Ranura {
  Fila fila;
  int pos;
  friend bool operator==(Ranura, Ranura) = default;
};

inline Ranura Cpu(int i) { return {Fila::Cpu, i}; }
inline Ranura Humano(int i) { return {Fila::Humano, i}; }
inline Ranura Mesa(int i) { return {Fila::Mesa, i}; }

// Vertical positions in twips.
namespace top {
inline constexpr int kMesaReposo = 360;
inline constexpr int kMesaAlzada = 0;
inline constexpr int kHumanoReposo = 6360;
inline constexpr int kHumanoAlzada = 6000;
inline constexpr int kCpu = 360;
}  // namespace top

enum class Elemento : std::uint8_t {
  Carta,        // image of a slot: shown, picture, card, top, takes clicks
  Marca,        // selection mark of a slot
  Reverso,      // card back over a computer slot (pos 0..2)
  Sumando,      // SumandoLbl
  Cartel,       // cartellbl
  PuntajeP1,    // puntajeP1Lbl
  PuntajeP2,    // puntajeP2Lbl
  Nombres,      // namelbl and Label2
  Levantar,     // LevantarBtn
  Colores,      // window and Frame1 background colours
  Ajustes,      // Toolbar1 tag, card-back path
  BarraEstado,  // StatusBar1
  Ventana,      // the main window shown
  MesaCrece,    // further table positions came into use
  Todo,         // the whole board returned to its initial state
};

class ObservadorTablero {
 public:
  virtual ~ObservadorTablero() = default;
  // r names the slot for Carta, Marca and Reverso; otherwise it is unused.
  virtual void Cambio(Elemento e, Ranura r) = 0;
};

// One card slot, as plain values: a copy of the board is a copy of memory.
struct ImagenCarta {
  bool Visible = false;
  bool Enabled = false;
  int Top = 0;
  int Marca = 0;  // the slot's selection mark, 0 or 1
  // The card the slot shows or last showed, by its deck index; a fresh
  // window's slots start with the number its tags had.
  int Indice = 0;
  // The slot's picture, by its place among the board's pictures; none yet
  // while kSinDibujo.
  int Dibujo = kSinDibujo;
  static constexpr int kSinDibujo = -1;
};

// The sum indicator: the caption the player sees, and the running total the
// take reads. They part for a while: a box about the total shows while the
// caption still has the old one, and a saved game brings back only the
// caption.
struct Etiqueta {
  std::string Caption;
  int Total = 0;
  // Whether a total was ever written; before that its text is empty.
  bool ConTotal = false;
  bool Visible = true;
  std::string TextoTotal() const { return ConTotal ? std::to_string(Total) : std::string(); }
};

class Tablero {
 public:
  static constexpr int kMano = 3;
  static constexpr int kMesaBase = 8;    // table positions 0..7
  static constexpr int kMesaMax = 40;    // never more than the deck
  static_assert(kMesaMax <= 64, "a bit for each table position");

  // What a move changes on the board: the slots, the backs shown over the
  // computer's hand, the sum, the captions of the match and the take button.
  // Undo keeps one of these at each of the player's turns; the player's
  // settings, the window and the names shown are not part of it.
  //
  // The table's positions are apart from the rest: a point kept in place
  // copies only the positions in use (some eight of the forty), as those
  // past the count are made anew whenever the table grows and are never
  // read before; everything else is assigned whole, so a field added to the
  // board is never left behind.
  struct JugadaSinMesa {
    std::array<ImagenCarta, kMano> cpu{};
    std::array<ImagenCarta, kMano> humano{};
    int cantMesa = kMesaBase;
    std::array<bool, kMano> reversoVisible{true, true, true};
    Etiqueta sumando;
    Mensaje cartel;
    std::string puntajeP1;
    std::string puntajeP2;
    bool levantar = true;
    // The pictures the slots name, shared by the copies until one adds a
    // picture: the deck's forty are all there after a hand or so.
    std::shared_ptr<const std::vector<std::string>> dibujos;
    std::uint64_t fueraMesa = 0;
    std::uint64_t ocupadasMesa = 0;  // bit j: table position j shows its card
    unsigned fueraManos = 0;
    unsigned reversosSinCarta = (1u << kMano) - 1;  // hidden slots, backs shown
  };
  struct Jugada : JugadaSinMesa {
    std::array<ImagenCarta, kMesaMax> mesa{};
  };

  Tablero();

  void Observar(ObservadorTablero* obs) { obs_ = obs; }
  // Back to the state of a freshly created window; the observer stays.
  void Reinicia();
  // The board's part of the match, to keep and to bring back later: what
  // Restaura brings back is told to the observer as a change of everything.
  const Jugada& Guarda() const { return j_; }
  // The same, written into a kept one, so keeping it takes no new memory.
  void GuardaEn(Jugada& guardada) const;
  void Restaura(const Jugada& guardada);

  // --- card slots
  int CantMesa() const { return j_.cantMesa; }
  // Makes positions up to pos exist (hidden, at rest, initial card).
  void AseguraMesa(int pos);
  // Drops hidden further positions beyond the base eight.
  void RecortaMesa();

  const ImagenCarta& Img(Ranura r) const { return img(r); }
  bool Visible(Ranura r) const { return img(r).Visible; }
  bool Enabled(Ranura r) const { return img(r).Enabled; }
  // The card's number as a saved game writes it in the slot's line.
  std::string Tag(Ranura r) const { return std::to_string(img(r).Indice); }
  int Top(Ranura r) const { return img(r).Top; }
  // Path of the slot's picture; empty while it has none.
  const std::string& Picture(Ranura r) const { return DibujoDe(img(r)); }
  const std::string& DibujoDe(const ImagenCarta& c) const;
  int Marca(Ranura r) const { return img(r).Marca; }

  void Mostrar(Ranura r, bool v) {
    ImagenCarta& c = img(r);
    if (c.Visible == v) return;
    c.Visible = v;
    if (r.fila == Fila::Cpu) anotaReverso(r.pos);
    if (r.fila == Fila::Mesa) {
      const std::uint64_t bit = std::uint64_t{1} << r.pos;
      j_.ocupadasMesa = v ? j_.ocupadasMesa | bit : j_.ocupadasMesa & ~bit;
    }
    avisa(Elemento::Carta, r);
  }
  void Habilitar(Ranura r, bool v) { cambia(img(r).Enabled, v, Elemento::Carta, r); }
  // The slot shows card number k.
  void PonerIndice(Ranura r, int k) { cambia(img(r).Indice, k, Elemento::Carta, r); }
  // The card of origen, and its picture, shown in destino too.
  void CopiarCarta(Ranura destino, Ranura origen);
  void PonerTop(Ranura r, int t) {
    ImagenCarta& c = img(r);
    if (c.Top == t) return;
    c.Top = t;
    anota(r, c);
    avisa(Elemento::Carta, r);
  }
  void PonerMarca(Ranura r, int m) {
    ImagenCarta& c = img(r);
    if (c.Marca == m) return;
    c.Marca = m;
    anota(r, c);
    avisa(Elemento::Marca, r);
  }
  // The slot shows the picture at path p.
  void PonerPicture(Ranura r, const std::string& p);
  // The same for p, the picture of card `carta` in one reading of the card
  // index (`lectura`, never 0): every deal shows forty of them, and after a
  // hand or so each is found by its card instead of by its path.
  void PonerPictureDeCarta(Ranura r, int carta, std::uint64_t lectura, const std::string& p);

  // The slots that stand away from their row's resting top or are marked:
  // bit j for table position j, and in FueraManos bit i for the human's slot
  // i and bit kMano + i for the computer's. The tidy-ups and the take of
  // every turn visit only these instead of every slot.
  std::uint64_t FueraMesa() const { return j_.fueraMesa; }
  // The table positions that show a card, bit j for position j: what the
  // record of every move and the look for an empty table read.
  std::uint64_t OcupadasMesa() const { return j_.ocupadasMesa; }
  unsigned FueraManos() const { return j_.fueraManos; }
  static int TopReposo(Fila f) {
    return f == Fila::Mesa ? top::kMesaReposo : f == Fila::Humano ? top::kHumanoReposo : top::kCpu;
  }

  // Whole rows at once, for loops that look at every slot of a row.
  const std::array<ImagenCarta, kMano>& FilaCpu() const { return j_.cpu; }
  const std::array<ImagenCarta, kMano>& FilaHumano() const { return j_.humano; }
  std::span<const ImagenCarta> FilaMesa() const {
    return {j_.mesa.data(), static_cast<std::size_t>(j_.cantMesa)};
  }

  // --- card backs over the computer's hand
  bool ReversoVisible(int i) const { return j_.reversoVisible[static_cast<std::size_t>(i)]; }
  void MostrarReverso(int i, bool v) {
    bool& campo = j_.reversoVisible[static_cast<std::size_t>(i)];
    if (campo == v) return;
    campo = v;
    anotaReverso(i);
    avisa(Elemento::Reverso, Cpu(i));
  }
  // The computer's slots whose back still shows over no card, bit i for
  // slot i: what every tidy-up hides.
  unsigned ReversosSinCarta() const { return j_.reversosSinCarta; }
  // Picture of the backs; empty means the built-in back.
  const std::string& ReversoPicture(int i) const { return reversoPicture_.at(static_cast<std::size_t>(i)); }
  void PonerReversoPicture(int i, std::string p);

  // --- labels and button
  const Etiqueta& SumandoLbl() const { return j_.sumando; }
  // Caption and total both set to the total.
  void PonerSumando(int total);
  // The indicator as every tidy-up leaves it: no caption, a total of 0.
  void VaciaSumando();
  void PonerSumandoCaption(std::string caption);
  void PonerSumandoTotal(int total) {
    j_.sumando.Total = total;
    j_.sumando.ConTotal = true;
  }
  void MostrarSumando(bool v) { cambia(j_.sumando.Visible, v, Elemento::Sumando, {}); }

  // The message on the board (cartellbl), by name: the window gives it its
  // words when it shows it.
  const Mensaje& Cartel() const { return j_.cartel; }
  // It is written in place: a new message of as many values as the last
  // one takes no memory of its own.
  void PonerCartel(const Mensaje& m) {
    if (j_.cartel.id == m.id && j_.cartel.valores == m.valores) return;
    j_.cartel.id = m.id;
    j_.cartel.valores = m.valores;
    avisa(Elemento::Cartel, {});
  }
  // A message without values.
  void PonerCartel(IdMensaje id) {
    if (j_.cartel.id == id && j_.cartel.valores.empty()) return;
    j_.cartel.id = id;
    j_.cartel.valores.clear();
    avisa(Elemento::Cartel, {});
  }
  // A message with one value (the turn's, with the player's name).
  void PonerCartel(IdMensaje id, std::string_view valor) {
    std::vector<std::string>& valores = j_.cartel.valores;
    if (j_.cartel.id == id && valores.size() == 1 && valores[0] == valor) return;
    j_.cartel.id = id;
    valores.resize(1);
    valores[0].assign(valor);
    avisa(Elemento::Cartel, {});
  }
  const std::string& puntajeP1Lbl() const { return j_.puntajeP1; }
  void PonerPuntajeP1(std::string t) { cambia(j_.puntajeP1, std::move(t), Elemento::PuntajeP1, {}); }
  const std::string& puntajeP2Lbl() const { return j_.puntajeP2; }
  void PonerPuntajeP2(std::string t) { cambia(j_.puntajeP2, std::move(t), Elemento::PuntajeP2, {}); }
  const std::string& namelbl() const { return namelbl_; }
  const std::string& Label2() const { return label2_; }
  void PonerNombres(const std::string& n);

  bool LevantarBtnEnabled() const { return j_.levantar; }
  void HabilitarLevantar(bool v) { cambia(j_.levantar, v, Elemento::Levantar, {}); }

  // --- the player's display settings
  const AjustesPantalla& Ajustes() const { return ajustes_; }
  Color BackColor() const { return ajustes_.ventana; }
  void PonerBackColor(Color c) { cambia(ajustes_.ventana, c, Elemento::Colores, {}); }
  Color Frame1BackColor() const { return ajustes_.mesa; }
  void PonerFrame1BackColor(Color c) { cambia(ajustes_.mesa, c, Elemento::Colores, {}); }
  const std::string& Toolbar1Tag() const { return ajustes_.aplicacion; }
  void PonerToolbar1Tag(std::string t) { cambia(ajustes_.aplicacion, std::move(t), Elemento::Ajustes, {}); }
  const std::string& ReversoTag() const { return ajustes_.reverso; }  // tag of fondop1img(0)
  void PonerReversoTag(std::string t) { cambia(ajustes_.reverso, std::move(t), Elemento::Ajustes, {}); }

  bool StatusBarVisible() const { return statusBar_; }
  void MostrarStatusBar(bool v) { cambia(statusBar_, v, Elemento::BarraEstado, {}); }
  bool VentanaVisible() const { return ventana_; }
  void MostrarVentana() { cambia(ventana_, true, Elemento::Ventana, {}); }

 private:
  ImagenCarta& img(Ranura r) {
    switch (r.fila) {
      case Fila::Cpu: return j_.cpu.at(static_cast<std::size_t>(r.pos));
      case Fila::Humano: return j_.humano.at(static_cast<std::size_t>(r.pos));
      case Fila::Mesa: break;
    }
    if (r.pos < 0 || r.pos >= j_.cantMesa) throw std::out_of_range("posicion de mesa");
    return j_.mesa[static_cast<std::size_t>(r.pos)];
  }
  const ImagenCarta& img(Ranura r) const { return const_cast<Tablero*>(this)->img(r); }
  void avisa(Elemento e, Ranura r) {
    if (obs_) obs_->Cambio(e, r);
  }
  void anotaReverso(int i) {
    const unsigned bit = 1u << i;
    const auto u = static_cast<std::size_t>(i);
    const bool suelto = !j_.cpu[u].Visible && j_.reversoVisible[u];
    j_.reversosSinCarta = suelto ? j_.reversosSinCarta | bit : j_.reversosSinCarta & ~bit;
  }
  // Keeps the slot's bit of FueraMesa or FueraManos after a change of its
  // top or mark.
  void anota(Ranura r, const ImagenCarta& c) {
    const bool fuera = c.Top != TopReposo(r.fila) || c.Marca != 0;
    if (r.fila == Fila::Mesa) {
      const std::uint64_t bit = std::uint64_t{1} << r.pos;
      j_.fueraMesa = fuera ? j_.fueraMesa | bit : j_.fueraMesa & ~bit;
    } else {
      const unsigned bit = 1u << (r.fila == Fila::Humano ? r.pos : kMano + r.pos);
      j_.fueraManos = fuera ? j_.fueraManos | bit : j_.fueraManos & ~bit;
    }
  }
  template <class T, class U>
  void cambia(T& campo, U&& valor, Elemento e, Ranura r) {
    if (campo == valor) return;
    campo = std::forward<U>(valor);
    avisa(e, r);
  }
  // The place of path p among the board's pictures, adding it if new.
  int Dibujo(const std::string& p);
  // Where a path was last found among the pictures, by a hash of its end
  // (where picture paths differ); checked against the list before use, so
  // a stale or shared entry only means a search.
  static constexpr int kPistas = 128;
  static std::size_t PistaDe(const std::string& p);
  std::array<int, kPistas> pistas_{};
  static ImagenCarta NuevaMesa();

  // The place of each card's picture among the pictures of one list, for
  // one reading of the card index. The list is held, so that it is never
  // another one at the same address; a list the board grew itself keeps the
  // places, as a list only grows at its end.
  struct DibujosDeCartas {
    static constexpr int kSinVer = -2;
    std::uint64_t lectura = 0;
    std::shared_ptr<const std::vector<std::string>> lista;
    std::array<int, kMesaMax + 1> dibujo{};
  };
  DibujosDeCartas porCarta_;

  Jugada j_;
  std::array<std::string, kMano> reversoPicture_{};
  std::string namelbl_;
  std::string label2_;
  AjustesPantalla ajustes_;
  bool statusBar_ = false;
  bool ventana_ = false;
  ObservadorTablero* obs_ = nullptr;
};

// Board slot numbers 1..14 as used by UpdateImagenDesktop and saved games.
// Returns false for numbers outside 1..14.
inline bool RanuraDeNumero(int numero, Ranura& r) {
  if (numero >= 1 && numero <= 4) r = Mesa(numero - 1);
  else if (numero >= 5 && numero <= 7) r = Cpu(numero - 5);
  else if (numero >= 8 && numero <= 10) r = Humano(numero - 8);
  else if (numero >= 11 && numero <= 14) r = Mesa(numero - 7);
  else return false;
  return true;
}

}  // namespace quelva
