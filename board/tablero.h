// The board as the game sees it: card slots with their pictures, tags,
// marks and positions, the labels, the take button and the window settings.
// It holds state only; the engine changes it and a view, if any, is told
// which element changed so it can repaint just that one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "texto_tag.h"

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

// A colour: 0x00BBGGRR, or 0x80000000 + n for colour n of the desktop scheme.
using Color = std::int32_t;
inline constexpr Color kColorSistema15 = static_cast<Color>(0x8000000F);

enum class Elemento : std::uint8_t {
  Carta,        // image of a slot: shown, picture, tag, top, takes clicks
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

struct ImagenCarta {
  bool Visible = false;
  bool Enabled = false;
  TextoTag Tag;
  int Top = 0;
  std::string Picture;  // path of the loaded picture; empty while none
  int Marca = 0;        // the slot's selection mark, 0 or 1
  // The number the tag holds as the game reads it (ValEntero of Tag), kept
  // with every change of the tag: a hand reads it some hundreds of times.
  int Indice = 0;
};

struct Etiqueta {
  std::string Caption;
  std::string Tag;
  bool Visible = true;
};

class Tablero {
 public:
  static constexpr int kMano = 3;
  static constexpr int kMesaBase = 8;    // table positions 0..7
  static constexpr int kMesaMax = 40;    // never more than the deck
  static_assert(kMesaMax <= 64, "a bit for each table position");

  Tablero();

  void Observar(ObservadorTablero* obs) { obs_ = obs; }
  // Back to the state of a freshly created window; the observer stays.
  void Reinicia();
  // Takes every element of `otro`, a copy kept earlier; the observer stays
  // and is told everything changed.
  void Restaura(const Tablero& otro);

  // --- card slots
  int CantMesa() const { return static_cast<int>(mesa_.size()); }
  // Makes positions up to pos exist (hidden, at rest, initial tag).
  void AseguraMesa(int pos);
  // Drops hidden further positions beyond the base eight.
  void RecortaMesa();

  const ImagenCarta& Img(Ranura r) const { return img(r); }
  bool Visible(Ranura r) const { return img(r).Visible; }
  bool Enabled(Ranura r) const { return img(r).Enabled; }
  std::string Tag(Ranura r) const { return img(r).Tag.str(); }
  int Top(Ranura r) const { return img(r).Top; }
  const std::string& Picture(Ranura r) const { return img(r).Picture; }
  int Marca(Ranura r) const { return img(r).Marca; }

  void Mostrar(Ranura r, bool v) {
    ImagenCarta& c = img(r);
    if (c.Visible == v) return;
    c.Visible = v;
    if (r.fila == Fila::Cpu) anotaReverso(r.pos);
    avisa(Elemento::Carta, r);
  }
  void Habilitar(Ranura r, bool v) { cambia(img(r).Enabled, v, Elemento::Carta, r); }
  void PonerTag(Ranura r, std::string t);
  // The tag set to card number k, written as std::to_string(k) writes it.
  void PonerIndice(Ranura r, int k);
  // The tag of origen copied to destino.
  void CopiarTag(Ranura destino, Ranura origen);
  void PonerTop(Ranura r, int t) {
    ImagenCarta& c = img(r);
    if (c.Top == t) return;
    c.Top = t;
    anota(r, c);
    avisa(Elemento::Carta, r);
  }
  void PonerPicture(Ranura r, std::string p);
  void PonerMarca(Ranura r, int m) {
    ImagenCarta& c = img(r);
    if (c.Marca == m) return;
    c.Marca = m;
    anota(r, c);
    avisa(Elemento::Marca, r);
  }
  // As PonerPicture, but the path is copied into the slot's own buffer.
  void CopiarPicture(Ranura r, const std::string& p);

  // The slots that stand away from their row's resting top or are marked:
  // bit j for table position j, and in FueraManos bit i for the human's slot
  // i and bit kMano + i for the computer's. The tidy-ups and the take of
  // every turn visit only these instead of every slot.
  std::uint64_t FueraMesa() const { return fueraMesa_; }
  unsigned FueraManos() const { return fueraManos_; }
  static int TopReposo(Fila f) {
    return f == Fila::Mesa ? top::kMesaReposo : f == Fila::Humano ? top::kHumanoReposo : top::kCpu;
  }

  // Whole rows at once, for loops that look at every slot of a row.
  const std::array<ImagenCarta, kMano>& FilaCpu() const { return cpu_; }
  const std::array<ImagenCarta, kMano>& FilaHumano() const { return humano_; }
  const std::vector<ImagenCarta>& FilaMesa() const { return mesa_; }

  // --- card backs over the computer's hand
  bool ReversoVisible(int i) const { return reversoVisible_[i]; }
  void MostrarReverso(int i, bool v) {
    if (reversoVisible_[i] == v) return;
    reversoVisible_[i] = v;
    anotaReverso(i);
    avisa(Elemento::Reverso, Cpu(i));
  }
  // The computer's slots whose back still shows over no card, bit i for
  // slot i: what every tidy-up hides.
  unsigned ReversosSinCarta() const { return reversosSinCarta_; }
  // Picture of the backs; empty means the built-in back.
  const std::string& ReversoPicture(int i) const { return reversoPicture_[i]; }
  void PonerReversoPicture(int i, std::string p);

  // --- labels and button
  const Etiqueta& SumandoLbl() const { return sumando_; }
  void PonerSumando(std::string caption, std::string tag);
  // Caption and tag both set to the total, written as std::to_string writes it.
  void PonerSumando(int total);
  // As PonerSumando("", "0"): the indicator as every tidy-up leaves it.
  void VaciaSumando();
  void PonerSumandoCaption(std::string caption);
  void PonerSumandoTag(std::string tag) { sumando_.Tag = std::move(tag); }
  void MostrarSumando(bool v) { cambia(sumando_.Visible, v, Elemento::Sumando, {}); }

  const std::string& cartellbl() const { return cartel_; }
  void PonerCartel(std::string t) { cambia(cartel_, std::move(t), Elemento::Cartel, {}); }
  void PonerCartel(const char* t) { PonerCartel(std::string_view(t), {}, {}); }
  // The caption joined from its parts, without building the whole first.
  void PonerCartel(std::string_view a, std::string_view b, std::string_view c = {});
  const std::string& puntajeP1Lbl() const { return puntajeP1_; }
  void PonerPuntajeP1(std::string t) { cambia(puntajeP1_, std::move(t), Elemento::PuntajeP1, {}); }
  const std::string& puntajeP2Lbl() const { return puntajeP2_; }
  void PonerPuntajeP2(std::string t) { cambia(puntajeP2_, std::move(t), Elemento::PuntajeP2, {}); }
  const std::string& namelbl() const { return namelbl_; }
  const std::string& Label2() const { return label2_; }
  void PonerNombres(const std::string& n);

  bool LevantarBtnEnabled() const { return levantar_; }
  void HabilitarLevantar(bool v) { cambia(levantar_, v, Elemento::Levantar, {}); }

  // --- settings held by elements of the window
  Color BackColor() const { return backColor_; }
  void PonerBackColor(Color c) { cambia(backColor_, c, Elemento::Colores, {}); }
  Color Frame1BackColor() const { return frameColor_; }
  void PonerFrame1BackColor(Color c) { cambia(frameColor_, c, Elemento::Colores, {}); }
  const std::string& Toolbar1Tag() const { return toolbarTag_; }
  void PonerToolbar1Tag(std::string t) { cambia(toolbarTag_, std::move(t), Elemento::Ajustes, {}); }
  const std::string& ReversoTag() const { return reversoTag_; }  // tag of fondop1img(0)
  void PonerReversoTag(std::string t) { cambia(reversoTag_, std::move(t), Elemento::Ajustes, {}); }

  bool StatusBarVisible() const { return statusBar_; }
  void MostrarStatusBar(bool v) { cambia(statusBar_, v, Elemento::BarraEstado, {}); }
  bool VentanaVisible() const { return ventana_; }
  void MostrarVentana() { cambia(ventana_, true, Elemento::Ventana, {}); }

 private:
  ImagenCarta& img(Ranura r) {
    switch (r.fila) {
      case Fila::Cpu: return cpu_.at(static_cast<std::size_t>(r.pos));
      case Fila::Humano: return humano_.at(static_cast<std::size_t>(r.pos));
      case Fila::Mesa: break;
    }
    return mesa_.at(static_cast<std::size_t>(r.pos));
  }
  const ImagenCarta& img(Ranura r) const { return const_cast<Tablero*>(this)->img(r); }
  void avisa(Elemento e, Ranura r) {
    if (obs_) obs_->Cambio(e, r);
  }
  void anotaReverso(int i) {
    const unsigned bit = 1u << i;
    const bool suelto = !cpu_[static_cast<std::size_t>(i)].Visible && reversoVisible_[i];
    reversosSinCarta_ = suelto ? reversosSinCarta_ | bit : reversosSinCarta_ & ~bit;
  }
  // Keeps the slot's bit of FueraMesa or FueraManos after a change of its
  // top or mark.
  void anota(Ranura r, const ImagenCarta& c) {
    const bool fuera = c.Top != TopReposo(r.fila) || c.Marca != 0;
    if (r.fila == Fila::Mesa) {
      const std::uint64_t bit = std::uint64_t{1} << r.pos;
      fueraMesa_ = fuera ? fueraMesa_ | bit : fueraMesa_ & ~bit;
    } else {
      const unsigned bit = 1u << (r.fila == Fila::Humano ? r.pos : kMano + r.pos);
      fueraManos_ = fuera ? fueraManos_ | bit : fueraManos_ & ~bit;
    }
  }
  template <class T, class U>
  void cambia(T& campo, U&& valor, Elemento e, Ranura r) {
    if (campo == valor) return;
    campo = std::forward<U>(valor);
    avisa(e, r);
  }
  static ImagenCarta NuevaMesa();

  std::array<ImagenCarta, kMano> cpu_{};
  std::array<ImagenCarta, kMano> humano_{};
  std::vector<ImagenCarta> mesa_;
  std::array<bool, kMano> reversoVisible_{true, true, true};
  std::array<std::string, kMano> reversoPicture_{};
  Etiqueta sumando_;
  std::string cartel_;
  std::string puntajeP1_;
  std::string puntajeP2_;
  std::string namelbl_;
  std::string label2_;
  bool levantar_ = true;
  Color backColor_ = 32768;
  Color frameColor_ = kColorSistema15;
  std::string toolbarTag_ = "Click Here";
  std::string reversoTag_;
  bool statusBar_ = false;
  bool ventana_ = false;
  std::uint64_t fueraMesa_ = 0;
  unsigned fueraManos_ = 0;
  unsigned reversosSinCarta_ = (1u << kMano) - 1;  // hidden slots, backs shown
  ObservadorTablero* obs_ = nullptr;
};

// Board slot numbers 1..14 as used by UpdateImagenDesktop and saved games.
// Returns false for numbers outside 1..14.
bool RanuraDeNumero(int numero, Ranura& r);

}  // namespace quelva
