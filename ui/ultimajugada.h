// The panel "Última jugada" of the side column: the number of the hand, the
// cards left to deal, and both sides' last moves in words, with the cards of
// the computer's last take drawn small so that it can still be read after
// the cards have gone to its pile.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "carta.h"

class QLabel;

namespace quelva::vista {

class UltimaJugada : public QWidget {
  Q_OBJECT

 public:
  explicit UltimaJugada(QWidget* parent);

  // porRepartir: the cards still to deal; negative once the hand is over.
  void PonerMano(int numero, int porRepartir);
  void PonerCpu(const QString& texto);
  void PonerHumano(const QString& texto);
  // The end of a hand: who collected the rest of the table; empty clears it.
  void PonerResto(const QString& texto);
  // The cards of the computer's last take, the card it took them with first.
  void PonerTomaCpu(std::vector<reglas::Carta> cartas, std::vector<QString> rutas);

  QLabel* Titulo() const { return titulo_; }
  QLabel* Mano() const { return mano_; }
  QLabel* Cpu() const { return cpu_; }
  QLabel* Humano() const { return humano_; }
  QLabel* Resto() const { return resto_; }
  const std::vector<reglas::Carta>& TomaCpu() const { return toma_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void Ubica();
  QRect ZonaMiniaturas() const;

  QLabel* titulo_;
  QLabel* mano_;
  QLabel* cpu_;
  QLabel* humano_;
  QLabel* resto_;
  std::vector<reglas::Carta> toma_;
  std::vector<QString> rutas_;
};

}  // namespace quelva::vista
