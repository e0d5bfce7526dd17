// Mouse input on the board: clicks, drags and drops, the take button and the
// status bar that follows the pointer near the bottom.
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "barraestado.h"
#include "entorno.h"
#include "fondo.h"
#include "marcomesa.h"
#include "ventanaplaying.h"

namespace quelva::prueba {
namespace {

using vista::CartaWidget;

class Raton : public JuegoVentana {
 protected:
  void SetUp() override {
    Vacia();
    Pon(Humano(0), Oro(7));
    Pon(Humano(1), Copa(2));
    Pon(Mesa(0), Espada(5));
    Pon(Mesa(2), Basto(3));
    Pon(Cpu(0), Copa(9));
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  }

  static void Envia(QWidget* w, QEvent::Type tipo, QPointF p, Qt::MouseButton boton,
                    Qt::MouseButtons botones) {
    QMouseEvent e(tipo, p, w->mapToGlobal(p), boton, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }

  // Press, move by d with the button held, release.
  static void Gesto(QWidget* w, QPoint d) {
    const QPointF desde(30, 40);
    Envia(w, QEvent::MouseButtonPress, desde, Qt::LeftButton, Qt::LeftButton);
    Envia(w, QEvent::MouseMove, desde + d, Qt::NoButton, Qt::LeftButton);
    Envia(w, QEvent::MouseButtonRelease, desde + d, Qt::LeftButton, Qt::NoButton);
  }
};

TEST_F(Raton, UnClicSeleccionaYOtroDeselecciona) {
  QTest::mouseClick(Carta(Humano(0)), Qt::LeftButton);
  EXPECT_EQ(T().Marca(Humano(0)), 1);
  EXPECT_EQ(T().Top(Humano(0)), top::kHumanoAlzada);
  EXPECT_EQ(juego->Suma(), 7);
  QTest::mouseClick(Carta(Humano(0)), Qt::LeftButton);
  EXPECT_EQ(T().Marca(Humano(0)), 0);
  EXPECT_EQ(T().Top(Humano(0)), top::kHumanoReposo);
  QTest::mouseClick(Carta(Mesa(2)), Qt::LeftButton);
  EXPECT_EQ(T().Marca(Mesa(2)), 1);
  EXPECT_EQ(T().Top(Mesa(2)), top::kMesaAlzada);
}

// Below the platform's drag distance a press is a click; from it on, a drag.
TEST_F(Raton, DistanciaDeArrastre) {
  const int d = QApplication::startDragDistance();
  struct Caso { QPoint movida; bool arrastre; };
  const Caso kCasos[] = {{{0, 0}, false}, {{d - 1, 0}, false}, {{0, d - 1}, false},
                         {{d, 0}, true},  {{0, -d}, true},     {{d, d}, true}};
  for (const auto& c : kCasos) {
    CartaWidget* carta = Carta(Humano(1));
    int arrastres = 0;
    carta->ejecutaArrastre = [&](CartaWidget&, QPoint) {
      ++arrastres;
      return Qt::IgnoreAction;  // dropped nowhere
    };
    const int marca = T().Marca(Humano(1));
    Gesto(carta, c.movida);
    EXPECT_EQ(arrastres, c.arrastre ? 1 : 0) << c.movida.x() << "," << c.movida.y();
    // A drag is no click: the mark changes only on a click.
    EXPECT_EQ(T().Marca(Humano(1)) != marca, !c.arrastre) << c.movida.x() << "," << c.movida.y();
  }
  EXPECT_TRUE(T().Visible(Humano(1)));  // never played
}

TEST_F(Raton, ArrastreSoltadoEnLaMesaJuegaLaCarta) {
  CartaWidget* carta = Carta(Humano(0));
  carta->ejecutaArrastre = [](CartaWidget&, QPoint) { return Qt::MoveAction; };
  Gesto(carta, QPoint(0, -40));
  EXPECT_FALSE(T().Visible(Humano(0)));
  EXPECT_TRUE(T().Visible(Mesa(1)));  // the first free table slot
  EXPECT_EQ(T().Tag(Mesa(1)), std::to_string(Oro(7)));
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Oro(7)), "lamesa");
}

// While a card is dragged its slot shows only a faded trace of it, and the
// card comes back whole when the drag ends, dropped or not.
TEST_F(Raton, LaCartaArrastradaDejaSoloUnRastroEnSuLugar) {
  CartaWidget* carta = Carta(Humano(0));
  const QImage entera = carta->grab().toImage();
  const QPoint centro(carta->width() / 2, carta->height() / 2);
  for (const Qt::DropAction fin : {Qt::IgnoreAction, Qt::MoveAction}) {
    bool levantadaDurante = false;
    QImage durante;
    carta->ejecutaArrastre = [&](CartaWidget& c, QPoint) {
      levantadaDurante = c.levantada();
      durante = c.grab().toImage();
      return fin;
    };
    Gesto(carta, QPoint(0, -40));
    EXPECT_TRUE(levantadaDurante) << fin;
    EXPECT_FALSE(carta->levantada()) << fin;
    // The faded picture lets the table's green through; the whole card
    // does not.
    ASSERT_EQ(durante.size(), entera.size());
    EXPECT_NE(durante.pixelColor(centro), entera.pixelColor(centro)) << fin;
    if (fin == Qt::IgnoreAction) {
      EXPECT_EQ(carta->grab().toImage().pixelColor(centro), entera.pixelColor(centro));
      EXPECT_TRUE(T().Visible(Humano(0)));
    } else {
      EXPECT_FALSE(T().Visible(Humano(0)));
    }
  }
}

TEST_F(Raton, LasCartasDelCpuYLasDeshabilitadasNoTomanClics) {
  QTest::mouseClick(Carta(Cpu(0)), Qt::LeftButton);
  QTest::mouseClick(ventana->vista()->Reverso(0), Qt::LeftButton);
  EXPECT_EQ(T().Marca(Cpu(0)), 0);
  T().Habilitar(Humano(1), false);
  QTest::mouseClick(Carta(Humano(1)), Qt::LeftButton);
  EXPECT_EQ(T().Marca(Humano(1)), 0);
  EXPECT_TRUE(io.cajas.empty());
}

TEST_F(Raton, BotonTomarLevantaParaElJugador) {
  QTest::mouseClick(Carta(Humano(0)), Qt::LeftButton);  // 7
  QTest::mouseClick(Carta(Mesa(0)), Qt::LeftButton);    // 5
  QTest::mouseClick(Carta(Mesa(2)), Qt::LeftButton);    // 3
  ASSERT_EQ(juego->Suma(), 15);
  QTest::mouseClick(ventana->vista()->LevantarBtn(), Qt::LeftButton);
  EXPECT_FALSE(T().Visible(Humano(0)));
  for (int k : {Oro(7), Espada(5), Basto(3)}) EXPECT_EQ(juego->naipe().Mazo_Duenio(k), "player2") << k;
  EXPECT_EQ(juego->quelva().QuelvaP2(), 1);  // the table was swept
}

class Soltar : public Raton {
 protected:
  // Offers a dragged card to the table frame at p; returns whether it took it.
  bool Ofrece(QPoint p, bool deCarta = true) {
    QMimeData datos;
    if (deCarta) datos.setData(QString::fromLatin1(vista::kMimeCarta), "0");
    else datos.setText("texto");
    vista::MarcoMesa* marco = ventana->vista()->Frame1();
    // As a drag session does: enter, move, then drop on the entered target.
    QDragEnterEvent entrar(p, Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(marco, &entrar);
    QDragMoveEvent mover(p, Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(marco, &mover);
    QDropEvent soltar(p, Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(marco, &soltar);
    EXPECT_EQ(mover.isAccepted(), soltar.isAccepted());
    EXPECT_EQ(entrar.isAccepted(), deCarta);
    QDragLeaveEvent salir;
    QApplication::sendEvent(marco, &salir);
    return soltar.isAccepted() && soltar.dropAction() == Qt::MoveAction;
  }
};

TEST_F(Soltar, SoloEnElSueloLibreDelMarco) {
  vista::MarcoMesa* marco = ventana->vista()->Frame1();
  const QPoint sobreCarta0 = Carta(Mesa(0))->geometry().center();
  // Places told by the cards' own places, at whatever scale the board is.
  const QRect lugar0 = Carta(Mesa(0))->geometry(), lugar1 = Carta(Mesa(1))->geometry();
  ASSERT_FALSE(Carta(Mesa(1))->isVisible());
  const QPoint sobreHueco1 = lugar1.center();  // slot 1 holds no card
  const QPoint entreCartas = QPoint((lugar0.right() + lugar1.left()) / 2, lugar0.center().y());
  const QPoint bajoLasCartas = QPoint(marco->width() / 2, (lugar0.bottom() + marco->height()) / 2);
  ASSERT_LT(lugar0.right(), entreCartas.x());
  ASSERT_LT(entreCartas.x(), lugar1.left());
  ASSERT_LT(lugar0.bottom(), bajoLasCartas.y());
  const QPoint sobreCarta2 = Carta(Mesa(2))->geometry().topLeft() + QPoint(1, 1);
  const struct { QPoint p; bool libre; } kCasos[] = {
      {sobreCarta0, false}, {sobreCarta2, false}, {sobreHueco1, true},
      {entreCartas, true},  {bajoLasCartas, true}, {QPoint(-5, 20), false}};
  for (const auto& c : kCasos) {
    EXPECT_EQ(marco->ZonaLibre(c.p), c.libre) << c.p.x() << "," << c.p.y();
    EXPECT_EQ(Ofrece(c.p), c.libre && marco->rect().contains(c.p)) << c.p.x() << "," << c.p.y();
  }
  // What is not a card is never taken.
  EXPECT_FALSE(Ofrece(sobreHueco1, false));
}

// The threshold is in twips of the board, whatever size the board is shown
// at; the pointer is placed a quarter twip on either side of it.
TEST_F(Raton, LaBarraDeEstadoSigueAlPunteroSobreElFondo) {
  vista::Fondo* fondo = ventana->fondo();
  for (const QSize tam : {QSize(1024, 768), QSize(1900, 1000)}) {
    ventana->resize(tam);
    QApplication::processEvents();
    T().MostrarStatusBar(false);
    const vista::Disposicion& d = ventana->vista()->disposicion();
    // The pixel height of a height in twips, unrounded.
    const double origen = -d.ATwipsY(0) * d.Escala();
    auto y = [&](double twips) { return origen + twips * d.Escala(); };
    auto mueve = [&](double y, double x) {
      QMouseEvent e(QEvent::MouseMove, QPointF(x, y), fondo->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(fondo, &e);
    };
    const double x = d.Punto(600, 0).x();  // left of the human's hand, right of nothing
    const double arriba = y(8054.75), abajo = y(8055.25);
    const struct { double y; bool visible; } kCasos[] = {
        {arriba, false}, {abajo, true}, {y(8300), true}, {arriba, false}, {2, false}, {abajo, true}};
    for (const auto& c : kCasos) {
      mueve(c.y, x);
      EXPECT_EQ(T().StatusBarVisible(), c.visible) << tam.width() << " " << d.ATwipsY(c.y);
      EXPECT_EQ(ventana->StatusBar1()->isVisible(), c.visible) << tam.width() << " " << c.y;
    }
    // Over a control nothing changes: here the human's first card.
    const int xCarta = Carta(Humano(0))->geometry().center().x();
    mueve(d.Punto(0, 8040).y(), xCarta);
    EXPECT_TRUE(T().StatusBarVisible());
    T().MostrarStatusBar(false);
    mueve(d.Punto(0, 8100).y(), xCarta);
    EXPECT_FALSE(T().StatusBarVisible());
  }
}

// Showing the status bar never moves the board: it lies over a strip the
// board leaves free at the bottom, across the whole width.
TEST_F(Raton, LaBarraDeEstadoNoMueveElTablero) {
  ventana->resize(1200, 800);
  QApplication::processEvents();
  const QRect antes = Carta(Humano(0))->geometry();
  T().MostrarStatusBar(true);
  QApplication::processEvents();
  EXPECT_EQ(Carta(Humano(0))->geometry(), antes);
  const QRect barra = ventana->StatusBar1()->geometry();
  EXPECT_EQ(barra.bottom(), ventana->fondo()->height() - 1);
  EXPECT_EQ(barra.width(), ventana->fondo()->width());
  EXPECT_GT(barra.top(), ventana->vista()->disposicion().Tablero().bottom());
}

}  // namespace
}  // namespace quelva::prueba
