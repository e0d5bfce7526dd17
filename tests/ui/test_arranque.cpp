// What the program settles before the game starts: where the player's
// properties file is kept, the language of Qt's own dialogs, its style, and
// how its own pictures are read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "arranque.h"
#include "dialogoarchivo.h"
#include "estiloaplicacion.h"
#include "lectorimagen.h"

namespace {

using quelva::vista::DondeGuardarPropiedades;
using quelva::vista::LugarPropiedades;

void Escribe(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos);
}

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string Bytes(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }
QString Ruta(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

TEST(DondeGuardarPropiedades, CarpetaEscribibleUsaLaDelPrograma) {
  QTemporaryDir prog, datos;
  const LugarPropiedades l = DondeGuardarPropiedades(Bytes(prog.path()), Bytes(datos.filePath("quelva")));
  EXPECT_EQ(Ruta(l.ruta), QDir(prog.path()).filePath("lastprop.dat"));
  EXPECT_TRUE(l.guardable);
  EXPECT_FALSE(QDir(datos.filePath("quelva")).exists());
}

TEST(DondeGuardarPropiedades, CarpetaDeSoloLecturaSiembraLaCopiaDelJugador) {
  const struct { bool hayLastprop; QByteArray esperado; } kCasos[] = {
      {true, "\"Ultimo\"\r\n"}, {false, "\"Humano\"\r\n"}};
  for (const auto& c : kCasos) {
    QTemporaryDir prog, datos;
    Escribe(prog.filePath("pordefecto.dat"), "\"Humano\"\r\n");
    if (c.hayLastprop) Escribe(prog.filePath("lastprop.dat"), "\"Ultimo\"\r\n");
    // Installed files are read-only; the player's copy must not be.
    QFile::setPermissions(prog.filePath("pordefecto.dat"), QFile::ReadOwner | QFile::ReadOther);
    const QString destino = datos.filePath("sub/quelva");
    const LugarPropiedades l = DondeGuardarPropiedades(Bytes(prog.path()), Bytes(destino), false);
    const QString r = Ruta(l.ruta);
    EXPECT_EQ(r, QDir(destino).filePath("lastprop.dat"));
    EXPECT_TRUE(l.guardable);
    EXPECT_EQ(Lee(r), c.esperado);
    EXPECT_TRUE(QFile::permissions(r) & QFile::WriteOwner);
    // Once there, the player's copy is kept.
    Escribe(r, "\"Ana\"\r\n");
    EXPECT_EQ(Lee(Ruta(DondeGuardarPropiedades(Bytes(prog.path()), Bytes(destino), false).ruta)),
              "\"Ana\"\r\n");
  }
}

// Neither the program folder nor a folder of the player's takes the file:
// nothing is made anywhere, and the shipped values are the ones to read.
TEST(DondeGuardarPropiedades, SinCarpetaDondeEscribirNoHayLugar) {
  for (const bool hayLastprop : {true, false}) {
    QTemporaryDir prog, otra;
    Escribe(prog.filePath("pordefecto.dat"), "\"Humano\"\r\n");
    if (hayLastprop) Escribe(prog.filePath("lastprop.dat"), "\"Ultimo\"\r\n");
    Escribe(otra.filePath("archivo"), "no es carpeta");
    const std::string semilla =
        Bytes(prog.filePath(hayLastprop ? "lastprop.dat" : "pordefecto.dat"));
    for (const std::string& datos :
         {std::string(), std::string("relativa/Quelva"), Bytes(otra.filePath("archivo/Quelva"))}) {
      SCOPED_TRACE(datos);
      const LugarPropiedades l = DondeGuardarPropiedades(Bytes(prog.path()), datos, false);
      EXPECT_FALSE(l.guardable);
      EXPECT_EQ(l.semilla, semilla);
      EXPECT_EQ(Ruta(l.ruta), prog.filePath("lastprop.dat"));
      EXPECT_EQ(QDir(otra.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                QStringList{"archivo"});
      EXPECT_FALSE(QFileInfo::exists("relativa"));
    }
  }
}

TEST(CarpetaDatosUsuario, SoloRutasAbsolutas) {
  const struct {
    const char* home;
    const char* xdg;
    const char* esperado;
  } kCasos[] = {
      {"/home/ana", nullptr, "/home/ana/.local/share/Quelva/Quelva"},
      {"/home/ana", "", "/home/ana/.local/share/Quelva/Quelva"},
      {"/home/ana", "datos", "/home/ana/.local/share/Quelva/Quelva"},
      {"/home/ana", "/datos", "/datos/Quelva/Quelva"},
      {nullptr, "/datos/", "/datos/Quelva/Quelva"},
      {nullptr, nullptr, ""},
      {"", nullptr, ""},
      {"casa", "datos", ""},
      {"/casa \xff 100% \"x\"", nullptr, "/casa \xff 100% \"x\"/.local/share/Quelva/Quelva"},
  };
  for (const auto& c : kCasos) {
    EXPECT_EQ(quelva::vista::CarpetaDatosUsuario(c.home, c.xdg), c.esperado)
        << (c.home ? c.home : "(null)") << " " << (c.xdg ? c.xdg : "(null)");
  }
}

// The program in a folder whose name holds a byte that is not UTF-8 finds
// its files there and keeps the player's properties there.
TEST(CarpetaPrograma, NombreQueNoEsUtf8) {
  QTemporaryDir tmp;
  const std::string carpeta = Bytes(tmp.path()) + "/juego \xff\xfe";
  ASSERT_EQ(::mkdir(carpeta.c_str(), 0755), 0);
  // Qt cannot name it to remove it: the folder goes by its bytes.
  const std::unique_ptr<const std::string, void (*)(const std::string*)> quita(
      &carpeta, [](const std::string* c) { std::error_code e; std::filesystem::remove_all(*c, e); });
  const std::string programa = carpeta + "/eco";
  std::error_code e;
  ASSERT_TRUE(std::filesystem::copy_file(QUELVA_ECO_CARPETA, programa, e)) << e.message();
  ASSERT_EQ(::chmod(programa.c_str(), 0755), 0);
  {
    std::ofstream naipe(carpeta + "/naipe.dat", std::ios::binary);
    naipe << "cartas";
  }

  int tubo[2];
  ASSERT_EQ(::pipe(tubo), 0);
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    ::dup2(tubo[1], 1);
    ::close(tubo[0]);
    ::execl(programa.c_str(), programa.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(tubo[1]);
  std::string salida;
  char buf[4096];
  for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) salida.append(buf, static_cast<std::size_t>(n));
  ::close(tubo[0]);
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
  EXPECT_EQ(salida, carpeta + "\ncartas\n" + carpeta + "/lastprop.dat\nguardado\n");
  std::ifstream escrito(carpeta + "/lastprop.dat", std::ios::binary);
  std::string propiedades((std::istreambuf_iterator<char>(escrito)), std::istreambuf_iterator<char>());
  EXPECT_EQ(propiedades, "\"Ana\"\r\n");
}

// Qt's file dialog, as the game opens it, with Qt's Spanish texts in place:
// no English word on its buttons or labels.
TEST(TraduccionesQt, ElDialogoDeArchivosHablaEspanol) {
  QObject dueno;
  QTranslator* t = quelva::vista::InstalaTraduccionesQt(&dueno);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->language().startsWith(QLatin1String("es"))) << t->language().toStdString();
  quelva::vista::DialogoArchivo dialogo(nullptr);
  QFileDialog* d = dialogo.dialogo();
  d->setAcceptMode(QFileDialog::AcceptOpen);
  auto* botones = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(botones, nullptr);
  ASSERT_NE(botones->button(QDialogButtonBox::Open), nullptr);
  ASSERT_NE(botones->button(QDialogButtonBox::Cancel), nullptr);
  EXPECT_EQ(botones->button(QDialogButtonBox::Open)->text(), "&Abrir");
  EXPECT_EQ(botones->button(QDialogButtonBox::Cancel)->text(), "Cancelar");
  auto* buscaEn = d->findChild<QLabel*>(QStringLiteral("lookInLabel"));
  ASSERT_NE(buscaEn, nullptr);
  EXPECT_EQ(buscaEn->text(), "Ver en:");
  d->setAcceptMode(QFileDialog::AcceptSave);
  ASSERT_NE(botones->button(QDialogButtonBox::Save), nullptr);
  EXPECT_EQ(botones->button(QDialogButtonBox::Save)->text(), "&Guardar");
}

}  // namespace

namespace {

QImage Imagen(const QIcon& icono, QSize tam, qreal dpr = 1.0) {
  return icono.pixmap(tam, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The overflow buttons' pictures are read late, but they are the platform
// style's own; every other standard picture comes straight from it.
TEST(EstiloAplicacion, LasImagenesSonLasDelEstiloDeBase) {
  quelva::vista::EstiloAplicacion estilo;
  QStyle* base = estilo.baseStyle();
  ASSERT_NE(base, nullptr);
  for (QStyle::StandardPixmap cual :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_MessageBoxWarning, QStyle::SP_ArrowBack}) {
    const QIcon nuestro = estilo.standardIcon(cual);
    const QIcon suyo = base->standardIcon(cual);
    ASSERT_FALSE(nuestro.isNull()) << cual;
    EXPECT_EQ(nuestro.actualSize(QSize(16, 16)), suyo.actualSize(QSize(16, 16))) << cual;
    EXPECT_EQ(Imagen(nuestro, QSize(16, 16)), Imagen(suyo, QSize(16, 16))) << cual;
  }
}

// Our pictures are read as the format they are: a PNG named ".jpg" is not
// guessed at, and an icon carries its double-density companion.
TEST(LectorImagen, ElFormatoNombradoEsElQueSeLee) {
  QTemporaryDir dir;
  QImage img(8, 6, QImage::Format_RGB32);
  img.fill(QColor(1, 2, 3));
  const QString disfrazada = dir.filePath("cara.jpg");
  ASSERT_TRUE(img.save(disfrazada, "PNG"));
  EXPECT_TRUE(quelva::vista::LeeImagen(disfrazada).isNull());
  EXPECT_TRUE(quelva::vista::LeeImagen(disfrazada, "jpeg").isNull());
  const QImage leida = quelva::vista::LeeImagen(disfrazada, "png");
  ASSERT_EQ(leida.size(), QSize(8, 6));
  EXPECT_EQ(leida.pixelColor(4, 3), QColor(1, 2, 3));
  EXPECT_TRUE(quelva::vista::LeeImagen(dir.filePath("nada.png")).isNull());

  const QIcon icono = quelva::vista::IconoPng(QStringLiteral(":/art/nuevo.png"));
  ASSERT_FALSE(icono.isNull());
  EXPECT_EQ(Imagen(icono, QSize(48, 48)).size(), QSize(48, 48));
  const QImage doble = Imagen(icono, QSize(48, 48), 2.0);
  EXPECT_EQ(doble.size(), QSize(96, 96));
  EXPECT_EQ(doble, quelva::vista::LeeImagen(QStringLiteral(":/art/nuevo@2x.png"))
                       .convertToFormat(QImage::Format_ARGB32));
  EXPECT_TRUE(quelva::vista::IconoPng(dir.filePath("nada.png")).isNull());

  // Read ahead on the worker, the icon is the same, at both densities.
  quelva::vista::AnticipaIcono(QStringLiteral(":/art/run.png"));
  quelva::vista::AnticipaIcono(dir.filePath("nada.png"));
  const QIcon antes = quelva::vista::IconoPng(QStringLiteral(":/art/run.png"));
  const QIcon despues = quelva::vista::IconoPng(QStringLiteral(":/art/run.png"));
  for (qreal dpr : {1.0, 2.0})
    EXPECT_EQ(Imagen(antes, QSize(48, 48), dpr), Imagen(despues, QSize(48, 48), dpr));
  EXPECT_EQ(Imagen(antes, QSize(48, 48), 2.0).size(), QSize(96, 96));
  EXPECT_TRUE(quelva::vista::IconoPng(dir.filePath("nada.png")).isNull());
}

}  // namespace
