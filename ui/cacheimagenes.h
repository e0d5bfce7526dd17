// Card pictures are read from disk once for each size and screen density
// they are shown at; every later repaint reuses the scaled copy. A picture
// about to be shown can be read ahead on a worker thread, so that reading
// the dealt cards overlaps with putting the window on the screen.
//
// The program's own pictures (in its folder, or built in) have their drawing
// beside them as SVG: those are drawn at the exact size and density they are
// shown at, so they stay crisp on any screen. Any other picture, such as a
// card back the player chose, is read and scaled smoothly.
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

  // The folder whose pictures are the program's own (its data folder).
  // Window thread only.
  static void PonerCarpetaPropia(const QString& carpeta);
  // The drawing that stands for the picture at `ruta`: its sibling ".svg"
  // when the picture is one of the program's own and the drawing exists;
  // empty otherwise. Window thread only.
  static QString Dibujo(const QString& ruta);

  // How many times a file was actually read, for checking the reuse.
  static int Lecturas();
  // Forgets every kept picture, once the reads under way are over.
  static void Vacia();
};

}  // namespace quelva::vista
