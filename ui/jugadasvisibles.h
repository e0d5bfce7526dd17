// What the board adds so that a player can follow the match: the side
// column (each side's pile and the panel of the last moves), the outline on
// the card the computer dropped until the player's next move, and what is
// said of every move. It learns the moves from Seguimiento and places its
// widgets on the board's background at every resize.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "cartawidget.h"
#include "lecturajugada.h"

class QWidget;

namespace quelva {
class Playing;
}

namespace quelva::vista {

class Animacion;
class PanelMano;
class Seguimiento;
class UltimaJugada;
class VistaTablero;

class JugadasVisibles : public QObject {
  Q_OBJECT

 public:
  JugadasVisibles(Playing& juego, QWidget* fondo, VistaTablero* vista);

  Seguimiento& seguimiento() { return *seguimiento_; }
  PanelMano* PanelCpu() const { return cpu_; }
  PanelMano* PanelHumano() const { return humano_; }
  UltimaJugada* Ultima() const { return ultima_; }
  // The table position whose card the computer dropped, while it is marked; -1 when none.
  int MarcadaCpu() const { return marcada_; }
  // The card that shows the outline of the computer's drop; null when none.
  CartaWidget* Contorno() const { return contorno_; }
  // Who made the sweep last read ("CPU" or the player's name); empty if none.
  QString QuienHizoQuelva() const { return quienQuelva_; }

  // Told with each sentence worth saying aloud: the computer's moves, the
  // collection at the end of a hand.
  std::function<void(const QString&)> anunciar;
  // How long a card takes to slide, in milliseconds; 0 for no movement.
  std::function<int()> duracionMs;
  Animacion& animacion() { return *animacion_; }
  // A match loaded from a file is on the board: cards still on their way
  // land, and the panels show it with no move told, as nothing led to it.
  void Retoma();

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  void Sucesos(const std::vector<Suceso>& s, const reglas::Estado& antes, const reglas::Estado& despues);
  // Back at an earlier point of the hand: the panel shows the last moves
  // as they stood then.
  void Vuelta(const reglas::Estado& ahora);
  QString Frase(const Suceso& s) const;
  // The computer's move in the panel: its words, and the cards of a take.
  void PonerJugadaCpu(const Suceso& s, const QString& frase);
  void Ubica();
  void Marca(int pos);
  void ActualizaPaneles(const reglas::Estado& e);
  // The cards of a move on their way, then landed.
  void Anima(const Suceso& s);
  QRect RectDe(const Sitio& s) const;
  QWidget* WidgetDe(const Sitio& s) const;

  Playing& juego_;
  QWidget* fondo_;
  VistaTablero* vista_;
  Seguimiento* seguimiento_;
  PanelMano* cpu_;
  PanelMano* humano_;
  UltimaJugada* ultima_;
  Animacion* animacion_;
  int marcada_ = -1;
  reglas::Carta cartaMarcada_ = 0;
  QPointer<CartaWidget> contorno_;
  QString quienQuelva_;
};

}  // namespace quelva::vista
