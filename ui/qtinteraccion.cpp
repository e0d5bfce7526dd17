#include "qtinteraccion.h"
#include "revisionmano.h"

#include <QEventLoop>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include "catalogo.h"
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

}  // namespace

QtInteraccion::QtInteraccion(QWidget* ventana) : ventana_(ventana) {
  terminar = [] {
    std::fflush(nullptr);
    std::_Exit(0);
  };
}

QWidget* QtInteraccion::Padre() const {
  return ventana_ && ventana_->isVisible() ? ventana_.data() : nullptr;
}

bool QtInteraccion::Atiende(Evento& e) {
  if (cerrando_) return false;
  // A box closed because the window closes is no answer of the player's.
  return Interaccion::Atiende(e) && !cerrando_;
}

bool QtInteraccion::EsInformativo(const std::string& texto) {
  for (IdMensaje m : {IdMensaje::Sumar15, IdMensaje::Mayor15, IdMensaje::SoloUna, IdMensaje::Seleccionar,
                      IdMensaje::Quelva})
    if (texto == textos::Texto(m)) return true;
  return false;
}

std::string QtInteraccion::TextoDe(const Mensaje& m) { return textos::Texto(m); }

Respuesta QtInteraccion::MsgBox(const std::string& texto, Botones botones, Icono icono,
                                const std::string& titulo) {
  // Nothing is shown any more while the window closes.
  if (cerrando_) return botones == Botones::SiNo ? Respuesta::No : Respuesta::Aceptar;
  if (antesDeMostrar) antesDeMostrar();
  if (botones == Botones::Aceptar && titulo.empty() && aviso && EsInformativo(texto) && aviso(texto, icono))
    return Respuesta::Aceptar;
  // The text is put in once the box shows text as it is: "GANADOR " and the
  // player's name, a file's path.
  QMessageBox caja(IconoQt(icono), Titulo(titulo), QString(), QMessageBox::NoButton, Padre());
  TextoPlano(caja, Texto(texto));
  Respuesta r = Respuesta::Aceptar;
  if (botones == Botones::SiNo) {
    QPushButton* si = caja.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
    QPushButton* no = caja.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    caja.setDefaultButton(no);
    caja.setEscapeButton(no);
    caja.exec();
    r = caja.clickedButton() == si ? Respuesta::Si : Respuesta::No;
  } else {
    QPushButton* ok = caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    caja.setDefaultButton(ok);
    caja.setEscapeButton(ok);
    caja.exec();
  }
  return r;
}

std::string QtInteraccion::InputBox(const std::string& prompt, const std::string& titulo,
                                    const std::string& defecto) {
  if (cerrando_) return {};
  QInputDialog caja(Padre());
  caja.setWindowTitle(Titulo(titulo));
  // The dialog makes its label with the first text it is given: an empty
  // one, so the label is plain before the prompt reaches it.
  caja.setLabelText(QString());
  if (auto* etiqueta = caja.findChild<QLabel*>()) HazPlana(etiqueta);
  caja.setLabelText(Texto(prompt));
  caja.setTextValue(QString::fromStdString(defecto));
  caja.setOkButtonText(QStringLiteral("Aceptar"));
  caja.setCancelButtonText(QStringLiteral("Cancelar"));
  const bool aceptado = caja.exec() == QDialog::Accepted;
  return aceptado ? caja.textValue().toStdString() : std::string();
}

void QtInteraccion::Pausa(int ms) {
  if (antesDeMostrar) antesDeMostrar();
  if (ventana_ && ventana_->isVisible()) ventana_->repaint();
  QEventLoop espera;
  pausa_ = &espera;
  QTimer::singleShot(ms, &espera, &QEventLoop::quit);
  espera.exec(QEventLoop::ExcludeUserInputEvents);
}

niveles::Decision QtInteraccion::Decide(const Busqueda& busqueda) {
  if (ventana_ && ventana_->isVisible()) ventana_->repaint();
  std::stop_source parar;
  {
    std::lock_guard l(mBusqueda_);
    busqueda_ = parar;
  }
  QEventLoop espera;
  std::optional<niveles::Decision> decision;
  std::exception_ptr fallo;
  // The loop outlives the thread (it is joined below), so the thread may
  // always post its end to it.
  std::thread hilo([&] {
    try {
      decision = busqueda(parar.get_token());
    } catch (...) {
      fallo = std::current_exception();
    }
    QMetaObject::invokeMethod(&espera, &QEventLoop::quit, Qt::QueuedConnection);
  });
  espera.exec(QEventLoop::ExcludeUserInputEvents);
  hilo.join();
  {
    std::lock_guard l(mBusqueda_);
    busqueda_.reset();
  }
  if (fallo) std::rethrow_exception(fallo);
  return *decision;
}

void QtInteraccion::DetenBusqueda() {
  std::lock_guard l(mBusqueda_);
  if (busqueda_) busqueda_->request_stop();
}

void QtInteraccion::MuestraResultados(const Matriz& matriz, const std::string& nombre) {
  if (antesDeMostrar) antesDeMostrar();
  Resultadosfrm dlg(Padre());
  dlg.Resultados(matriz, QString::fromStdString(nombre));
  if (juntoAResultados) juntoAResultados(dlg, matriz);
  dlg.exec();
}

void QtInteraccion::TerminarPrograma() {
  if (terminar) terminar();
}

void QtInteraccion::PideCierre() {
  cerrando_ = true;
  if (pausa_) pausa_->quit();
  DetenBusqueda();
}

}  // namespace quelva::vista
