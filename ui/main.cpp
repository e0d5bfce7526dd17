// The game program: one main window over the game, started from the folder
// that holds the program and its data files.
#include <QApplication>
#include <QStandardPaths>

#include <cstdlib>
#include <random>

#include "ajustes.h"
#include "arranque.h"
#include "porque.h"
#include "azar.h"
#include "controlpartida.h"
#include "bussesion.h"
#include "estiloaplicacion.h"
#include "fuentesanticipadas.h"
#include "lectorimagen.h"
#include "partida.h"
#include "playing.h"
#include "preferenciasfrm.h"
#include "propiedades.h"
#include "qtinteraccion.h"
#include "ventanaplaying.h"

int main(int argc, char* argv[]) {
  quelva::vista::EvitaAutolanzamientoBus();
  // The fonts' configuration is read while the display is connected to.
  quelva::vista::FuentesAnticipadas fuentes;
  QApplication app(argc, argv);
  fuentes.Aplicacion();
  QApplication::setStyle(new quelva::vista::EstiloAplicacion);
  // The program's icon is read on the other processor while the window is
  // built; the window takes it once it exists. (The toolbar draws its
  // pictures for the size the board is shown at.)
  const QString icono = QStringLiteral(":/art/quelva.png");
  quelva::vista::AnticipaIcono(icono);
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
  fuentes.Espera();
  quelva::vista::Ajustes ajustes;
  ventana.PonerAjustes(&ajustes);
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
  // Deal numbers and statistics; they take over saving and loading, which
  // keep each saved game's number beside it in the player's data.
  quelva::vista::ControlPartida control(
      juego, azar, ventana, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  control.Conecta(partida);
  control.registrador().nivel = [&ajustes] { return QString::fromStdString(quelva::vista::NombreNivel(ajustes.nivel())); };
  std::random_device semillas;
  auto semilla = [&semillas] { return (std::uint64_t{semillas()} << 32) | semillas(); };
  ventana.AplicaNivel(ajustes.nivel(), semilla());
  s.preferencias = [&] {
    quelva::preferenciasfrm dlg(juego, propiedades, &ventana);
    dlg.PonerAjustes(&ajustes);
    dlg.PonerNivel(ajustes.nivel());
    if (dlg.exec() != QDialog::Accepted || dlg.Nivel() == ajustes.nivel()) return;
    ajustes.PonerNivel(dlg.Nivel());
    ventana.AplicaNivel(ajustes.nivel(), semilla());
  };

  // The load handler: the card index, both records and the first deal; when
  // the computer starts, its first move is made in here too.
  if (!ventana.entrada().Llama([&juego] { juego.Load(); }) && !ventana.isVisible()) return 0;
  const int r = app.exec();
  ventana.comandos().Despedida();
  return r;
}
