// The deal number in the window: the status bar, the about box, the
// commands that replay or choose a match, saved games that keep their
// number, and the statistics written at the end of a match.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "catalogo.h"
#include "aboutboxfrm.h"
#include "animacion.h"
#include "barraestado.h"
#include "carpeta.h"
#include "comandos.h"
#include "controlpartida.h"
#include "estado_juego.h"
#include "guion.h"
#include "historial.h"
#include "jugadasvisibles.h"
#include "partida.h"
#include "seguimiento.h"
#include "ultimajugada.h"
#include "ventanaplaying.h"

namespace quelva::prueba {
namespace {

TEST(BarraEstadoNumero, TheSecondPanelShowsTheMatchNumber) {
  vista::BarraEstado barra(nullptr);
  EXPECT_EQ(barra.Panel(1)->text(), "");
  barra.PonerNumeroPartida(48213);
  EXPECT_EQ(barra.Panel(1)->text(), QStringLiteral("Partida n.º 48213"));
  EXPECT_EQ(barra.Panel(2)->text(), "");
  barra.PonerNumeroPartida(7);
  EXPECT_EQ(barra.Panel(1)->text(), QStringLiteral("Partida n.º 7"));
  barra.PonerNumeroPartida(0);
  EXPECT_EQ(barra.Panel(1)->text(), "");
}

TEST(AcercaDeNumero, TheAboutBoxNamesTheMatchWhenKnown) {
  Aboutboxfrm con(QString(), nullptr, 48213);
  auto* l = con.findChild<QLabel*>(QStringLiteral("lblPartida"));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->text(), QStringLiteral("Partida n.º 48213"));
  EXPECT_EQ(l->textFormat(), Qt::PlainText);
  Aboutboxfrm sin(QString(), nullptr);
  EXPECT_EQ(sin.findChild<QLabel*>(QStringLiteral("lblPartida")), nullptr);
}

class Numerada : public ::testing::Test {
 protected:
  Numerada()
      : juego(dir.ruta(), io, azar),
        ventana(juego),
        partida(juego),
        control(juego, azar, ventana, datos.path()) {
    control.Conecta(partida);
    control.registrador().esperaMs = 20;
    auto& s = ventana.comandos().servicios();
    s.archivoGuardar = [this] { return archivo; };
    s.archivoAbrir = [this] { return archivo; };
  }
  QString Panel() { return ventana.StatusBar1()->Panel(1)->text(); }
  // Starts the program with the side column reading the board as the window
  // does: at every pause, and after each call here.
  vista::JugadasVisibles& EmpiezaLeyendo() {
    vista::JugadasVisibles& j = *ventana.jugadas();
    io.alPausar = [&j] { j.seguimiento().Mira(); };
    juego.Load();
    j.seguimiento().Mira();
    return j;
  }
  std::vector<std::string> Mazo() {
    std::vector<std::string> v;
    for (int k = 1; k <= 40; ++k) v.push_back(juego.naipe().Mazo_Duenio(k));
    return v;
  }
  // Plays on, dropping the first card unless the table refuses it, to the
  // end of the match.
  void JuegaHastaElFinal() {
    const Tablero& t = juego.tablero();
    for (int n = 0; n < 100000 && !juego.Terminado(); ++n) {
      int i = 0;
      while (i < 3 && !t.Visible(Humano(i))) ++i;
      ASSERT_LT(i, 3);
      const auto pausas = io.pausas.size();
      juego.Juega(Humano(i));
      if (io.pausas.size() != pausas) continue;
      // A crowded table: some hand card takes something; take it.
      ASSERT_TRUE(TomaAlgo());
    }
    if (!juego.Terminado()) FAIL() << "the match never ended";
  }
  bool TomaAlgo() {
    const Tablero& t = juego.tablero();
    std::vector<int> pos;
    for (int p = 0; p < t.CantMesa(); ++p)
      if (t.Visible(Mesa(p))) pos.push_back(p);
    for (int i = 0; i < 3; ++i) {
      if (!t.Visible(Humano(i))) continue;
      for (unsigned m = 1; m < (1u << pos.size()); ++m) {
        int s = juego.naipe().Mazo_Numero(juego.IndiceDe(Humano(i)));
        for (std::size_t b = 0; b < pos.size(); ++b)
          if (m & (1u << b)) s += juego.naipe().Mazo_Numero(juego.IndiceDe(Mesa(pos[b])));
        if (s != 15) continue;
        juego.Verifica(Humano(i), "p");
        for (std::size_t b = 0; b < pos.size(); ++b)
          if (m & (1u << b)) juego.Verifica(Mesa(pos[b]), "m");
        juego.Levanta("player2");
        return true;
      }
    }
    return false;
  }

  Guion io;
  CarpetaPrueba dir;
  QTemporaryDir datos;
  AzarReloj azar;
  Playing juego;
  vista::VentanaPlaying ventana;
  Partida partida;
  vista::ControlPartida control;
  QString archivo;
};

TEST_F(Numerada, EachMatchShowsItsNumberAndCanBePlayedAgain) {
  azar.PideNumero(48213);
  juego.Load();
  EXPECT_EQ(Panel(), QStringLiteral("Partida n.º 48213"));
  EXPECT_EQ(ventana.NumeroPartida(), 48213);
  const auto primera = Mazo();

  ventana.comandos().Nuevo();
  EXPECT_NE(azar.Numero(), 0);
  EXPECT_EQ(Panel(), vista::BarraEstado::TextoNumeroPartida(azar.Numero()));
  const int actual = azar.Numero();
  const auto deEsta = Mazo();
  ventana.comandos().OtraVez();
  EXPECT_EQ(azar.Numero(), actual);
  EXPECT_EQ(Mazo(), deEsta);

  io.entradas.push_back("48213");
  ventana.comandos().PartidaNumero();
  EXPECT_EQ(Panel(), QStringLiteral("Partida n.º 48213"));
  EXPECT_EQ(Mazo(), primera);
}

TEST_F(Numerada, TheNumberAskedForMustBeAWholeNumberInRange) {
  juego.Load();
  struct Caso {
    const char* texto;
    int numero;  // 0: refused (or cancelled, with no box)
    bool caja;
  };
  const Caso casos[] = {{"12", 12, false},     {" 99999 ", 99999, false}, {"1", 1, false},
                        {"0", 0, true},        {"100000", 0, true},       {"-4", 0, true},
                        {"12.5", 0, true},     {"doce", 0, true},         {"", 0, false}};
  for (const Caso& c : casos) {
    azar.PideNumero(0);
    juego.ResetGame();
    const int antes = azar.Numero();
    io.Limpia();
    io.entradas.push_back(c.texto);
    ventana.comandos().PartidaNumero();
    EXPECT_EQ(io.cajas.size(), c.caja ? 1u : 0u) << c.texto;
    if (c.caja) {
      EXPECT_EQ(io.cajas[0].texto, textos::Texto(IdMensaje::NumeroNoValido));
    }
    EXPECT_EQ(azar.Numero(), c.numero ? c.numero : antes) << c.texto;
  }
}

TEST_F(Numerada, ASavedGameTakesItsNumberAndDrawsBackWithIt) {
  azar.PideNumero(31);
  juego.Load();
  archivo = QDir(datos.path()).filePath(QStringLiteral("guardada.qlv"));
  const auto sorteos = azar.Sorteos();
  ventana.comandos().Guardar();
  ASSERT_TRUE(QFile::exists(archivo));

  ventana.comandos().Nuevo();
  ASSERT_NE(azar.Numero(), 31);
  io.respuestas.push_back(Respuesta::Si);
  ventana.comandos().Abrir();
  EXPECT_EQ(azar.Numero(), 31);
  EXPECT_EQ(azar.Sorteos(), sorteos);
  EXPECT_EQ(Panel(), QStringLiteral("Partida n.º 31"));

  // A saved game of which nothing is known has no number.
  QFile::remove(vista::ControlPartida::RutaNotas(datos.path()));
  io.respuestas.push_back(Respuesta::Si);
  ventana.comandos().Abrir();
  EXPECT_EQ(azar.Numero(), 0);
  EXPECT_EQ(Panel(), "");
  io.Limpia();
  ventana.comandos().OtraVez();
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].icono, Icono::Informacion);
}

// A match begun again before anybody has taken a card leaves no move of
// the one before it in the side column: nothing comes back from a pile and
// the score stays at nothing, but the cards dealt again are no move.
TEST_F(Numerada, AMatchBegunAgainBeforeAnyTakeShowsNoMoveOfTheOldOne) {
  vista::JugadasVisibles& j = EmpiezaLeyendo();
  auto sinTomas = [&] {
    const reglas::Estado e = EstadoDe(juego);
    return reglas::Pila(e, reglas::Lado::Cpu) == 0 && reglas::Pila(e, reglas::Lado::Humano) == 0;
  };
  // The first match number where the player leads, drops, and the computer
  // answers with a drop too.
  bool hallada = false;
  for (int numero = 1; numero <= 200 && !hallada; ++numero) {
    azar.PideNumero(numero);
    ventana.comandos().Nuevo();
    j.seguimiento().Mira();
    if (juego.quelva().Turno() != 1) continue;
    juego.Juega(Humano(0));
    j.seguimiento().Mira();
    hallada = sinTomas() && juego.quelva().Turno() == 1;
  }
  ASSERT_TRUE(hallada);
  ASSERT_FALSE(j.Ultima()->Humano()->text().isEmpty());
  ASSERT_FALSE(j.Ultima()->Cpu()->text().isEmpty());
  ventana.comandos().OtraVez();
  j.seguimiento().Mira();
  EXPECT_TRUE(j.Ultima()->Humano()->text().isEmpty()) << j.Ultima()->Humano()->text().toStdString();
  EXPECT_TRUE(j.Ultima()->Cpu()->text().isEmpty()) << j.Ultima()->Cpu()->text().toStdString();
  EXPECT_EQ(j.seguimiento().NumeroMano(), 1);
}

// Opening a saved game tells no move: the match on the board before it and
// the one loaded are not one move apart, and nothing of the first is shown
// as if it had led to the second.
TEST_F(Numerada, AnOpenedGameTellsNoMoveThatLedToIt) {
  vista::JugadasVisibles& j = EmpiezaLeyendo();
  auto juegaUnPoco = [&] {
    for (int jugadas = 0; jugadas < 4; ++jugadas) {
      int i = 0;
      while (i < 3 && !juego.tablero().Visible(Humano(i))) ++i;
      ASSERT_LT(i, 3);
      juego.Juega(Humano(i));
      j.seguimiento().Mira();
    }
  };
  // Saved a few moves into the match, and played on after it.
  juegaUnPoco();
  archivo = QDir(datos.path()).filePath(QStringLiteral("guardada.qlv"));
  ventana.comandos().Guardar();
  ASSERT_TRUE(QFile::exists(archivo));
  juegaUnPoco();
  ASSERT_FALSE(j.Ultima()->Humano()->text().isEmpty());
  // The first match number whose fresh deal under the load lets the
  // computer move: the board is read at its pause, before the file's match
  // goes over it.
  bool movio = false;
  for (int numero = 1; numero <= 50 && !movio; ++numero) {
    azar.PideNumero(numero);
    const auto pausas = io.pausas.size();
    io.respuestas.push_back(Respuesta::Si);
    ventana.comandos().Abrir();
    movio = io.pausas.size() != pausas;
  }
  ASSERT_TRUE(movio);
  j.seguimiento().Mira();
  EXPECT_TRUE(j.Ultima()->Humano()->text().isEmpty()) << j.Ultima()->Humano()->text().toStdString();
  EXPECT_TRUE(j.Ultima()->Cpu()->text().isEmpty()) << j.Ultima()->Cpu()->text().toStdString();
  EXPECT_TRUE(j.Ultima()->TomaCpu().empty());
  EXPECT_EQ(j.MarcadaCpu(), -1);
  EXPECT_EQ(j.seguimiento().NumeroMano(), 0);
  EXPECT_FALSE(j.animacion().EnCurso());
}

TEST_F(Numerada, AFinishedMatchIsWrittenToTheStatistics) {
  azar.PideNumero(48213);
  juego.Load();
  control.registrador().MarcaAyuda();
  JuegaHastaElFinal();
  estadisticas::Historial h(vista::ControlPartida::RutaHistorial(datos.path()));
  std::vector<estadisticas::PartidaJugada> v;
  ASSERT_EQ(h.Lee(v), estadisticas::Estado::Bien);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].numero, 48213);
  EXPECT_EQ(v[0].manos, io.resultados);
  EXPECT_EQ(v[0].puntosFavor, juego.naipe().Puntajehumano());
  EXPECT_EQ(v[0].puntosContra, juego.naipe().Puntajecpu());
  EXPECT_EQ(v[0].nivel, QStringLiteral("Clásico"));
  EXPECT_TRUE(v[0].conAyuda);
}

// A hint or an undo in the engine marks the match; a match without either
// is written without the mark.
TEST_F(Numerada, HelpInTheMatchIsWrittenWithIt) {
  for (const bool pista : {false, true}) {
    SCOPED_TRACE(pista);
    azar.PideNumero(48213);
    if (pista) {
      juego.ResetGame();
      ASSERT_TRUE(juego.Pista().has_value());
    } else {
      juego.Load();
    }
    JuegaHastaElFinal();
  }
  estadisticas::Historial h(vista::ControlPartida::RutaHistorial(datos.path()));
  std::vector<estadisticas::PartidaJugada> v;
  ASSERT_EQ(h.Lee(v), estadisticas::Estado::Bien);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_FALSE(v[0].conAyuda);
  EXPECT_TRUE(v[1].conAyuda);
}

TEST_F(Numerada, ADamagedHistoryIsReportedAtTheEndOfAMatchAndKept) {
  QDir().mkpath(datos.path());
  const QString ruta = vista::ControlPartida::RutaHistorial(datos.path());
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("no es sqlite ").repeated(100));
  }
  juego.Load();
  JuegaHastaElFinal();
  bool avisado = false;
  for (const Caja& c : io.cajas) avisado = avisado || c.texto.find("dañado") != std::string::npos;
  EXPECT_TRUE(avisado);
  // The game went on to its usual question.
  EXPECT_EQ(io.cajas.back().texto, "¿Jugar de nuevo?");
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("no es sqlite ").repeated(100));
}

}  // namespace
}  // namespace quelva::prueba
