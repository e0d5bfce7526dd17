// How the game opens the statistics window. The window and its charts are a
// module of their own (quelva-estadisticas.so, with Qt Charts), loaded from
// the program folder the first time the player opens it, so that the game
// starts without Qt Charts and the OpenGL libraries it brings. This header
// is all the game and the module share.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interaccion.h"
#include "partida_jugada.h"

class QDialog;
class QWidget;

namespace quelva {

namespace msg {
// Marked for translation under the context kContextoEstadisticas.
inline constexpr const char* kContextoEstadisticas = "Estadisticas";
inline constexpr const char* kTituloEstadisticas = QT_TRANSLATE_NOOP("Estadisticas", "Estadísticas");
inline constexpr const char* kBorrarEstadisticas = QT_TRANSLATE_NOOP(
    "Estadisticas", "¿Borrar todas las estadísticas?\r\nLas partidas guardadas en ellas no se podrán recuperar.");
inline constexpr const char* kNoSeExporto =
    QT_TRANSLATE_NOOP("Estadisticas", "No se pudo exportar el historial a este archivo:");
inline constexpr const char* kExportado =
    QT_TRANSLATE_NOOP("Estadisticas", "El historial se ha exportado a este archivo:");
inline constexpr const char* kSinVentana =
    QT_TRANSLATE_NOOP("Estadisticas", "No se pudo abrir la ventana de estadísticas:");
// A statistics text in the player's language, as the boxes take it.
inline std::string TextoEstadisticas(const char* texto) {
  return QCoreApplication::translate(kContextoEstadisticas, texto).toStdString();
}
}  // namespace msg

// What the window is made with.
struct DatosEstadisticas {
  std::vector<estadisticas::PartidaJugada> partidas;  // oldest first
  Interaccion* io = nullptr;
  // Clears the history: empty when it did, otherwise what to tell the player.
  std::function<QString()> borra;
  // Where to export: the chosen path, empty when cancelled. Unset, a file
  // dialog asks the player.
  std::function<QString()> archivoExportar;
};

// The module's one entry point: the window, owned by the caller.
using CreaVentanaEstadisticas = QDialog* (*)(DatosEstadisticas&& datos, QWidget* padre);
inline constexpr const char* kModuloEstadisticas = "quelva-estadisticas.so";
inline constexpr const char* kCreaVentanaEstadisticas = "quelva_crea_ventana_estadisticas";

// The statistics window over `partidas`, read from the history at
// `rutaHistorial`, which its Borrar clears. Null when the module cannot be
// loaded, with the reason in `error`.
std::unique_ptr<QDialog> VentanaEstadisticas(std::vector<estadisticas::PartidaJugada> partidas,
                                             const QString& rutaHistorial, Interaccion& io, QWidget* padre,
                                             QString& error, std::function<QString()> archivoExportar = {});

}  // namespace quelva
