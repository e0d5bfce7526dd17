// One card image of the board: a face (or, for the computer's hand, the back
// that covers it), with its raised position and selection shown. A human
// card tells a click from the start of a drag by how far the pointer moved.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "tablero.h"

namespace quelva::vista {

inline constexpr const char* kMimeCarta = "application/x-quelva-carta";

// The rings a card can wear, drawn in this order, each of a hue of its own:
// the computer's last drop, the hint, the selection.
inline constexpr QColor kColorContorno{160, 100, 240};
inline constexpr QColor kColorPista{0x20, 0xd0, 0xff};
inline constexpr QColor kColorMarcada{255, 215, 60};

class CartaWidget : public QWidget {
  Q_OBJECT

 public:
  enum class Clase { Cara, Reverso };

  CartaWidget(Ranura ranura, Clase clase, QWidget* parent);

  Ranura ranura() const { return ranura_; }
  Clase clase() const { return clase_; }

  // A face: the picture file and the deck index its slot's tag holds. A
  // back: the picture file, empty for the built-in back.
  void Muestra(const QString& ruta, int indice);
  void PonerMarcada(bool m);
  void PonerArrastrable(bool a) { arrastrable_ = a; }
  // Set while the face is covered by its back, so that it is not named.
  void PonerOculta(bool o);
  // Set while later cards lie over most of this one: the corner index is
  // drawn in the part that stays in sight.
  void PonerIndicador(bool i);
  // Set while a hint points at this card: an outline of its own colour,
  // apart from the selection's.
  void PonerPista(bool p);
  bool pista() const { return pista_; }
  // Set while this is the card the computer just dropped: an outline drawn
  // under the hint's and the selection's, in a colour of its own, so that
  // both stay plain on that card too.
  void PonerContorno(bool c);
  bool contorno() const { return contorno_; }
  // How thick the selection's ring is on a card `ancho` wide.
  static qreal GrosorSeleccion(int ancho) { return std::max(2.0, ancho / 32.0); }

  const QString& ruta() const { return ruta_; }
  int indice() const { return indice_; }
  bool marcada() const { return marcada_; }
  // While the card is being dragged its slot shows a faint trace of it: the
  // card is in the player's hand, on its way, not in two places at once.
  bool levantada() const { return levantada_; }
  bool arrastrable() const { return arrastrable_; }
  // Whether the picture file could not be read and a plain card stands in.
  bool sustituida();
  // What is painted, at the widget's size.
  QPixmap Pixmap();
  // The same picture as the card shows it now, read only when the returned
  // function is first called: a card on its way that is not in sight yet
  // costs no reading. It keeps the picture, size and density of this moment
  // and outlives the widget.
  std::function<QPixmap()> PixmapDiferido() const;

  // Starts the drag and returns how it ended; replaceable so the choice
  // between click and drag can be checked without a drag session.
  std::function<Qt::DropAction(CartaWidget&, QPoint)> ejecutaArrastre;

 signals:
  void clicada(Ranura r);
  // The card was dragged and dropped where a card may be played.
  void soltada(Ranura r);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  Qt::DropAction ArrastreReal(QPoint desde);
  void Renombra();
  void Invalida();
  // Starts reading the picture the next paint draws, unless it is drawn
  // already or the face is under its back.
  void Anticipa();
  QPixmap Calcula();
  // What a card of `clase` showing `ruta` (deck index `indice`) paints at
  // `tam` and density `dpr`; `sustituida` tells whether a plain card stands
  // in for a picture that could not be read.
  static QPixmap Dibuja(const QString& ruta, int indice, Clase clase, QSize tam, qreal dpr, bool& sustituida);

  Ranura ranura_;
  Clase clase_;
  QString ruta_;
  int indice_ = 0;
  bool marcada_ = false;
  bool arrastrable_ = false;
  bool oculta_ = false;
  bool indicador_ = false;
  bool pista_ = false;
  bool contorno_ = false;
  bool levantada_ = false;
  bool presionada_ = false;
  QPoint origen_;
  QPixmap pixmap_;
  qreal dprPixmap_ = 0;
  bool sustituida_ = false;
};

}  // namespace quelva::vista
