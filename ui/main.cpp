// The game program: one main window over the game, started from the folder
// that holds the program and its data files.
#include <QApplication>

#include <cstdlib>
#include <random>

#include "ajustes.h"
#include "arranque.h"
#include "azar.h"
#include "barraherramientas.h"
#include "bussesion.h"
#include "estiloaplicacion.h"
#include "lectorimagen.h"
#include "partida.h"
#include "playing.h"
#include "preferenciasfrm.h"
#include "propiedades.h"
#include "qtinteraccion.h"
#include "ventanaplaying.h"

int main(int argc, char* argv[]) {
  quelva::vista::EvitaAutolanzamientoBus();
  QApplication app(argc, argv);
  QApplication::setStyle(new quelva::vista::EstiloAplicacion);
  // Our own pictures are read on the other processor while the window is
  // built; the window takes its icon once it exists.
  const QString icono = QStringLiteral(":/art/quelva.png");
  quelva::vista::AnticipaIcono(icono);
  quelva::vista::BarraHerramientas::AnticipaIconos();
  QCoreApplication::setOrganizationName(QStringLiteral("Quelva"));
  QCoreApplication::setApplicationName(QStringLiteral("Quelva"));
  quelva::vista::InstalaTraduccionesQt(&app);

  const std::string carpeta = quelva::vista::CarpetaPrograma();
  const quelva::vista::LugarPropiedades lugar = quelva::vista::DondeGuardarPropiedades(
      carpeta, quelva::vista::CarpetaDatosUsuario(std::getenv("HOME"), std::getenv("XDG_DATA_HOME")));

  quelva::vista::QtInteraccion io;
  quelva::AzarReloj azar;
  quelva::Playing juego(carpeta, io, azar);
  juego.PonerRutaLastprop(lugar.ruta);

  quelva::vista::VentanaPlaying ventana(juego, &io);
  QApplication::setWindowIcon(quelva::vista::IconoPng(icono));
  QObject::connect(&ventana, &quelva::vista::VentanaPlaying::cerrada, &app, &QCoreApplication::quit);

  quelva::Propiedades propiedades(juego);
  if (!lugar.guardable) propiedades.SinLugarDondeGuardar(lugar.semilla);
  quelva::Partida partida(juego);
  juego.ConectaPropiedades(&propiedades);
  auto& s = ventana.comandos().servicios();
  s.saveProperty = [&propiedades] { return propiedades.SaveProperty(); };
  s.cargarJuego = [&partida](const std::string& f) { return partida.CargarJuego(f); };
  s.guardaJuego = [&partida](const std::string& f) { return partida.GuardaJuego(f); };
  std::random_device semillas;
  auto semilla = [&semillas] { return (std::uint64_t{semillas()} << 32) | semillas(); };
  quelva::vista::Ajustes ajustes = quelva::vista::Ajustes::Lee();
  ventana.AplicaNivel(ajustes.nivel, semilla());
  s.preferencias = [&] {
    quelva::preferenciasfrm dlg(juego, propiedades, &ventana);
    dlg.PonerNivel(ajustes.nivel);
    if (dlg.exec() != QDialog::Accepted || dlg.Nivel() == ajustes.nivel) return;
    ajustes.nivel = dlg.Nivel();
    ajustes.Guarda();
    ventana.AplicaNivel(ajustes.nivel, semilla());
  };

  // The load handler: the card index, both records and the first deal; when
  // the computer starts, its first move is made in here too.
  if (!ventana.entrada().Llama([&juego] { juego.Load(); }) && !ventana.isVisible()) return 0;
  const int r = app.exec();
  try {
    ventana.comandos().Despedida();
  } catch (const quelva::ProgramaTerminado&) {
    // Ended while saying goodbye: nothing is left to do.
  }
  return r;
}
