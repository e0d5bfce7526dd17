#include "filtroteclas.h"

#include <QApplication>
#include <QKeyEvent>

#include "teclas.h"

namespace quelva::vista {

FiltroTeclas::FiltroTeclas(Receptor receptor, QObject* parent)
    : QObject(parent), receptor_(std::move(receptor)) {}

bool FiltroTeclas::eventFilter(QObject* obj, QEvent* ev) {
  if (ev->type() != QEvent::KeyPress) return QObject::eventFilter(obj, ev);
  const auto* tecla = static_cast<QKeyEvent*>(ev);
  // A held key would toggle a card on and off at the repeat rate.
  if (tecla->isAutoRepeat() || QApplication::activeModalWidget()) return false;
  // With Alt held a key opens a menu by its access key; it is never a move.
  if (tecla->modifiers() & Qt::AltModifier) return false;
  if (const int codigo = CodigoVirtual(*tecla)) {
    receptor_(codigo, MascaraMayus(tecla->modifiers()));
  }
  // The key goes on to the focused control as well.
  return false;
}

}  // namespace quelva::vista
