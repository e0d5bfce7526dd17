#include "ajustes.h"

#include <QSettings>

namespace quelva::vista {

namespace {
const QString kClaveAvisos = QStringLiteral("tablero/avisos");
const QString kClaveAnimaciones = QStringLiteral("tablero/animaciones");
const QString kClaveNivel = QStringLiteral("computadora/nivel");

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

niveles::Nombre NivelDe(const QString& v) {
  for (const auto& n : kNiveles)
    if (v == QLatin1String(n.clave)) return n.nombre;
  return niveles::Nombre::Clasico;
}

QString ClaveDe(niveles::Nombre nivel) {
  for (const auto& n : kNiveles)
    if (n.nombre == nivel) return QString::fromLatin1(n.clave);
  return QString::fromLatin1(kNiveles[0].clave);
}
}  // namespace

Ajustes::Ajustes(const QString& archivo, QObject* parent)
    : QObject(parent),
      settings_(archivo.isEmpty() ? std::make_unique<QSettings>()
                                  : std::make_unique<QSettings>(archivo, QSettings::IniFormat)) {
  avisos_ = settings_->value(kClaveAvisos, false).toBool();
  animaciones_ = DeNombre(settings_->value(kClaveAnimaciones).toString(), Animaciones::Normal);
  nivel_ = NivelDe(settings_->value(kClaveNivel).toString());
}

Ajustes::Ajustes(std::nullptr_t, QObject* parent) : QObject(parent), animaciones_(Animaciones::Ninguna) {}

Ajustes::~Ajustes() = default;

std::unique_ptr<Ajustes> Ajustes::EnMemoria() { return std::unique_ptr<Ajustes>(new Ajustes(nullptr, nullptr)); }

void Ajustes::PonerAvisosEnTablero(bool v) {
  if (v == avisos_) return;
  avisos_ = v;
  Guarda();
  emit cambiaron();
}

void Ajustes::PonerAnimaciones(Animaciones a) {
  if (a == animaciones_) return;
  animaciones_ = a;
  Guarda();
  emit cambiaron();
}

void Ajustes::PonerNivel(niveles::Nombre n) {
  if (n == nivel_) return;
  nivel_ = n;
  Guarda();
  emit cambiaron();
}

int Ajustes::DuracionMs() const {
  switch (animaciones_) {
    case Animaciones::Normal: return 250;
    case Animaciones::Rapidas: return 110;
    case Animaciones::Ninguna: break;
  }
  return 0;
}

QString Ajustes::Nombre(Animaciones a) {
  switch (a) {
    case Animaciones::Normal: return QStringLiteral("normal");
    case Animaciones::Rapidas: return QStringLiteral("rápidas");
    case Animaciones::Ninguna: break;
  }
  return QStringLiteral("ninguna");
}

Ajustes::Animaciones Ajustes::DeNombre(const QString& n, Animaciones siNo) {
  for (Animaciones a : {Animaciones::Normal, Animaciones::Rapidas, Animaciones::Ninguna})
    if (n == Nombre(a)) return a;
  return siNo;
}

void Ajustes::Guarda() {
  if (!settings_) return;
  settings_->setValue(kClaveAvisos, avisos_);
  settings_->setValue(kClaveAnimaciones, Nombre(animaciones_));
  settings_->setValue(kClaveNivel, ClaveDe(nivel_));
  settings_->sync();
}

}  // namespace quelva::vista
