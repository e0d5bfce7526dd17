#include "dialogoarchivo.h"

#include <QFileDialog>
#include <QLineEdit>

namespace quelva::vista {

// One entry: the label "(*.qlv)" for the pattern *.qlv.
const QString DialogoArchivo::kFiltro = QStringLiteral("(*.qlv) (*.qlv)");

DialogoArchivo::DialogoArchivo(QWidget* padre) : padre_(padre) {}

QFileDialog* DialogoArchivo::dialogo() {
  if (dialogo_) return dialogo_;
  dialogo_ = new QFileDialog(padre_);
  dialogo_->setObjectName(QStringLiteral("CommonDialog"));
  // Qt's own dialog, so that what it remembers is the same on every desktop.
  dialogo_->setOption(QFileDialog::DontUseNativeDialog, true);
  dialogo_->setOption(QFileDialog::HideNameFilterDetails, true);
  dialogo_->setNameFilter(kFiltro);
  dialogo_->setDefaultSuffix(QStringLiteral("qlv"));
  return dialogo_;
}

DialogoArchivo::~DialogoArchivo() {
  if (dialogo_ && !dialogo_->parent()) delete dialogo_;
}

QString DialogoArchivo::Abrir() {
  dialogo()->setAcceptMode(QFileDialog::AcceptOpen);
  dialogo_->setFileMode(QFileDialog::ExistingFile);
  return Muestra();
}

QString DialogoArchivo::Guardar() {
  dialogo()->setAcceptMode(QFileDialog::AcceptSave);
  dialogo_->setFileMode(QFileDialog::AnyFile);
  // Overwriting a saved game asks first (Qt's default for saving).
  dialogo_->setOption(QFileDialog::DontConfirmOverwrite, false);
  return Muestra();
}

QString DialogoArchivo::Muestra() {
  // The last choice is offered again, in open and save alike, its name
  // selected as the platform's own dialogs offer it: a name typed replaces
  // it instead of running on after it.
  if (!ultimo_.isEmpty()) dialogo_->selectFile(ultimo_);
  if (auto* nombre = dialogo_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nombre->selectAll();
  if (dialogo_->exec() != QDialog::Accepted) return {};
  const QStringList elegidos = dialogo_->selectedFiles();
  if (elegidos.isEmpty()) return {};
  ultimo_ = elegidos.first();
  return ultimo_;
}

}  // namespace quelva::vista
