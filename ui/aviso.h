// A notice on the board: one of the game's informative messages shown over
// the table, where it fades by itself instead of waiting for a click.
#pragma once

#include <QString>
#include <QWidget>

class QVariantAnimation;

namespace quelva::vista {

class Aviso : public QWidget {
  Q_OBJECT

 public:
  explicit Aviso(QWidget* fondo);

  // Shows texto (its first line large, the rest under it) centred on zona,
  // replacing any notice still in sight.
  void Muestra(const QString& texto, const QRect& zona);

  const QString& texto() const { return texto_; }
  qreal opacidad() const { return opacidad_; }
  // How long a notice stays in sight, fading included.
  static constexpr int kDuracionMs = 2600;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString texto_;
  qreal opacidad_ = 0;
  QVariantAnimation* anim_;
};

}  // namespace quelva::vista
