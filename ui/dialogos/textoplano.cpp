#include "textoplano.h"

#include <QMessageBox>
#include <QTextDocument>

namespace quelva {

EtiquetaPlana::EtiquetaPlana(QWidget* parent) : QLabel(parent) { HazPlana(this); }

EtiquetaPlana::EtiquetaPlana(const QString& texto, QWidget* parent) : QLabel(parent) {
  HazPlana(this);
  setText(texto);
}

void HazPlana(QLabel* etiqueta) { etiqueta->setTextFormat(Qt::PlainText); }

void TextoPlano(QMessageBox& caja, const QString& texto) {
  caja.setTextFormat(Qt::PlainText);
  caja.setText(texto);
}

QString AyudaPlana(const QString& texto) {
  if (!Qt::mightBeRichText(texto)) return texto;
  return QStringLiteral("<p style=\"white-space:pre\">") + texto.toHtmlEscaped() +
         QStringLiteral("</p>");
}

}  // namespace quelva
