// The board on screen follows the board model element by element.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include "cacheimagenes.h"
#include "cartaplana.h"
#include "cartawidget.h"
#include "estilo.h"
#include "marcomesa.h"
#include "tablero.h"
#include "vistatablero.h"

namespace quelva::prueba {
namespace {

using vista::CartaWidget;

class Vista : public ::testing::Test {
 protected:
  Vista() : v(&fondo, t) {
    // A real picture, twice the size it is shown at, as the art ships them.
    QImage img(194, 268, QImage::Format_RGB32);
    img.fill(QColor(10, 200, 30));
    png = dir.filePath("cara.png");
    img.save(png);
  }

  CartaWidget* C(Ranura r) { return v.Carta(r); }
  bool Visible(QWidget* w) { return w->isVisibleTo(&fondo); }

  QTemporaryDir dir;
  QString png;
  QWidget fondo;
  Tablero t;
  vista::VistaTablero v;
};

TEST_F(Vista, MostrarYOcultarCadaFila) {
  for (Ranura r : {Cpu(1), Humano(2), Mesa(5)}) {
    t.Mostrar(r, true);
    EXPECT_TRUE(Visible(C(r)));
    t.Mostrar(r, false);
    EXPECT_FALSE(Visible(C(r)));
  }
}

// A raised card stands 360 twips higher than at rest, at the board's scale;
// table tops count from the table area, hand tops from the board.
TEST_F(Vista, AlturaSegunElTop) {
  for (const QSize tam : {QSize(640, 480), QSize(1900, 1000)}) {
    fondo.resize(tam);
    v.Reubica();  // a hidden widget is told of its new size only when shown
    const vista::Disposicion& d = v.disposicion();
    const struct { Ranura r; int top; int y; } kCasos[] = {
        {Humano(0), top::kHumanoAlzada, d.Punto(0, 6000).y()},
        {Humano(0), top::kHumanoReposo, d.Punto(0, 6360).y()},
        {Mesa(4), top::kMesaAlzada, d.Punto(0, 3000).y() - d.Punto(0, 3000).y()},
        {Mesa(4), top::kMesaReposo, d.Punto(0, 3360).y() - d.Punto(0, 3000).y()}};
    for (const auto& c : kCasos) {
      t.PonerTop(c.r, c.top);
      EXPECT_EQ(C(c.r)->y(), c.y) << c.top << " at " << tam.width();
    }
    EXPECT_NEAR(C(Mesa(4))->y(), d.Largo(360), 1);
  }
}

// Laid out before its window has a size, the board keeps every caption at
// the smallest face or above: none is stepped down into a face with no
// pixels.
TEST_F(Vista, SinTamanioLasLetrasNoBajanDelMinimo) {
  for (const QSize tam : {QSize(1, 1), QSize(2, 1), QSize(4, 1), QSize(60, 30)}) {
    fondo.resize(tam);
    v.Reubica();
    for (QLabel* l : fondo.findChildren<QLabel*>())
      EXPECT_GE(l->font().pointSizeF(), vista::kPuntosMinimos) << l->objectName().toStdString() << " at " << tam.width();
  }
}

TEST_F(Vista, ImagenEtiquetaYNombreAccesible) {
  t.PonerPicture(Mesa(1), png.toStdString());
  t.PonerIndice(Mesa(1), 27);
  t.Mostrar(Mesa(1), true);
  CartaWidget* c = C(Mesa(1));
  EXPECT_EQ(c->ruta(), png);
  EXPECT_EQ(c->indice(), 27);
  EXPECT_FALSE(c->sustituida());
  EXPECT_EQ(c->Pixmap().toImage().pixelColor(40, 60), QColor(10, 200, 30));
  EXPECT_EQ(c->accessibleName(), "7 de oros");
}

TEST_F(Vista, UnaImagenIlegibleDejaUnaCartaQueDiceNumeroYPalo) {
  QFile roto(dir.filePath("rota.png"));
  ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
  roto.write("\x89PNG\r\n\x1a\n garbage that is no picture");
  roto.close();
  const struct { const char* ruta; int carta; const char* nombre; } kCasos[] = {
      {"rota.png", 3, "3 de espadas"}, {"no-existe.png", 40, "rey de copas"},
      {"", 15, "5 de bastos"}};
  for (const auto& c : kCasos) {
    const QString ruta = *c.ruta ? dir.filePath(QString::fromLatin1(c.ruta)) : QString();
    t.PonerPicture(Humano(1), ruta.toStdString());
    t.PonerIndice(Humano(1), c.carta);
    t.Mostrar(Humano(1), true);
    CartaWidget* w = C(Humano(1));
    EXPECT_TRUE(w->sustituida()) << c.ruta;
    EXPECT_EQ(w->accessibleName(), c.nombre);
    // The plain card is painted, not left blank or transparent.
    const QImage img = w->Pixmap().toImage();
    EXPECT_EQ(img.size(), w->size() * w->devicePixelRatioF());
    EXPECT_EQ(img.pixelColor(img.width() / 2, 2).alpha(), 255);
  }
}

TEST_F(Vista, MarcasYSeleccion) {
  t.Mostrar(Mesa(0), true);
  t.PonerMarca(Mesa(0), 1);
  EXPECT_TRUE(C(Mesa(0))->marcada());
  // Selected is a state of the card, not words of its description.
  EXPECT_FALSE(C(Mesa(0))->accessibleDescription().contains("seleccionada"));
  t.PonerMarca(Mesa(0), 0);
  EXPECT_FALSE(C(Mesa(0))->marcada());
  t.PonerMarca(Cpu(2), 1);
  EXPECT_TRUE(C(Cpu(2))->marcada());
}

// The outline of the computer's drop lies under the hint and the selection:
// on that card both are still seen, each in its own colour, along its edge.
TEST_F(Vista, ElContornoDelCpuNoTapaLaPistaNiLaSeleccion) {
  fondo.resize(800, 600);
  t.PonerPicture(Mesa(0), png.toStdString());
  t.Mostrar(Mesa(0), true);
  CartaWidget* c = C(Mesa(0));
  ASSERT_GT(c->width(), 40);
  // Whether a colour shows along the middle of the card's top edge.
  auto enElBorde = [c](const QColor& color) {
    const QImage img = c->grab().toImage();
    for (int x = img.width() / 4; x < img.width() * 3 / 4; ++x) {
      const QColor p = img.pixelColor(x, 1);
      if (std::abs(p.red() - color.red()) <= 8 && std::abs(p.green() - color.green()) <= 8 &&
          std::abs(p.blue() - color.blue()) <= 8)
        return true;
    }
    return false;
  };
  EXPECT_FALSE(enElBorde(vista::kColorContorno));
  c->PonerContorno(true);
  EXPECT_TRUE(enElBorde(vista::kColorContorno));
  c->PonerPista(true);
  EXPECT_TRUE(enElBorde(vista::kColorPista));
  c->PonerPista(false);
  t.PonerMarca(Mesa(0), 1);
  EXPECT_TRUE(enElBorde(vista::kColorMarcada));
  EXPECT_FALSE(enElBorde(vista::kColorContorno));
  t.PonerMarca(Mesa(0), 0);
  c->PonerContorno(false);
  EXPECT_FALSE(enElBorde(vista::kColorContorno));
}

TEST_F(Vista, ReversosTapanLaCartaDelCpu) {
  t.PonerIndice(Cpu(0), 21);
  t.Mostrar(Cpu(0), true);
  EXPECT_TRUE(Visible(v.Reverso(0)));
  EXPECT_EQ(C(Cpu(0))->accessibleName(), "Carta oculta");
  EXPECT_EQ(v.Reverso(0)->accessibleName(), "Carta oculta");
  EXPECT_EQ(v.Reverso(0)->accessibleDescription(), "carta del CPU");
  // The back lies over the face.
  EXPECT_GT(fondo.children().indexOf(v.Reverso(0)), fondo.children().indexOf(C(Cpu(0))));
  t.MostrarReverso(0, false);
  EXPECT_FALSE(Visible(v.Reverso(0)));
  EXPECT_EQ(C(Cpu(0))->accessibleName(), "as de oros");
  // An empty picture is the built-in back; a file is shown as it is.
  EXPECT_FALSE(v.Reverso(1)->Pixmap().isNull());
  t.PonerReversoPicture(1, png.toStdString());
  EXPECT_EQ(v.Reverso(1)->ruta(), png);
  EXPECT_EQ(v.Reverso(1)->Pixmap().toImage().pixelColor(30, 30), QColor(10, 200, 30));
}

TEST_F(Vista, SoloTomanClicsLasCartasHabilitadas) {
  t.Mostrar(Humano(0), true);
  EXPECT_FALSE(C(Humano(0))->isEnabled());
  t.Habilitar(Humano(0), true);
  EXPECT_TRUE(C(Humano(0))->isEnabled());
  // The computer's cards never do, whatever the model says.
  t.Habilitar(Cpu(0), true);
  EXPECT_FALSE(C(Cpu(0))->isEnabled());
}

TEST_F(Vista, EtiquetasYBoton) {
  auto* sumando = fondo.findChild<QLabel*>("SumandoLbl");
  auto* cartel = fondo.findChild<QLabel*>("cartellbl");
  t.PonerSumando(12);
  EXPECT_EQ(sumando->text(), "12");
  EXPECT_TRUE(sumando->accessibleName().endsWith("12"));
  t.MostrarSumando(false);
  EXPECT_FALSE(Visible(sumando));
  // A total written while hidden still fits once shown, and so does one
  // written while shown.
  const auto cabe = [sumando] {
    return sumando->width() >= sumando->fontMetrics().horizontalAdvance(sumando->text());
  };
  t.PonerSumando(1234567);
  t.MostrarSumando(true);
  EXPECT_TRUE(cabe()) << sumando->width();
  t.PonerSumandoCaption("123456789012");
  EXPECT_TRUE(cabe()) << sumando->width();
  t.MostrarSumando(false);
  t.PonerCartel({IdMensaje::ReparteCpuJuega, {"Un Nombre Bastante Largo Para Dos Lineas"}});
  EXPECT_EQ(cartel->text(), "Reparte Cpu - Juega Un Nombre Bastante Largo Para Dos Lineas");
  EXPECT_EQ(cartel->accessibleName(), cartel->text());
  EXPECT_GE(cartel->height(), cartel->heightForWidth(cartel->width()));
  t.PonerPuntajeP1("7");
  t.PonerPuntajeP2("11");
  EXPECT_EQ(fondo.findChild<QLabel*>("puntajeP1Lbl")->text(), "7");
  EXPECT_EQ(fondo.findChild<QLabel*>("puntajeP2Lbl")->accessibleName(), "Tu puntaje: 11");
  t.PonerNombres("Ana Maria de los Angeles");
  auto* nombre = fondo.findChild<QLabel*>("namelbl");
  EXPECT_EQ(nombre->text(), "Ana Maria de los Angeles");
  EXPECT_GE(nombre->width(), nombre->fontMetrics().horizontalAdvance(nombre->text()));
  EXPECT_EQ(fondo.findChild<QLabel*>("Label2")->text(), "Ana Maria de los Angeles");
  t.HabilitarLevantar(false);
  EXPECT_FALSE(v.LevantarBtn()->isEnabled());
}

TEST_F(Vista, ColoresDelModelo) {
  t.PonerBackColor(0x0000FF);  // 0x00BBGGRR: red
  t.PonerFrame1BackColor(0x00FF00);
  EXPECT_EQ(fondo.palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(v.Frame1()->palette().color(QPalette::Window), QColor(0, 255, 0));
}

TEST_F(Vista, ReinicioVuelveAlEstadoInicial) {
  t.Mostrar(Humano(0), true);
  t.PonerMarca(Mesa(3), 1);
  t.MostrarReverso(2, false);
  t.AseguraMesa(10);
  t.Reinicia();
  EXPECT_FALSE(Visible(C(Humano(0))));
  EXPECT_FALSE(C(Mesa(3))->marcada());
  EXPECT_TRUE(Visible(v.Reverso(2)));
  EXPECT_EQ(v.CantMesa(), 8);
}

// Beyond eight table cards every card stays inside the frame, in slot order,
// each later one over the previous one with a strip of it still in sight.
TEST_F(Vista, MesaCrecidaCabeEnElMarco) {
  for (int n : {9, 12, 20}) {
    t.AseguraMesa(n - 1);
    ASSERT_EQ(v.CantMesa(), n);
    int anterior = -1;
    for (int j = 0; j < n; ++j) {
      t.Mostrar(Mesa(j), true);
      CartaWidget* c = C(Mesa(j));
      EXPECT_EQ(c->parentWidget(), v.Frame1());
      EXPECT_TRUE(v.Frame1()->rect().contains(c->geometry())) << n << " " << j;
      if (j > 0) {
        // The earlier card's corner index stays in sight.
        EXPECT_GE(c->x() - anterior, c->width() / 6) << n << " " << j;
        // The later card is drawn over the earlier one.
        const auto& hijos = v.Frame1()->children();
        EXPECT_GT(hijos.indexOf(c), hijos.indexOf(C(Mesa(j - 1))));
      }
      anterior = c->x();
    }
  }
  t.Mostrar(Mesa(19), false);
  for (int j = 8; j < 19; ++j) t.Mostrar(Mesa(j), false);
  t.RecortaMesa();
  EXPECT_EQ(v.CantMesa(), 8);
  // Back to eight, the cards take their own places again, 1320 twips apart.
  const vista::Disposicion& d = v.disposicion();
  EXPECT_EQ(C(Mesa(7))->x(), d.Punto(480 + 120 + 1320 * 7, 0).x() - d.Punto(480, 0).x());
}

// What a screen reader reads, element by element, after each change. (Qt
// sends the name-changed news itself whenever a reader is listening.)
TEST_F(Vista, LectorDePantalla) {
  auto nombre = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
  t.PonerIndice(Humano(2), 34);
  t.Mostrar(Humano(2), true);
  EXPECT_EQ(nombre(C(Humano(2))), "4 de copas");
  t.PonerIndice(Humano(2), 5);
  EXPECT_EQ(nombre(C(Humano(2))), "5 de espadas");
  t.PonerPuntajeP1("4");
  EXPECT_EQ(nombre(fondo.findChild<QLabel*>("puntajeP1Lbl")), "Puntaje CPU: 4");
  t.PonerCartel(IdMensaje::JuegaCpu);
  EXPECT_EQ(nombre(fondo.findChild<QLabel*>("cartellbl")), "Juega Cpu");
  t.PonerSumando(9);
  EXPECT_EQ(nombre(fondo.findChild<QLabel*>("SumandoLbl")), "Suma de las cartas elegidas: 9");
  t.VaciaSumando();
  EXPECT_EQ(nombre(fondo.findChild<QLabel*>("SumandoLbl")), "Suma de las cartas elegidas: ninguna");
  EXPECT_EQ(nombre(v.LevantarBtn()), "Tomar Cartas");
  EXPECT_EQ(nombre(v.Reverso(1)), "Carta oculta");
}

// A 40x60 picture of one colour, "a.png" in dir.
QString PngLiso(const QTemporaryDir& dir, const QColor& color) {
  QImage img(40, 60, QImage::Format_RGB32);
  img.fill(color);
  const QString ruta = dir.filePath("a.png");
  img.save(ruta);
  return ruta;
}

TEST(CacheImagenes, LeeCadaArchivoUnaVezPorTamanioYDensidad) {
  QTemporaryDir dir;
  const QString ruta = PngLiso(dir, Qt::blue);
  vista::CacheImagenes::Vacia();
  const int antes = vista::CacheImagenes::Lecturas();
  const QPixmap a = vista::CacheImagenes::Imagen(ruta, QSize(20, 30), 1.0);
  const QPixmap b = vista::CacheImagenes::Imagen(ruta, QSize(20, 30), 1.0);
  EXPECT_EQ(vista::CacheImagenes::Lecturas() - antes, 1);
  EXPECT_EQ(a.cacheKey(), b.cacheKey());
  const QPixmap c = vista::CacheImagenes::Imagen(ruta, QSize(20, 30), 2.0);
  EXPECT_EQ(vista::CacheImagenes::Lecturas() - antes, 2);
  EXPECT_EQ(c.size(), QSize(40, 60));
  EXPECT_DOUBLE_EQ(c.devicePixelRatio(), 2.0);
  EXPECT_TRUE(vista::CacheImagenes::Imagen(dir.filePath("nada.png"), QSize(20, 30), 1.0).isNull());
}

// A picture read ahead is read once, on the worker, and is what the paint
// then gets; asking again, or for what is already kept, reads nothing more.
TEST(CacheImagenes, LoLeidoPorAdelantadoSeUsaSinLeerOtraVez) {
  QTemporaryDir dir;
  const QString ruta = PngLiso(dir, QColor(200, 20, 20));
  const QString nada = dir.filePath("nada.png");
  vista::CacheImagenes::Vacia();
  const int antes = vista::CacheImagenes::Lecturas();
  vista::CacheImagenes::Anticipa(ruta, QSize(20, 30), 1.0);
  vista::CacheImagenes::Anticipa(ruta, QSize(20, 30), 1.0);
  vista::CacheImagenes::Anticipa(nada, QSize(20, 30), 1.0);
  vista::CacheImagenes::Espera();
  EXPECT_EQ(vista::CacheImagenes::Lecturas() - antes, 1);
  const QPixmap a = vista::CacheImagenes::Imagen(ruta, QSize(20, 30), 1.0);
  ASSERT_EQ(a.size(), QSize(20, 30));
  EXPECT_EQ(a.toImage().pixelColor(10, 15), QColor(200, 20, 20));
  vista::CacheImagenes::Anticipa(ruta, QSize(20, 30), 1.0);
  EXPECT_EQ(vista::CacheImagenes::Imagen(ruta, QSize(20, 30), 1.0).cacheKey(), a.cacheKey());
  EXPECT_TRUE(vista::CacheImagenes::Imagen(nada, QSize(20, 30), 1.0).isNull());
  vista::CacheImagenes::Espera();
  EXPECT_EQ(vista::CacheImagenes::Lecturas() - antes, 1);
}

// Reads ahead that nobody collects (a card that changed again before it was
// drawn) must not use up reading ahead for the rest of the game, and what
// they read is still served without reading again.
TEST(CacheImagenes, LoQueNadieRecogeNoAgotaLaLecturaAdelantada) {
  QTemporaryDir dir;
  const QString ruta = PngLiso(dir, QColor(20, 200, 20));
  vista::CacheImagenes::Vacia();
  const int antes = vista::CacheImagenes::Lecturas();
  constexpr int kSinRecoger = 200;  // well past any bound on reads under way
  for (int i = 1; i <= kSinRecoger; ++i) {
    vista::CacheImagenes::Anticipa(ruta, QSize(i, 30), 1.0);
    vista::CacheImagenes::Espera();
  }
  EXPECT_EQ(vista::CacheImagenes::Lecturas() - antes, kSinRecoger);
  for (int i : {1, kSinRecoger / 2, kSinRecoger}) {
    const QPixmap pm = vista::CacheImagenes::Imagen(ruta, QSize(i, 30), 1.0);
    EXPECT_EQ(pm.size(), QSize(i, 30)) << i;
  }
  EXPECT_EQ(vista::CacheImagenes::Lecturas() - antes, kSinRecoger);
  vista::CacheImagenes::Vacia();
}

// The face of a computer's card lies under its back: it is read only once
// the card is turned up, and then at once, ahead of the paint that shows it.
TEST_F(Vista, LaCaraBajoElReversoSeLeeAlDescubrirla) {
  vista::CacheImagenes::Vacia();
  fondo.resize(800, 600);
  t.MostrarReverso(0, true);
  t.PonerPicture(Cpu(0), png.toStdString());
  t.Mostrar(Cpu(0), true);
  const int antes = vista::CacheImagenes::Lecturas();
  fondo.grab();
  vista::CacheImagenes::Espera();
  const int tapada = vista::CacheImagenes::Lecturas() - antes;
  t.MostrarReverso(0, false);
  vista::CacheImagenes::Espera();
  EXPECT_EQ(vista::CacheImagenes::Lecturas() - antes, tapada + 1) << "not read ahead";
  const QImage pintada = fondo.grab().toImage();
  vista::CacheImagenes::Espera();
  EXPECT_EQ(vista::CacheImagenes::Lecturas() - antes, tapada + 1);
  const QPoint centro = C(Cpu(0))->geometry().center() * pintada.devicePixelRatio();
  EXPECT_EQ(pintada.pixelColor(centro), QColor(10, 200, 30));
}

// The program's own pictures are drawn from the drawing beside them at the
// exact size and density asked for; a drawing beside a picture elsewhere is
// not trusted, and that picture is read as it is.
TEST(CacheImagenes, LosDibujosPropiosSeDibujanAlTamanioExacto) {
  QTemporaryDir propia, otra;
  const QByteArray svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"30\" viewBox=\"0 0 20 30\">"
      "<rect x=\"0\" y=\"0\" width=\"20\" height=\"30\" fill=\"#d01010\"/></svg>";
  for (const QTemporaryDir* d : {&propia, &otra}) {
    QFile png(d->filePath("cara.png"));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write("not a picture at all");
    png.close();
    QFile dibujo(d->filePath("cara.svg"));
    ASSERT_TRUE(dibujo.open(QIODevice::WriteOnly));
    dibujo.write(svg);
  }
  vista::CacheImagenes::Vacia();
  vista::CacheImagenes::PonerCarpetaPropia(propia.path());
  EXPECT_EQ(vista::CacheImagenes::Dibujo(propia.filePath("cara.png")), propia.filePath("cara.svg"));
  EXPECT_EQ(vista::CacheImagenes::Dibujo(otra.filePath("cara.png")), QString());
  EXPECT_EQ(vista::CacheImagenes::Dibujo(propia.filePath("nada.png")), QString());
  for (const qreal dpr : {1.0, 1.5, 2.0}) {
    const QPixmap pm = vista::CacheImagenes::Imagen(propia.filePath("cara.png"), QSize(37, 51), dpr);
    ASSERT_FALSE(pm.isNull()) << dpr;
    EXPECT_EQ(pm.size(), QSize(37, 51) * dpr) << dpr;
    EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), dpr);
    EXPECT_EQ(pm.toImage().pixelColor(pm.width() / 2, pm.height() / 2), QColor(0xd0, 0x10, 0x10));
  }
  // Read ahead on the worker, the same drawing.
  vista::CacheImagenes::Anticipa(propia.filePath("cara.png"), QSize(90, 120), 1.0);
  vista::CacheImagenes::Espera();
  EXPECT_EQ(vista::CacheImagenes::Imagen(propia.filePath("cara.png"), QSize(90, 120), 1.0).size(), QSize(90, 120));
  EXPECT_TRUE(vista::CacheImagenes::Imagen(otra.filePath("cara.png"), QSize(37, 51), 1.0).isNull());
  vista::CacheImagenes::PonerCarpetaPropia(QString());
  vista::CacheImagenes::Vacia();
}

TEST(CartaPlana, NombresDeLasCartas) {
  const std::pair<int, const char*> kCasos[] = {
      {1, "as de espadas"}, {10, "rey de espadas"}, {11, "as de bastos"}, {27, "7 de oros"},
      {28, "sota de oros"}, {19, "caballo de bastos"}, {31, "as de copas"}, {40, "rey de copas"},
      {0, ""}, {41, ""}};
  for (const auto& [k, nombre] : kCasos) EXPECT_EQ(vista::NombreCarta(k), nombre) << k;
}

}  // namespace
}  // namespace quelva::prueba
