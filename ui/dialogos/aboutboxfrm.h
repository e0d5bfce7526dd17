// The "Acerca de" box: product name and version, nothing else.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace quelva {

class Aboutboxfrm : public QDialog {
  Q_OBJECT

 public:
  // rutaIcono: the program's icon picture, normally "quelva.png" in the
  // program folder; when it cannot be loaded the window icon stands in.
  // numeroPartida: the deal number of the match under way, shown when known
  // (above 0).
  explicit Aboutboxfrm(const QString& rutaIcono, QWidget* parent = nullptr, int numeroPartida = 0);

 private:
  QLabel* picIcon_;
  QLabel* lblProductName_;
  QLabel* lblVersion_;
  QLabel* lblPartida_ = nullptr;
  QPushButton* cmdOK_;
};

}  // namespace quelva
