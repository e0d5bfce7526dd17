/*
 * Forwards each history operation to a database object that comes from a module loaded on first
 * use. Every operation asks Base() for that object and answers Estado::NoSePuede when there is
 * none, so callers handle a missing module like any other failure. The resulting Estado can then
 * be turned into text for the player.
 */
#include "historial.h"

#include <QCoreApplication>
#include <QDir>

#include "modulo.h"

namespace quelva::estadisticas {

Historial::Historial(QString ruta) : ruta_(std::move(ruta)) {}

Historial::~Historial() = default;

BaseHistorial* Historial::Base() {
  // A failed load leaves base_ null, so the next operation tries again.
  if (base_) return base_.get();
  QString error;
  const auto crea = reinterpret_cast<CreaBaseHistorial>(SimboloDeModulo(kModuloHistorial, kCreaBaseHistorial, error));
  // The wait is passed by value, so later changes to esperaMs_ do not reach the database. The
  // callback goes by address: it may be set afterwards, and it stays valid because a Historial
  // cannot be copied and owns base_.
  if (crea) base_.reset(crea(ruta_, esperaMs_, &antesDeConfirmar));
  return base_.get();
}

Estado Historial::Abre() {
  BaseHistorial* b = Base();
  return b ? b->Abre() : Estado::NoSePuede;
}

Estado Historial::Registra(const std::vector<PartidaJugada>& partidas) {
  BaseHistorial* b = Base();
  return b ? b->Registra(partidas) : Estado::NoSePuede;
}

// Without the module, partidas is left untouched.
Estado Historial::Lee(std::vector<PartidaJugada>& partidas) {
  BaseHistorial* b = Base();
  return b ? b->Lee(partidas) : Estado::NoSePuede;
}

Estado Historial::Borra() {
  BaseHistorial* b = Base();
  return b ? b->Borra() : Estado::NoSePuede;
}

// Through Qt's translations, like every other text the player reads; the
// path goes in after the lookup.
QString Historial::Mensaje(Estado e) const {
  const QString ruta = QDir::toNativeSeparators(ruta_);
  switch (e) {
    case Estado::Bien: return {};
    case Estado::Daniada:
      return QCoreApplication::translate("Estadisticas",
                                         "El archivo de estadísticas está dañado:\n%1\n"
                                         "Se ha dejado como estaba, sin cambios.").arg(ruta);
    case Estado::Bloqueada:
      return QCoreApplication::translate("Estadisticas",
                                         "El archivo de estadísticas está en uso por otro programa:\n%1\n"
                                         "Inténtelo más tarde.").arg(ruta);
    case Estado::MasNueva:
      return QCoreApplication::translate("Estadisticas",
                                         "El archivo de estadísticas es de una versión más nueva de Quelva:\n%1\n"
                                         "Se ha dejado como estaba, sin cambios.").arg(ruta);
    // Falls through to the general text below. With no default label, the compiler can warn when a
    // new Estado has no case.
    case Estado::NoSePuede: break;
  }
  return QCoreApplication::translate("Estadisticas",
                                     "No se pudo abrir ni escribir el archivo de estadísticas:\n%1").arg(ruta);
}

}  // namespace quelva::estadisticas
