// A name, a saved game's captions and a path that look like markup are
// shown as they are wherever the game shows them, and make it open no file.
#include <QAccessible>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <stdexcept>

#include "barraestado.h"
#include "entorno.h"
#include "marcado.h"
#include "marcadores.h"
#include "qtinteraccion.h"
#include "textoplano.h"

namespace quelva::prueba {
namespace {

using vista::QtInteraccion;

TEST(TextoPlano, UnaAyudaConMarcadoSeLeeTalCual) {
  Marcado m;
  QStringList textos = m.Textos();
  textos << QStringLiteral("<b>dos  espacios\ny dos lineas</b>") << QStringLiteral("a \"b\" 'c'");
  for (const QString& t : textos) {
    SCOPED_TRACE(t.toStdString());
    QWidget w;
    w.setToolTip(AyudaPlana(t));
    EXPECT_TRUE(AyudaTalCual(&w, t));
  }
  EXPECT_TRUE(m.NadieLaLee());
  // What Qt shows plainly anyway is left as it was.
  for (const char* t : {"Ana", "a & b", "x < y", "/home/ana/reverso.bmp", ""})
    EXPECT_EQ(AyudaPlana(QString::fromUtf8(t)), QString::fromUtf8(t));
}

TEST(TextoPlano, LasEtiquetasDelJuegoNacenLlanas) {
  Marcado m;
  for (const QString& t : m.Textos()) {
    EtiquetaPlana a(t, nullptr);
    EXPECT_TRUE(MuestraTalCual(&a, t));
    EtiquetaPlana b;
    b.setText(t);
    EXPECT_TRUE(MuestraTalCual(&b, t));
  }
  EXPECT_TRUE(m.NadieLaLee());
}

// The board's captions, as a saved game or the player's name fills them.
class Captions : public ::testing::Test {
 protected:
  Captions() : v(&fondo, t) {
    fondo.resize(800, 600);
    fondo.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fondo));
  }
  QLabel* L(const char* nombre) { return fondo.findChild<QLabel*>(QString::fromLatin1(nombre)); }

  Marcado m;
  QWidget fondo;
  Tablero t;
  vista::VistaTablero v;
};

TEST_F(Captions, NombrePuntajesSumaYCartelSeMuestranTalCual) {
  auto lee = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
  for (const QString& q : m.Textos()) {
    SCOPED_TRACE(q.toStdString());
    const std::string s = q.toStdString();
    t.PonerNombres(s);
    t.PonerPuntajeP1(s);
    t.PonerPuntajeP2(s);
    t.PonerSumandoCaption(s);
    t.MostrarSumando(true);
    t.PonerCartel({IdMensaje::Juega, {s}});
    QTest::qWait(0);
    for (const char* n : {"namelbl", "Label2", "puntajeP1Lbl", "puntajeP2Lbl", "SumandoLbl"})
      EXPECT_TRUE(MuestraTalCual(L(n), q)) << n;
    EXPECT_TRUE(MuestraTalCual(L("cartellbl"), QStringLiteral("Juega ") + q));
    // A screen reader reads them as they are too.
    EXPECT_EQ(lee(L("namelbl")), q);
    EXPECT_EQ(lee(L("cartellbl")), QStringLiteral("Juega ") + q);
    EXPECT_EQ(lee(L("puntajeP2Lbl")), QStringLiteral("Tu puntaje: ") + q);
    EXPECT_EQ(lee(L("SumandoLbl")), QStringLiteral("Suma de las cartas elegidas: ") + q);
  }
  EXPECT_TRUE(m.NadieLaLee());
}

// Every label of the main window, status bar included, is plain text, so
// one added later cannot show markup either.
TEST_F(JuegoVentana, TodasLasEtiquetasDeLaVentanaSonLlanas) {
  Arranca();
  const auto etiquetas = ventana->findChildren<QLabel*>();
  EXPECT_GE(etiquetas.size(), 12);
  for (QLabel* l : etiquetas) EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
}

TEST_F(JuegoVentana, ElNombreDelJugadorSeMuestraTalCual) {
  Marcado m;
  Arranca();
  ventana->StatusBar1()->show();
  for (const QString& q : m.Textos()) {
    SCOPED_TRACE(q.toStdString());
    juego->naipe().aNombrejugador(q.toStdString());
    juego->ResetGame();
    QTest::qWait(0);
    auto* nombre = ventana->findChild<QLabel*>(QStringLiteral("namelbl"));
    EXPECT_TRUE(MuestraTalCual(nombre, q));
    EXPECT_TRUE(MuestraTalCual(ventana->findChild<QLabel*>(QStringLiteral("Label2")), q));
    QLabel* panel = ventana->StatusBar1()->Panel(1);
    panel->setText(q);
    EXPECT_TRUE(MuestraTalCual(panel, q));
  }
  EXPECT_TRUE(m.NadieLaLee());
}

// The message box's text, as in "GANADOR " and the player's name.
TEST(TextoPlanoCuadros, ElMensajeConElNombreSeMuestraTalCual) {
  Marcado m;
  for (const QString& q : m.Textos()) {
    SCOPED_TRACE(q.toStdString());
    const QString texto = QStringLiteral("GANADOR ") + q;
    QtInteraccion io;
    bool visto = false;
    AlAbrirseCaja([&](QMessageBox* caja) {
      EXPECT_EQ(caja->textFormat(), Qt::PlainText);
      EXPECT_TRUE(MuestraTalCual(caja->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")), texto));
      QTest::keyClick(caja, Qt::Key_Escape);
    }, &visto);
    io.MsgBox(texto.toStdString(), quelva::Botones::Aceptar, Icono::Exclamacion, "Final");
    EXPECT_TRUE(visto);
  }
  EXPECT_TRUE(m.NadieLaLee());
}

TEST(TextoPlanoCuadros, ElCuadroDeEntradaMuestraTalCualPreguntaYTexto) {
  Marcado m;
  for (const QString& q : m.Textos()) {
    SCOPED_TRACE(q.toStdString());
    QtInteraccion io;
    bool visto = false;
    AlAbrirseModal([&](QWidget* w) {
      auto* caja = qobject_cast<QInputDialog*>(w);
      ASSERT_NE(caja, nullptr);
      visto = true;
      const auto etiquetas = caja->findChildren<QLabel*>();
      ASSERT_EQ(etiquetas.size(), 1);
      EXPECT_TRUE(MuestraTalCual(etiquetas.front(), q));
      EXPECT_EQ(caja->findChild<QLineEdit*>()->text(), q);
      caja->accept();
    });
    EXPECT_EQ(io.InputBox(q.toStdString(), "Nuevo Jugador", q.toStdString()), q.toStdString());
    EXPECT_TRUE(visto);
  }
  EXPECT_TRUE(m.NadieLaLee());
}

TEST(TextoPlanoCuadros, LosResultadosMuestranElNombreTalCual) {
  Marcado m;
  for (const QString& q : m.Textos()) {
    SCOPED_TRACE(q.toStdString());
    QtInteraccion io;
    bool visto = false;
    AlAbrirseModal([&](QWidget* w) {
      visto = true;
      auto* l = w->findChild<QLabel*>(QStringLiteral("Label2"));
      EXPECT_TRUE(MuestraAbreviado(l, q));
      EXPECT_TRUE(AyudaTalCual(l, q));
      w->close();
    });
    io.MuestraResultados(Matriz{}, q.toStdString());
    EXPECT_TRUE(visto);
  }
  EXPECT_TRUE(m.NadieLaLee());
}

// An unexpected failure is reported with its own words, which may quote a
// file.
TEST_F(JuegoVentana, UnFalloInesperadoSeMuestraTalCual) {
  Marcado m;
  Arranca();
  const QString q = m.Textos().front();
  bool visto = false;
  AlAbrirseCaja([&](QMessageBox* caja) {
    EXPECT_EQ(caja->textFormat(), Qt::PlainText);
    EXPECT_TRUE(MuestraTalCual(caja->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")),
                               QStringLiteral("Error inesperado: ") + q));
    caja->close();
  }, &visto);
  ventana->entrada().Llama([&] { throw std::runtime_error(q.toStdString()); });
  // The box runs no loop of its own: the call is back before it is closed.
  EXPECT_FALSE(visto);
  for (int n = 0; n < 300 && !visto; ++n) QTest::qWait(10);
  EXPECT_TRUE(visto);
  EXPECT_TRUE(m.NadieLaLee());
}

}  // namespace
}  // namespace quelva::prueba
