// The computer's level in the window: kept in the player's settings, handed
// to the game, searched off the window's thread, and explained on request.
#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QAction>
#include <atomic>
#include <regex>
#include <thread>

#include "ajustes.h"
#include "barraestado.h"
#include "barraherramientas.h"
#include "entorno.h"
#include "estado_juego.h"
#include "experto.h"
#include "jugada.h"
#include "porque.h"
#include "qtinteraccion.h"

namespace quelva::prueba {
namespace {

using niveles::Nombre;

// Settings go to a folder of this run, never to the player's own.
class Configuracion : public ::testing::Test {
 protected:
  Configuracion() {
    QCoreApplication::setOrganizationName(QStringLiteral("Quelva"));
    QCoreApplication::setApplicationName(QStringLiteral("Quelva"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  }
  QTemporaryDir dir;
};

TEST_F(Configuracion, ElNivelSobreviveAlReinicio) {
  EXPECT_EQ(vista::Ajustes().nivel(), Nombre::Clasico);  // nothing kept yet
  for (Nombre n : {Nombre::Experto, Nombre::Intermedio, Nombre::Clasico}) {
    {
      vista::Ajustes a;
      a.PonerNivel(n);
    }
    // What a new run finds: the file on disk, read afresh.
    QSettings leido(dir.filePath(QStringLiteral("Quelva/Quelva.conf")), QSettings::IniFormat);
    EXPECT_FALSE(leido.allKeys().isEmpty());
    EXPECT_EQ(vista::Ajustes().nivel(), n);
  }
}

TEST_F(Configuracion, UnValorExtranoEsClasico) {
  QSettings().setValue(QStringLiteral("computadora/nivel"), QStringLiteral("trampa"));
  EXPECT_EQ(vista::Ajustes().nivel(), Nombre::Clasico);
}

class NivelVentana : public JuegoVentana {};

TEST_F(NivelVentana, ElNivelLlegaAlJuegoYALaBarra) {
  Arranca();
  EXPECT_EQ(juego->nivel(), nullptr);  // Clásico: the game's own search
  EXPECT_EQ(ventana->StatusBar1()->Panel(2)->text(), "Nivel: Clásico");
  for (Nombre n : {Nombre::Experto, Nombre::Intermedio}) {
    ventana->AplicaNivel(n, 7);
    ASSERT_NE(juego->nivel(), nullptr);
    EXPECT_EQ(juego->nivel()->nombre(), n);
  }
  ventana->AplicaNivel(Nombre::Experto, 7);
  QLabel* panel = ventana->StatusBar1()->Panel(2);
  EXPECT_EQ(panel->text(), "Nivel: Experto");
  ventana->AplicaNivel(Nombre::Clasico, 7);
  EXPECT_EQ(juego->nivel(), nullptr);
  // Every level's name is read whole in the panel, past the indent a framed
  // label keeps before its text.
  for (Nombre n : {Nombre::Clasico, Nombre::Intermedio, Nombre::Experto}) {
    ventana->AplicaNivel(n, 7);
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width())
        << panel->text().toStdString();
    EXPECT_LE(panel->sizeHint().width(), panel->width()) << panel->text().toStdString();
  }
}

TEST_F(NivelVentana, PorQueEnLaBarraYConF2) {
  Arranca();
  QToolButton* b = ventana->Toolbar1()->Boton(QStringLiteral("PorQue"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->text(), "¿Por qué?");
  EXPECT_EQ(b->accessibleName(), "¿Por qué?");
  EXPECT_FALSE(b->accessibleDescription().isEmpty());
  EXPECT_FALSE(b->icon().pixmap(QSize(48, 48)).isNull());
  // On the second bar, right of the design's toolbar and inside its own.
  QFrame* ayuda = ventana->Toolbar1()->Ayuda();
  EXPECT_EQ(b->parentWidget(), ayuda);
  EXPECT_GT(ayuda->x(), ventana->Toolbar1()->geometry().right());
  EXPECT_TRUE(ayuda->rect().contains(b->geometry()));
  b->click();
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].titulo, "¿Por qué?");
  EXPECT_EQ(io.cajas[0].texto, "Todavía no jugué en esta partida.");
  auto* accion = ventana->findChild<QAction*>(QStringLiteral("porqueAccion"));
  ASSERT_NE(accion, nullptr);
  EXPECT_EQ(accion->shortcut(), QKeySequence(Qt::Key_F2));
  accion->trigger();
  EXPECT_EQ(io.cajas.size(), 2u);
}

// The computer's move on a laid-out table, by each level.
class PorQue_ : public JuegoVentana {
 protected:
  void Prepara() {
    Vacia();
    Pon(Humano(0), Oro(1));
    juego->quelva().aTurno(0);
  }
  std::string Mueve(Nombre n) {
    juego->PonerNivel(n == Nombre::Clasico ? nullptr : niveles::CreaNivel(n, 3));
    juego->TurnoPc();
    return vista::PorQue(juego->UltimaJugadaPc());
  }
};

TEST_F(PorQue_, NombresDeLasCartas) {
  const std::pair<int, const char*> kCasos[] = {
      {Basto(1), "el as de bastos"},   {Copa(8), "la sota de copas"},
      {Espada(9), "el caballo de espadas"}, {Oro(10), "el rey de oros"},
      {Oro(7), "el 7 de oros"},         {Copa(2), "el 2 de copas"}};
  for (const auto& [c, nombre] : kCasos) EXPECT_EQ(vista::NombreCarta(static_cast<reglas::Carta>(c)), nombre);
}

// Each position: the computer's cards, the table, and the sentence.
TEST_F(PorQue_, ClasicoEIntermedioDicenSuRazon) {
  struct Caso {
    Nombre nivel;
    std::vector<std::pair<Ranura, int>> cartas;
    const char* frase;
  };
  const Caso kCasos[] = {
      {Nombre::Clasico,
       {{Cpu(0), Oro(7)}, {Mesa(0), Copa(8)}, {Mesa(1), Basto(1)}},
       "Me llevé la sota de copas con el 7 de oros: fue la primera suma de 15 que encontré."},
      {Nombre::Clasico,
       {{Cpu(0), Espada(3)}, {Cpu(2), Oro(10)}, {Mesa(0), Espada(1)}},
       "Tiré el rey de oros: no encontré ninguna suma de 15 y tiré la última carta de mi mano."},
      {Nombre::Clasico,
       {{Cpu(0), Espada(5)}, {Mesa(0), Copa(10)}},
       "Hice quelva: me llevé el rey de copas con el 5 de espadas: fue la primera suma de 15 que encontré."},
      {Nombre::Intermedio,
       {{Cpu(0), Espada(5)}, {Cpu(1), Oro(7)}, {Mesa(0), Basto(10)}, {Mesa(1), Copa(8)}},
       "Me llevé la sota de copas con el 7 de oros: era la toma que más valía (quelva, el 7 de oros, oros, "
       "sietes y cartas)."},
      {Nombre::Intermedio,
       {{Cpu(0), Basto(2)}, {Cpu(1), Copa(9)}, {Mesa(0), Espada(1)}},
       "Tiré el 2 de bastos: es la carta que menos te deja para llevarte."},
  };
  for (const Caso& k : kCasos) {
    SCOPED_TRACE(k.frase);
    Prepara();
    for (const auto& [r, carta] : k.cartas) Pon(r, carta);
    EXPECT_EQ(Mueve(k.nivel), k.frase);
  }
}

TEST_F(PorQue_, ExpertoCompara) {
  Prepara();
  Pon(Cpu(0), Espada(5));
  Pon(Cpu(1), Oro(7));
  Pon(Mesa(0), Basto(10));
  Pon(Mesa(1), Copa(8));
  const std::string frase = Mueve(Nombre::Experto);
  const auto& d = juego->UltimaJugadaPc();
  ASSERT_TRUE(d.has_value());
  ASSERT_TRUE(d->razon.hayAlternativa);
  // The move as it was made, then what it gained against the alternative
  // the level weighed, named by its cards.
  const std::regex forma(
      "(Me llevé el rey de bastos con el 5 de espadas|Me llevé la sota de copas con el 7 de oros|"
      "Tiré el 5 de espadas|Tiré el 7 de oros): (en mis muestras rinde [0-9]+,[0-9] puntos por mano "
      "más que|aunque rinde [0-9]+,[0-9] puntos por mano menos que|en mis muestras rinde los mismos "
      "puntos que) (llevarme el rey de bastos|llevarme la sota de copas|tirar el 5 de espadas|tirar "
      "el 7 de oros).*");
  EXPECT_TRUE(std::regex_match(frase, forma)) << frase;
  // The alternative is never the move made.
  EXPECT_NE(d->razon.alternativa, d->hecha.jugada) << frase;
}

TEST(PorQueTextos, ExpertoConSuGanancia) {
  Playing::JugadaPc j;
  j.nivel = Nombre::Experto;
  j.antes.manos[0][0] = {static_cast<reglas::Carta>(Oro(7)), true};
  j.antes.manos[0][1] = {static_cast<reglas::Carta>(Espada(4)), true};
  j.antes.mesa[0] = {static_cast<reglas::Carta>(Copa(8)), true};
  j.antes.mesa[1] = {static_cast<reglas::Carta>(Basto(3)), true};
  j.antes.mesa[2] = {static_cast<reglas::Carta>(Oro(8)), true};
  j.hecha.jugada = reglas::Toma(0, 0b001);
  j.hecha.carta = static_cast<reglas::Carta>(Oro(7));
  j.hecha.tomadas = reglas::Bit(static_cast<reglas::Carta>(Copa(8)));
  j.razon.tipo = niveles::Razon::Tipo::Experto;
  j.razon.hayAlternativa = true;
  j.razon.alternativa = reglas::Toma(1, 0b110);
  const std::pair<double, const char*> kCasos[] = {
      {0.84, "Me llevé la sota de copas con el 7 de oros: en mis muestras rinde 0,8 puntos por mano "
             "más que llevarme el 3 de bastos y la sota de oros."},
      {-1.26, "Me llevé la sota de copas con el 7 de oros: aunque rinde 1,3 puntos por mano menos que "
              "llevarme el 3 de bastos y la sota de oros, en mis muestras me da más chances de ganar "
              "el partido."},
      {0.01, "Me llevé la sota de copas con el 7 de oros: en mis muestras rinde los mismos puntos que "
             "llevarme el 3 de bastos y la sota de oros, y al menos las mismas chances de ganar el "
             "partido."}};
  for (const auto& [g, frase] : kCasos) {
    j.razon.ganancia = g;
    EXPECT_EQ(vista::PorQue(j), frase);
  }
  j.razon.alternativa = reglas::Tira(1);
  j.razon.ganancia = 2;
  EXPECT_EQ(vista::PorQue(j),
            "Me llevé la sota de copas con el 7 de oros: en mis muestras rinde 2,0 puntos por mano más "
            "que tirar el 4 de espadas.");
  j.razon.hayAlternativa = false;
  EXPECT_EQ(vista::PorQue(j), "Me llevé la sota de copas con el 7 de oros: era la única jugada que tenía.");
}

// A search on the window's side: off its thread, stopped when the window
// closes or when asked, the match left as a move would find it.
class Busqueda : public ::testing::Test {
 protected:
  Busqueda() : juego(dir.ruta(), qtio, azar) {
    prueba::Vacia(juego, azar, guion);
    prueba::Pon(juego, Humano(0), Oro(1));
    prueba::Pon(juego, Cpu(0), Espada(3));
    prueba::Pon(juego, Cpu(1), Basto(4));
    prueba::Pon(juego, Mesa(0), Copa(2));
    juego.quelva().aTurno(0);
    niveles::ParametrosExperto largo;
    largo.muestras = 1'000'000'000;  // ends only when asked to
    juego.PonerNivel(std::make_unique<niveles::Experto>(5, largo));
    // Answers reach the game as the window's door hands them on.
    qtio.responde = [this](std::function<void(Playing&)> r) { r(juego); };
  }
  int Visibles(Fila f, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v += juego.tablero().Visible(Ranura{f, i});
    return v;
  }

  vista::QtInteraccion qtio;
  Guion guion;
  AzarGuion azar;
  CarpetaPrueba dir;
  Playing juego;
};

// A level that decides only once the window's own timers have run, and
// notes the thread it decided on.
class NivelAtento : public niveles::Nivel {
 public:
  explicit NivelAtento(std::atomic<bool>& atendida) : atendida_(atendida) {}
  Nombre nombre() const override { return Nombre::Intermedio; }
  niveles::Decision Decide(const reglas::Vista&, std::stop_token parar) override {
    hilo = std::this_thread::get_id();
    while (!atendida_ && !parar.stop_requested()) std::this_thread::yield();
    return niveles::Decision{reglas::Tira(1), {}};
  }
  std::thread::id hilo;

 private:
  std::atomic<bool>& atendida_;
};

TEST_F(Busqueda, FueraDelHiloDeLaVentanaQueSigueAtendiendo) {
  std::atomic<bool> atendida{false};
  auto nivel = std::make_unique<NivelAtento>(atendida);
  NivelAtento* visto = nivel.get();
  juego.PonerNivel(std::move(nivel));
  QTimer::singleShot(20, [&] { atendida = true; });
  juego.TurnoPc();
  // Back at once: the game waits for the search, which waits for the timer.
  ASSERT_NE(juego.Pendiente(), nullptr);
  EXPECT_EQ(juego.Pendiente()->tipo, Evento::Tipo::Busqueda);
  QTRY_VERIFY_WITH_TIMEOUT(juego.Pendiente() == nullptr, 5000);
  EXPECT_TRUE(atendida);
  EXPECT_NE(visto->hilo, std::this_thread::get_id());
  // The decision was played: the card of slot 1 went to the table.
  EXPECT_EQ(Visibles(Fila::Cpu, 3), 1);
  EXPECT_EQ(Visibles(Fila::Mesa, juego.tablero().CantMesa()), 2);
}

TEST_F(Busqueda, ElCierreLaTerminaYLaPartidaQuedaEntera) {
  QTimer::singleShot(50, [&] { qtio.PideCierre(); });
  QElapsedTimer reloj;
  reloj.start();
  juego.TurnoPc();
  // The game waits for the search; closing ends it at once, and its
  // decision never reaches the game, which is left to be let go of.
  QTest::qWait(300);
  EXPECT_LT(reloj.elapsed(), 2000);
  ASSERT_NE(juego.Pendiente(), nullptr);
  EXPECT_EQ(juego.Pendiente()->tipo, Evento::Tipo::Busqueda);
  juego.Abandona();
  EXPECT_EQ(juego.Pendiente(), nullptr);
  // Nothing of the move was made.
  EXPECT_EQ(Visibles(Fila::Cpu, 3), 2);
  EXPECT_EQ(Visibles(Fila::Mesa, juego.tablero().CantMesa()), 1);
  EXPECT_FALSE(juego.UltimaJugadaPc().has_value());
  EXPECT_FALSE(reglas::JugadasLegales(EstadoDe(juego), reglas::Lado::Cpu).empty());
}

TEST_F(Busqueda, DetenidaJuegaLaJugadaQueTiene) {
  // As a new match would ask while the computer thinks.
  QTimer::singleShot(50, [&] { qtio.DetenBusqueda(); });
  juego.TurnoPc();
  QTRY_VERIFY_WITH_TIMEOUT(juego.Pendiente() == nullptr, 5000);
  EXPECT_EQ(Visibles(Fila::Cpu, 3), 1);
  EXPECT_EQ(Visibles(Fila::Mesa, juego.tablero().CantMesa()), 2);
  ASSERT_TRUE(juego.UltimaJugadaPc().has_value());
  EXPECT_EQ(juego.UltimaJugadaPc()->nivel, Nombre::Experto);
}

}  // namespace
}  // namespace quelva::prueba
