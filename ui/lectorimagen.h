// Reading a picture whose format is already known. Qt's reader, left to
// guess, loads every image plugin on the system to ask each whether it can
// read the file; naming the format loads only the decoder that is needed
// (none at all for PNG, which Qt reads itself).
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>

namespace quelva::vista {

// The picture at `ruta` decoded as `formato` ("png", "jpeg", ...); a null
// image when the file is missing or not in that format. An empty format
// falls back to the file name's suffix. Safe on any thread.
QImage LeeImagen(const QString& ruta, QByteArray formato = {});

// The size of the picture at `ruta` from its header alone; invalid when it
// cannot be told. Safe on any thread.
QSize LeeTamanio(const QString& ruta, QByteArray formato = {});

// An icon from a PNG among the program's own pictures, with its "@2x"
// companion, when there is one, for screens of double density. Window
// thread only.
QIcon IconoPng(const QString& ruta);

// Starts reading what IconoPng(ruta) will need on the worker thread, so
// that building the icon later finds it read. Window thread only.
void AnticipaIcono(const QString& ruta);

}  // namespace quelva::vista
