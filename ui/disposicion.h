// Where the board goes in a window of any size. The board is laid out in
// twips, as it always was; here those places are scaled uniformly to fit the
// window's board area and centred in it. Beside the board, to the right, a
// column holds the panels that tell the state of the hand and the last moves.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

namespace quelva::vista {

class Disposicion {
 public:
  // The board with its side column, in twips.
  static constexpr int kAnchoMundo = 15060;
  static constexpr int kAltoMundo = 8370;

  // Below this many logical pixels per twip (three quarters of the classic
  // 15 twips to a pixel) captions and card corners are no longer read
  // easily: the window keeps at least the area of this scale.
  static constexpr double kEscalaMinima = 0.75 / 15;
  static QSize AreaMinima() {
    return QSize(int(std::ceil(kAnchoMundo * kEscalaMinima)), int(std::ceil(kAltoMundo * kEscalaMinima)));
  }

  Disposicion() = default;
  // area: the size of the widget the board is drawn on, in logical pixels.
  explicit Disposicion(QSize area)
      : escala_(std::min(area.width() / double(kAnchoMundo), area.height() / double(kAltoMundo))),
        origen_((area.width() - escala_ * kAnchoMundo) / 2, (area.height() - escala_ * kAltoMundo) / 2) {}

  // Logical pixels per twip.
  double Escala() const { return escala_; }
  // A place in twips, in logical pixels of the board's widget. Edges are
  // rounded, not sizes, so places that touch in twips touch on screen.
  QRect Rect(const QRect& tw) const {
    const QPoint a = Punto(tw.x(), tw.y());
    const QPoint b = Punto(tw.x() + tw.width(), tw.y() + tw.height());
    return QRect(a, b - QPoint(1, 1));
  }
  QPoint Punto(int x, int y) const {
    return QPoint(int(std::lround(origen_.x() + x * escala_)), int(std::lround(origen_.y() + y * escala_)));
  }
  int Largo(int tw) const { return std::max(1, int(std::lround(tw * escala_))); }
  // A point of the widget back in twips of the board.
  double ATwipsX(double px) const { return (px - origen_.x()) / escala_; }
  double ATwipsY(double py) const { return (py - origen_.y()) / escala_; }
  // A font size given for the design's size, at this scale.
  double Puntos(double pt) const { return pt * escala_ * 15.0; }
  // The board itself (without the side column), in logical pixels.
  QRect Tablero() const { return Rect(QRect(0, 0, kAnchoTablero, kAltoMundo)); }
  static constexpr int kAnchoTablero = 11715;

 private:
  double escala_ = 1.0 / 15;
  QPointF origen_{0, 0};
};

// The side column's bar and panels, in twips; the bar stands level with
// Toolbar1.
namespace lugar {
inline constexpr QRect kBarraAyuda{11835, 120, 3105, 1110};
inline constexpr QRect kPanelCpu{11835, 1350, 3105, 1950};
inline constexpr QRect kUltimaJugada{11835, 3420, 3105, 2790};
inline constexpr QRect kPanelHumano{11835, 6330, 3105, 1950};
}  // namespace lugar

}  // namespace quelva::vista
