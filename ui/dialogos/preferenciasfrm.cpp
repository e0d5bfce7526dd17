#include "preferenciasfrm.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <algorithm>

#include "ajustes.h"
#include "colores.h"
#include "fuentes.h"
#include "playing.h"
#include "propiedades.h"
#include "ruta.h"
#include "rutabytes.h"
#include "textoplano.h"
#include "twips.h"

namespace quelva {

namespace {

// Under the dialog's own context, shown in the player's language where used.
constexpr const char* kTextoFiltroReverso =
    QT_TRANSLATE_NOOP("quelva::preferenciasfrm", "Imagenes (*.jpg *.bmp *.png)");
// Programs here have no telling extension, so "Programas" lists every file;
// scripts get their own entry because they are what people usually pick.
constexpr const char* kTextoFiltroAplicacion =
    QT_TRANSLATE_NOOP("quelva::preferenciasfrm", "Programas (*);;Guiones (*.sh *.py);;Todos (*)");
constexpr const char* kTextoAvisoReverso =
    QT_TRANSLATE_NOOP("quelva::preferenciasfrm", "Este cambio tendra efecto cuando reinicie el juego");

}  // namespace

const QString preferenciasfrm::kFiltroReverso = QString::fromUtf8(kTextoFiltroReverso);
const QString preferenciasfrm::kFiltroAplicacion = QString::fromUtf8(kTextoFiltroAplicacion);
const QString preferenciasfrm::kAvisoReverso = QString::fromUtf8(kTextoAvisoReverso);

namespace {

QLabel* Texto(const QString& texto, const QString& nombre, QWidget* padre, int izq, int arriba) {
  auto* l = new EtiquetaPlana(texto, padre);
  l->setObjectName(nombre);
  l->move(Px(izq), Px(arriba));
  l->adjustSize();
  return l;
}

QLabel* Pulsable(const QString& nombre, QWidget* padre, const QRect& r, const QString& accesible) {
  auto* l = new EtiquetaPlana(padre);
  l->setObjectName(nombre);
  l->setGeometry(r);
  l->setCursor(Qt::PointingHandCursor);
  l->setAccessibleName(accesible);
  return l;
}

QGroupBox* Marco(const QString& titulo, const QString& nombre, QWidget* padre, const QRect& r) {
  auto* g = new QGroupBox(titulo, padre);
  g->setObjectName(nombre);
  g->setGeometry(r);
  return g;
}

// Where a chooser opens: beside the current choice when there is one.
QString CarpetaInicial(const QString& actual, const QString& otra) {
  const QFileInfo fi(actual);
  if (!actual.isEmpty() && fi.isAbsolute() && fi.dir().exists()) return fi.absolutePath();
  return otra;
}

}  // namespace

preferenciasfrm::preferenciasfrm(Playing& juego, Propiedades& prop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      juego_(juego),
      prop_(prop),
      selectorColor_([](QWidget* padre, const QColor& inicial) {
        return QColorDialog::getColor(inicial, padre, tr("Color"));
      }),
      selectorArchivo_([](QWidget* padre, const QString& carpeta, const QString& filtro) {
        return QFileDialog::getOpenFileName(padre, tr("Abrir"), carpeta, filtro);
      }) {
  setObjectName(QStringLiteral("preferenciasfrm"));
  setWindowTitle(tr("Opciones"));
  setFixedSize(Px(6150), Px(4920));
  // The small dialog face the layout was drawn for; larger faces would run
  // the captions into the swatches.
  setFont(FuenteSans(8.25));

  tbsOptions_ = new QTabWidget(this);
  tbsOptions_->setObjectName(QStringLiteral("tbsOptions"));
  tbsOptions_->setGeometry(RectTw(105, 120, 5895, 4245));
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("picOptions0"));
  tbsOptions_->addTab(pagina, tr("Escritorio"));
  tbsOptions_->setTabToolTip(0, tr("Opciones de escritorio"));
  tbsOptions_->installEventFilter(this);
  ArmaPagina(pagina);
  // The player's own settings have a page of their own, so the designed
  // page keeps its controls and its room.
  auto* partida = new QWidget;
  partida->setObjectName(QStringLiteral("picOptions1"));
  tbsOptions_->addTab(partida, tr("Juego"));
  tbsOptions_->setTabToolTip(1, tr("Opciones de juego"));
  ArmaJuego(partida);

  cmdOK_ = new QPushButton(tr("Aceptar"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setGeometry(RectTw(3690, 4455, 1095, 375));
  connect(cmdOK_, &QPushButton::clicked, this, &preferenciasfrm::Aceptar);
  // Return accepts wherever the focus is; it never brings back the defaults.
  cmdOK_->setDefault(true);

  cmdCancel_ = new QPushButton(tr("Cancelar"), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel_->setGeometry(RectTw(4920, 4455, 1095, 375));
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

  // A window-wide shortcut, so Ctrl+Tab works wherever the focus is.
  auto* sig = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
  sig->setContext(Qt::WindowShortcut);
  connect(sig, &QShortcut::activated, this, &preferenciasfrm::SiguientePestana);

  // In the middle of the screen the main window is on, not over the board.
  const QScreen* pantalla = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (pantalla) {
    const QRect g = pantalla->availableGeometry();
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
  }

  ValoresActuales();
}

void preferenciasfrm::ArmaPagina(QWidget* pagina) {
  auto* Frame1 = Marco(tr("Color"), QStringLiteral("Frame1"), pagina,
                       RectTw(120, 120, 2655, 2145));
  Texto(tr("Fondo"), QStringLiteral("Label2"), Frame1, 240, 480);
  Label1_ = Pulsable(QStringLiteral("Label1"), Frame1, RectTw(1200, 480, 1215, 255),
                     tr("Color de fondo"));
  Texto(tr("Fondo Rect."), QStringLiteral("Label7"), Frame1, 240, 1320);
  Label6_ = Pulsable(QStringLiteral("Label6"), Frame1, RectTw(1200, 1320, 1215, 255),
                     tr("Color del rectangulo"));
  for (QLabel* m : {Label1_, Label6_}) {
    m->setFrameStyle(QFrame::Box | QFrame::Plain);
    m->setAutoFillBackground(true);
  }

  auto* Frame2 = Marco(tr("Carta"), QStringLiteral("Frame2"), pagina,
                       RectTw(2880, 120, 2655, 2145));
  Texto(tr("Reverso"), QStringLiteral("Label9"), Frame2, 960, 600);
  Label8_ = Pulsable(QStringLiteral("Label8"), Frame2, RectTw(120, 960, 2415, 255),
                     tr("Reverso de las cartas"));
  Label8_->setText(tr("Click aqui"));
  reversoimg_ = new EtiquetaPlana(Frame2);
  reversoimg_->setObjectName(QStringLiteral("reversoimg"));
  reversoimg_->setGeometry(RectTw(1080, 1320, 495, 750));
  reversoimg_->setAlignment(Qt::AlignCenter);
  reversoimg_->setAccessibleName(tr("Vista del reverso"));

  Frame3_ = Marco(tr("Aplicacion de fondo"), QStringLiteral("Frame3"), pagina,
                  RectTw(60, 2400, 5415, 615));
  Frame3_->setCursor(Qt::PointingHandCursor);
  // The whole frame is the target, so the label may use all of its width.
  Label5_ = Pulsable(QStringLiteral("Label5"), Frame3_,
                     QRect(Px(120), Px(240), Px(5415) - 2 * Px(120), Px(255)),
                     tr("Aplicacion de fondo"));
  Label5_->setText(tr("Click aqui"));

  for (QWidget* w : {static_cast<QWidget*>(Label1_), static_cast<QWidget*>(Label6_),
                     static_cast<QWidget*>(Label8_), static_cast<QWidget*>(Label5_),
                     static_cast<QWidget*>(Frame3_)})
    w->installEventFilter(this);

  Command1_ = new QPushButton(tr("Default"), pagina);
  Command1_->setObjectName(QStringLiteral("Command1"));
  Command1_->setGeometry(RectTw(60, 3120, 1215, 495));
  Command1_->setAutoDefault(false);
  connect(Command1_, &QPushButton::clicked, this, &preferenciasfrm::Default);
}

void preferenciasfrm::ArmaJuego(QWidget* pagina) {
  auto* etiqueta = Texto(tr("Nivel de la computadora"), QStringLiteral("Label10"), pagina, 240, 300);
  cboNivel_ = new QComboBox(pagina);
  cboNivel_->setObjectName(QStringLiteral("cboNivel"));
  cboNivel_->setGeometry(RectTw(2520, 240, 2775, 375));
  // In the order of the levels' names, so the index is the level.
  for (const char* n : {QT_TR_NOOP("Clásico"), QT_TR_NOOP("Intermedio"), QT_TR_NOOP("Experto")})
    cboNivel_->addItem(tr(n));
  const QString cuando = tr("Se aplica desde la próxima jugada de la computadora");
  cboNivel_->setToolTip(cuando);
  cboNivel_->setAccessibleName(etiqueta->text());
  cboNivel_->setAccessibleDescription(cuando);
  etiqueta->setBuddy(cboNivel_);
  auto* nota = new EtiquetaPlana(cuando, pagina);
  nota->setObjectName(QStringLiteral("NivelNota"));
  nota->setGeometry(RectTw(240, 720, 5205, 255));
  nota->setEnabled(false);  // drawn in the quieter colour of a remark

  etiqueta = Texto(tr("Animaciones"), QStringLiteral("AnimacionesLbl"), pagina, 240, 1380);
  animaciones_ = new QComboBox(pagina);
  animaciones_->setObjectName(QStringLiteral("AnimacionesCombo"));
  for (auto a : {vista::Ajustes::Animaciones::Normal, vista::Ajustes::Animaciones::Rapidas,
                 vista::Ajustes::Animaciones::Ninguna})
    animaciones_->addItem(vista::Ajustes::Nombre(a), static_cast<int>(a));
  animaciones_->setGeometry(RectTw(2520, 1320, 2775, 375));
  etiqueta->setBuddy(animaciones_);
  animaciones_->setAccessibleName(tr("Animaciones"));

  avisos_ = new QCheckBox(tr("Avisos en el tablero"), pagina);
  avisos_->setObjectName(QStringLiteral("AvisosCheck"));
  avisos_->setGeometry(RectTw(240, 1980, 5205, 285));
  avisos_->setToolTip(tr("Los avisos del juego aparecen sobre la mesa y se desvanecen solos"));
  avisos_->setEnabled(false);
  animaciones_->setEnabled(false);
}

void preferenciasfrm::PonerAjustes(vista::Ajustes* a) {
  ajustes_ = a;
  avisos_->setEnabled(a != nullptr);
  animaciones_->setEnabled(a != nullptr);
  if (!a) return;
  avisos_->setChecked(a->AvisosEnTablero());
  animaciones_->setCurrentIndex(animaciones_->findData(static_cast<int>(a->animaciones())));
}

niveles::Nombre preferenciasfrm::Nivel() const {
  return static_cast<niveles::Nombre>(std::max(0, cboNivel_->currentIndex()));
}

void preferenciasfrm::PonerNivel(niveles::Nombre n) { cboNivel_->setCurrentIndex(static_cast<int>(n)); }

bool preferenciasfrm::eventFilter(QObject* obj, QEvent* ev) {
  if (obj == tbsOptions_) {
    // Only Ctrl+Tab moves between tabs here; the tab widget's own backward
    // step is not part of this dialog.
    if (ev->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(ev);
      if (k->key() == Qt::Key_Backtab && (k->modifiers() & Qt::ControlModifier)) return true;
    }
    return QDialog::eventFilter(obj, ev);
  }
  if (ev->type() != QEvent::MouseButtonRelease) return QDialog::eventFilter(obj, ev);
  const auto* m = static_cast<QMouseEvent*>(ev);
  auto* w = static_cast<QWidget*>(obj);
  // A click is a release over the element that was pressed.
  if (m->button() != Qt::LeftButton || !w->rect().contains(m->position().toPoint()))
    return QDialog::eventFilter(obj, ev);
  if (obj == Label1_) EligeColor(Label1_, fondo_);
  else if (obj == Label6_) EligeColor(Label6_, fondoRect_);
  else if (obj == Label8_) EligeReverso();
  else if (obj == Label5_ || obj == Frame3_) EligeAplicacion();
  else return QDialog::eventFilter(obj, ev);
  return true;
}

void preferenciasfrm::ValoresActuales() {
  const Tablero& t = juego_.tablero();
  fondo_ = t.BackColor();
  PintaMuestra(Label1_, fondo_);
  aplicacion_ = RutaQt(t.Toolbar1Tag());
  PonRuta(Label5_, aplicacion_);
  fondoRect_ = t.Frame1BackColor();
  PintaMuestra(Label6_, fondoRect_);
  reverso_ = RutaQt(t.ReversoTag());
  PonRuta(Label8_, reverso_);
  MuestraReverso();
}

// The back as the next match will load it: the chosen picture, or the
// program's "dibujo.jpg" when none is chosen or it cannot be read.
void preferenciasfrm::MuestraReverso() {
  const QString porDefecto = QString::fromStdString(UnirRuta(juego_.Carpeta(), "dibujo.jpg"));
  QImage img;
  if (!reverso_.isEmpty()) img.load(reverso_);
  if (img.isNull()) img.load(porDefecto);
  const qreal dpr = reversoimg_->devicePixelRatioF();
  if (img.isNull()) {
    reversoimg_->setPixmap(QPixmap());
    return;
  }
  QPixmap pm = QPixmap::fromImage(
      img.scaled(reversoimg_->size() * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  pm.setDevicePixelRatio(dpr);
  reversoimg_->setPixmap(pm);
}

void preferenciasfrm::PintaMuestra(QLabel* muestra, Color valor) {
  const QColor c = ColorDeVb(valor, muestra->palette());
  QPalette p = muestra->palette();
  // A value that is no colour keeps the swatch's own ground rather than
  // painting a made-up colour; the value itself is handed back untouched.
  p.setColor(QPalette::Window, c.isValid() ? c : QGuiApplication::palette().color(QPalette::Window));
  muestra->setPalette(p);
  muestra->setToolTip(c.isValid() ? c.name() : QString());
  muestra->setAccessibleDescription(c.isValid() ? c.name() : QString());
}

void preferenciasfrm::PonRuta(QLabel* etiqueta, const QString& rutaBytes) {
  // Paths keep every byte until they are stored again (see RutaQt); a byte
  // that is not UTF-8 is shown as the replacement character.
  const QString ruta = QString::fromStdString(RutaBytes(rutaBytes));
  // Long paths keep their file name in sight; the tooltip has all of it.
  const int ancho = etiqueta->width() - 2 * etiqueta->margin();
  etiqueta->setText(etiqueta->fontMetrics().elidedText(ruta, Qt::ElideMiddle, ancho));
  etiqueta->setToolTip(AyudaPlana(ruta));
  etiqueta->setAccessibleDescription(ruta);
}

void preferenciasfrm::EligeColor(QLabel* muestra, Color& valor) {
  // A cancelled chooser leaves the swatch as it was.
  const QColor c = selectorColor_(this, ColorDeVb(valor, muestra->palette()));
  if (!c.isValid()) return;
  valor = VbDeColor(c);
  PintaMuestra(muestra, valor);
}

void preferenciasfrm::EligeAplicacion() {
  const QString ruta = selectorArchivo_(this, CarpetaInicial(aplicacion_, QDir::homePath()),
                                        tr(kTextoFiltroAplicacion));
  if (ruta.isEmpty()) return;
  aplicacion_ = ruta;
  PonRuta(Label5_, aplicacion_);
}

void preferenciasfrm::EligeReverso() {
  const QString carpeta = CarpetaInicial(reverso_, QString::fromStdString(juego_.Carpeta()));
  const QString ruta = selectorArchivo_(this, carpeta, tr(kTextoFiltroReverso));
  if (ruta.isEmpty()) return;
  reverso_ = ruta;
  PonRuta(Label8_, reverso_);
  MuestraReverso();
  juego_.io().MsgBox(tr(kTextoAvisoReverso).toStdString(), Botones::Aceptar, Icono::Ninguno, "");
}

void preferenciasfrm::Default() {
  prop_.LoadProperty(UnirRuta(juego_.Carpeta(), "pordefecto.dat"));
  ValoresActuales();
}

void preferenciasfrm::Aceptar() {
  Tablero& t = juego_.tablero();
  t.PonerBackColor(fondo_);
  t.PonerFrame1BackColor(fondoRect_);
  t.PonerToolbar1Tag(RutaBytes(aplicacion_));
  t.PonerReversoTag(RutaBytes(reverso_));
  if (ajustes_) {
    ajustes_->PonerAvisosEnTablero(avisos_->isChecked());
    ajustes_->PonerAnimaciones(static_cast<vista::Ajustes::Animaciones>(animaciones_->currentData().toInt()));
  }
  // A failed save is reported by the properties file itself; the values
  // are in force in the game either way, so the dialog closes regardless.
  prop_.SaveProperty();
  accept();
}

void preferenciasfrm::SiguientePestana() {
  const int n = tbsOptions_->count();
  if (n > 0) tbsOptions_->setCurrentIndex((tbsOptions_->currentIndex() + 1) % n);
}

}  // namespace quelva
