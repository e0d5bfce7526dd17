// Draws the deck, the card backs, the toolbar pictures and the icon, and
// writes the data files that ship beside the program.
//
//   quelva_artgen <program folder> <folder for pictures built into the UI>
//
// Everything goes to the program folder; the pictures compiled into the
// program are written to the second folder as well. When anything fails,
// every file written so far is removed again so that a half-made set never
// looks up to date.
#include "datos.h"
#include "iconos.h"
#include "naipe_cara.h"
#include "reversos.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <cstdio>
#include <exception>
#include <stdexcept>

using namespace quelva::arte;

namespace {

class Escritor {
 public:
  Escritor(QDir programa, QDir interfaz) : programa_(std::move(programa)), interfaz_(std::move(interfaz)) {}

  void Datos(const QString& nombre, const QByteArray& bytes, bool tambienInterfaz = false) {
    Escribe(programa_.filePath(nombre), bytes);
    if (tambienInterfaz) Escribe(interfaz_.filePath(nombre), bytes);
  }

  void Imagen(const QString& nombre, const QImage& img, bool tambienInterfaz = false, int calidad = -1) {
    QByteArray bytes;
    QBuffer salida(&bytes);
    salida.open(QIODevice::WriteOnly);
    const char* formato = nombre.endsWith(QLatin1String(".jpg")) ? "JPG" : "PNG";
    if (img.isNull() || !img.save(&salida, formato, calidad)) {
      throw std::runtime_error("cannot encode " + nombre.toStdString());
    }
    Datos(nombre, bytes, tambienInterfaz);
  }

  void Deshaz() {
    for (const QString& ruta : escritos_) QFile::remove(ruta);
  }

 private:
  void Escribe(const QString& ruta, const QByteArray& bytes) {
    QSaveFile f(ruta);
    escritos_ << ruta;
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
      throw std::runtime_error("cannot write " + ruta.toStdString());
    }
  }

  QDir programa_, interfaz_;
  QStringList escritos_;
};

// Build machines rarely have a per-user runtime folder; Qt's remark about
// it would show up in every build log and means nothing here.
void Mensaje(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (texto.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <program folder> <ui pictures folder>\n", argv[0]);
    return 2;
  }
  qInstallMessageHandler(Mensaje);
  // Runs during the build, where there may be no display at all.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir programa(QString::fromLocal8Bit(argv[1])), interfaz(QString::fromLocal8Bit(argv[2]));
  if (!QDir().mkpath(programa.path()) || !QDir().mkpath(interfaz.path())) {
    std::fprintf(stderr, "quelva_artgen: cannot create the output folders\n");
    return 1;
  }
  Escritor salida(programa, interfaz);
  try {
    for (int k = 1; k <= kCartas; ++k) {
      salida.Imagen(NombreCara(k), Cara(PaloDe(k), ValorDe(k), QSize(194, 268)));
      // Beside each face its drawing, which the game renders at the size
      // the card is shown at.
      QString svg = NombreCara(k);
      svg.replace(QLatin1String(".png"), QLatin1String(".svg"));
      salida.Datos(svg, CaraSvg(PaloDe(k), ValorDe(k)));
    }
    salida.Datos(QStringLiteral("naipe.dat"), IndiceNaipe());
    salida.Imagen(QStringLiteral("dibujo.jpg"), ReversoDibujo(QSize(190, 300)), false, 92);
    salida.Datos(QStringLiteral("dibujo.svg"), ReversoDibujoSvg());
    salida.Datos(QStringLiteral("pordefecto.dat"), PropiedadesIniciales());
    salida.Datos(QStringLiteral("lastprop.dat"), PropiedadesIniciales());

    salida.Imagen(QStringLiteral("reverso.png"), ReversoPropio(QSize(190, 300)), true);
    salida.Datos(QStringLiteral("reverso.svg"), ReversoPropioSvg(), true);
    const std::pair<Boton, const char*> botones[] = {
        {Boton::Nuevo, "nuevo"}, {Boton::Run, "run"}, {Boton::Salir, "salir"},
        {Boton::PorQue, "porque"}, {Boton::Deshacer, "deshacer"}, {Boton::Pista, "pista"}};
    for (const auto& [boton, nombre] : botones) {
      salida.Imagen(QStringLiteral("%1.png").arg(QLatin1String(nombre)), PictureBoton(boton, 48), true);
      salida.Imagen(QStringLiteral("%1@2x.png").arg(QLatin1String(nombre)), PictureBoton(boton, 96), true);
      salida.Datos(QStringLiteral("%1.svg").arg(QLatin1String(nombre)), PictureBotonSvg(boton), true);
    }
    salida.Imagen(QStringLiteral("quelva.png"), Icono(48), true);
    salida.Imagen(QStringLiteral("quelva-256.png"), Icono(256));
    salida.Datos(QStringLiteral("quelva.svg"), IconoSvg());
  } catch (const std::exception& e) {
    salida.Deshaz();
    std::fprintf(stderr, "quelva_artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
