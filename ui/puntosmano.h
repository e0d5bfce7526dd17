// Beside the results of a hand, which stay as they always were: the points
// each side won in the hand and the match score after it, in a small panel
// of its own next to the dialog.
#pragma once

#include <QFrame>
#include <array>
#include <functional>
#include <string>

#include "interaccion.h"

class QLabel;

namespace quelva::vista {

struct PuntosMano {
  std::array<int, 2> ganados{};  // computer, human
  std::array<int, 2> partida{};  // the match score after the hand
  friend bool operator==(const PuntosMano&, const PuntosMano&) = default;
};
// The count of a hand and the match score before it: what the hand gives.
PuntosMano CalculaPuntos(const Matriz& matriz, std::array<std::int16_t, 2> antes);

class PanelPuntosMano : public QFrame {
  Q_OBJECT

 public:
  // Shown beside `dialogo` for as long as it is shown.
  PanelPuntosMano(QWidget* dialogo, const PuntosMano& p, const std::string& nombre);

  QLabel* Texto() const { return texto_; }
  // Offers the review of the hand just counted with a button under the
  // points; the results themselves stay as they are.
  void PonerRevision(std::function<void()> revisar);

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  void Ubica();

  QWidget* dialogo_;
  QLabel* texto_;
};

}  // namespace quelva::vista
