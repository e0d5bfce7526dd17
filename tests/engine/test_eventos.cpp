// The game's events answered later, as a window answers them: the game
// waits at each one, goes on when answered, and plays exactly as when every
// event is answered at once.
#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "cartel.h"
#include "estado_juego.h"
#include "jugada.h"
#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

using reglas::Jugada;
using reglas::Lado;

// The scripted player, but every event is left waiting until Contesta.
class GuionDiferido : public Guion {
 public:
  bool Atiende(Evento& e) override {
    // The end is told, never answered.
    if (!diferir || e.tipo == Evento::Tipo::Fin) return Guion::Atiende(e);
    ++esperas;
    return false;
  }
  // Answers the event the game waits on as the scripted player would have
  // at once, recorded the same way.
  void Contesta(Playing& juego) {
    ASSERT_NE(juego.Pendiente(), nullptr);
    Evento e = *juego.Pendiente();
    Guion::Atiende(e);
    switch (e.tipo) {
      case Evento::Tipo::Caja: juego.Responde(e.respuesta); break;
      case Evento::Tipo::Entrada: juego.Responde(e.escrito); break;
      case Evento::Tipo::Busqueda: juego.Responde(*e.decision); break;
      default: juego.Responde(); break;
    }
  }
  bool diferir = true;
  int esperas = 0;
};

// A match dealt with every event answered at once; what follows waits.
void ArrancaYEspera(Playing& juego, GuionDiferido& diferido, AzarGuion& azar) {
  diferido.diferir = false;
  prueba::Arranca(juego, azar);
  diferido.diferir = true;
}

// One side of a comparison: a game, its player's side and its deal.
struct Parte {
  explicit Parte(const std::string& carpeta, unsigned semilla, niveles::Nombre nivel)
      : azar(semilla), juego(carpeta, io, azar) {
    if (nivel != niveles::Nombre::Clasico) juego.PonerNivel(niveles::CreaNivel(nivel, semilla));
  }
  GuionDiferido io;
  AzarGuion azar;
  Playing juego;
};

class Eventos : public JuegoPrueba {
 protected:
  // Every event waiting is answered, in order, until the game rests.
  static void ContestaTodo(Parte& l) {
    while (l.juego.Pendiente() && !::testing::Test::HasFatalFailure()) l.io.Contesta(l.juego);
  }

  // A human move: the cards clicked and the take button, or the drop; after
  // each call every event left waiting is answered.
  static void Mueve(Parte& l, const Jugada& j) {
    auto llama = [&l](auto&& f) {
      f();
      ContestaTodo(l);
    };
    if (j.tipo == Jugada::Tipo::Tira) return llama([&] { l.juego.Juega(Humano(j.mano)); });
    llama([&] { l.juego.Verifica(Humano(j.mano), "p"); });
    for (int p = 0; p < l.juego.tablero().CantMesa(); ++p)
      if ((j.mesa >> p) & 1) llama([&] { l.juego.Verifica(Mesa(p), "m"); });
    llama([&] { l.juego.Levanta(owner::kPlayer2); });
  }
};

// Whole matches, the same deal and the same human on both sides: the same
// boxes, pauses and counts in the same order, the same state at every turn.
TEST_F(Eventos, AnsweredLaterTheMatchIsTheSameAsAnsweredAtOnce) {
  struct Caso {
    unsigned semilla;
    niveles::Nombre nivel;
  };
  const Caso casos[] = {{3, niveles::Nombre::Clasico},
                        {17, niveles::Nombre::Clasico},
                        {5, niveles::Nombre::Intermedio}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.semilla);
    Parte ya(dir.ruta(), c.semilla, c.nivel);
    Parte luego(dir.ruta(), c.semilla, c.nivel);
    ya.io.diferir = false;
    for (Parte* l : {&ya, &luego}) {
      l->io.respuestas = {Respuesta::Si, Respuesta::No};  // two matches, then the end
      l->azar.numeros.push_back(0.7);
      l->juego.Load();
    }
    ContestaTodo(luego);
    std::mt19937 gen(c.semilla);
    int jugadas = 0;
    while (!ya.juego.Terminado() && jugadas < 5000) {
      ASSERT_EQ(EstadoDe(luego.juego), EstadoDe(ya.juego)) << "move " << jugadas;
      ASSERT_EQ(TextoCartel(luego.juego.tablero()), TextoCartel(ya.juego.tablero()));
      ASSERT_FALSE(luego.juego.Terminado());
      const auto legales = reglas::JugadasLegales(EstadoDe(ya.juego), Lado::Humano);
      ASSERT_FALSE(legales.empty());
      const Jugada j = legales[gen() % legales.size()];
      Mueve(ya, j);
      Mueve(luego, j);
      if (HasFatalFailure()) return;
      ++jugadas;
    }
    EXPECT_TRUE(ya.juego.Terminado());
    EXPECT_TRUE(luego.juego.Terminado());
    EXPECT_EQ(luego.io.Textos(), ya.io.Textos());
    EXPECT_EQ(luego.io.pausas, ya.io.pausas);
    EXPECT_EQ(luego.io.resultados, ya.io.resultados);
    EXPECT_EQ(luego.io.terminado, 1);
    EXPECT_EQ(ya.io.esperas, 0);
    // Every box, pause and count waited.
    EXPECT_GE(luego.io.esperas, static_cast<int>(luego.io.cajas.size() + luego.io.pausas.size() +
                                                 luego.io.resultados.size()));
    EXPECT_EQ(luego.juego.Pendiente(), nullptr);
  }
}

// What the player sees of the board's selection: every slot's card, mark,
// top and whether it shows, the sum, the take button and the message.
std::string Seleccion(const Tablero& t) {
  std::string s;
  auto fila = [&s](std::span<const ImagenCarta> cartas) {
    for (const ImagenCarta& c : cartas)
      s += std::to_string(c.Indice) + (c.Visible ? "v" : "-") + std::to_string(c.Marca) + "/" +
           std::to_string(c.Top) + " ";
    s += "| ";
  };
  fila(t.FilaCpu());
  fila(t.FilaHumano());
  fila(t.FilaMesa());
  s += t.SumandoLbl().Caption + "=" + std::to_string(t.SumandoLbl().Total) +
       (t.SumandoLbl().Visible ? "v" : "-") + (t.LevantarBtnEnabled() ? " L " : " - ") + TextoCartel(t);
  return s;
}

// Clicks a player could make, legal or not, each answered at once on one
// side and later on the other: the refusals' boxes (a second hand card, a
// total over 15, a take that is not 15) leave the board, the match and the
// boxes the same either way.
TEST_F(Eventos, RefusedClicksAnsweredLaterLeaveTheSameBoard) {
  for (const unsigned semilla : {2u, 9u, 31u}) {
    SCOPED_TRACE(semilla);
    Parte ya(dir.ruta(), semilla, niveles::Nombre::Clasico);
    Parte luego(dir.ruta(), semilla, niveles::Nombre::Clasico);
    ya.io.diferir = false;
    for (Parte* l : {&ya, &luego}) {
      l->io.respuestas = {Respuesta::Si, Respuesta::No};
      l->azar.numeros.push_back(0.7);
      l->juego.Load();
    }
    ContestaTodo(luego);
    // The board as each box is shown: as it stood when the box came up on
    // one side, as it stands while the box waits on the other.
    std::vector<std::string> alVerYa, alVerLuego;
    ya.io.alMensaje = [&](const Caja&) { alVerYa.push_back(Seleccion(ya.juego.tablero())); };
    luego.io.alMensaje = [&](const Caja&) { alVerLuego.push_back(Seleccion(luego.juego.tablero())); };
    std::mt19937 gen(semilla);
    for (int clic = 0; clic < 3000 && !ya.juego.Terminado(); ++clic) {
      const Tablero& t = ya.juego.tablero();
      const int cual = static_cast<int>(gen() % 16);
      std::function<void(Playing&)> f;
      if (cual < 6) {
        const int i = cual % Tablero::kMano;
        if (!t.Visible(Humano(i))) continue;
        if (cual < 5) f = [i](Playing& j) { j.Verifica(Humano(i), "p"); };
        else f = [i](Playing& j) { j.Juega(Humano(i)); };
      } else if (cual < 14) {
        const int p = static_cast<int>(gen() % static_cast<unsigned>(t.CantMesa()));
        if (!t.Visible(Mesa(p))) continue;
        f = [p](Playing& j) { j.Verifica(Mesa(p), "m"); };
      } else {
        f = [](Playing& j) { j.Levanta(owner::kPlayer2); };
      }
      f(ya.juego);
      f(luego.juego);
      ContestaTodo(luego);
      if (HasFatalFailure()) return;
      ASSERT_EQ(Seleccion(luego.juego.tablero()), Seleccion(ya.juego.tablero())) << "click " << clic;
      ASSERT_EQ(EstadoDe(luego.juego), EstadoDe(ya.juego)) << "click " << clic;
      ASSERT_EQ(luego.io.Textos(), ya.io.Textos()) << "click " << clic;
      ASSERT_EQ(alVerLuego, alVerYa) << "click " << clic;
    }
    // Each refusal was met, and every box waited.
    const std::vector<std::string> textos = ya.io.Textos();
    for (const IdMensaje id : {IdMensaje::SoloUna, IdMensaje::Mayor15, IdMensaje::Sumar15}) {
      const std::string texto = ya.io.TextoDe(id);
      EXPECT_GT(std::count(textos.begin(), textos.end(), texto), 0) << texto;
    }
    EXPECT_GE(luego.io.esperas, static_cast<int>(luego.io.cajas.size()));
    EXPECT_EQ(ya.io.esperas, 0);
  }
}

// The computer's take stands on show while the game waits at its pause: its
// card turned up and the cards it takes still on the table.
TEST_F(Eventos, ThePauseShowsTheComputersCardAndWaits) {
  GuionDiferido diferido;
  Playing juego(dir.ruta(), diferido, azar);
  diferido.diferir = false;
  prueba::Vacia(juego, azar, diferido);
  prueba::Pon(juego, Humano(0), Oro(1));
  prueba::Pon(juego, Cpu(1), Espada(7));
  prueba::Pon(juego, Mesa(0), Copa(8));
  juego.quelva().aTurno(0);
  diferido.diferir = true;
  juego.TurnoPc();
  ASSERT_NE(juego.Pendiente(), nullptr);
  EXPECT_EQ(juego.Pendiente()->tipo, Evento::Tipo::Pausa);
  EXPECT_EQ(juego.Pendiente()->ms, Playing::kPausaMs);
  ASSERT_TRUE(juego.Pendiente()->cartaVista.has_value());
  EXPECT_EQ(*juego.Pendiente()->cartaVista, 1);
  EXPECT_FALSE(juego.tablero().ReversoVisible(1));
  EXPECT_TRUE(juego.tablero().Visible(Mesa(0)));
  EXPECT_EQ(TextoCartel(juego.tablero()), diferido.TextoDe(IdMensaje::MeLlevo));
  diferido.Contesta(juego);
  // The take is made; the sweep's box waits in turn.
  ASSERT_NE(juego.Pendiente(), nullptr);
  EXPECT_EQ(juego.Pendiente()->tipo, Evento::Tipo::Caja);
  EXPECT_EQ(juego.Pendiente()->mensaje->id, IdMensaje::Quelva);
  EXPECT_EQ(juego.naipe().Mazo_Duenio(Copa(8)), "player1");
  diferido.Contesta(juego);
  EXPECT_EQ(juego.quelva().QuelvaP1(), 1);
}

// A box the game names comes with its identifier and values, and the button
// the player answers is the one the game reads.
TEST_F(Eventos, AQuestionAnsweredLaterDecidesWhatFollows) {
  struct Caso {
    Respuesta respuesta;
    bool terminado;
  };
  for (const Caso c : {Caso{Respuesta::Si, false}, Caso{Respuesta::No, true}}) {
    GuionDiferido diferido;
    AzarGuion az;
    Playing juego(dir.ruta(), diferido, az);
    ArrancaYEspera(juego, diferido, az);
    juego.naipe().aPuntajecpu(20);
    juego.DefineGanador(20, 3);
    ASSERT_NE(juego.Pendiente(), nullptr);
    EXPECT_EQ(juego.Pendiente()->mensaje->id, IdMensaje::GanadorCpu);
    juego.Responde(Respuesta::Aceptar);
    ASSERT_NE(juego.Pendiente(), nullptr);
    EXPECT_EQ(juego.Pendiente()->mensaje->id, IdMensaje::JugarDeNuevo);
    EXPECT_EQ(juego.Pendiente()->botones, Botones::SiNo);
    diferido.diferir = false;
    juego.Responde(c.respuesta);
    EXPECT_EQ(juego.Terminado(), c.terminado);
    EXPECT_EQ(diferido.terminado, c.terminado ? 1 : 0);
    // A new match was dealt, or nothing more runs.
    EXPECT_EQ(juego.naipe().Puntajecpu(), c.terminado ? 20 : 0);
    EXPECT_EQ(juego.Pendiente(), nullptr);
  }
}

// A box goes out by name: its words are written once, by the side that
// shows it.
TEST_F(Eventos, ABoxIsWordedByTheSideThatShowsIt) {
  GuionDiferido diferido;
  AzarGuion az;
  Playing juego(dir.ruta(), diferido, az);
  ArrancaYEspera(juego, diferido, az);
  juego.DefineGanador(20, 3);
  ASSERT_NE(juego.Pendiente(), nullptr);
  Evento e = *juego.Pendiente();
  EXPECT_TRUE(e.texto.empty());
  EXPECT_TRUE(e.titulo.empty());
  ASSERT_TRUE(e.mensajeTitulo.has_value());
  EXPECT_EQ(e.mensajeTitulo->id, IdMensaje::Final);
  diferido.Redacta(e);
  EXPECT_EQ(e.texto, diferido.TextoDe(IdMensaje::GanadorCpu));
  EXPECT_EQ(e.titulo, diferido.TextoDe(IdMensaje::Final));
  EXPECT_FALSE(e.titulo.empty());
  ASSERT_TRUE(e.mensaje.has_value());
  EXPECT_EQ(e.mensaje->id, IdMensaje::GanadorCpu);
  const Evento una = e;
  diferido.Redacta(e);
  EXPECT_EQ(e.texto, una.texto);
  EXPECT_EQ(e.titulo, una.titulo);
  // Shown by the scripted side, as the window shows it.
  diferido.Contesta(juego);
  ASSERT_EQ(diferido.cajas.size(), 1u);
  EXPECT_EQ(diferido.cajas[0].texto, una.texto);
  EXPECT_EQ(diferido.cajas[0].titulo, una.titulo);
  diferido.Contesta(juego);
  ASSERT_EQ(diferido.cajas.size(), 2u);
  EXPECT_EQ(diferido.cajas[1].texto, diferido.TextoDe(IdMensaje::JugarDeNuevo));
  EXPECT_EQ(diferido.cajas[1].titulo, diferido.TextoDe(IdMensaje::FinDeJuego));
}

// After the end of the program the game takes no more input, answers
// change nothing, and a match started afresh plays again.
TEST_F(Eventos, AfterTheEndNothingRunsUntilAFreshMatch) {
  Arranca();
  io.respuestas = {Respuesta::No};
  juego->DefineGanador(1, 15);
  ASSERT_TRUE(juego->Terminado());
  ASSERT_EQ(io.terminado, 1);
  const reglas::Estado antes = EstadoDe(*juego);
  const auto cajas = io.cajas.size();
  juego->Levanta(owner::kPlayer2);  // would say "sum 15"
  juego->Verifica(Humano(0), "p");
  juego->Juega(Humano(0));
  Tecla('L', 0);
  juego->Responde();
  EXPECT_EQ(EstadoDe(*juego), antes);
  EXPECT_EQ(io.cajas.size(), cajas);
  azar.numeros.push_back(0.1);  // the human moves first
  juego->ResetGame();
  EXPECT_FALSE(juego->Terminado());
  juego->Levanta(owner::kPlayer2);
  ASSERT_EQ(io.cajas.size(), cajas + 1);
  EXPECT_EQ(io.cajas.back().texto, io.TextoDe(IdMensaje::Sumar15));
}

// A game left waiting is let go of with nothing more of it run; the game
// takes input again, and one destroyed while waiting goes cleanly.
TEST_F(Eventos, LettingGoOfAWaitingGameRunsNothingMore) {
  GuionDiferido diferido;
  AzarGuion az;
  auto juego = std::make_unique<Playing>(dir.ruta(), diferido, az);
  diferido.diferir = false;
  prueba::Arranca(*juego, az);
  diferido.diferir = true;
  juego->Levanta(owner::kPlayer2);
  ASSERT_NE(juego->Pendiente(), nullptr);
  EXPECT_EQ(juego->Pendiente()->mensaje->id, IdMensaje::Sumar15);
  juego->Abandona();
  EXPECT_EQ(juego->Pendiente(), nullptr);
  juego->Responde();  // nothing waits: nothing happens
  juego->Levanta(owner::kPlayer2);
  ASSERT_NE(juego->Pendiente(), nullptr);
  EXPECT_EQ(diferido.esperas, 2);
  // The computer's move waiting at its pause, deep inside its search and
  // the take that follows, goes with the game.
  diferido.diferir = false;
  prueba::Vacia(*juego, az, diferido);
  prueba::Pon(*juego, Humano(0), Oro(1));
  prueba::Pon(*juego, Cpu(0), Espada(5));
  prueba::Pon(*juego, Mesa(0), Copa(10));
  juego->quelva().aTurno(1);
  diferido.diferir = true;
  juego->TurnoPc();
  ASSERT_NE(juego->Pendiente(), nullptr);
  juego.reset();
}

// A failure after the game was resumed comes out where it was answered, and
// the game no longer waits.
class AzarQueFalla : public AzarGuion {
 public:
  double Rnd() override {
    if (fallar) throw std::runtime_error("sin azar");
    return AzarGuion::Rnd();
  }
  bool fallar = false;
};

TEST_F(Eventos, AFailureAfterTheAnswerComesOutOfTheAnswer) {
  GuionDiferido diferido;
  AzarQueFalla az;
  Playing juego(dir.ruta(), diferido, az);
  diferido.diferir = false;
  prueba::Arranca(juego, az);
  // The last cards dropped: the hand is counted and a new deal draws.
  prueba::Vacia(juego, az, diferido);
  prueba::Pon(juego, Humano(0), Oro(1));
  diferido.diferir = true;
  juego.Juega(Humano(0));
  ASSERT_NE(juego.Pendiente(), nullptr);
  EXPECT_EQ(juego.Pendiente()->tipo, Evento::Tipo::Pausa);
  juego.Responde();
  ASSERT_NE(juego.Pendiente(), nullptr);
  EXPECT_EQ(juego.Pendiente()->tipo, Evento::Tipo::Resultados);
  az.fallar = true;
  EXPECT_THROW(juego.Responde(), std::runtime_error);
  EXPECT_EQ(juego.Pendiente(), nullptr);
  // A failure before anything waited reaches the caller at once.
  az.fallar = true;
  EXPECT_THROW(juego.ResetGame(), std::runtime_error);
}

}  // namespace
}  // namespace quelva::prueba
