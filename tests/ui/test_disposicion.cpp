// The main window as it opens: every element in its place, with its size,
// captions, tooltips and first state.
#include <QAction>
#include <QApplication>
#include <cmath>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <map>

#include "barraestado.h"
#include "barraherramientas.h"
#include "entorno.h"
#include "estilo.h"
#include "fondo.h"
#include "disposicion.h"
#include "marcomesa.h"

namespace quelva::prueba {
namespace {

using Ventana = JuegoVentana;

struct Lugar {
  const char* nombre;
  QRect twips;  // the place on the board, from its top-left corner
};

// The board's places, in twips.
const Lugar kLugares[] = {
    {"Label1", {120, 360, 975, 255}},
    {"puntajeP1Lbl", {120, 840, 975, 375}},
    {"puntajeP2Lbl", {1440, 840, 975, 375}},
    {"cartap1img(0)", {3600, 360, 1455, 2010}},
    {"cartap1img(1)", {5160, 360, 1455, 2010}},
    {"cartap1img(2)", {6720, 360, 1455, 2010}},
    {"fondop1img(0)", {3600, 360, 1450, 2010}},
    {"fondop1img(1)", {5160, 360, 1450, 2010}},
    {"fondop1img(2)", {6720, 360, 1450, 2010}},
    {"Toolbar1", {9120, 120, 2595, 1110}},
    {"Toolbar2", {11835, 120, 3105, 1110}},
    {"Frame1", {480, 3000, 10815, 2655}},
    {"mesaimg(0)", {480 + 120, 3000 + 360, 1200, 1875}},
    {"mesaimg(3)", {480 + 4080, 3000 + 360, 1200, 1875}},
    {"mesaimg(7)", {480 + 9360, 3000 + 360, 1200, 1875}},
    {"cartap2img(0)", {3480, 6360, 1455, 2010}},
    {"cartap2img(1)", {5040, 6360, 1455, 2010}},
    {"cartap2img(2)", {6600, 6360, 1455, 2010}},
    {"LevantarBtn", {2160, 6480, 1095, 615}},
    {"cartellbl", {8640, 1560, 3015, 495}},
};

QRect EnFondo(QWidget* w, QWidget* fondo) {
  return QRect(w->mapTo(fondo, QPoint(0, 0)), w->size());
}

// Window sizes from the smallest a player is likely to use to a 4K screen,
// wide and tall.
const QSize kTamanios[] = {{800, 600}, {1024, 768}, {1600, 1000}, {1280, 1024}, {2560, 1440}, {3840, 2160}};

class Escalas : public Ventana {
 protected:
  void Muestra(QSize tam) {
    ventana->showNormal();
    ventana->resize(tam);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    QApplication::processEvents();
  }
  QWidget* Hijo(const char* nombre) { return ventana->findChild<QWidget*>(QString::fromLatin1(nombre)); }
  const vista::Disposicion& D() { return ventana->vista()->disposicion(); }
};

// Every place is its place in twips scaled by one factor for both axes, so
// proportions are kept and the whole board lies inside the background.
TEST_F(Escalas, CadaElementoEnSuLugarATodaEscala) {
  Arranca();
  for (const QSize tam : kTamanios) {
    Muestra(tam);
    QWidget* fondo = ventana->fondo();
    ASSERT_EQ(ventana->size(), tam);
    for (const auto& l : kLugares) {
      QWidget* w = Hijo(l.nombre);
      ASSERT_NE(w, nullptr) << l.nombre;
      const QRect r = EnFondo(w, fondo);
      if (QLatin1String(l.nombre) == QLatin1String("cartellbl")) {
        // It may grow downwards for a second line, never narrower or shorter.
        EXPECT_EQ(r.topLeft(), D().Rect(l.twips).topLeft()) << l.nombre;
        EXPECT_GE(r.height(), D().Rect(l.twips).height()) << l.nombre;
      } else {
        EXPECT_EQ(r, D().Rect(l.twips)) << l.nombre << " at " << tam.width() << "x" << tam.height();
      }
      EXPECT_TRUE(fondo->rect().contains(r)) << l.nombre << " at " << tam.width();
    }
  }
}

// The board fills the background one way and is centred the other, with the
// column of panels to its right inside the window too.
TEST_F(Escalas, ElTableroLlenaYQuedaCentrado) {
  for (const QSize tam : kTamanios) {
    Muestra(tam);
    QWidget* fondo = ventana->fondo();
    const QRect mundo = D().Rect(QRect(0, 0, vista::Disposicion::kAnchoMundo, vista::Disposicion::kAltoMundo));
    const int libreAbajo = ventana->StatusBar1()->sizeHint().height();
    const int alto = fondo->height() - libreAbajo;
    EXPECT_TRUE(fondo->rect().contains(mundo)) << tam.width();
    EXPECT_TRUE(std::abs(mundo.width() - fondo->width()) <= 1 || std::abs(mundo.height() - alto) <= 1)
        << tam.width() << "x" << tam.height();
    EXPECT_LE(std::abs(mundo.left() - (fondo->width() - 1 - mundo.right())), 1) << tam.width();
    EXPECT_LE(std::abs(mundo.top() - (alto - 1 - mundo.bottom())), 1) << tam.width();
    const QRect columna[] = {vista::lugar::kBarraAyuda, vista::lugar::kPanelCpu, vista::lugar::kUltimaJugada,
                             vista::lugar::kPanelHumano};
    for (std::size_t i = 0; i < std::size(columna); ++i) {
      EXPECT_TRUE(mundo.contains(D().Rect(columna[i])));
      EXPECT_FALSE(D().Rect(columna[i]).intersects(D().Tablero()));
      if (i > 0) {
        EXPECT_FALSE(D().Rect(columna[i]).intersects(D().Rect(columna[i - 1]))) << i;
      }
    }
  }
}

// Cards, captions, the take button and the toolbar never lie over one
// another, at any size; nor do the table's eight places.
TEST_F(Escalas, NadaSeSuperponeDondeElTableroNoLoSuperpone) {
  Arranca();
  const char* kSolos[] = {"Label1", "puntajeP1Lbl", "puntajeP2Lbl", "SumandoLbl", "cartap1img(0)",
                          "cartap1img(1)", "cartap1img(2)", "Toolbar1", "Toolbar2", "cartellbl", "Frame1",
                          "cartap2img(0)", "cartap2img(1)", "cartap2img(2)", "LevantarBtn", "namelbl"};
  for (const QSize tam : kTamanios) {
    Muestra(tam);
    for (std::size_t i = 0; i < std::size(kSolos); ++i) {
      for (std::size_t j = i + 1; j < std::size(kSolos); ++j) {
        const QRect a = EnFondo(Hijo(kSolos[i]), ventana->fondo());
        const QRect b = EnFondo(Hijo(kSolos[j]), ventana->fondo());
        EXPECT_FALSE(a.intersects(b)) << kSolos[i] << " and " << kSolos[j] << " at " << tam.width();
      }
    }
    for (int j = 0; j < 8; ++j) {
      const QRect c = Carta(Mesa(j))->geometry();
      EXPECT_TRUE(ventana->vista()->Frame1()->rect().contains(c)) << j;
      if (j > 0) {
        EXPECT_FALSE(c.intersects(Carta(Mesa(j - 1))->geometry())) << j;
      }
    }
  }
}

// Faces follow the scale: text fits where it must, and the take button's
// caption and the score keep their size relative to the board.
TEST_F(Escalas, LetrasALaEscalaDelTablero) {
  Arranca();
  T().PonerNombres("Humano");
  for (const QSize tam : kTamanios) {
    Muestra(tam);
    auto* p1 = ventana->findChild<QLabel*>("puntajeP1Lbl");
    EXPECT_DOUBLE_EQ(p1->font().pointSizeF(), D().Puntos(18));
    auto* sumando = ventana->findChild<QLabel*>("SumandoLbl");
    EXPECT_DOUBLE_EQ(sumando->font().pointSizeF(), D().Puntos(18));
    QLabel* l1 = ventana->findChild<QLabel*>("Label1");
    EXPECT_LE(QFontMetrics(l1->font()).horizontalAdvance(l1->text()), l1->contentsRect().width()) << tam.width();
    // ...and no smaller than it must be: a quarter point more, up to its
    // design size, would not fit.
    EXPECT_LE(l1->font().pointSizeF(), D().Puntos(9.75)) << tam.width();
    if (l1->font().pointSizeF() < D().Puntos(9.75) && l1->font().pointSizeF() > D().Puntos(7.5)) {
      QFont mayor = l1->font();
      mayor.setPointSizeF(mayor.pointSizeF() + 0.25);
      EXPECT_GT(QFontMetrics(mayor).horizontalAdvance(l1->text()), l1->contentsRect().width()) << tam.width();
    }
    QPushButton* tomar = ventana->vista()->LevantarBtn();
    EXPECT_LT(tomar->fontMetrics().horizontalAdvance(QStringLiteral("Tomar Cartas")), tomar->width()) << tam.width();
    QLabel* nombre = ventana->findChild<QLabel*>("namelbl");
    ASSERT_FALSE(nombre->text().isEmpty());
    EXPECT_GE(nombre->width(), nombre->fontMetrics().horizontalAdvance(nombre->text()));
  }
}

// Pictures are drawn at the size they are shown at, in device pixels:
// nothing is stretched by the screen.
TEST_F(Escalas, CartasYDibujosNitidos) {
  Arranca();
  for (const QSize tam : {QSize(800, 600), QSize(2560, 1440)}) {
    Muestra(tam);
    for (vista::CartaWidget* c : {Carta(Humano(0)), Carta(Mesa(1)), ventana->vista()->Reverso(2)}) {
      const QPixmap pm = c->Pixmap();
      EXPECT_EQ(pm.size(), c->size() * c->devicePixelRatioF()) << c->objectName().toStdString();
      EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), c->devicePixelRatioF());
    }
    for (const char* clave : {"Nuevo", "Run", "Salir"}) {
      QToolButton* b = ventana->Toolbar1()->Boton(QString::fromLatin1(clave));
      EXPECT_EQ(b->iconSize(), QSize(D().Largo(720), D().Largo(720)));
      const QSize enDispositivo = b->iconSize() * b->devicePixelRatioF();
      EXPECT_TRUE(b->icon().availableSizes().contains(enDispositivo)) << clave << " at " << tam.width();
      EXPECT_TRUE(ventana->Toolbar1()->rect().contains(b->geometry())) << clave;
      EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << clave;
    }
  }
}

// Labels that size themselves to their text keep their corner.
TEST_F(Escalas, EtiquetasQueSeAjustanConservanSuEsquina) {
  Arranca();
  T().PonerSumando(12);
  T().MostrarSumando(true);
  for (const QSize tam : {QSize(1024, 768), QSize(3840, 2160)}) {
    Muestra(tam);
    struct { const char* nombre; QRect twips; bool mismoAlto; } kEtiquetas[] = {
        {"Label2", {1275, 360, 1065, 300}, true}, {"namelbl", {8400, 6120, 1000, 360}, true},
        {"SumandoLbl", {1560, 2160, 270, 360}, false}, {"cartellbl", {8640, 1560, 3015, 495}, false}};
    for (const auto& e : kEtiquetas) {
      auto* w = ventana->findChild<QLabel*>(QString::fromLatin1(e.nombre));
      ASSERT_NE(w, nullptr) << e.nombre;
      EXPECT_EQ(w->pos(), D().Rect(e.twips).topLeft()) << e.nombre;
      if (e.mismoAlto) {
        EXPECT_EQ(w->height(), D().Rect(e.twips).height()) << e.nombre;
      }
      EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(w->text())) << e.nombre;
    }
    auto* cartel = ventana->findChild<QLabel*>(QStringLiteral("cartellbl"));
    EXPECT_EQ(cartel->width(), D().Rect(QRect(8640, 1560, 3015, 495)).width());
    EXPECT_GE(cartel->height(), cartel->heightForWidth(cartel->width()));
    EXPECT_TRUE(cartel->wordWrap());
  }
}

// Smaller than this the board could not be read: the window keeps a
// minimum size that still shows all of it.
TEST_F(Escalas, TamanioMinimo) {
  Muestra(QSize(200, 150));
  EXPECT_GE(ventana->width(), vista::Disposicion::AreaMinima().width());
  EXPECT_GE(ventana->fondo()->height(), vista::Disposicion::AreaMinima().height());
  EXPECT_GE(D().Escala(), vista::Disposicion::kEscalaMinima - 1e-9);
  EXPECT_LE(ventana->minimumSizeHint().width(), 800);
  EXPECT_LE(ventana->minimumSizeHint().height(), 600);
}

TEST_F(Ventana, EstadoInicialAntesDelPrimerReparto) {
  EXPECT_EQ(ventana->objectName(), "Playing");
  EXPECT_EQ(ventana->windowTitle(), "Playing");
  EXPECT_FALSE(ventana->isVisible());
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Carta(Cpu(i))->isVisibleTo(ventana.get()));
    EXPECT_FALSE(Carta(Humano(i))->isVisibleTo(ventana.get()));
    EXPECT_TRUE(ventana->vista()->Reverso(i)->isVisibleTo(ventana.get()));
  }
  for (int j = 0; j < 8; ++j) EXPECT_FALSE(Carta(Mesa(j))->isVisibleTo(ventana.get()));
  EXPECT_FALSE(ventana->StatusBar1()->isVisibleTo(ventana.get()));
  EXPECT_TRUE(ventana->vista()->LevantarBtn()->isEnabled());
  EXPECT_EQ(ventana->vista()->LevantarBtn()->text(), "&Tomar Cartas");
  EXPECT_EQ(ventana->findChild<QLabel*>("Label1")->text(), "Score CPU");
  EXPECT_EQ(ventana->findChild<QLabel*>("SumandoLbl")->text(), "");
}

// The first deal shows the window maximized, and its restored size is the
// screen's free area too, so it fills the screen where the request is not
// honoured by anyone.
TEST_F(Ventana, AlMostrarseLlenaLaPantalla) {
  Arranca();
  ASSERT_TRUE(ventana->isVisible());
  ASSERT_NE(ventana->screen(), nullptr);
  const QRect libre = ventana->screen()->availableGeometry();
  EXPECT_TRUE(ventana->isMaximized());
  EXPECT_EQ(ventana->normalGeometry(), libre);
  EXPECT_EQ(ventana->size(), libre.size());
}

TEST_F(Ventana, AyudasDeLasCartas) {
  const std::pair<Ranura, const char*> kTips[] = {
      {Cpu(0), "Carta Cpu"},       {Cpu(2), "Carta Cpu"},       {Humano(0), "Vuestra carta"},
      {Humano(1), "Carta 1"},      {Humano(2), "Carta 1"},      {Mesa(0), "carta a tomar"},
      {Mesa(2), "carta en mesa"},  {Mesa(7), "carta a tomar"}};
  for (const auto& [r, tip] : kTips) EXPECT_EQ(Carta(r)->toolTip(), QString::fromUtf8(tip)) << tip;
}

// The captions are the menus' own; the menu bar's access keys use no letter the board
// plays with, and the usual shortcuts reach the commands.
// The Jugada commands follow the match: after the start and after a move,
// with nothing but the calls into the game to tell them.
TEST_F(Ventana, LaJugadaSigueAlJuego) {
  ventana->entrada().Llama([this] { Arranca(); });
  QCoreApplication::processEvents();
  ASSERT_EQ(juego->quelva().Turno(), 1);
  EXPECT_TRUE(ventana->Menu("pistamnu")->isEnabled());
  EXPECT_FALSE(ventana->Menu("deshacermnu")->isEnabled());
  int i = 0;
  while (i < 3 && !juego->tablero().Visible(Humano(i))) ++i;
  ASSERT_LT(i, 3);
  ventana->Soltada(Humano(i));
  QCoreApplication::processEvents();
  ASSERT_EQ(juego->quelva().Turno(), 1);
  EXPECT_TRUE(ventana->Menu("deshacermnu")->isEnabled());
  EXPECT_TRUE(ventana->Toolbar1()->Boton(QStringLiteral("Deshacer"))->isEnabled());
}

TEST_F(Ventana, MenusConTeclasDeAccesoYAtajos) {
  const QString kTeclasDelJuego = QStringLiteral("123ASDFGHJKZXCVBNML");
  auto acceso = [](const QString& texto) {
    const qsizetype i = texto.indexOf(QLatin1Char('&'));
    return i >= 0 && i + 1 < texto.size() ? texto.at(i + 1).toUpper() : QChar();
  };
  auto sinAcceso = [](QString texto) { return texto.remove(QLatin1Char('&')); };
  const QList<QAction*> menus = ventana->menuBar()->actions();
  ASSERT_EQ(menus.size(), 3);
  EXPECT_EQ(sinAcceso(menus[0]->text()), "Archivo");
  EXPECT_EQ(sinAcceso(menus[1]->text()), "Jugada");
  EXPECT_EQ(sinAcceso(menus[2]->text()), "Ayuda");
  const std::pair<QString, QKeySequence> archivo[] = {
      {"Nuevo", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"Jugar esta partida otra vez", QKeySequence()},
      {"Partida número...", QKeySequence()},
      {"Abrir", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"Guardar", QKeySequence(Qt::CTRL | Qt::Key_S)}, {"Nombre jugador", QKeySequence()},
      {"Preferencias", QKeySequence()}, {"Estadísticas", QKeySequence()},
      {"Salir", QKeySequence(Qt::CTRL | Qt::Key_Q)}};
  const std::pair<QString, QKeySequence> jugada[] = {{"Deshacer", QKeySequence(Qt::CTRL | Qt::Key_Z)},
                                                     {"Pista", QKeySequence(Qt::CTRL | Qt::Key_H)},
                                                     {"Revisar la mano", QKeySequence()}};
  const std::pair<QString, QKeySequence> ayuda[] = {
      {"Contenidos", QKeySequence(Qt::Key_F1)}, {"Acerca de...", QKeySequence()}};
  QList<QChar> barra;
  for (QAction* m : menus) {
    const QChar c = acceso(m->text());
    EXPECT_FALSE(c.isNull()) << m->text().toStdString();
    EXPECT_FALSE(kTeclasDelJuego.contains(c)) << m->text().toStdString();
    EXPECT_FALSE(barra.contains(c));
    barra << c;
  }
  auto revisa = [&](QMenu* menu, const auto& items) {
    const QList<QAction*> acciones = menu->actions();
    ASSERT_EQ(acciones.size(), qsizetype(std::size(items)));
    QList<QChar> vistas;
    for (qsizetype i = 0; i < acciones.size(); ++i) {
      QAction* a = acciones[i];
      EXPECT_FALSE(a->isSeparator());
      EXPECT_EQ(sinAcceso(a->text()), items[i].first);
      EXPECT_EQ(a->shortcut(), items[i].second) << items[i].first.toStdString();
      const QChar c = acceso(a->text());
      EXPECT_FALSE(c.isNull()) << items[i].first.toStdString();
      // A key typed while a menu is open goes to the menu, never to the
      // board: any plain letter serves, one a keyboard has without accents.
      EXPECT_LT(c.unicode(), 128) << items[i].first.toStdString();
      EXPECT_FALSE(vistas.contains(c)) << items[i].first.toStdString();
      vistas << c;
    }
  };
  revisa(menus[0]->menu(), archivo);
  revisa(menus[1]->menu(), jugada);
  revisa(menus[2]->menu(), ayuda);
  for (const char* n : {"Nuevomnu", "otravezmnu", "numeromnu", "abrirmnu", "guardarmnu", "nombremnu",
                        "preferenciasmnu", "estadisticasmnu", "salir", "contenidosmnu", "acercamnu"})
    EXPECT_NE(ventana->Menu(n), nullptr) << n;
}

TEST_F(Ventana, BotonesDeLaBarra) {
  ventana->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  // The design's three on Toolbar1; the game's own on the second bar.
  struct {
    const char* clave;
    const char* texto;
    const char* tip;
    bool ayuda;
  } kBotones[] = {{"Nuevo", "Nuevo", "Nuevo Juego", false},         {"Run", "Run", "", false},
                  {"Salir", "Salir", "Salir del Juego", false},      {"Deshacer", "Deshacer", "Deshacer (Ctrl+Z)", true},
                  {"Pista", "Pista", "Pista (Ctrl+H)", true},        {"PorQue", "¿Por qué?", "¿Por qué? (F2)", true}};
  std::map<bool, int> izquierda{{false, -1}, {true, -1}};
  for (const auto& b : kBotones) {
    QToolButton* t = ventana->Toolbar1()->Boton(QString::fromLatin1(b.clave));
    ASSERT_NE(t, nullptr) << b.clave;
    QWidget* barra = b.ayuda ? static_cast<QWidget*>(ventana->Toolbar1()->Ayuda()) : ventana->Toolbar1();
    EXPECT_EQ(t->parentWidget(), barra) << b.clave;
    EXPECT_EQ(t->text(), QString::fromUtf8(b.texto));
    EXPECT_EQ(t->toolTip(), QString::fromUtf8(b.tip)) << b.clave;
    EXPECT_EQ(t->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    const int lado = ventana->vista()->disposicion().Largo(720);  // 48 pixels on the classic grid
    EXPECT_EQ(t->iconSize(), QSize(lado, lado));
    EXPECT_FALSE(t->icon().isNull());
    // The picture the program carries, not an empty icon.
    EXPECT_FALSE(t->icon().pixmap(QSize(lado, lado)).isNull()) << b.clave;
    EXPECT_GT(t->x(), izquierda[b.ayuda]) << "left to right";
    izquierda[b.ayuda] = t->x();
    // The whole button lies inside its bar, and its caption inside it.
    EXPECT_TRUE(barra->rect().contains(t->geometry())) << b.clave;
    EXPECT_LE(t->fontMetrics().horizontalAdvance(t->text()), t->width()) << b.clave;
  }
}

TEST_F(Ventana, FuentesYColores) {
  ventana->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  auto etiqueta = [&](const char* n) { return ventana->findChild<QLabel*>(QString::fromLatin1(n)); };
  EXPECT_EQ(etiqueta("puntajeP1Lbl")->font().family(), "Liberation Sans");
  EXPECT_DOUBLE_EQ(etiqueta("puntajeP1Lbl")->font().pointSizeF(), ventana->vista()->disposicion().Puntos(18));
  EXPECT_EQ(etiqueta("puntajeP2Lbl")->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_EQ(etiqueta("SumandoLbl")->font().family(), "DejaVu Sans Mono");
  EXPECT_TRUE(etiqueta("SumandoLbl")->font().bold());
  EXPECT_EQ(etiqueta("SumandoLbl")->palette().color(QPalette::WindowText), QColor(255, 255, 128));
  EXPECT_EQ(etiqueta("Label1")->font().family(), "DejaVu Sans");
  EXPECT_TRUE(etiqueta("namelbl")->font().bold());
  EXPECT_EQ(ventana->fondo()->palette().color(QPalette::Window), QColor(0, 128, 0));
  EXPECT_EQ(ventana->vista()->Frame1()->palette().color(QPalette::Window),
            vista::ColorPintado(kColorSistema15));
  // "Score CPU" is read whole in its 975 twips.
  QLabel* l1 = etiqueta("Label1");
  EXPECT_LE(QFontMetrics(l1->font()).horizontalAdvance(l1->text()), l1->contentsRect().width());
}

// Contrast ratio of two colours, as accessibility guidelines measure it.
double Contraste(const QColor& a, const QColor& b) {
  auto lum = [](const QColor& c) {
    auto l = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * l(c.redF()) + 0.7152 * l(c.greenF()) + 0.0722 * l(c.blueF());
  };
  const double x = lum(a), y = lum(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Whatever the window's colour, no caption keeps a green box of its own
// (only the running total has its dark green ground), and the toolbar's
// captions are written in the colour that reads best on it.
TEST_F(Ventana, ColoresDeVentanaSinCajasVerdesYBarraLegible) {
  Arranca();
  T().PonerSumando(9);
  T().MostrarSumando(true);
  const unsigned kColores[] = {0x0000FF, 0xFFFFFF, 0x000000, 0x80FFFF, 0x800000, 0x808080, 0x008000};
  for (unsigned bgr : kColores) {
    T().PonerBackColor(bgr);
    QApplication::processEvents();
    const QColor fondo = vista::ColorBgr(bgr);
    const QImage pintado = ventana->fondo()->grab().toImage();
    for (QLabel* l : ventana->fondo()->findChildren<QLabel*>()) {
      if (ventana->StatusBar1()->isAncestorOf(l) || !l->isVisible()) continue;
      // The lines of the side column's panels stand on their panel's own ground.
      if (l->parentWidget() != ventana->fondo() && l->parentWidget()->parentWidget() == ventana->fondo() &&
          l->parentWidget()->inherits("quelva::vista::UltimaJugada"))
        continue;
      const QPoint esquina = l->mapTo(ventana->fondo(), QPoint(l->width() - 1, l->height() - 1)) *
                             ventana->fondo()->devicePixelRatioF();
      if (l->objectName() == QLatin1String("SumandoLbl")) {
        EXPECT_EQ(pintado.pixelColor(esquina), QColor(0, 128, 0));
        continue;
      }
      // The label's corner, where no letter reaches, shows the window.
      EXPECT_EQ(pintado.pixelColor(esquina), fondo) << l->objectName().toStdString() << " on " << fondo.name().toStdString();
    }
    for (const char* clave : {"Nuevo", "Run", "Salir"}) {
      QToolButton* b = ventana->Toolbar1()->Boton(QString::fromLatin1(clave));
      EXPECT_GE(Contraste(b->palette().color(QPalette::ButtonText), fondo), 4.5) << clave << " " << fondo.name().toStdString();
    }
  }
}

TEST(BarraEstado, CincoPanelesConFechaYHora) {
  vista::BarraEstado barra(nullptr);
  const int kAnchos[] = {162, 296, 96, 162, 96};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(barra.Panel(i)->width(), kAnchos[i]) << i;
  EXPECT_EQ(barra.Panel(0)->text(), "QUELVA GAME");
  EXPECT_EQ(barra.Panel(1)->text(), "");
  EXPECT_EQ(barra.Panel(2)->text(), "");
  const QDateTime momento(QDate(2031, 7, 9), QTime(21, 45));
  barra.Actualiza(momento);
  EXPECT_EQ(barra.Panel(3)->text(), QLocale().toString(momento.date(), QLocale::ShortFormat));
  EXPECT_EQ(barra.Panel(4)->text(), QLocale().toString(momento.time(), QLocale::ShortFormat));
  EXPECT_TRUE(barra.isHidden());
}

// Over the board's colour the bar keeps the system's own.
TEST(BarraEstado, ConElColorDelSistemaSobreElDelTablero) {
  QWidget fondo;
  QPalette verde = fondo.palette();
  verde.setColor(QPalette::Window, QColor(0, 128, 0));
  fondo.setPalette(verde);
  fondo.setAutoFillBackground(true);
  fondo.resize(1200, 100);
  vista::BarraEstado barra(&fondo);
  barra.setGeometry(0, 60, 1200, 30);
  barra.show();
  const QImage img = fondo.grab().toImage();
  const qreal dpr = img.devicePixelRatio();
  EXPECT_EQ(img.pixelColor(QPoint(1150, 75) * dpr), QApplication::palette().color(QPalette::Window));
  EXPECT_EQ(img.pixelColor(QPoint(1150, 20) * dpr), QColor(0, 128, 0));
}

}  // namespace
}  // namespace quelva::prueba
