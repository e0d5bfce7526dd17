// The main window as it opens: every element in its place, with its size,
// captions, tooltips and first state.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "barraestado.h"
#include "barraherramientas.h"
#include "entorno.h"
#include "estilo.h"
#include "fondo.h"
#include "marcomesa.h"

namespace quelva::prueba {
namespace {

using Ventana = JuegoVentana;

struct Lugar {
  const char* nombre;
  QRect rect;  // logical pixels: twips / 15, from the client area's corner
};

// Positions of the design grid (twips / 15).
const Lugar kLugares[] = {
    {"Label1", {8, 24, 65, 17}},
    {"Line1", {80, 24, 1, 129}},
    {"Line2", {8, 48, 145, 1}},
    {"puntajeP1Lbl", {8, 56, 65, 25}},
    {"puntajeP2Lbl", {96, 56, 65, 25}},
    {"cartap1img(0)", {240, 24, 97, 134}},
    {"cartap1img(1)", {344, 24, 97, 134}},
    {"cartap1img(2)", {448, 24, 97, 134}},
    {"fondop1img(0)", {240, 24, 96, 134}},
    {"fondop1img(1)", {344, 24, 96, 134}},
    {"fondop1img(2)", {448, 24, 96, 134}},
    {"Toolbar1", {608, 8, 283, 74}},  // the designed three buttons and Deshacer, Pista
    {"Frame1", {32, 200, 721, 177}},
    {"mesaimg(0)", {32 + 8, 200 + 24, 80, 125}},
    {"mesaimg(3)", {32 + 272, 200 + 24, 80, 125}},
    {"mesaimg(7)", {32 + 624, 200 + 24, 80, 125}},
    {"cartap2img(0)", {232, 424, 97, 134}},
    {"cartap2img(1)", {336, 424, 97, 134}},
    {"cartap2img(2)", {440, 424, 97, 134}},
    {"LevantarBtn", {144, 432, 73, 41}},
};

QRect EnFondo(QWidget* w, QWidget* fondo) {
  return QRect(w->mapTo(fondo, QPoint(0, 0)), w->size());
}

TEST_F(Ventana, CadaElementoEnSuLugar) {
  for (const auto& l : kLugares) {
    auto* w = ventana->findChild<QWidget*>(QString::fromLatin1(l.nombre));
    ASSERT_NE(w, nullptr) << l.nombre;
    EXPECT_EQ(EnFondo(w, ventana->fondo()), l.rect) << l.nombre;
  }
}

TEST_F(Ventana, EtiquetasQueSeAjustanConservanSuEsquina) {
  Arranca();
  struct { const char* nombre; QPoint esquina; int alto; } kEtiquetas[] = {
      {"Label2", {85, 24}, 20}, {"namelbl", {560, 408}, 24}, {"SumandoLbl", {104, 144}, -1},
      {"cartellbl", {576, 104}, -1}};
  for (const auto& e : kEtiquetas) {
    auto* w = ventana->findChild<QLabel*>(QString::fromLatin1(e.nombre));
    ASSERT_NE(w, nullptr) << e.nombre;
    EXPECT_EQ(w->pos(), e.esquina) << e.nombre;
    if (e.alto > 0) {
      EXPECT_EQ(w->height(), e.alto) << e.nombre;
    }
  }
  auto* cartel = ventana->findChild<QLabel*>(QStringLiteral("cartellbl"));
  EXPECT_EQ(cartel->width(), 201);
  EXPECT_GE(cartel->height(), 33);
  EXPECT_TRUE(cartel->wordWrap());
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

TEST_F(Ventana, MenusSinTeclasDeAccesoNiAtajosNiSeparadores) {
  const QList<QAction*> menus = ventana->menuBar()->actions();
  ASSERT_EQ(menus.size(), 3);
  EXPECT_EQ(menus[0]->text(), "Archivo");
  EXPECT_EQ(menus[2]->text(), "Ayuda");
  // Between them the help for a move, whose commands alone have shortcuts.
  EXPECT_EQ(menus[1]->text(), "Jugada");
  QStringList jugada;
  for (QAction* a : menus[1]->menu()->actions()) jugada << a->text() + " " + a->shortcut().toString();
  EXPECT_EQ(jugada, QStringList({"Deshacer Ctrl+Z", "Pista Ctrl+H", "Revisar la mano "}));
  const QStringList archivo = {"Nuevo", "Abrir", "Guardar", "Nombre jugador", "Preferencias", "Salir"};
  const QStringList ayuda = {"Contenidos", "Acerca de..."};
  for (const auto& [menu, textos] : {std::pair{menus[0]->menu(), archivo}, std::pair{menus[2]->menu(), ayuda}}) {
    QStringList vistos;
    for (QAction* a : menu->actions()) {
      EXPECT_FALSE(a->isSeparator());
      EXPECT_TRUE(a->shortcut().isEmpty());
      vistos << a->text();
    }
    EXPECT_EQ(vistos, textos);
  }
  for (const char* n : {"Nuevomnu", "abrirmnu", "guardarmnu", "nombremnu", "preferenciasmnu",
                        "salir", "contenidosmnu", "acercamnu"})
    EXPECT_NE(ventana->Menu(n), nullptr) << n;
}

TEST_F(Ventana, BotonesDeLaBarra) {
  ventana->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  struct { const char* clave; const char* tip; } kBotones[] = {
      {"Nuevo", "Nuevo Juego"}, {"Run", ""}, {"Salir", "Salir del Juego"}};
  int izquierda = -1;
  for (const auto& b : kBotones) {
    QToolButton* t = ventana->Toolbar1()->Boton(QString::fromLatin1(b.clave));
    ASSERT_NE(t, nullptr) << b.clave;
    EXPECT_EQ(t->text(), b.clave);
    EXPECT_EQ(t->toolTip(), QString::fromUtf8(b.tip)) << b.clave;
    EXPECT_EQ(t->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(t->iconSize(), QSize(48, 48));
    EXPECT_FALSE(t->icon().isNull());
    // The picture the program carries, not an empty icon.
    EXPECT_FALSE(t->icon().pixmap(QSize(48, 48)).isNull()) << b.clave;
    EXPECT_GT(t->x(), izquierda) << "left to right";
    izquierda = t->x();
    // The whole button lies inside the toolbar: none is pushed off its end.
    EXPECT_TRUE(ventana->Toolbar1()->rect().contains(t->geometry())) << b.clave;
  }
}

TEST_F(Ventana, FuentesYColores) {
  auto etiqueta = [&](const char* n) { return ventana->findChild<QLabel*>(QString::fromLatin1(n)); };
  EXPECT_EQ(etiqueta("puntajeP1Lbl")->font().family(), "Liberation Sans");
  EXPECT_DOUBLE_EQ(etiqueta("puntajeP1Lbl")->font().pointSizeF(), 18.0);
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

}  // namespace
}  // namespace quelva::prueba
