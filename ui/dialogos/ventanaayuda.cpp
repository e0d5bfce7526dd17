#include "ventanaayuda.h"

#include <QAction>
#include <QDir>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVariant>

#include <string>

#include "rutabytes.h"

namespace quelva {

namespace {

constexpr const char* kTituloPorDefecto = QT_TRANSLATE_NOOP("quelva::VentanaAyuda", "Ayuda de Quelva");

// Beyond this a help page or its picture is not read.
constexpr long long kTamanioAyudaMax = 16LL * 1024 * 1024;

// Qt reads a local page or picture by a QString name, which cannot name a
// file in a folder whose name is not UTF-8: local files are read here by
// the bytes their URL carries, and only when they are regular files.
class NavegadorAyuda : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int tipo, const QUrl& nombre) override {
    const QUrl url = source().isValid() ? source().resolved(nombre) : nombre;
    if (!url.isLocalFile()) return QTextBrowser::loadResource(tipo, nombre);
    QByteArray datos = LeeBytes(RutaQt(RutaDeUrl(url)), kTamanioAyudaMax);
    if (datos.isNull()) return {};
    return datos;
  }
};

}  // namespace

VentanaAyuda::VentanaAyuda(QWidget* principal) : QMainWindow(principal, Qt::Window) {
  setObjectName(QStringLiteral("VentanaAyuda"));
  setWindowTitle(tr(kTituloPorDefecto));
  resize(720, 600);

  navegador_ = new NavegadorAyuda(this);
  navegador_->setObjectName(QStringLiteral("navegador"));
  navegador_->setOpenExternalLinks(true);
  setCentralWidget(navegador_);

  auto* barra = addToolBar(tr("Navegación"));
  barra->setObjectName(QStringLiteral("barraAyuda"));
  barra->setMovable(false);
  barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  atras_ = barra->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Atrás"),
                            navegador_, &QTextBrowser::backward);
  atras_->setObjectName(QStringLiteral("atras"));
  atras_->setShortcut(QKeySequence::Back);
  atras_->setEnabled(false);
  adelante_ = barra->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                               tr("Adelante"), navegador_, &QTextBrowser::forward);
  adelante_->setObjectName(QStringLiteral("adelante"));
  adelante_->setShortcut(QKeySequence::Forward);
  adelante_->setEnabled(false);
  auto* inicio = barra->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon),
                                  tr("Inicio"), navegador_, &QTextBrowser::home);
  inicio->setObjectName(QStringLiteral("inicio"));

  connect(navegador_, &QTextBrowser::backwardAvailable, atras_, &QAction::setEnabled);
  connect(navegador_, &QTextBrowser::forwardAvailable, adelante_, &QAction::setEnabled);
  connect(navegador_, &QTextBrowser::sourceChanged, this, &VentanaAyuda::PoneTitulo);
}

void VentanaAyuda::Abre(const QString& ruta) {
  std::string bytes = RutaBytes(ruta);
  if (!bytes.starts_with('/')) bytes = RutaBytes(QDir::currentPath()) + "/" + bytes;
  const QUrl url = UrlDeRuta(bytes);
  // The same file again keeps the reader's place; the window is only raised.
  if (navegador_->source().adjusted(QUrl::RemoveFragment) != url) navegador_->setSource(url);
  PoneTitulo();
}

void VentanaAyuda::PoneTitulo() {
  const QString t = navegador_->documentTitle();
  setWindowTitle(t.isEmpty() ? tr(kTituloPorDefecto) : t);
}

void AbreAyuda(QWidget* principal, const QString& ruta) {
  if (ruta.isEmpty()) return;
  if (LeeBytes(ruta, kTamanioAyudaMax).isNull()) return;

  // Without a main window there is no owner to find it by.
  static QPointer<VentanaAyuda> sinDuenio;
  VentanaAyuda* v = principal
                        ? principal->findChild<VentanaAyuda*>(QString(), Qt::FindDirectChildrenOnly)
                        : sinDuenio.data();
  if (!v) {
    v = new VentanaAyuda(principal);
    if (!principal) {
      v->setAttribute(Qt::WA_DeleteOnClose);
      sinDuenio = v;
    }
  }
  v->Abre(ruta);
  v->show();
  v->setWindowState(v->windowState() & ~Qt::WindowMinimized);
  v->raise();
  v->activateWindow();
}

}  // namespace quelva
