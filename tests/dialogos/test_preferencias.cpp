#include <gtest/gtest.h>

#include "impresion_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "ajustes.h"
#include "carpeta.h"
#include "colores.h"
#include "guion.h"
#include "marcado.h"
#include "playing.h"
#include "preferenciasfrm.h"
#include "propiedades.h"

namespace quelva::prueba {
namespace {

const std::string kDefecto =
    "\"Defecto\"\r\n\"/opt/radio/radio\"\r\n255\r\n-2147483633\r\n\"/srv/dorso.jpg\"\r\n";

struct Eleccion {
  QString filtro;
  QString carpeta;
};

class Preferencias : public ::testing::Test {
 protected:
  Preferencias() : juego(dir.ruta(), io, azar), prop(juego) {
    juego.ConectaPropiedades(&prop);
    azar.numeros.push_back(0.1);
    juego.Load();
    T().PonerBackColor(0x00123456);
    T().PonerFrame1BackColor(kColorSistema15);
    T().PonerToolbar1Tag("/usr/bin/xclock");
    T().PonerReversoTag("/home/ana/reverso.bmp");
    io.Limpia();
  }

  // A dialog whose choosers answer from the queues; an empty queue cancels.
  std::unique_ptr<preferenciasfrm> Abre() {
    auto d = std::make_unique<preferenciasfrm>(juego, prop);
    d->PonerSelectorColor([this](QWidget*, const QColor& inicial) {
      iniciales.push_back(inicial);
      if (colores.empty()) return QColor();
      const QColor c = colores.front();
      colores.erase(colores.begin());
      return c;
    });
    d->PonerSelectorArchivo([this](QWidget*, const QString& carpeta, const QString& filtro) {
      elecciones.push_back({filtro, carpeta});
      if (archivos.empty()) return QString();
      const QString a = archivos.front();
      archivos.erase(archivos.begin());
      return a;
    });
    d->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    return d;
  }

  template <class W>
  static W* Hijo(const QDialog& d, const char* nombre) {
    auto* w = d.findChild<W*>(QString::fromLatin1(nombre));
    EXPECT_NE(w, nullptr) << nombre;
    return w;
  }
  static void Clic(QWidget* w, QPoint p = {}) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p.isNull() ? w->rect().center() : p);
  }
  static void Pulsa(const QDialog& d, const char* boton) { Clic(Hijo<QPushButton>(d, boton)); }
  static QColor Muestra(const QDialog& d, const char* nombre) {
    return Hijo<QLabel>(d, nombre)->palette().color(QPalette::Window);
  }

  Tablero& T() { return juego.tablero(); }

  Guion io;
  AzarGuion azar;
  CarpetaPrueba dir;
  Playing juego;
  Propiedades prop;
  std::vector<QColor> colores;
  std::vector<QString> archivos;
  std::vector<QColor> iniciales;
  std::vector<Eleccion> elecciones;
};

TEST_F(Preferencias, OpeningCopiesTheFourValues) {
  auto d = Abre();
  EXPECT_EQ(d->windowTitle(), "Opciones");
  EXPECT_EQ(d->Fondo(), 0x00123456);
  EXPECT_EQ(d->FondoRect(), kColorSistema15);
  EXPECT_EQ(d->Aplicacion(), "/usr/bin/xclock");
  EXPECT_EQ(d->Reverso(), "/home/ana/reverso.bmp");
  EXPECT_EQ(Muestra(*d, "Label1"), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(Muestra(*d, "Label6"), ColorDeVb(kColorSistema15));
  EXPECT_EQ(Hijo<QLabel>(*d, "Label5")->text(), "/usr/bin/xclock");
  EXPECT_EQ(Hijo<QLabel>(*d, "Label8")->text(), "/home/ana/reverso.bmp");
  auto* tabs = Hijo<QTabWidget>(*d, "tbsOptions");
  // The designed page first, then the page of the player's own settings.
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(tabs->tabText(0), "Escritorio");
  EXPECT_EQ(tabs->tabToolTip(0), "Opciones de escritorio");
  EXPECT_EQ(tabs->tabText(1), "Juego");
  EXPECT_EQ(tabs->tabToolTip(1), "Opciones de juego");
  EXPECT_EQ(d->minimumSize(), d->maximumSize());
  EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(Preferencias, EmptyPathsShowNoText) {
  T().PonerToolbar1Tag("");
  T().PonerReversoTag("");
  auto d = Abre();
  EXPECT_EQ(Hijo<QLabel>(*d, "Label5")->text(), "");
  EXPECT_EQ(Hijo<QLabel>(*d, "Label8")->text(), "");
}

// Paths that look like markup, from the properties file or a chooser, are
// shown as they are in the labels, their tooltips and what a screen reader
// says, and no file they name is read.
TEST_F(Preferencias, PathsWithMarkupAreShownAsTheyAre) {
  prueba::Marcado m;
  for (const QString& ruta : m.Textos()) {
    SCOPED_TRACE(ruta.toStdString());
    // The card back read from the properties, the program chosen here.
    T().PonerReversoTag(ruta.toStdString());
    T().PonerToolbar1Tag("");
    auto d = Abre();
    for (QLabel* e : d->findChildren<QLabel*>())
      EXPECT_EQ(e->textFormat(), Qt::PlainText) << e->objectName().toStdString();
    archivos = {ruta};
    Clic(Hijo<QLabel>(*d, "Label5"));
    EXPECT_EQ(d->Aplicacion(), ruta);
    for (const char* nombre : {"Label5", "Label8"}) {
      QLabel* l = Hijo<QLabel>(*d, nombre);
      EXPECT_TRUE(prueba::MuestraAbreviado(l, ruta)) << nombre;
      EXPECT_TRUE(prueba::AyudaTalCual(l, ruta)) << nombre;
      EXPECT_EQ(l->accessibleDescription(), ruta) << nombre;
    }
  }
  EXPECT_TRUE(m.NadieLaLee());
}

TEST_F(Preferencias, DefaultThenCancelarLeavesTheDefaultsInForce) {
  dir.Escribe("pordefecto.dat", kDefecto);
  auto d = Abre();
  Pulsa(*d, "Command1");
  EXPECT_EQ(d->Fondo(), 255);
  EXPECT_EQ(d->FondoRect(), kColorSistema15);
  EXPECT_EQ(d->Aplicacion(), "/opt/radio/radio");
  EXPECT_EQ(d->Reverso(), "/srv/dorso.jpg");
  EXPECT_EQ(Muestra(*d, "Label1"), QColor(255, 0, 0));
  Pulsa(*d, "cmdCancel");
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->result(), QDialog::Rejected);
  EXPECT_EQ(T().BackColor(), 255);
  EXPECT_EQ(T().Frame1BackColor(), kColorSistema15);
  EXPECT_EQ(T().Toolbar1Tag(), "/opt/radio/radio");
  EXPECT_EQ(T().ReversoTag(), "/srv/dorso.jpg");
  EXPECT_EQ(juego.naipe().Nombrejugador(), "Defecto");
  EXPECT_FALSE(dir.Existe("lastprop.dat"));
  EXPECT_TRUE(io.cajas.empty());
}

TEST_F(Preferencias, DefaultThenAceptarSavesThemNameIncluded) {
  dir.Escribe("pordefecto.dat", kDefecto);
  auto d = Abre();
  Pulsa(*d, "Command1");
  Pulsa(*d, "cmdOK");
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(dir.Lee("lastprop.dat"), kDefecto);
}

TEST_F(Preferencias, DefaultWithoutTheFileReportsAndShowsWhatStands) {
  auto d = Abre();
  Pulsa(*d, "Command1");
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].texto, "El archivo de propiedades no existe o esta dañado");
  EXPECT_EQ(d->Fondo(), 0x00123456);
  EXPECT_EQ(d->Aplicacion(), "/usr/bin/xclock");
}

TEST_F(Preferencias, AceptarHandsTheChoicesToTheBoardAndSaves) {
  colores = {QColor(1, 2, 3), QColor(200, 100, 0)};
  archivos = {"/srv/nuevo.png", "/usr/local/bin/musica"};
  auto d = Abre();
  Clic(Hijo<QLabel>(*d, "Label1"));
  Clic(Hijo<QLabel>(*d, "Label6"));
  Clic(Hijo<QLabel>(*d, "Label8"));
  Clic(Hijo<QLabel>(*d, "Label5"));
  // The board changes only on "Aceptar".
  EXPECT_EQ(T().BackColor(), 0x00123456);
  EXPECT_EQ(Muestra(*d, "Label6"), QColor(200, 100, 0));
  Pulsa(*d, "cmdOK");
  EXPECT_EQ(T().BackColor(), 0x00030201);
  EXPECT_EQ(T().Frame1BackColor(), 0x000064C8);
  EXPECT_EQ(T().ReversoTag(), "/srv/nuevo.png");
  EXPECT_EQ(T().Toolbar1Tag(), "/usr/local/bin/musica");
  EXPECT_EQ(dir.Lee("lastprop.dat"),
            "\"\"\r\n\"/usr/local/bin/musica\"\r\n197121\r\n25800\r\n\"/srv/nuevo.png\"\r\n");
}

TEST_F(Preferencias, CancelledColourChooserLeavesTheSwatch) {
  auto d = Abre();
  const QColor antes = Muestra(*d, "Label1");
  Clic(Hijo<QLabel>(*d, "Label1"));
  ASSERT_EQ(iniciales.size(), 1u);
  EXPECT_EQ(iniciales[0], antes);  // the chooser starts from the swatch
  EXPECT_EQ(Muestra(*d, "Label1"), antes);
  EXPECT_EQ(d->Fondo(), 0x00123456);
  Pulsa(*d, "cmdOK");
  EXPECT_EQ(T().BackColor(), 0x00123456);
}

TEST_F(Preferencias, PictureChooserWarnsEachTimeAFileIsChosen) {
  archivos = {"/srv/uno.jpg", "/srv/dos.bmp"};
  auto d = Abre();
  auto* l8 = Hijo<QLabel>(*d, "Label8");
  Clic(l8);
  Clic(l8);
  Clic(l8);  // cancelled: no path, no message
  ASSERT_EQ(elecciones.size(), 3u);
  for (const Eleccion& e : elecciones) EXPECT_EQ(e.filtro, "Imagenes (*.jpg *.bmp *.png)");
  // A folder that is not there gives way to the program folder; after a
  // choice the chooser opens beside it.
  EXPECT_EQ(elecciones[0].carpeta, QString::fromStdString(dir.ruta()));
  EXPECT_EQ(elecciones[1].carpeta, "/srv");
  EXPECT_EQ(d->Reverso(), "/srv/dos.bmp");
  EXPECT_EQ(l8->text(), "/srv/dos.bmp");
  ASSERT_EQ(io.cajas.size(), 2u);
  for (const Caja& c : io.cajas) {
    EXPECT_EQ(c.texto, "Este cambio tendra efecto cuando reinicie el juego");
    EXPECT_EQ(c.icono, Icono::Ninguno);
    EXPECT_EQ(c.botones, Botones::Aceptar);
    EXPECT_EQ(c.titulo, "");  // the program's own title
  }
}

TEST_F(Preferencias, WhichClicksOpenWhichChooser) {
  struct Caso {
    const char* donde;
    QPoint punto;  // null: the centre
    int color, reverso, aplicacion;
  };
  const Caso casos[] = {
      {"Label1", {}, 1, 0, 0},
      {"Label6", {}, 1, 0, 0},
      {"Label8", {}, 0, 1, 0},
      {"Label5", {}, 0, 0, 1},
      {"Frame3", {4, 30}, 0, 0, 1},  // the frame, outside its label
      {"Frame2", {10, 30}, 0, 0, 0},  // "Carta" outside Label8
      {"Frame1", {10, 120}, 0, 0, 0},
      {"Label9", {}, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.donde);
    iniciales.clear();
    elecciones.clear();
    auto d = Abre();
    auto* w = Hijo<QWidget>(*d, c.donde);
    ASSERT_NE(w, nullptr);
    if (!c.punto.isNull()) {
      ASSERT_EQ(w->childAt(c.punto), nullptr);
    }
    Clic(w, c.punto);
    EXPECT_EQ(static_cast<int>(iniciales.size()), c.color);
    int reverso = 0, aplicacion = 0;
    for (const Eleccion& e : elecciones)
      (e.filtro == preferenciasfrm::kFiltroReverso ? reverso : aplicacion)++;
    EXPECT_EQ(reverso, c.reverso);
    EXPECT_EQ(aplicacion, c.aplicacion);
  }
}

TEST_F(Preferencias, ApplicationChooserOffersProgramsAndEverything) {
  archivos = {"/usr/games/radio"};
  auto d = Abre();
  Clic(Hijo<QGroupBox>(*d, "Frame3"), {4, 30});
  ASSERT_EQ(elecciones.size(), 1u);
  EXPECT_TRUE(elecciones[0].filtro.contains("Todos (*)"));
  EXPECT_EQ(elecciones[0].carpeta, "/usr/bin");
  EXPECT_EQ(d->Aplicacion(), "/usr/games/radio");
  EXPECT_TRUE(io.cajas.empty());
}

TEST_F(Preferencias, EscapeAndCloseBoxCancel) {
  for (bool escape : {true, false}) {
    SCOPED_TRACE(escape);
    colores = {QColor(9, 9, 9)};
    auto d = Abre();
    Clic(Hijo<QLabel>(*d, "Label1"));
    ASSERT_EQ(d->Fondo(), 0x00090909);
    if (escape) QTest::keyClick(Hijo<QPushButton>(*d, "cmdOK"), Qt::Key_Escape);
    else d->close();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(T().BackColor(), 0x00123456);
    EXPECT_FALSE(dir.Existe("lastprop.dat"));
  }
}

TEST_F(Preferencias, CtrlTabSelectsTheNextTabAndWraps) {
  auto d = Abre();
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
  auto* tabs = Hijo<QTabWidget>(*d, "tbsOptions");
  auto* ok = Hijo<QPushButton>(*d, "cmdOK");
  ok->setFocus();
  ASSERT_EQ(tabs->currentIndex(), 0);
  QTest::keyClick(ok, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Juego");
  EXPECT_TRUE(d->isVisible());
  QTest::keyClick(ok, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Escritorio");

  // With a third page the same key visits it too and comes back round.
  tabs->addTab(new QWidget, "Otra");
  ok->setFocus();
  for (int esperada : {1, 2, 0}) {
    QTest::keyClick(ok, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), esperada);
  }
  tabs->setFocus();
  QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(tabs->currentIndex(), 0);
}

// Return accepts wherever the focus is, on "Default" too: the defaults are
// never loaded by it.
TEST_F(Preferencias, ReturnPressesAceptarNeverDefault) {
  dir.Escribe("pordefecto.dat", kDefecto);
  for (const char* foco : {"Command1", "tbsOptions", "cmdOK"}) {
    SCOPED_TRACE(foco);
    auto d = Abre();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    QWidget* w = Hijo<QWidget>(*d, foco);
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(T().Toolbar1Tag(), "/usr/bin/xclock");
    EXPECT_EQ(T().BackColor(), 0x00123456);
    EXPECT_TRUE(dir.Existe("lastprop.dat"));
  }
  EXPECT_TRUE(Hijo<QPushButton>(*Abre(), "cmdOK")->isDefault());
}

// The back is shown as it will look: the chosen picture, or "dibujo.jpg"
// when none is chosen or the chosen one cannot be read. Swatches show
// their colour on screen, not only in their settings.
TEST_F(Preferencias, TheBackAndTheColoursAreShown) {
  auto guarda = [this](const char* nombre, const QColor& c, const char* formato) {
    QImage img(60, 90, QImage::Format_RGB32);
    img.fill(c);
    const QString ruta = QString::fromStdString(dir.Archivo(nombre));
    EXPECT_TRUE(img.save(ruta, formato));
    return ruta;
  };
  guarda("dibujo.jpg", QColor(0, 0, 200), "JPG");
  const QString rojo = guarda("rojo.png", QColor(220, 0, 0), "PNG");
  auto centro = [](QLabel* l) {
    const QImage img = l->pixmap().toImage();
    return img.isNull() ? QColor() : img.pixelColor(img.width() / 2, img.height() / 2);
  };
  auto cerca = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 30;
  };
  for (const std::string tag : {"", "/no/existe.png"}) {
    T().PonerReversoTag(tag);
    auto d = Abre();
    QLabel* vista = Hijo<QLabel>(*d, "reversoimg");
    EXPECT_TRUE(cerca(centro(vista), QColor(0, 0, 200))) << tag << " " << centro(vista).name().toStdString();
  }
  colores = {QColor(250, 240, 10)};
  archivos = {rojo};
  io.respuestas = {Respuesta::Aceptar};
  auto d = Abre();
  QLabel* vista = Hijo<QLabel>(*d, "reversoimg");
  Clic(Hijo<QLabel>(*d, "Label8"));
  EXPECT_TRUE(cerca(centro(vista), QColor(220, 0, 0))) << centro(vista).name().toStdString();
  EXPECT_EQ(vista->pixmap().size(), vista->pixmap().size().boundedTo(vista->size() * vista->devicePixelRatioF()));
  QLabel* muestra = Hijo<QLabel>(*d, "Label1");
  Clic(muestra);
  const QImage pintada = muestra->grab().toImage();
  EXPECT_EQ(pintada.pixelColor(pintada.width() / 2, pintada.height() / 2), QColor(250, 240, 10));
}

TEST_F(Preferencias, ElNivelDeLaComputadoraEnLaPaginaDeJuego) {
  auto d = Abre();
  auto* nivel = Hijo<QComboBox>(*d, "cboNivel");
  ASSERT_EQ(nivel->count(), 3);
  EXPECT_EQ(nivel->itemText(0), "Clásico");
  EXPECT_EQ(nivel->itemText(1), "Intermedio");
  EXPECT_EQ(nivel->itemText(2), "Experto");
  EXPECT_EQ(nivel->accessibleName(), "Nivel de la computadora");
  EXPECT_FALSE(nivel->toolTip().isEmpty());
  for (niveles::Nombre n : {niveles::Nombre::Experto, niveles::Nombre::Clasico, niveles::Nombre::Intermedio}) {
    d->PonerNivel(n);
    EXPECT_EQ(d->Nivel(), n);
  }
  EXPECT_EQ(nivel->parentWidget()->objectName(), "picOptions1");
}

// Every control lies inside its page and clear of the controls beside it,
// in frames as on the pages themselves.
void EsperaSinSolapes(const QWidget& padre) {
  std::vector<const QWidget*> hijos;
  for (const QObject* o : padre.children())
    if (o->isWidgetType() && static_cast<const QWidget*>(o)->isVisibleTo(&padre))
      hijos.push_back(static_cast<const QWidget*>(o));
  for (std::size_t i = 0; i < hijos.size(); ++i) {
    EXPECT_TRUE(padre.rect().contains(hijos[i]->geometry()))
        << hijos[i]->objectName().toStdString() << " outside " << padre.objectName().toStdString();
    for (std::size_t j = i + 1; j < hijos.size(); ++j)
      EXPECT_FALSE(hijos[i]->geometry().intersects(hijos[j]->geometry()))
          << hijos[i]->objectName().toStdString() << " over " << hijos[j]->objectName().toStdString();
    EsperaSinSolapes(*hijos[i]);
  }
}

TEST_F(Preferencias, NoControlCoversAnother) {
  auto d = Abre();
  d->show();
  auto* tabs = Hijo<QTabWidget>(*d, "tbsOptions");
  for (const char* nombre : {"picOptions0", "picOptions1"}) {
    const auto* pagina = d->findChild<QWidget*>(QString::fromLatin1(nombre));
    ASSERT_NE(pagina, nullptr) << nombre;
    tabs->setCurrentWidget(const_cast<QWidget*>(pagina));
    SCOPED_TRACE(nombre);
    EsperaSinSolapes(*pagina);
  }
  // The designed page holds the designed controls and nothing else.
  const auto* escritorio = d->findChild<QWidget*>("picOptions0");
  QStringList nombres;
  for (const QObject* o : escritorio->children())
    if (o->isWidgetType()) nombres << o->objectName();
  nombres.sort();
  EXPECT_EQ(nombres, (QStringList{"Command1", "Frame1", "Frame2", "Frame3"}));
}

}  // namespace
}  // namespace quelva::prueba

namespace quelva {
namespace {

// The player's own settings sit on the page beside the designed controls,
// and only "Aceptar" keeps them; lastprop.dat stays as it is.
TEST(PreferenciasAjustes, AvisosYAnimacionesSeGuardanConAceptar) {
  QTemporaryDir carpeta;
  const QString archivo = carpeta.filePath("ajustes.conf");
  for (bool aceptar : {false, true}) {
    prueba::Guion io;
    prueba::AzarGuion azar;
    prueba::CarpetaPrueba dir;
    Playing juego(dir.ruta(), io, azar);
    Propiedades prop(juego);
    juego.ConectaPropiedades(&prop);
    azar.numeros.push_back(0.1);
    juego.Load();
    const std::string antes = dir.Lee("lastprop.dat");
    vista::Ajustes ajustes(archivo);
    preferenciasfrm d(juego, prop);
    d.PonerAjustes(&ajustes);
    ASSERT_NE(d.Avisos(), nullptr);
    EXPECT_EQ(d.Avisos()->text(), "Avisos en el tablero");
    EXPECT_FALSE(d.Avisos()->isChecked());
    EXPECT_EQ(d.Animaciones()->currentText(), "normal");
    QStringList opciones;
    for (int i = 0; i < d.Animaciones()->count(); ++i) opciones << d.Animaciones()->itemText(i);
    EXPECT_EQ(opciones, (QStringList{"normal", "rápidas", "ninguna"}));
    EXPECT_EQ(d.Avisos()->parentWidget()->objectName(), "picOptions1");
    EXPECT_EQ(d.Animaciones()->parentWidget()->objectName(), "picOptions1");
    d.Avisos()->setChecked(true);
    d.Animaciones()->setCurrentIndex(2);
    if (aceptar) {
      d.findChild<QPushButton*>("cmdOK")->click();
    } else {
      d.findChild<QPushButton*>("cmdCancel")->click();
    }
    const vista::Ajustes leidos(archivo);
    EXPECT_EQ(leidos.AvisosEnTablero(), aceptar);
    EXPECT_EQ(leidos.animaciones(),
              aceptar ? vista::Ajustes::Animaciones::Ninguna : vista::Ajustes::Animaciones::Normal);
    if (aceptar) {
      // The properties file keeps its five fields and nothing of these.
      EXPECT_EQ(QString::fromStdString(dir.Lee("lastprop.dat")).count("\r\n"), 5);
    } else {
      EXPECT_EQ(dir.Lee("lastprop.dat"), antes);
    }
  }
}

}  // namespace
}  // namespace quelva
