// What the program settles before the game starts.
#pragma once

#include <string>

class QObject;
class QTranslator;

namespace quelva::vista {

// The folder that holds the running program, as the bytes the system names
// it by: they need not be UTF-8, and no conversion through Qt's text may
// lose them, or the game would not find its own files.
std::string CarpetaPrograma();

// The player's own data folder for the game: $XDG_DATA_HOME, or
// $HOME/.local/share, followed by "Quelva/Quelva". A relative or empty
// value is no folder; empty when neither names one. Null means unset.
std::string CarpetaDatosUsuario(const char* home, const char* xdgDataHome);

// Where the player's properties file is kept.
struct LugarPropiedades {
  // The properties path: read at every match start, written on a save.
  std::string ruta;
  // False when no folder takes the file: the properties are then kept in
  // memory for the run, starting from `semilla`.
  bool guardable = true;
  std::string semilla;
};

// The program folder when the player may write there; otherwise the
// player's own data folder, made and seeded from the program folder's
// "lastprop.dat" (or "pordefecto.dat") the first time, so an installed game
// starts without a complaint; when neither folder can be written, nowhere.
LugarPropiedades DondeGuardarPropiedades(const std::string& carpeta,
                                         const std::string& datosUsuario);
// The same, told whether the program folder can be written.
LugarPropiedades DondeGuardarPropiedades(const std::string& carpeta,
                                         const std::string& datosUsuario, bool escribible);

// Puts Qt's own texts (file dialog, colour chooser, standard buttons) in
// Spanish, whatever the system language: the game speaks nothing else. Call
// it before the first window is made. The translator belongs to `dueno` and
// is withdrawn when it goes; nullptr when Qt's Spanish texts are not there.
QTranslator* InstalaTraduccionesQt(QObject* dueno);

}  // namespace quelva::vista
