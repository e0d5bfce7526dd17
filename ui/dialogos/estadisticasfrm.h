// The statistics window: matches played, won, lost and drawn per level, the
// win rate, the streaks, the share of each scoring point for and against,
// and a chart of the win rate and the points of each match over time. The
// history can be exported as CSV and cleared, after a question. Built into
// the statistics module; the game opens it through ventanaestadisticas.h.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "interaccion.h"
#include "partida_jugada.h"
#include "resumen.h"
#include "ventanaestadisticas.h"

class QLabel;
class QPushButton;
class QTableWidget;

class QChartView;

namespace quelva {

class EstadisticasFrm : public QDialog {
  Q_OBJECT

 public:
  // datos.io must be set.
  EstadisticasFrm(DatosEstadisticas datos, QWidget* parent = nullptr);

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
  std::function<QString()> borra_;
  Interaccion& io_;
  estadisticas::Resumen resumen_;

  QTableWidget* niveles_;
  QLabel* rachas_;
  QTableWidget* puntos_;
  QChartView* grafico_;
  QLabel* sinPartidas_;  // in the chart's place until a match has been played
  QPushButton* exportar_;
  QPushButton* borrar_;
  QPushButton* cerrar_;
};

}  // namespace quelva
