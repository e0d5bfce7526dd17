#include "cartel.h"
#include "juego_prueba.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace quelva::prueba {

void JuegoPrueba::Arranca() {
  juego_ = std::make_unique<Playing>(dir.ruta(), io, azar);
  prop = std::make_unique<Propiedades>(*juego_);
  partida = std::make_unique<Partida>(*juego_);
  juego_->ConectaPropiedades(prop.get());
  juego_->Load();
}

std::vector<std::string> JuegoPrueba::LeeLineas(const std::string& ruta) const {
  std::ifstream f(ruta, std::ios::binary);
  std::vector<std::string> r;
  std::string l;
  while (std::getline(f, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
  }
  return r;
}

void JuegoPrueba::EscribeLineas(const std::string& ruta,
                                const std::vector<std::string>& lineas) const {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  for (const auto& l : lineas) f << l << "\r\n";
}

void PartidaPrueba::SetUp() {
  dir.Escribe("lastprop.dat", "\"Humano\"\r\n\"\"\r\n32768\r\n-2147483633\r\n\"\"\r\n");
  std::filesystem::create_directory(dir.Archivo("otras"));
  for (int k = 1; k <= classnaipe::kCantCartas; ++k)
    dir.Escribe("otras/c" + std::to_string(k) + ".png", CarpetaPrueba::PngMinimo());
  Arranca();
}

std::string PartidaPrueba::RutaOtra(int k) const {
  return dir.Archivo("otras/c" + std::to_string(k) + ".png");
}

int PartidaPrueba::Avisos(const std::string& texto) const {
  return static_cast<int>(std::count_if(io.cajas.begin(), io.cajas.end(),
                                        [&](const Caja& c) { return c.texto == texto; }));
}

void PartidaPrueba::Prepara() {
  Tablero& b = t();
  b.PonerPuntajeP1("3");
  b.PonerPuntajeP2("12");
  b.PonerSumandoCaption("7");
  const int cpu[] = {17, 4, 33}, hum[] = {5, 26, 38};
  const bool cpuVe[] = {true, false, true}, humVe[] = {false, true, true};
  const int mesa[] = {29, 2, 11, 40, 1, 8, 13, 35};
  const bool mesaVe[] = {true, true, false, false, true, false, true, false};
  for (int i = 0; i < Tablero::kMano; ++i) {
    b.PonerIndice(Cpu(i), cpu[i]);
    b.Mostrar(Cpu(i), cpuVe[i]);
    b.PonerIndice(Humano(i), hum[i]);
    b.Mostrar(Humano(i), humVe[i]);
  }
  for (int p = 0; p < Tablero::kMesaBase; ++p) {
    b.PonerIndice(Mesa(p), mesa[p]);
    b.Mostrar(Mesa(p), mesaVe[p]);
  }
  classnaipe& n = juego().naipe();
  classquelva& q = juego().quelva();
  n.aNombrejugador(kNombre);
  q.aUltimoqLevanta(owner::kPlayer2);
  n.aRepartidas(22);
  q.aQuelvaP1(2);
  q.aQuelvaP2(1);
  n.aLaMano(1);
  n.aPuntajecpu(7);
  n.aPuntajehumano(11);
  n.aPrimermano(true);  // never saved: comes back false
  q.aTurno(1);
  // A match that play can go on from: the shown cards and the piles of 22
  // dealt, the rest undealt.
  const std::pair<const char*, std::vector<int>> duenios[] = {
      {owner::kPlayer1, {17, 33, 7, 23, 3, 6, 9, 12, 15}},
      {owner::kPlayer2, {26, 38, 22, 4, 5, 10, 14, 16, 19}},
      {owner::kLaMesa, {29, 2, 1, 13}},
  };
  for (int k = 1; k <= classnaipe::kCantCartas; ++k) n.aMazo_Duenio(k, owner::kNinguno);
  for (const auto& [duenio, cartas] : duenios)
    for (int k : cartas) n.aMazo_Duenio(k, duenio);
  for (int k = 1; k <= classnaipe::kCantCartas; ++k) {
    // Every other field differs from the fresh deck, and from card to card;
    // numbers and suits are those of another card, each once.
    n.aMazo_Imagen(k, RutaOtra(41 - k));
    n.aMazo_Numero(k, static_cast<Entero>((k + 2) % 10 + 1));
    n.aMazo_Palo(k, PaloDeIndice((k + 9) % 40 + 1));
  }
}

std::vector<std::string> Foto(const Playing& juego) {
  const Tablero& t = juego.tablero();
  const classnaipe& n = juego.naipe();
  const classquelva& q = juego.quelva();
  std::vector<std::string> f = {
      "puntajeP1Lbl=" + t.puntajeP1Lbl(),
      "puntajeP2Lbl=" + t.puntajeP2Lbl(),
      "SumandoLbl=" + t.SumandoLbl().Caption,
      "Nombrejugador=" + n.Nombrejugador(),
      "UltimoqLevanta=" + q.UltimoqLevanta(),
      "Repartidas=" + std::to_string(n.Repartidas()),
      "QuelvaP1=" + std::to_string(q.QuelvaP1()),
      "QuelvaP2=" + std::to_string(q.QuelvaP2()),
      "LaMano=" + std::to_string(n.LaMano()),
      "Puntajecpu=" + std::to_string(n.Puntajecpu()),
      "Puntajehumano=" + std::to_string(n.Puntajehumano()),
      "Turno=" + std::to_string(q.Turno()),
      "CantMesa=" + std::to_string(t.CantMesa()),
  };
  auto ranura = [&](const char* nombre, Ranura r) {
    f.push_back(std::string(nombre) + std::to_string(r.pos) + " tag=" + t.Tag(r) +
                " visible=" + std::to_string(t.Visible(r)));
  };
  for (int i = 0; i < Tablero::kMano; ++i) {
    ranura("cartap1img", Cpu(i));
    ranura("cartap2img", Humano(i));
  }
  for (int p = 0; p < t.CantMesa(); ++p) ranura("mesaimg", Mesa(p));
  for (int k = 1; k <= classnaipe::kCantCartas; ++k) {
    f.push_back("Mazo(" + std::to_string(k) + ")=" + n.Mazo_Duenio(k) + "|" + n.Mazo_Imagen(k) +
                "|" + std::to_string(n.Mazo_Numero(k)) + "|" + n.Mazo_Palo(k));
  }
  return f;
}

std::vector<std::string> FotoCompleta(const Playing& juego) {
  std::vector<std::string> f = Foto(juego);
  const Tablero& t = juego.tablero();
  const auto b = [](bool v) { return std::string(v ? "1" : "0"); };
  auto ranura = [&](const char* nombre, Ranura r) {
    f.push_back(std::string(nombre) + std::to_string(r.pos) + " picture=" + t.Picture(r) +
                " marca=" + std::to_string(t.Marca(r)) + " top=" + std::to_string(t.Top(r)) +
                " enabled=" + b(t.Enabled(r)));
  };
  for (int i = 0; i < Tablero::kMano; ++i) {
    ranura("cartap1img", Cpu(i));
    ranura("cartap2img", Humano(i));
    f.push_back("fondop1img" + std::to_string(i) + "=" + b(t.ReversoVisible(i)) + "|" +
                t.ReversoPicture(i));
  }
  for (int p = 0; p < t.CantMesa(); ++p) ranura("mesaimg", Mesa(p));
  const Etiqueta& s = t.SumandoLbl();
  f.push_back("SumandoLbl.Tag=" + s.TextoTotal() + " visible=" + b(s.Visible));
  f.push_back("cartellbl=" + TextoCartel(t));
  f.push_back("namelbl=" + t.namelbl() + " Label2=" + t.Label2());
  f.push_back("LevantarBtn=" + b(t.LevantarBtnEnabled()));
  f.push_back("Primermano=" + b(juego.naipe().Primermano()));
  f.push_back("Ventana=" + b(t.VentanaVisible()));
  return f;
}

std::vector<Ranura> RanurasDibujadas(const Tablero& t) {
  std::vector<Ranura> r;
  for (int n = 1; n <= 14; ++n) {
    Ranura x{};
    RanuraDeNumero(n, x);
    r.push_back(x);
  }
  for (int p = Tablero::kMesaBase; p < t.CantMesa(); ++p) r.push_back(Mesa(p));
  return r;
}

}  // namespace quelva::prueba
