// The window's pictures and help in a folder whose name is not UTF-8: every
// file the engine names by its bytes is opened by those bytes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QPixmap>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "aboutboxfrm.h"
#include "cacheimagenes.h"
#include "cartawidget.h"
#include "lectorimagen.h"
#include "rutabytes.h"
#include "tablero.h"
#include "ventanaayuda.h"
#include "vistatablero.h"

namespace quelva::prueba {
namespace {

TEST(RutaBytes, CadaByteVuelveIgual) {
  const std::string kCasos[] = {
      "/juegos/quelva/dibujo.jpg",
      "/casa/año/ñandú €/𝄞.png",       // valid UTF-8 of two, three and four bytes
      std::string("/j \xff\xfe/c01.png"),  // bytes that never start UTF-8
      std::string("/j\xc3"),                // a sequence cut short at the end
      std::string("/j\xe2\x82/x"),          // a sequence cut short midway
      std::string("/j\xc0\x80/x"),          // an overlong NUL
      std::string("/j\xed\xa0\x80/x"),      // an encoded surrogate
      std::string("/j\xf4\x90\x80\x80/x"),  // beyond U+10FFFF
      std::string("/j\x80\xbf/x"),          // lone continuation bytes
      std::string("a\0b", 3),
  };
  for (const std::string& c : kCasos) EXPECT_EQ(RutaBytes(RutaQt(c)), c) << c;
}

TEST(RutaBytes, LoQueEsUtf8SeLeeComoTexto) {
  EXPECT_EQ(RutaQt("/casa/año/ñandú"), QStringLiteral("/casa/año/ñandú"));
  EXPECT_EQ(RutaBytes(QStringLiteral("/casa/año/ñandú")), "/casa/año/ñandú");
  // A byte that is not UTF-8 is not read as the character it means in
  // some other encoding, so no real name can be confused with it.
  EXPECT_NE(RutaQt("/j\xf1"), QStringLiteral("/jñ"));
  EXPECT_NE(RutaQt("/j\xf1"), RutaQt("/j\xef\xbf\xbd"));
}

TEST(RutaBytes, LaUrlDeUnArchivoGuardaSusBytes) {
  const std::string ruta = "/j \xff\xfe/ayuda 100%.html";
  const QUrl url = UrlDeRuta(ruta);
  ASSERT_TRUE(url.isValid());
  EXPECT_TRUE(url.isLocalFile());
  EXPECT_EQ(RutaDeUrl(url), ruta);
  // A link beside the page stays in the same folder.
  EXPECT_EQ(RutaDeUrl(url.resolved(QUrl(QStringLiteral("fotos/a.png")))), "/j \xff\xfe/fotos/a.png");
  EXPECT_EQ(RutaDeUrl(QUrl(QStringLiteral("https://ejemplo.org/a"))), "");
}

// A folder named "juego \xff\xfe" inside a temporary one, removed by its
// bytes, since Qt cannot name it.
class CarpetaNoUtf8 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    carpeta_ = QFile::encodeName(tmp_.path()).toStdString() + "/juego \xff\xfe";
    ASSERT_EQ(::mkdir(carpeta_.c_str(), 0755), 0);
  }
  void TearDown() override {
    std::error_code e;
    std::filesystem::remove_all(carpeta_, e);
  }
  std::string Archivo(const std::string& nombre) const { return carpeta_ + "/" + nombre; }
  // A picture of one colour, written by its bytes.
  std::string Imagen(const std::string& nombre, const QColor& color, const char* formato) const {
    QImage img(60, 80, QImage::Format_RGB32);
    img.fill(color);
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(img.save(&buffer, formato, 100));
    Escribe(nombre, datos.toStdString());
    return Archivo(nombre);
  }
  void Escribe(const std::string& nombre, const std::string& datos) const {
    std::ofstream f(Archivo(nombre), std::ios::binary);
    f << datos;
  }

  QTemporaryDir tmp_;
  std::string carpeta_;
};

bool Parecido(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
         std::abs(a.blue() - b.blue()) < 12;
}

TEST_F(CarpetaNoUtf8, LasCartasMuestranSusImagenes) {
  const QColor verde(10, 200, 30), violeta(150, 40, 200);
  const std::string cara = Imagen("c01.png", verde, "png");
  const std::string reverso = Imagen("dibujo.jpg", violeta, "jpeg");
  vista::CacheImagenes::Vacia();

  QWidget fondo;
  Tablero t;
  vista::VistaTablero v(&fondo, t);
  t.PonerPicture(Mesa(1), cara);
  t.PonerReversoPicture(1, reverso);
  vista::CartaWidget* c = v.Carta(Mesa(1));
  EXPECT_EQ(RutaBytes(c->ruta()), cara);
  EXPECT_FALSE(c->sustituida());
  const QImage imgCara = c->Pixmap().toImage();
  ASSERT_FALSE(imgCara.isNull());
  EXPECT_EQ(imgCara.pixelColor(imgCara.width() / 2, imgCara.height() / 2), verde);
  const QImage imgReverso = v.Reverso(1)->Pixmap().toImage();
  ASSERT_FALSE(imgReverso.isNull());
  EXPECT_TRUE(Parecido(imgReverso.pixelColor(imgReverso.width() / 2, imgReverso.height() / 2), violeta))
      << imgReverso.pixelColor(imgReverso.width() / 2, imgReverso.height() / 2).name().toStdString();

  // Read ahead on the worker, as the dealt cards are at start-up.
  vista::CacheImagenes::Vacia();
  const int antes = vista::CacheImagenes::Lecturas();
  vista::CacheImagenes::Anticipa(RutaQt(cara), QSize(30, 40), 1.0);
  vista::CacheImagenes::Espera();
  EXPECT_EQ(vista::CacheImagenes::Lecturas() - antes, 1);
  const QPixmap leida = vista::CacheImagenes::Imagen(RutaQt(cara), QSize(30, 40), 1.0);
  EXPECT_EQ(vista::CacheImagenes::Lecturas() - antes, 1);
  ASSERT_EQ(leida.size(), QSize(30, 40));
  EXPECT_EQ(leida.toImage().pixelColor(15, 20), verde);
}

// What is not a picture stays unread there too: the stand-in is drawn.
TEST_F(CarpetaNoUtf8, LoQueNoEsImagenNoSeLee) {
  Escribe("texto.png", "no soy una imagen, solo texto");
  ASSERT_EQ(::mkfifo(Archivo("tubo.png").c_str(), 0644), 0);
  for (const char* nombre : {"texto.png", "tubo.png", "no-existe.png"}) {
    EXPECT_TRUE(vista::LeeImagenArchivo(Archivo(nombre)).isNull()) << nombre;
    EXPECT_TRUE(vista::CacheImagenes::Imagen(RutaQt(Archivo(nombre)), QSize(30, 40), 1.0).isNull())
        << nombre;
  }
}

TEST_F(CarpetaNoUtf8, LaCajaAcercaDeMuestraElIcono) {
  const QColor naranja(240, 120, 10);
  const std::string icono = Imagen("quelva.png", naranja, "png");
  Aboutboxfrm d(RutaQt(icono));
  auto* pic = d.findChild<QLabel*>("picIcon");
  ASSERT_NE(pic, nullptr);
  const QImage img = pic->pixmap().toImage();
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), naranja);
}

TEST_F(CarpetaNoUtf8, LaAyudaSeAbreConSusPaginasEImagenes) {
  Imagen("foto.png", Qt::red, "png");
  Escribe("ayuda.html",
          "<html><head><title>Reglas</title></head><body><p>Primera página</p>"
          "<img src=\"foto.png\"><a href=\"otra.html\">otra</a></body></html>");
  Escribe("otra.html", "<html><body><p>Segunda página</p></body></html>");
  QWidget principal;
  AbreAyuda(&principal, RutaQt(Archivo("ayuda.html")));
  auto* v = principal.findChild<VentanaAyuda*>();
  ASSERT_NE(v, nullptr);
  QTextBrowser* n = v->navegador();
  EXPECT_TRUE(n->toPlainText().contains(QStringLiteral("Primera página"))) << n->toPlainText().toStdString();
  EXPECT_EQ(v->windowTitle(), "Reglas");
  const QVariant foto = n->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("foto.png")));
  // The document keeps a picture as a pixmap on the window's thread.
  const QImage img = foto.userType() == QMetaType::QPixmap ? foto.value<QPixmap>().toImage()
                                                            : foto.value<QImage>();
  ASSERT_FALSE(img.isNull()) << foto.typeName();
  EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::red));

  n->setSource(n->source().resolved(QUrl(QStringLiteral("otra.html"))));
  EXPECT_TRUE(n->toPlainText().contains(QStringLiteral("Segunda página"))) << n->toPlainText().toStdString();
  n->backward();
  EXPECT_TRUE(n->toPlainText().contains(QStringLiteral("Primera página")));
}

}  // namespace
}  // namespace quelva::prueba
