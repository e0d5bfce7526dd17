// Texts from a file or from the player (a name, a saved game's captions, a
// path) are shown as they are. Qt reads a text that looks like markup as
// rich text, and rich text loads the pictures it names: a name such as
// `<img src=/dev/zero>` would read forever and one naming a FIFO would block
// for good. Every label of the game is an EtiquetaPlana, so no label can be
// made to open a file by what it shows.
#pragma once

#include <QLabel>
#include <QString>

class QMessageBox;

namespace quelva {

class EtiquetaPlana : public QLabel {
 public:
  explicit EtiquetaPlana(QWidget* parent = nullptr);
  EtiquetaPlana(const QString& texto, QWidget* parent);
};

// Makes a label Qt made itself show its text as it is. Call it before the
// label is given an outside text: a label parses markup as soon as it gets it.
void HazPlana(QLabel* etiqueta);

// A message box's text shown as it is.
void TextoPlano(QMessageBox& caja, const QString& texto);

// A tooltip that shows `texto` as it is. Tooltips have no text format of
// their own: one that looks like markup is escaped inside a paragraph that
// keeps its spaces; any other is left alone, as Qt shows it plainly anyway.
QString AyudaPlana(const QString& texto);

}  // namespace quelva
