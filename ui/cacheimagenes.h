// Card pictures are read from disk once for each size and screen density
// they are shown at; every later repaint reuses the scaled copy. A picture
// about to be shown can be read ahead on a worker thread, so that reading
// the dealt cards overlaps with putting the window on the screen.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace quelva::vista {

class CacheImagenes {
 public:
  // The picture at `ruta` stretched to `tam` logical pixels for a screen of
  // density `dpr`; a null pixmap when the file is missing or not a picture.
  // A read started by Anticipa is waited for and used.
  static QPixmap Imagen(const QString& ruta, QSize tam, qreal dpr);

  // Starts reading what Imagen(ruta, tam, dpr) will need, unless it is
  // already kept or being read.
  static void Anticipa(const QString& ruta, QSize tam, qreal dpr);

  // Returns once every read begun by Anticipa is over.
  static void Espera();

  // How many times a file was actually read, for checking the reuse.
  static int Lecturas();
  // Forgets every kept picture, once the reads under way are over.
  static void Vacia();
};

}  // namespace quelva::vista
