#include "ajustes.h"

#include <QSettings>
#include <QString>

namespace quelva::vista {

namespace {

// Kept by a name, not by a number, so that a level added later does not
// shift the others.
constexpr struct {
  niveles::Nombre nombre;
  const char* clave;
} kNiveles[] = {
    {niveles::Nombre::Clasico, "clasico"},
    {niveles::Nombre::Intermedio, "intermedio"},
    {niveles::Nombre::Experto, "experto"},
};

const QString kClaveNivel = QStringLiteral("computadora/nivel");

}  // namespace

Ajustes Ajustes::Lee() {
  Ajustes a;
  const QString v = QSettings().value(kClaveNivel).toString();
  for (const auto& n : kNiveles)
    if (v == QLatin1String(n.clave)) a.nivel = n.nombre;
  return a;
}

void Ajustes::Guarda() const {
  QSettings s;
  for (const auto& n : kNiveles)
    if (n.nombre == nivel) s.setValue(kClaveNivel, QString::fromLatin1(n.clave));
  s.sync();
}

}  // namespace quelva::vista
