// Toolbar pictures, card backs and the program icon.
#include "muestras.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <vector>

namespace quelva::prueba_arte {
namespace {

struct Boton {
  const char* nombre;
  // What the picture shows, told by its colours.
  bool (*muestra)(const QImage&);
};

bool AnilloGris(const QImage& img) {
  const double gris = Proporcion(img, img.rect(), [](const QColor& c) { return c.hsvSaturationF() < 0.1; });
  // A ring: the middle is see-through.
  return gris > 0.95 && img.pixelColor(img.width() / 2, img.height() / 2).alpha() == 0;
}

bool PanelConPuntosAzules(const QImage& img) {
  const double azul = Proporcion(img, img.rect(), [](const QColor& c) {
    return c.hsvHue() >= 200 && c.hsvHue() <= 240 && c.hsvSaturationF() > 0.5;
  });
  const double palido = Proporcion(img, img.rect(), [](const QColor& c) { return c.lightness() > 215; });
  return azul > 0.1 && palido > 0.4;
}

bool CruzBlancaSobreNaranja(const QImage& img) {
  const double naranja = Proporcion(img, img.rect(), [](const QColor& c) {
    return c.hsvHue() >= 15 && c.hsvHue() <= 35 && c.hsvSaturationF() > 0.7;
  });
  const double blanco = Proporcion(img, img.rect(), [](const QColor& c) { return c.lightness() > 245; });
  return naranja > 0.5 && blanco > 0.1;
}

void PrintTo(const Boton& b, std::ostream* os) { *os << b.nombre; }

const Boton kBotones[] = {
    {"nuevo", AnilloGris}, {"run", PanelConPuntosAzules}, {"salir", CruzBlancaSobreNaranja}};

class PictureBoton : public ::testing::TestWithParam<Boton> {};

TEST_P(PictureBoton, CuarentaYOchoPuntosConFondoTransparente) {
  const QString nombre = QString::fromLatin1(GetParam().nombre) + QStringLiteral(".png");
  for (const QString& ruta : {EnInterfaz(nombre), EnPrograma(nombre)}) {
    const QImage img(ruta);
    ASSERT_FALSE(img.isNull()) << ruta.toStdString();
    EXPECT_EQ(img.size(), QSize(48, 48));
    EXPECT_TRUE(img.hasAlphaChannel());
    EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(img.pixelColor(47, 47).alpha(), 0);
    EXPECT_TRUE(GetParam().muestra(img)) << ruta.toStdString();
  }
}

TEST_P(PictureBoton, LaVersionDobleEsElMismoDibujo) {
  const QString nombre = QString::fromLatin1(GetParam().nombre);
  const QImage simple(EnInterfaz(nombre + QStringLiteral(".png")));
  const QImage doble(EnInterfaz(nombre + QStringLiteral("@2x.png")));
  ASSERT_FALSE(doble.isNull());
  EXPECT_EQ(doble.size(), QSize(96, 96));
  EXPECT_TRUE(doble.hasAlphaChannel());
  EXPECT_TRUE(GetParam().muestra(doble));
  EXPECT_LT(Diferencia(simple, doble.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 6.0);
}

INSTANTIATE_TEST_SUITE_P(Barra, PictureBoton, ::testing::ValuesIn(kBotones),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(PictureBoton, LasTresSonDistintas) {
  const QImage a(EnInterfaz(QStringLiteral("nuevo.png"))), b(EnInterfaz(QStringLiteral("run.png"))),
      c(EnInterfaz(QStringLiteral("salir.png")));
  EXPECT_GT(Diferencia(a, b), 10.0);
  EXPECT_GT(Diferencia(b, c), 10.0);
  EXPECT_GT(Diferencia(a, c), 10.0);
}

// Share of the card-back pictures' pixels in which one primary dominates.
double Dominio(const QImage& img, int canal) {
  return Proporcion(img, img.rect(), [canal](const QColor& c) {
    const int v[] = {c.red(), c.green(), c.blue()};
    return v[canal] > v[(canal + 1) % 3] + 40 && v[canal] > v[(canal + 2) % 3] + 40;
  });
}

TEST(Reversos, DibujoEsUnJpegRojoDeProporcionDeCarta) {
  const QString ruta = EnPrograma(QStringLiteral("dibujo.jpg"));
  EXPECT_TRUE(LeeArchivo(ruta).startsWith("\xff\xd8\xff"));
  const QImage img(ruta);
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.size(), QSize(190, 300));
  EXPECT_GT(Dominio(img, 0), 0.4);
  EXPECT_LT(Dominio(img, 2), 0.05);
}

TEST(Reversos, ElPropioEsAzulYDistintoDelDibujo) {
  for (const QString& ruta : {EnInterfaz(QStringLiteral("reverso.png")), EnPrograma(QStringLiteral("reverso.png"))}) {
    const QImage img(ruta);
    ASSERT_FALSE(img.isNull()) << ruta.toStdString();
    // The built-in back of 95 by 150 pixels, drawn at twice that size.
    EXPECT_EQ(img.size(), QSize(190, 300));
    EXPECT_GT(Dominio(img, 2), 0.4);
    EXPECT_LT(Dominio(img, 0), 0.05);
    EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(img.pixelColor(95, 150).alpha(), 255);
  }
}

TEST(Icono, TamaniosYTransparencia) {
  const struct {
    const char* nombre;
    int lado;
  } iconos[] = {{"quelva.png", 48}, {"quelva-256.png", 256}};
  for (const auto& i : iconos) {
    const QImage img(EnPrograma(QString::fromLatin1(i.nombre)));
    ASSERT_FALSE(img.isNull()) << i.nombre;
    EXPECT_EQ(img.size(), QSize(i.lado, i.lado));
    EXPECT_TRUE(img.hasAlphaChannel());
    EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0);
    EXPECT_GT(Proporcion(img, img.rect(), [](const QColor&) { return true; }), 0.0);
  }
  EXPECT_EQ(QImage(EnInterfaz(QStringLiteral("quelva.png"))), QImage(EnPrograma(QStringLiteral("quelva.png"))));
}

TEST(Icono, ElSvgDibujaLoMismoQueElPng) {
  QSvgRenderer svg(EnPrograma(QStringLiteral("quelva.svg")));
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.defaultSize(), QSize(256, 256));
  QImage dibujado(256, 256, QImage::Format_ARGB32_Premultiplied);
  dibujado.fill(Qt::transparent);
  QPainter p(&dibujado);
  svg.render(&p);
  p.end();
  const QImage png(EnPrograma(QStringLiteral("quelva-256.png")));
  ASSERT_FALSE(png.isNull());
  EXPECT_LT(Diferencia(dibujado, png), 4.0);
}

// Beside every picture the game shows on the board lies its drawing, which
// renders as the picture (so the game can draw it crisp at any size).
QImage Renderiza(const QString& ruta, QSize tam) {
  QSvgRenderer svg(ruta);
  if (!svg.isValid()) return {};
  QImage img(tam, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  svg.render(&p);
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

TEST(Dibujos, CadaCaraReversoYBotonTieneSuSvg) {
  struct Par { QString png, svg; double tolerancia; };
  std::vector<Par> pares;
  for (const char* palo : {"espada", "basto", "oro", "copa"}) {
    for (int n = 1; n <= 10; ++n) {
      const QString base = QStringLiteral("%1%2").arg(QLatin1String(palo)).arg(n, 2, 10, QLatin1Char('0'));
      pares.push_back({EnPrograma(base + ".png"), EnPrograma(base + ".svg"), 4.0});
    }
  }
  // The JPEG back loses a little to its compression.
  pares.push_back({EnPrograma("dibujo.jpg"), EnPrograma("dibujo.svg"), 8.0});
  pares.push_back({EnInterfaz("reverso.png"), EnInterfaz("reverso.svg"), 4.0});
  for (const char* b : {"nuevo", "run", "salir"})
    pares.push_back({EnInterfaz(QLatin1String(b) + QStringLiteral("@2x.png")), EnInterfaz(QLatin1String(b) + QStringLiteral(".svg")), 4.0});
  for (const Par& par : pares) {
    const QImage png = QImage(par.png).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(png.isNull()) << par.png.toStdString();
    const QImage dibujo = Renderiza(par.svg, png.size());
    ASSERT_FALSE(dibujo.isNull()) << par.svg.toStdString();
    EXPECT_LT(Diferencia(dibujo, png), par.tolerancia) << par.svg.toStdString();
  }
}

}  // namespace
}  // namespace quelva::prueba_arte
