#include "estiloaplicacion.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <functional>
#include <optional>

namespace quelva::vista {

namespace {

// An icon that asks the style for its pictures the first time it is drawn
// or measured.
class IconoDiferido : public QIconEngine {
 public:
  explicit IconoDiferido(std::function<QIcon()> crea) : crea_(std::move(crea)) {}

  void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override {
    Real().paint(p, r, Qt::AlignCenter, m, s);
  }
  QPixmap pixmap(const QSize& t, QIcon::Mode m, QIcon::State s) override {
    return Real().pixmap(t, m, s);
  }
  QPixmap scaledPixmap(const QSize& t, QIcon::Mode m, QIcon::State s, qreal escala) override {
    return Real().pixmap(t, escala, m, s);
  }
  QSize actualSize(const QSize& t, QIcon::Mode m, QIcon::State s) override {
    return Real().actualSize(t, m, s);
  }
  QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override {
    return Real().availableSizes(m, s);
  }
  bool isNull() override { return Real().isNull(); }
  QString key() const override { return QStringLiteral("IconoDiferido"); }
  QIconEngine* clone() const override { return new IconoDiferido(*this); }

 private:
  const QIcon& Real() {
    if (!real_) real_ = crea_();
    return *real_;
  }

  std::function<QIcon()> crea_;
  std::optional<QIcon> real_;
};

}  // namespace

QIcon EstiloAplicacion::standardIcon(StandardPixmap cual, const QStyleOption* opcion,
                                     const QWidget* widget) const {
  if (cual != SP_ToolBarHorizontalExtensionButton && cual != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(cual, opcion, widget);
  // The option and the widget may be gone by the time the picture is drawn.
  QPointer<const QStyle> base(baseStyle());
  return QIcon(
      new IconoDiferido([base, cual] { return base ? base->standardIcon(cual) : QIcon(); }));
}

}  // namespace quelva::vista
