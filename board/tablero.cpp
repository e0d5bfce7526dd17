#include "tablero.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>


namespace quelva {

namespace {

// Whether the text at p starts with v. The texts are a few characters long:
// a loop beats a call.
bool Empieza(const char* p, std::string_view v) {
  for (std::size_t i = 0; i < v.size(); ++i)
    if (p[i] != v[i]) return false;
  return true;
}

// Picture paths of one folder share all but their file names, and those
// differ near the end: the last eight characters are compared first, in one
// go.
bool MismaRuta(const std::string& a, const std::string& b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n < sizeof(std::uint64_t)) return std::memcmp(a.data(), b.data(), n) == 0;
  std::uint64_t x, y;
  std::memcpy(&x, a.data() + n - sizeof x, sizeof x);
  std::memcpy(&y, b.data() + n - sizeof y, sizeof y);
  return x == y && std::memcmp(a.data(), b.data(), n - sizeof x) == 0;
}

// Sets a text to v, which does not lie in campo; false when it held v
// already. Totals are a digit or two and change many times a hand: they are
// written in place, without a call into the library.
inline bool PoneCorto(std::string& campo, std::string_view v) {
  if (campo.size() == v.size() && Empieza(campo.data(), v)) return false;
  campo.clear();
  for (char ch : v) campo.push_back(ch);
  return true;
}

}  // namespace

ImagenCarta Tablero::NuevaMesa() {
  ImagenCarta m;
  m.Indice = 1;
  m.Top = top::kMesaReposo;
  return m;
}

Tablero::Tablero() {
  for (auto& c : j_.cpu) { c.Indice = 3; c.Top = top::kCpu; }
  for (auto& c : j_.humano) { c.Indice = 3; c.Top = top::kHumanoReposo; }
  j_.mesa.fill(NuevaMesa());
}

void Tablero::Reinicia() {
  ObservadorTablero* obs = obs_;
  *this = Tablero();
  obs_ = obs;
  avisa(Elemento::Todo, {});
}

void Tablero::GuardaEn(Jugada& guardada) const {
  // Into a point kept from before, whose texts already have their room.
  static_cast<JugadaSinMesa&>(guardada) = j_;
  std::copy_n(j_.mesa.begin(), j_.cantMesa, guardada.mesa.begin());
}

void Tablero::Restaura(const Jugada& guardada) {
  j_ = guardada;
  avisa(Elemento::Todo, {});
}

void Tablero::AseguraMesa(int pos) {
  if (pos >= kMesaMax) throw std::out_of_range("posicion de mesa");
  if (pos < CantMesa()) return;
  // Positions beyond the count hold what they held before it shrank.
  for (int j = CantMesa(); j <= pos; ++j) j_.mesa[static_cast<std::size_t>(j)] = NuevaMesa();
  j_.cantMesa = pos + 1;
  avisa(Elemento::MesaCrece, Mesa(pos));
}

void Tablero::RecortaMesa() {
  int n = j_.cantMesa;
  while (n > kMesaBase && !j_.mesa[static_cast<std::size_t>(n) - 1].Visible) --n;
  if (n == j_.cantMesa) return;
  // A hidden position may still stand raised or marked; its bit goes with it.
  j_.fueraMesa &= (std::uint64_t{1} << n) - 1;
  j_.cantMesa = n;
  avisa(Elemento::MesaCrece, Mesa(n - 1));
}

const std::string& Tablero::DibujoDe(const ImagenCarta& c) const {
  static const std::string kNinguno;
  if (c.Dibujo == ImagenCarta::kSinDibujo || !j_.dibujos) return kNinguno;
  return (*j_.dibujos)[static_cast<std::size_t>(c.Dibujo)];
}

std::size_t Tablero::PistaDe(const std::string& p) {
  std::uint64_t x = p.size();
  if (p.size() >= sizeof x) std::memcpy(&x, p.data() + p.size() - sizeof x, sizeof x);
  x ^= p.size();
  return static_cast<std::size_t>((x * 0x9e3779b97f4a7c15ull) >> 57);
}

int Tablero::Dibujo(const std::string& p) {
  const auto* lista = j_.dibujos.get();
  int& pista = pistas_[PistaDe(p)];
  if (lista) {
    const auto n = static_cast<int>(lista->size());
    if (pista < n && MismaRuta((*lista)[static_cast<std::size_t>(pista)], p)) return pista;
    for (int k = 0; k < n; ++k)
      if (MismaRuta((*lista)[static_cast<std::size_t>(k)], p)) return pista = k;
  }
  // Copies kept for undo still name the pictures they knew: the list only
  // grows, and a shared one is copied before it does.
  auto nueva = lista ? std::make_shared<std::vector<std::string>>(*lista)
                     : std::make_shared<std::vector<std::string>>();
  nueva->push_back(p);
  j_.dibujos = std::move(nueva);
  return pista = static_cast<int>(j_.dibujos->size()) - 1;
}

void Tablero::PonerPicture(Ranura r, const std::string& p) {
  ImagenCarta& c = img(r);
  // An empty path is never among the pictures: only a slot without one
  // shows it. The pictures are each listed once, so the slot shows p
  // already when it names p's place.
  const int d = p.empty() ? ImagenCarta::kSinDibujo : Dibujo(p);
  if (d == c.Dibujo) return;
  c.Dibujo = d;
  avisa(Elemento::Carta, r);
}

void Tablero::PonerPictureDeCarta(Ranura r, int carta, std::uint64_t lectura, const std::string& p) {
  DibujosDeCartas& m = porCarta_;
  if (carta < 1 || carta > kMesaMax || lectura == 0) return PonerPicture(r, p);
  if (m.lectura != lectura || m.lista != j_.dibujos) {
    m.lectura = lectura;
    m.lista = j_.dibujos;
    m.dibujo.fill(DibujosDeCartas::kSinVer);
  }
  int& d = m.dibujo[static_cast<std::size_t>(carta)];
  ImagenCarta& c = img(r);
  if (d == DibujosDeCartas::kSinVer) {
    PonerPicture(r, p);
    d = c.Dibujo;
    m.lista = j_.dibujos;
    return;
  }
  if (d == c.Dibujo) return;
  c.Dibujo = d;
  avisa(Elemento::Carta, r);
}

void Tablero::CopiarCarta(Ranura destino, Ranura origen) {
  const ImagenCarta& o = img(origen);
  ImagenCarta& d = img(destino);
  if (o.Indice == d.Indice && o.Dibujo == d.Dibujo) return;
  d.Indice = o.Indice;
  d.Dibujo = o.Dibujo;
  avisa(Elemento::Carta, destino);
}

void Tablero::PonerReversoPicture(int i, std::string p) {
  cambia(reversoPicture_.at(static_cast<std::size_t>(i)), std::move(p), Elemento::Reverso, Cpu(i));
}

void Tablero::PonerSumando(int total) {
  PonerSumandoTotal(total);
  char buf[12];
  const std::string_view texto(buf, static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, total).ptr - buf));
  if (PoneCorto(j_.sumando.Caption, texto)) avisa(Elemento::Sumando, {});
}

void Tablero::VaciaSumando() {
  PonerSumandoTotal(0);
  if (PoneCorto(j_.sumando.Caption, {})) avisa(Elemento::Sumando, {});
}

void Tablero::PonerSumandoCaption(std::string caption) {
  cambia(j_.sumando.Caption, std::move(caption), Elemento::Sumando, {});
}

void Tablero::PonerNombres(const std::string& n) {
  if (namelbl_ == n && label2_ == n) return;
  namelbl_ = n;
  label2_ = n;
  avisa(Elemento::Nombres, {});
}

}  // namespace quelva
