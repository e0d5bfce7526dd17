// Paths of the game's files go by their bytes, as the system names them; a
// folder whose name is not UTF-8 is as good as any. Qt names files with
// QStrings, which cannot hold such a name, so a path handed to the window
// travels in a QString that keeps every byte (a byte that is not part of
// UTF-8 becomes a lone surrogate, U+DC80 to U+DCFF) and is read back by
// its bytes with the system's own calls.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <string>

namespace quelva {

// The path's bytes in a QString, with nothing lost.
QString RutaQt(const std::string& bytes);
// The bytes RutaQt was given; a QString of any other origin as UTF-8.
std::string RutaBytes(const QString& ruta);

// A file: URL for the path's bytes, and the bytes of a local file URL;
// bytes that are not UTF-8 stay percent-encoded in the URL, so links
// relative to it resolve to the same folder.
QUrl UrlDeRuta(const std::string& bytes);
std::string RutaDeUrl(const QUrl& url);

// The file's contents when it is a regular file of at most `maximo` bytes;
// a null array otherwise.
QByteArray LeeBytes(const QString& ruta, long long maximo);

}  // namespace quelva
