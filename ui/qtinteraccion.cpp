#include "qtinteraccion.h"
#include "revisionmano.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "catalogo.h"
#include "playing.h"
#include "resultadosfrm.h"
#include "textoplano.h"

namespace quelva::vista {

namespace {

QString Texto(const std::string& s) {
  // Line breaks come as carriage return and line feed; a label wants one.
  return QString::fromStdString(s).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString Titulo(const std::string& titulo) {
  return titulo.empty() ? QString::fromLatin1(kTituloAplicacion) : QString::fromStdString(titulo);
}

QMessageBox::Icon IconoQt(Icono i) {
  switch (i) {
    case Icono::Critico: return QMessageBox::Critical;
    case Icono::Exclamacion: return QMessageBox::Warning;
    case Icono::Informacion: return QMessageBox::Information;
    case Icono::Pregunta: return QMessageBox::Question;
    case Icono::Ninguno: break;
  }
  return QMessageBox::NoIcon;
}

// The button a closed box was answered with: Yes only when Yes was clicked.
Respuesta RespuestaDe(QMessageBox& caja, Botones botones) {
  if (botones != Botones::SiNo) return Respuesta::Aceptar;
  QAbstractButton* b = caja.clickedButton();
  return b && caja.buttonRole(b) == QMessageBox::YesRole ? Respuesta::Si : Respuesta::No;
}

// The frame writes a box's title beside its own buttons, and a box only as
// wide as a short message ("¡¡¡QUELVA!!!") has the title cut short there:
// the box is made wide enough for the title in bold with room for the
// frame's icon and buttons.
void DaLugarAlTitulo(QMessageBox& caja) {
  auto* rejilla = qobject_cast<QGridLayout*>(caja.layout());
  if (!rejilla) return;
  rejilla->addItem(new QSpacerItem(QtInteraccion::AnchoParaTitulo(caja, caja.windowTitle()), 0,
                                   QSizePolicy::Minimum, QSizePolicy::Fixed),
                   rejilla->rowCount(), 0, 1, rejilla->columnCount());
}

// A box of the game's stands over everything, as its own boxes always did.
void AbreModal(QDialog* d) {
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->setWindowModality(Qt::ApplicationModal);
  d->show();
}

}  // namespace

QtInteraccion::QtInteraccion(QWidget* ventana) : ventana_(ventana), buzon_(std::make_unique<QObject>()) {
  terminar = [] {
    std::fflush(nullptr);
    std::_Exit(0);
  };
}

QtInteraccion::~QtInteraccion() {
  DetenBusqueda();
  UneBusqueda();
}

QWidget* QtInteraccion::Padre() const {
  return ventana_ && ventana_->isVisible() ? ventana_.data() : nullptr;
}

bool QtInteraccion::EsInformativo(const std::string& texto) {
  for (IdMensaje m : {IdMensaje::Sumar15, IdMensaje::Mayor15, IdMensaje::SoloUna, IdMensaje::Seleccionar,
                      IdMensaje::Quelva})
    if (texto == textos::Texto(m)) return true;
  return false;
}

std::string QtInteraccion::TextoDe(const Mensaje& m) { return textos::Texto(m); }

int QtInteraccion::AnchoParaTitulo(const QWidget& caja, const QString& titulo) {
  QFont negrita = caja.font();
  negrita.setBold(true);
  const QFontMetrics m(negrita);
  return m.horizontalAdvance(titulo) + 10 * m.height();
}

QMessageBox* QtInteraccion::NuevaCaja(const std::string& texto, Botones botones, Icono icono,
                                      const std::string& titulo) {
  // The text is put in once the box shows text as it is: "GANADOR " and the
  // player's name, a file's path.
  auto* caja = new QMessageBox(IconoQt(icono), Titulo(titulo), QString(), QMessageBox::NoButton, Padre());
  TextoPlano(*caja, Texto(texto));
  if (botones == Botones::SiNo) {
    caja->addButton(QCoreApplication::translate("Quelva", "Sí"), QMessageBox::YesRole);
    QPushButton* no = caja->addButton(QCoreApplication::translate("Quelva", "No"), QMessageBox::NoRole);
    caja->setDefaultButton(no);
    caja->setEscapeButton(no);
  } else {
    QPushButton* ok = caja->addButton(QCoreApplication::translate("Quelva", "Aceptar"), QMessageBox::AcceptRole);
    caja->setDefaultButton(ok);
    caja->setEscapeButton(ok);
  }
  DaLugarAlTitulo(*caja);
  return caja;
}

QDialog* QtInteraccion::NuevaEntrada(const std::string& prompt, const std::string& titulo,
                                     const std::string& defecto) {
  auto* caja = new QInputDialog(Padre());
  caja->setWindowTitle(Titulo(titulo));
  // The dialog makes its label with the first text it is given: an empty
  // one, so the label is plain before the prompt reaches it.
  caja->setLabelText(QString());
  if (auto* etiqueta = caja->findChild<QLabel*>()) HazPlana(etiqueta);
  caja->setLabelText(Texto(prompt));
  caja->setTextValue(QString::fromStdString(defecto));
  caja->setOkButtonText(QCoreApplication::translate("Quelva", "Aceptar"));
  caja->setCancelButtonText(QCoreApplication::translate("Quelva", "Cancelar"));
  return caja;
}

QDialog* QtInteraccion::NuevosResultados(const Matriz& matriz, const std::string& nombre) {
  auto* dlg = new Resultadosfrm(Padre());
  dlg->Resultados(matriz, QString::fromStdString(nombre));
  if (juntoAResultados) juntoAResultados(*dlg, matriz);
  return dlg;
}

Respuesta QtInteraccion::MsgBox(const std::string& texto, Botones botones, Icono icono,
                                const std::string& titulo) {
  // Nothing is shown any more while the window closes.
  if (cerrando_) return botones == Botones::SiNo ? Respuesta::No : Respuesta::Aceptar;
  if (antesDeMostrar) antesDeMostrar();
  if (botones == Botones::Aceptar && titulo.empty() && aviso && EsInformativo(texto) && aviso(texto, icono))
    return Respuesta::Aceptar;
  std::unique_ptr<QMessageBox> caja(NuevaCaja(texto, botones, icono, titulo));
  caja->exec();
  return RespuestaDe(*caja, botones);
}

void QtInteraccion::Avisa(const std::string& texto, Icono icono, const std::string& titulo) {
  if (cerrando_) return;
  if (antesDeMostrar) antesDeMostrar();
  if (titulo.empty() && aviso && EsInformativo(texto) && aviso(texto, icono)) return;
  AbreModal(NuevaCaja(texto, Botones::Aceptar, icono, titulo));
}

std::string QtInteraccion::InputBox(const std::string& prompt, const std::string& titulo,
                                    const std::string& defecto) {
  if (cerrando_) return {};
  std::unique_ptr<QDialog> caja(NuevaEntrada(prompt, titulo, defecto));
  const bool aceptado = caja->exec() == QDialog::Accepted;
  return aceptado ? static_cast<QInputDialog&>(*caja).textValue().toStdString() : std::string();
}

void QtInteraccion::Pausa(int) {
  if (antesDeMostrar) antesDeMostrar();
  if (ventana_ && ventana_->isVisible()) ventana_->repaint();
}

void QtInteraccion::MuestraResultados(const Matriz& matriz, const std::string& nombre) {
  if (antesDeMostrar) antesDeMostrar();
  std::unique_ptr<QDialog> dlg(NuevosResultados(matriz, nombre));
  dlg->exec();
}

void QtInteraccion::TerminarPrograma() {
  if (terminar) terminar();
}

bool QtInteraccion::Atiende(Evento& e) {
  if (cerrando_) return false;
  Redacta(e);
  // A box closed because the window closes is no answer of the player's.
  if (!responde) return Interaccion::Atiende(e) && !cerrando_;
  switch (e.tipo) {
    case Evento::Tipo::Fin:
      TerminarPrograma();
      return true;
    case Evento::Tipo::Busqueda:
      if (ventana_ && ventana_->isVisible()) ventana_->repaint();
      Busca(e.busqueda, ++turno_);
      return false;
    case Evento::Tipo::Caja:
      if (antesDeMostrar) antesDeMostrar();
      if (e.botones == Botones::Aceptar && e.titulo.empty() && aviso && EsInformativo(e.texto) &&
          aviso(e.texto, e.icono))
        return true;
      break;
    case Evento::Tipo::Pausa:
    case Evento::Tipo::Resultados:
      if (antesDeMostrar) antesDeMostrar();
      break;
    case Evento::Tipo::Entrada: break;
  }
  // The event is copied: the game may be let go of before it is shown.
  const std::uint64_t turno = ++turno_;
  auto muestra = [this, e, turno] {
    if (turno == turno_ && !cerrando_) Muestra(e, turno);
  };
  if (cuandoQuieta) cuandoQuieta(std::move(muestra));
  else muestra();
  return false;
}

void QtInteraccion::Muestra(const Evento& e, std::uint64_t turno) {
  switch (e.tipo) {
    case Evento::Tipo::Caja: {
      QMessageBox* caja = NuevaCaja(e.texto, e.botones, e.icono, e.titulo);
      const Botones botones = e.botones;
      QObject::connect(caja, &QDialog::finished, caja, [this, caja, botones, turno] {
        const Respuesta r = RespuestaDe(*caja, botones);
        Contesta(turno, [r](Playing& j) { j.Responde(r); });
      });
      abierto_ = caja;
      AbreModal(caja);
      return;
    }
    case Evento::Tipo::Entrada: {
      QDialog* caja = NuevaEntrada(e.texto, e.titulo, e.defecto);
      QObject::connect(caja, &QDialog::finished, caja, [this, caja, turno](int r) {
        std::string texto =
            r == QDialog::Accepted ? static_cast<QInputDialog*>(caja)->textValue().toStdString() : std::string();
        Contesta(turno, [texto = std::move(texto)](Playing& j) { j.Responde(texto); });
      });
      abierto_ = caja;
      AbreModal(caja);
      return;
    }
    case Evento::Tipo::Resultados: {
      QDialog* dlg = NuevosResultados(e.matriz, e.nombre);
      QObject::connect(dlg, &QDialog::finished, dlg,
                       [this, turno] { Contesta(turno, [](Playing& j) { j.Responde(); }); });
      abierto_ = dlg;
      AbreModal(dlg);
      return;
    }
    case Evento::Tipo::Pausa:
      // The board with the computer's card turned up, painted before the
      // time starts.
      if (ventana_ && ventana_->isVisible()) ventana_->repaint();
      QTimer::singleShot(e.ms, buzon_.get(), [this, turno] { Contesta(turno, [](Playing& j) { j.Responde(); }); });
      return;
    case Evento::Tipo::Busqueda:
    case Evento::Tipo::Fin: return;
  }
}

void QtInteraccion::Busca(const BusquedaNivel& busqueda, std::uint64_t turno) {
  UneBusqueda();
  std::stop_source parar;
  {
    std::lock_guard l(mBusqueda_);
    busqueda_ = parar;
  }
  // The decision comes back to this thread through the mailbox; the thread
  // is joined as it is read, or when this side goes.
  QObject* buzon = buzon_.get();
  hilo_ = std::thread([this, busqueda, parar, turno, buzon] {
    std::optional<niveles::Decision> decision;
    std::exception_ptr fallo;
    try {
      decision = busqueda(parar.get_token());
    } catch (...) {
      fallo = std::current_exception();
    }
    QMetaObject::invokeMethod(
        buzon,
        [this, decision, fallo, turno] {
          // A search of a game let go of was joined then.
          if (turno != turno_) return;
          UneBusqueda();
          {
            std::lock_guard l(mBusqueda_);
            busqueda_.reset();
          }
          if (fallo) {
            // The game cannot go on from a search that failed: it is let go
            // of and the failure reported as any other.
            Contesta(turno, [fallo](Playing& j) {
              j.Abandona();
              std::rethrow_exception(fallo);
            });
            return;
          }
          Contesta(turno, [d = *decision](Playing& j) { j.Responde(d); });
        },
        Qt::QueuedConnection);
  });
}

void QtInteraccion::UneBusqueda() {
  if (hilo_.joinable()) hilo_.join();
}

void QtInteraccion::Contesta(std::uint64_t turno, std::function<void(Playing&)> respuesta) {
  if (turno != turno_ || cerrando_ || !responde) return;
  abierto_ = nullptr;
  // An answer is given once.
  ++turno_;
  responde(std::move(respuesta));
}

void QtInteraccion::DetenBusqueda() {
  std::lock_guard l(mBusqueda_);
  if (busqueda_) busqueda_->request_stop();
}

void QtInteraccion::PideCierre() {
  cerrando_ = true;
  ++turno_;
  DetenBusqueda();
  UneBusqueda();
  if (abierto_) abierto_->close();
}

}  // namespace quelva::vista
