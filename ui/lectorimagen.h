// Reading a picture whose format is already known. Qt's reader, left to
// guess, loads every image plugin on the system to ask each whether it can
// read the file; naming the format loads only the decoder that is needed
// (none at all for PNG, which Qt reads itself).
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>

#include <string>

namespace quelva::vista {

// The picture at `ruta` decoded as `formato` ("png", "jpeg", ...); a null
// image when the file is missing or not in that format. An empty format
// falls back to the file name's suffix. Safe on any thread.
QImage LeeImagen(const QString& ruta, QByteArray formato = {});

// A picture file named by its bytes, decoded in the format its first bytes
// announce; a null image for anything ImagenCargable refuses. Safe on any
// thread.
QImage LeeImagenArchivo(const std::string& ruta);

// An icon from a PNG among the program's own pictures, with its "@2x"
// companion, when there is one, for screens of double density. Window
// thread only.
QIcon IconoPng(const QString& ruta);

// Starts reading what IconoPng(ruta) will need on the worker thread, so
// that building the icon later finds it read. Window thread only.
void AnticipaIcono(const QString& ruta);

}  // namespace quelva::vista
