// The one file dialog that serves both "Abrir" and "Guardar": saved games
// (*.qlv), the extension added to a name typed without one, and the folder
// and name of the last use offered again. Built on first use: a file dialog
// reads the folder, the icon theme and the MIME database, which the start
// of a game does not need.
#pragma once

#include <QPointer>
#include <QString>

#include <QFileDialog>
class QWidget;

namespace quelva::vista {

class DialogoArchivo {
 public:
  static const QString kFiltro;

  explicit DialogoArchivo(QWidget* padre);
  ~DialogoArchivo();

  // The chosen path, or an empty text when the dialog was cancelled.
  QString Abrir();
  QString Guardar();

  QFileDialog* dialogo();

 private:
  QString Muestra();

  QPointer<QWidget> padre_;
  QPointer<QFileDialog> dialogo_;
  QString ultimo_;  // the path chosen last
};

}  // namespace quelva::vista
