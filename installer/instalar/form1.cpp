#include "form1.h"

#include "barra_tareas.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <utility>

namespace instalar {

namespace {

// The window was laid out in twips; 15 of them make a pixel at 96 dpi.
constexpr int Px(int twips) { return twips / 15; }

const char kTerminos[] =
    "El programador de este juego no se responsabiliza por el daño que pueda "
    "causar la instalacion y el uso del mismo. Todos los derechos reservados.\r\n";

}  // namespace

Form1::Form1(const QString& carpeta, Arrancador arranca)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      carpeta_(carpeta),
      arranca_(std::move(arranca)) {
  setObjectName("Form1");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Terminos y condiciones");
  setFixedSize(Px(4680), Px(3285));

  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, QColor(0, 0, 192));
  setPalette(fondo);
  setAutoFillBackground(true);

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setGeometry(Px(120), Px(120), Px(4335), Px(1935));
  // Arial where it exists; Liberation Sans has the same metrics elsewhere.
  QFont letra;
  letra.setFamilies({"Arial", "Liberation Sans"});
  letra.setPointSize(12);
  Text1->setFont(letra);
  Text1->setPlainText(QString::fromUtf8(kTerminos));
  // Nothing reads the terms back, so they are only for reading.
  Text1->setReadOnly(true);
  Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Text1->setTabChangesFocus(true);

  Command1 = new QPushButton("Aceptar", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(Px(480), Px(2640), Px(1335), Px(375));

  Command2 = new QPushButton("Declinar", this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(Px(2760), Px(2640), Px(1335), Px(375));

  setTabOrder(Text1, Command1);
  setTabOrder(Command1, Command2);
  Text1->setFocus();

  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
  Centra();
  FueraDeLaBarraDeTareas(this);
}

// The frame is known only once the window is shown; the whole window, frame
// included, goes to the middle of the screen.
void Form1::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  Centra();
}

void Form1::Centra() {
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect marco = frameGeometry();
    move(pantalla->availableGeometry().center() - QPoint(marco.width() / 2, marco.height() / 2));
  }
}

QString Form1::RutaSetup() const {
  return QDir(carpeta_).filePath(QString::fromLatin1(kProgramaSetup));
}

void Form1::Command1_Click() {
  const QString ruta = RutaSetup();
  const QString mostrada = QDir::toNativeSeparators(ruta);
  if (!QFileInfo(ruta).isFile()) {
    Falla(QString::fromUtf8("No se encontró el programa de instalación:\n%1").arg(mostrada));
    return;
  }
  if (!arranca_(ruta)) {
    Falla(QString::fromUtf8("No se pudo iniciar el programa de instalación:\n%1").arg(mostrada));
    return;
  }
  Command2_Click();
}

void Form1::Command2_Click() { close(); }

void Form1::Falla(const QString& texto) {
  QMessageBox caja(QMessageBox::Critical, QString::fromUtf8("Instalación de Quelva"), texto,
                   QMessageBox::Ok, this);
  // The text holds a path, which may hold anything a folder name can.
  caja.setTextFormat(Qt::PlainText);
  caja.exec();
  emit SetupNoArranco();
  close();
}

}  // namespace instalar
