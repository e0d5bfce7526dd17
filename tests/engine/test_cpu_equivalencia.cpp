// The computer's move works out its search on the numbers and repeats on the
// board only the attempt whose effects remain. Here it is compared with the
// search made step by step, attempt after attempt, over many random
// positions: the board, the deck and the records must end up identical, at
// the pause before the move and after the move.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "cartel.h"
#include "carpeta.h"
#include "estado_juego.h"
#include "guion.h"
#include "playing.h"

namespace quelva::prueba {
namespace {

bool OchoOcupadas(const Tablero& t) {
  for (int j = 0; j < Tablero::kMesaBase; ++j)
    if (!t.Visible(Mesa(j))) return false;
  return true;
}

// Every set of table cards on a crowded table, smallest bit mask first, for
// each of the computer's cards in slot order.
bool TomaCompletaPasoAPaso(Playing& p) {
  Tablero& t = p.tablero();
  const int cantMesa = t.CantMesa();
  int numeros[Tablero::kMesaMax] = {};
  for (int j = 0; j < cantMesa; ++j) {
    const int idx = p.IndiceDe(Mesa(j));
    if (t.Visible(Mesa(j)) && idx >= 1 && idx <= 40) numeros[j] = p.naipe().Mazo_Numero(idx);
  }
  for (int i = 0; i < Tablero::kMano; ++i) {
    if (!t.Visible(Cpu(i))) continue;
    const int idx = p.IndiceDe(Cpu(i));
    if (idx < 1 || idx > 40) continue;
    const int falta = 15 - p.naipe().Mazo_Numero(idx);
    int ocupadas[Tablero::kMesaMax];
    int n = 0;
    for (int j = 0; j < cantMesa; ++j)
      if (numeros[j] > 0) ocupadas[n++] = j;
    if (n > 20) n = 20;
    for (unsigned long mascara = 1; mascara < (1UL << n); ++mascara) {
      int suma = 0;
      for (int b = 0; b < n && suma <= falta; ++b)
        if (mascara & (1UL << b)) suma += numeros[ocupadas[b]];
      if (suma != falta) continue;
      p.EmprolijaDesktop();
      p.Verifica(Cpu(i), "c");
      for (int b = 0; b < n; ++b)
        if (mascara & (1UL << b)) p.Verifica(Mesa(ocupadas[b]), "m");
      return p.Suma() == 15;
    }
  }
  return false;
}

// The computer's move exactly as the rules tell it: a tidy board before each
// attempt, the hand card, then table cards while the total stays at most 15.
void TurnoPcPasoAPaso(Playing& p) {
  Tablero& t = p.tablero();
  bool encontrada = false;
  int ultima = 0;
  int mano = 0;
  const int cantMesa = t.CantMesa();
  for (int i = 0; i < Tablero::kMano && !encontrada; ++i) {
    p.EmprolijaDesktop();
    if (!t.Visible(Cpu(i))) continue;
    ultima = i;
    for (int j = 0; j < cantMesa && !encontrada; ++j) {
      p.EmprolijaDesktop();
      p.Verifica(Cpu(i), "c");
      if (!t.Visible(Mesa(j))) continue;
      p.Verifica(Mesa(j), "m");
      if (p.Suma() == 15) {
        encontrada = true;
        mano = i;
        break;
      }
      for (int k = j + 1; k < cantMesa && !encontrada; ++k) {
        if (!t.Visible(Mesa(k))) continue;
        p.Verifica(Mesa(k), "m");
        if (p.Suma() == 15) {
          encontrada = true;
          mano = i;
        }
      }
    }
  }
  if (!encontrada && OchoOcupadas(t)) {
    encontrada = TomaCompletaPasoAPaso(p);
    if (encontrada)
      for (int i = 0; i < Tablero::kMano; ++i)
        if (t.Marca(Cpu(i)) == 1) mano = i;
  }
  p.AlineaMesa();
  if (encontrada) {
    t.PonerCartel(IdMensaje::MeLlevo);
    t.MostrarReverso(mano, false);
    p.io().Pausa(Playing::kPausaMs);
    p.Levanta("player1");
    return;
  }
  t.PonerCartel(IdMensaje::HeJugado);
  p.io().Pausa(Playing::kPausaMs);
  p.Juega(Cpu(ultima));
}

// Everything the game holds, as text, so two games compare in one go and a
// difference shows where it is.
std::string Foto(const Playing& p) {
  const Tablero& t = p.tablero();
  std::ostringstream s;
  auto carta = [&](const char* fila, int i, const ImagenCarta& c) {
    s << fila << i << " v" << c.Visible << " e" << c.Enabled << " carta[" << c.Indice << "] top"
      << c.Top << " pic[" << t.DibujoDe(c) << "] m" << c.Marca << '\n';
  };
  for (int i = 0; i < Tablero::kMano; ++i) {
    carta("cpu", i, t.Img(Cpu(i)));
    carta("hum", i, t.Img(Humano(i)));
    s << "rev" << i << ' ' << t.ReversoVisible(i) << " [" << t.ReversoPicture(i) << "]\n";
  }
  for (int j = 0; j < t.CantMesa(); ++j) carta("mesa", j, t.Img(Mesa(j)));
  s << "sumando [" << t.SumandoLbl().Caption << "][" << t.SumandoLbl().TextoTotal() << "] v"
    << t.SumandoLbl().Visible << "\ncartel [" << TextoCartel(t) << "]\npuntajes ["
    << t.puntajeP1Lbl() << "][" << t.puntajeP2Lbl() << "] levantar " << t.LevantarBtnEnabled()
    << " ventana " << t.VentanaVisible() << '\n';
  const classnaipe& n = p.naipe();
  for (int k = 1; k <= 40; ++k)
    s << "carta" << k << ' ' << n.Mazo_Numero(k) << ' ' << n.Mazo_Palo(k) << ' '
      << n.Mazo_Duenio(k) << ' ' << n.Mazo_Imagen(k) << '\n';
  s << "mano " << n.LaMano() << " primer " << n.Primermano() << " repartidas " << n.Repartidas()
    << " puntos " << n.Puntajecpu() << '/' << n.Puntajehumano() << '\n';
  const classquelva& q = p.quelva();
  s << "quelvas " << q.QuelvaP1() << '/' << q.QuelvaP2() << " ultimo [" << q.UltimoqLevanta()
    << "] turno " << q.Turno() << '\n';
  return s.str();
}

std::string Cajas(const Guion& io) {
  std::ostringstream s;
  for (const Caja& c : io.cajas)
    s << c.texto << '|' << c.titulo << '|' << static_cast<int>(c.icono) << '\n';
  s << "pausas " << io.pausas.size() << " resultados " << io.resultados.size();
  return s.str();
}

// One game with its own scripted player's side.
struct Lado {
  Guion io;
  AzarGuion azar;
  std::unique_ptr<Playing> juego;
  std::string alPausar;
  bool termino = false;

  Lado(const std::string& carpeta, unsigned semilla) : azar(semilla) {
    juego = std::make_unique<Playing>(carpeta, io, azar);
    azar.numeros.push_back(0.1);
    juego->Load();
    io.Limpia();
    io.alPausar = [this] {
      if (alPausar.empty()) alPausar = Foto(*juego);
    };
  }
};

// Lays out the same random position in a game: hands, a table of eight or
// more positions, a left-over selection, and now and then damaged values as
// only a loaded game can bring. A table of `mesa` positions when given.
void Posicion(Playing& p, unsigned semilla, int mesa = 0) {
  std::mt19937 gen(semilla);
  auto azar = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
  Tablero& t = p.tablero();
  classnaipe& n = p.naipe();
  for (int i = 0; i < 3; ++i) {
    t.Mostrar(Cpu(i), false);
    t.Mostrar(Humano(i), false);
  }
  for (int j = 0; j < t.CantMesa(); ++j) t.Mostrar(Mesa(j), false);
  const bool dania = azar(6) == 0;
  for (int k = 1; k <= 40; ++k) {
    n.aMazo_Duenio(k, "ninguno");
    if (dania && azar(4) == 0) n.aMazo_Numero(k, static_cast<Entero>(azar(50) - 20));
  }
  std::vector<int> mazo(40);
  for (int k = 0; k < 40; ++k) mazo[static_cast<std::size_t>(k)] = k + 1;
  std::shuffle(mazo.begin(), mazo.end(), gen);
  std::size_t siguiente = 0;
  auto pon = [&](Ranura r, const char* duenio) {
    const int idx = mazo[siguiente++];
    t.PonerPicture(r, n.Mazo_Imagen(idx));
    int carta = idx;
    // Numbers no card has, as a hand-edited saved game can leave in a slot.
    if (dania && azar(8) == 0) {
      static const int kRaros[] = {0, 41, 7, 4, 2, -3, 12, 99, 40};
      carta = kRaros[azar(9)];
    }
    t.PonerIndice(r, carta);
    t.Mostrar(r, true);
    n.aMazo_Duenio(idx, duenio);
  };
  const int ocupaCpu = 1 + azar(7);  // a bit mask of the occupied slots, never empty
  for (int i = 0; i < 3; ++i)
    if (ocupaCpu & (1 << i)) pon(Cpu(i), "player1");
  const int ocupaHum = azar(10) == 0 ? 0 : 1 + azar(7);
  for (int i = 0; i < 3; ++i)
    if (ocupaHum & (1 << i)) pon(Humano(i), "player2");
  // Crowded tables now and then: the eight places full and further ones.
  int cantMesa = azar(4) == 0 ? 9 + azar(8) : 8;
  if (mesa > 0) cantMesa = mesa;
  t.AseguraMesa(cantMesa - 1);
  const int lleno = azar(100);
  for (int j = 0; j < cantMesa; ++j) {
    const bool ocupa = j < 8 && cantMesa > 8 ? true : azar(100) < lleno;
    if (ocupa && siguiente < mazo.size()) pon(Mesa(j), "lamesa");
  }
  // What an earlier selection may have left behind.
  for (int i = 0; i < 3; ++i) {
    t.PonerMarca(Cpu(i), azar(3) == 0);
    t.PonerMarca(Humano(i), azar(3) == 0);
    t.PonerTop(Humano(i), azar(2) ? 6000 : 6360);
    t.MostrarReverso(i, azar(2));
  }
  for (int j = 0; j < cantMesa; ++j) {
    t.PonerMarca(Mesa(j), azar(3) == 0);
    t.PonerTop(Mesa(j), azar(3) == 0 ? 0 : 360);
  }
  const int suma = azar(20);
  t.PonerSumandoCaption(azar(2) ? std::to_string(suma) : "");
  t.PonerSumandoTotal(suma);
  t.MostrarSumando(azar(2));
  t.HabilitarLevantar(azar(2));
  // The turn flag is 0 while the computer moves; 1 makes every refused card
  // show its message, and other values come only from a loaded game.
  const int turno = azar(10);
  p.quelva().aTurno(static_cast<Entero>(turno < 7 ? 0 : turno < 9 ? 1 : 2));
  p.quelva().aUltimoqLevanta(azar(2) ? "player1" : "player2");
  n.aPrimermano(false);
  // Usually the deck is used up; otherwise a deal follows an empty board.
  int repartidas = 0;
  for (int k = 1; k <= 40; ++k) repartidas += n.Mazo_Duenio(k) != "ninguno";
  if (azar(3) == 0) {
    n.aRepartidas(static_cast<Entero>(repartidas));
  } else {
    for (int k = 1; k <= 40; ++k)
      if (n.Mazo_Duenio(k) == "ninguno") n.aMazo_Duenio(k, azar(2) ? "player1" : "player2");
    n.aRepartidas(40);
  }
}

void Mueve(Lado& l, bool pasoAPaso) {
  if (pasoAPaso) TurnoPcPasoAPaso(*l.juego);
  else l.juego->TurnoPc();
  l.termino = l.juego->Terminado();
}

// Both searches left the same pause, board, boxes and end.
void MismoEfecto(const Lado& paso, const Lado& cifras, unsigned semilla) {
  ASSERT_EQ(paso.alPausar, cifras.alPausar) << "at the pause, semilla " << semilla;
  ASSERT_EQ(Foto(*paso.juego), Foto(*cifras.juego)) << "after the move, semilla " << semilla;
  ASSERT_EQ(Cajas(paso.io), Cajas(cifras.io)) << "semilla " << semilla;
  ASSERT_EQ(paso.termino, cifras.termino) << "semilla " << semilla;
}

TEST(CpuEquivalencia, TheSearchOnNumbersLeavesWhatTheStepByStepSearchLeaves) {
  CarpetaPrueba dir;
  int tomas = 0, caidas = 0, completas = 0, turnoUno = 0, danios = 0;
  for (unsigned semilla = 1; semilla <= 6000; ++semilla) {
    Lado paso(dir.ruta(), semilla);
    Lado cifras(dir.ruta(), semilla);
    Posicion(*paso.juego, semilla);
    Posicion(*cifras.juego, semilla);
    ASSERT_EQ(Foto(*paso.juego), Foto(*cifras.juego)) << "semilla " << semilla;
    const bool llena = OchoOcupadas(paso.juego->tablero());
    turnoUno += paso.juego->quelva().Turno() == 1;
    for (int k = 1; k <= 40; ++k)
      if (paso.juego->naipe().Mazo_Numero(k) != (k - 1) % 10 + 1) {
        ++danios;
        break;
      }

    Mueve(paso, true);
    Mueve(cifras, false);

    MismoEfecto(paso, cifras, semilla);
    if (::testing::Test::HasFatalFailure()) return;
    const bool toma = paso.alPausar.find("cartel [Me llevo") != std::string::npos;
    tomas += toma;
    caidas += !toma;
    completas += toma && llena;
  }
  // The positions reach every path of the move.
  EXPECT_GT(tomas, 1000);
  EXPECT_GT(caidas, 1000);
  EXPECT_GT(completas, 100);
  EXPECT_GT(turnoUno, 500);
  EXPECT_GT(danios, 300);
}

// Tables of more than twenty cards, where the search of every take stops
// looking.
TEST(CpuEquivalencia, TablesOfMoreThanTwentyCardsLeaveTheSameToo) {
  CarpetaPrueba dir;
  int grandes = 0;
  for (unsigned semilla = 1; semilla <= 1500; ++semilla) {
    Lado paso(dir.ruta(), semilla);
    Lado cifras(dir.ruta(), semilla);
    const int mesa = 21 + static_cast<int>(semilla % 10);
    Posicion(*paso.juego, semilla, mesa);
    Posicion(*cifras.juego, semilla, mesa);
    ASSERT_EQ(Foto(*paso.juego), Foto(*cifras.juego)) << "semilla " << semilla;
    const reglas::Cifras antes = CifrasDe(*paso.juego, Fila::Cpu);
    int enMesa = 0;
    for (int j = 0; j < reglas::kMesaMax; ++j)
      enMesa += ((antes.enMesa >> j) & 1) && antes.mesa[static_cast<std::size_t>(j)] >= 1;

    Mueve(paso, true);
    Mueve(cifras, false);

    MismoEfecto(paso, cifras, semilla);
    if (::testing::Test::HasFatalFailure()) return;
    grandes += enMesa > 20;
  }
  EXPECT_GT(grandes, 300);
}

}  // namespace
}  // namespace quelva::prueba
