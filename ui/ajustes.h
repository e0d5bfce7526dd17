// The player's settings that the properties file does not hold: whether the
// informative boxes become notices on the board, how cards move, and the
// computer's level. Kept
// in the player's own settings (QSettings), apart from lastprop.dat, so they
// survive a restart.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "nivel.h"

class QSettings;

namespace quelva::vista {

class Ajustes : public QObject {
  Q_OBJECT

 public:
  enum class Animaciones { Normal, Rapidas, Ninguna };

  // Kept in the settings file `archivo`, or where the platform keeps the
  // program's settings when it is empty.
  explicit Ajustes(const QString& archivo = QString(), QObject* parent = nullptr);
  ~Ajustes() override;
  // Held in memory only, with the game as it always was: no notices, no
  // movement.
  static std::unique_ptr<Ajustes> EnMemoria();

  bool AvisosEnTablero() const { return avisos_; }
  void PonerAvisosEnTablero(bool v);
  Animaciones animaciones() const { return animaciones_; }
  void PonerAnimaciones(Animaciones a);
  // How long a card takes to slide, in milliseconds; 0 without movement.
  int DuracionMs() const;
  // The computer's level; Clásico plays the game's own search.
  niveles::Nombre nivel() const { return nivel_; }
  void PonerNivel(niveles::Nombre n);

  // The names under which the choice of movement is kept and offered.
  static QString Nombre(Animaciones a);
  static Animaciones DeNombre(const QString& n, Animaciones siNo);

 signals:
  void cambiaron();

 private:
  Ajustes(std::nullptr_t, QObject* parent);
  void Guarda();

  std::unique_ptr<QSettings> settings_;
  bool avisos_ = false;
  Animaciones animaciones_ = Animaciones::Normal;
  niveles::Nombre nivel_ = niveles::Nombre::Clasico;
};

}  // namespace quelva::vista
