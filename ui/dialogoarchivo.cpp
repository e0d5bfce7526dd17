#include "dialogoarchivo.h"

#include <QFileDialog>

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
  if (dialogo_->exec() != QDialog::Accepted) return {};
  const QStringList elegidos = dialogo_->selectedFiles();
  if (elegidos.isEmpty()) return {};
  // Offered again next time, in open and save alike.
  dialogo_->selectFile(elegidos.first());
  return elegidos.first();
}

}  // namespace quelva::vista
