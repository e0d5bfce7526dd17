// The review of a hand in one small box: a text table of the moves the
// expert judged clearly worse, or a line saying the hand was well played.
#pragma once

#include <QDialog>
#include <vector>

#include "revision.h"

namespace quelva::vista {

class RevisionMano : public QDialog {
  Q_OBJECT

 public:
  RevisionMano(const std::vector<niveles::Observacion>& obs, QWidget* parent);
};


inline constexpr const char* kRevisarLaMano = QT_TRANSLATE_NOOP("Revision", "Revisar la mano");

}  // namespace quelva::vista
