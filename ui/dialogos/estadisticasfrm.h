// The statistics window: matches played, won, lost and drawn per level, the
// win rate, the streaks, the share of each scoring point for and against,
// and a chart of the win rate and the points of each match over time. The
// history can be exported as CSV and cleared, after a question.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "interaccion.h"
#include "partida_jugada.h"
#include "resumen.h"

class QLabel;
class QPushButton;
class QTableWidget;

class QChartView;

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
// A statistics text in the player's language, as the boxes take it.
inline std::string TextoEstadisticas(const char* texto) {
  return QCoreApplication::translate(kContextoEstadisticas, texto).toStdString();
}
}  // namespace msg

class EstadisticasFrm : public QDialog {
  Q_OBJECT

 public:
  // partidas: oldest first, as read from the history at rutaHistorial.
  EstadisticasFrm(std::vector<estadisticas::PartidaJugada> partidas, QString rutaHistorial,
                  Interaccion& io, QWidget* parent = nullptr);

  // Where to export: the chosen path, empty when cancelled.
  std::function<QString()> archivoExportar;

  void Exportar();
  void Borrar();

  const estadisticas::Resumen& resumen() const { return resumen_; }
  // Percentages as the window writes them ("66,7 %").
  static QString Porcentaje(double x);

 private:
  void Muestra();
  void LlenaNiveles();
  void LlenaPuntos();
  void LlenaGrafico();

  std::vector<estadisticas::PartidaJugada> partidas_;
  QString ruta_;
  Interaccion& io_;
  estadisticas::Resumen resumen_;

  QTableWidget* niveles_;
  QLabel* rachas_;
  QTableWidget* puntos_;
  QChartView* grafico_;
  QPushButton* exportar_;
  QPushButton* borrar_;
  QPushButton* cerrar_;
};

}  // namespace quelva
