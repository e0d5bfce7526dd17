// The board for a player who uses a screen reader: cards with their names
// as players say them, "seleccionada" as a state, actions to select, play
// and take; Tab and the arrow keys to move between the cards; and a place
// that says the computer's moves, the notices and the end of a hand without
// taking the focus.
#pragma once

#include <QString>
#include <QWidget>

namespace quelva::vista {

// Installs the accessible interfaces of the board's own widgets; once per
// program, before the first of them is asked for.
void InstalaAccesibilidad();

// The actions a card offers, as a screen reader lists them.
inline constexpr const char* kAccionJugar = "Jugar";
inline constexpr const char* kAccionTomar = "Tomar";

// Where the game's news are said. Its accessible role is a notification,
// which screen readers speak as it appears: each sentence shows it afresh
// with the sentence as its name.
class Anunciador : public QWidget {
  Q_OBJECT

 public:
  explicit Anunciador(QWidget* parent);
  void Anuncia(const QString& texto);
  const QString& ultimo() const { return ultimo_; }
  int cuenta() const { return cuenta_; }

 private:
  QString ultimo_;
  int cuenta_ = 0;
};

// Tab reaches the player's cards and the table's; the arrow keys move along
// a row (Left, Right) and between the hand and the table (Up, Down); Space
// and Return select the card in focus, as a click does. The card in focus
// wears a ring while the player uses the keyboard; a click takes the ring
// off, so that it does not stand over the selection of the card clicked.
class NavegacionCartas : public QObject {
  Q_OBJECT

 public:
  explicit NavegacionCartas(QWidget* fondo);
  // Makes a card reachable; cards of the computer's hand never are.
  void Agrega(QWidget* carta);
  // Every card on the board, those the table gained since included.
  void AgregaTodas();
  // Whether the card's ring shows now.
  static bool ConAnillo(const QWidget* carta);

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  // Told of every key pressed and button pressed in the board's window.
  class Modo;
  void Teclado(bool teclado);
  void PonAnillo(QWidget* carta, bool visible);

  QWidget* fondo_;
  bool teclado_ = false;
};

}  // namespace quelva::vista
