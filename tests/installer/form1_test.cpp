// The terms window: its layout, and what each of its three exits starts.
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "apoyo.h"
#include "form1.h"

using instalar::Form1;
using namespace quelva::instalacion;

namespace {

// A stand-in setup program: waits a little, then notes that it ran.
const QByteArray kSetupQueAnota =
    "#!/bin/sh\n"
    "sleep 2\n"
    "echo corrio >> \"$(dirname \"$0\")/marca\"\n";

struct Contador {
  int veces = 0;
  instalar::Arrancador Arrancador() {
    return [this](const QString& programa) {
      ++veces;
      return instalar::ArrancaDesacoplado(programa);
    };
  }
};

// What a message box said, read while it is open, before closing it.
struct Caja {
  bool vista = false;
  QString texto;
  Qt::TextFormat formato = Qt::AutoText;
  QMessageBox::Icon icono = QMessageBox::NoIcon;
};

void CierraLaCajaCuandoAparezca(Caja* caja) {
  auto* reloj = new QTimer;
  QObject::connect(reloj, &QTimer::timeout, [reloj, caja] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    caja->vista = true;
    caja->texto = box->text();
    caja->formato = box->textFormat();
    caja->icono = box->icon();
    reloj->stop();
    reloj->deleteLater();
    box->button(QMessageBox::Ok)->click();
  });
  reloj->start(20);
}

bool EsperaCierre(const QPointer<Form1>& ventana) {
  return QTest::qWaitFor([&] { return ventana.isNull(); }, 5000);
}

class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Marca() const { return dir_.filePath("marca"); }
  void PonSetup(bool ejecutable = true) {
    Escribe(dir_.filePath("setup"), kSetupQueAnota, ejecutable);
  }
  Form1* Abre(instalar::Arrancador arranca = instalar::ArrancaDesacoplado,
              const QString& carpeta = {}) {
    auto* ventana = new Form1(carpeta.isEmpty() ? dir_.path() : carpeta, std::move(arranca));
    ventana->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(ventana));
    return ventana;
  }
  static QPushButton* Boton(Form1* v, const char* nombre) {
    return v->findChild<QPushButton*>(nombre);
  }

  QTemporaryDir dir_;
};

TEST_F(Form1Test, LayoutFollowsTheTwipMeasures) {
  QPointer<Form1> v = Abre();
  EXPECT_EQ(v->objectName(), "Form1");
  EXPECT_EQ(v->windowTitle(), "Terminos y condiciones");
  EXPECT_EQ(v->size(), QSize(312, 219));
  EXPECT_EQ(v->minimumSize(), QSize(312, 219));
  EXPECT_EQ(v->maximumSize(), QSize(312, 219));
  const Qt::WindowFlags f = v->windowFlags();
  EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));

  auto* text1 = v->findChild<QPlainTextEdit*>("Text1");
  ASSERT_NE(text1, nullptr);
  EXPECT_EQ(text1->geometry(), QRect(8, 8, 289, 129));
  ASSERT_NE(Boton(v, "Command1"), nullptr);
  ASSERT_NE(Boton(v, "Command2"), nullptr);
  EXPECT_EQ(Boton(v, "Command1")->text(), "Aceptar");
  EXPECT_EQ(Boton(v, "Command1")->geometry(), QRect(32, 176, 89, 25));
  EXPECT_EQ(Boton(v, "Command2")->text(), "Declinar");
  EXPECT_EQ(Boton(v, "Command2")->geometry(), QRect(184, 176, 89, 25));

  const QRect area = v->screen()->availableGeometry();
  EXPECT_LE((v->frameGeometry().center() - area.center()).manhattanLength(), 2);
  v->close();
}

TEST_F(Form1Test, TermsTextFontAndBackground) {
  QPointer<Form1> v = Abre();
  auto* text1 = v->findChild<QPlainTextEdit*>("Text1");
  ASSERT_NE(text1, nullptr);
  EXPECT_EQ(text1->toPlainText(),
            QString("El programador de este juego no se responsabiliza por el daño que pueda "
                    "causar la instalacion y el uso del mismo. Todos los derechos reservados.\n"));
  EXPECT_EQ(text1->document()->blockCount(), 2);  // the closing line break
  EXPECT_EQ(text1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  const QFontInfo letra(text1->font());
  EXPECT_EQ(letra.pointSize(), 12);
  EXPECT_TRUE(letra.family() == "Arial" || letra.family() == "Liberation Sans") << letra.family().toStdString();

  // The margin between the edges and the elements shows the window itself.
  const QImage imagen = v->grab().toImage();
  EXPECT_EQ(QColor(imagen.pixel(3, 3)), QColor(0, 0, 192));
  EXPECT_EQ(QColor(imagen.pixel(150, 160)), QColor(0, 0, 192));
  v->close();
}

TEST_F(Form1Test, TextHasFocusAndTabGoesToTheButtonsInOrder) {
  QPointer<Form1> v = Abre();
  ASSERT_TRUE(QTest::qWaitForWindowActive(v));
  auto* text1 = v->findChild<QPlainTextEdit*>("Text1");
  EXPECT_EQ(QApplication::focusWidget(), text1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Boton(v, "Command1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Boton(v, "Command2"));
  // The terms stay as they are whatever is typed.
  text1->setFocus();
  QTest::keyClicks(text1, "xyz");
  EXPECT_FALSE(text1->toPlainText().contains("xyz"));
  v->close();
}

TEST_F(Form1Test, AceptarStartsSetupOnceWithoutWaitingAndCloses) {
  PonSetup();
  QPointer<Form1> v = Abre();
  EXPECT_EQ(v->RutaSetup(), dir_.filePath("setup"));
  QElapsedTimer reloj;
  reloj.start();
  QTest::mouseClick(Boton(v, "Command1"), Qt::LeftButton);
  EXPECT_LT(reloj.elapsed(), 1500);  // the stand-in takes 2 s before it notes anything
  EXPECT_TRUE(EsperaCierre(v));
  EXPECT_FALSE(QFile::exists(Marca()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Marca()); }, 15000));
  QTest::qWait(300);
  EXPECT_EQ(Lee(Marca()), "corrio\n");
}

TEST_F(Form1Test, DeclinarStartsNothingAndCloses) {
  PonSetup();
  Contador contador;
  QPointer<Form1> v = Abre(contador.Arrancador());
  QTest::mouseClick(Boton(v, "Command2"), Qt::LeftButton);
  EXPECT_TRUE(EsperaCierre(v));
  EXPECT_EQ(contador.veces, 0);
  QTest::qWait(2500);
  EXPECT_FALSE(QFile::exists(Marca()));
}

TEST_F(Form1Test, CloseBoxStartsNothingAndCloses) {
  PonSetup();
  Contador contador;
  QPointer<Form1> v = Abre(contador.Arrancador());
  ASSERT_NE(v->windowHandle(), nullptr);
  v->windowHandle()->close();
  EXPECT_TRUE(EsperaCierre(v));
  EXPECT_EQ(contador.veces, 0);
  QTest::qWait(2500);
  EXPECT_FALSE(QFile::exists(Marca()));
}

TEST_F(Form1Test, MissingSetupIsReportedAndTheWindowCloses) {
  Contador contador;
  QPointer<Form1> v = Abre(contador.Arrancador());
  QSignalSpy fallo(v.data(), &Form1::SetupNoArranco);
  Caja caja;
  CierraLaCajaCuandoAparezca(&caja);
  QTest::mouseClick(Boton(v, "Command1"), Qt::LeftButton);
  EXPECT_TRUE(caja.vista);
  EXPECT_EQ(caja.icono, QMessageBox::Critical);
  EXPECT_TRUE(caja.texto.contains("No se encontró el programa de instalación")) << caja.texto.toStdString();
  EXPECT_TRUE(caja.texto.contains(dir_.filePath("setup"))) << caja.texto.toStdString();
  EXPECT_EQ(contador.veces, 0);
  EXPECT_EQ(fallo.count(), 1);
  EXPECT_TRUE(EsperaCierre(v));
}

TEST_F(Form1Test, SetupThatCannotStartIsReported) {
  PonSetup(/*ejecutable=*/false);
  Contador contador;
  QPointer<Form1> v = Abre(contador.Arrancador());
  QSignalSpy fallo(v.data(), &Form1::SetupNoArranco);
  Caja caja;
  CierraLaCajaCuandoAparezca(&caja);
  QTest::mouseClick(Boton(v, "Command1"), Qt::LeftButton);
  EXPECT_TRUE(caja.vista);
  EXPECT_EQ(caja.icono, QMessageBox::Critical);
  EXPECT_EQ(caja.formato, Qt::PlainText);
  EXPECT_TRUE(caja.texto.contains("No se pudo iniciar el programa de instalación")) << caja.texto.toStdString();
  EXPECT_EQ(contador.veces, 1);
  EXPECT_EQ(fallo.count(), 1);
  EXPECT_TRUE(EsperaCierre(v));
  QTest::qWait(2500);
  EXPECT_FALSE(QFile::exists(Marca()));
}

// A folder name that looks like markup is shown as it is written, not
// rendered: the box's text is plain.
TEST_F(Form1Test, FailureMessageShowsThePathAsPlainText) {
  const QString carpeta = dir_.filePath("<b>negrita</b> &amp;");
  ASSERT_TRUE(QDir().mkpath(carpeta));
  Contador contador;
  QPointer<Form1> v = Abre(contador.Arrancador(), carpeta);
  Caja caja;
  CierraLaCajaCuandoAparezca(&caja);
  QTest::mouseClick(Boton(v, "Command1"), Qt::LeftButton);
  EXPECT_TRUE(caja.vista);
  EXPECT_EQ(caja.formato, Qt::PlainText);
  EXPECT_TRUE(caja.texto.contains("<b>negrita</b> &amp;/setup")) << caja.texto.toStdString();
  EXPECT_EQ(contador.veces, 0);
  EXPECT_TRUE(EsperaCierre(v));
}

}  // namespace
