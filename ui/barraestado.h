// StatusBar1: five panels, the game's name, the match's deal number, an
// empty one, today's date and the time, kept current while the program runs.
#pragma once

#include <QDateTime>
#include <QStatusBar>
#include <array>

class QLabel;
class QTimer;

namespace quelva::vista {

class BarraEstado : public QStatusBar {
  Q_OBJECT

 public:
  explicit BarraEstado(QWidget* parent);

  QLabel* Panel(int i) const { return paneles_.at(static_cast<std::size_t>(i)); }
  // Writes the date and time panels for the given moment.
  void Actualiza(const QDateTime& ahora);
  // The second panel: "Partida n.º " and the match's deal number; empty
  // while the number is not known (0).
  void PonerNumeroPartida(int numero);
  static QString TextoNumeroPartida(int numero);
  // What the clock does every second: the panels follow the time while the
  // bar is in sight.
  void Tictac();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::array<QLabel*, 5> paneles_{};
  QTimer* reloj_;
};

}  // namespace quelva::vista
