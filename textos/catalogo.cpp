/*
 * Turns a message, an identifier plus its values, into the text shown to the player. The
 * identifier selects a Spanish source text, Qt looks up its translation, and the numbered places
 * in the result are then filled with the values. The source text is itself the lookup key, so
 * rewording one here detaches its existing translations until the catalogues are updated. Filling
 * comes after the lookup because a text with values already in it would match no key.
 */
#include "catalogo.h"

#include <QCoreApplication>

namespace quelva::textos {

// Every text is marked for the translation tools under one context; the
// switch has no default so that a new identifier without a text is a
// compiler warning.
const char* Fuente(IdMensaje id) {
  switch (id) {
    case IdMensaje::Ninguno: break;

    case IdMensaje::NaipeDaniado: return QT_TRANSLATE_NOOP("Quelva", "El archivo naipes.dat esta dañado o no existe");
    case IdMensaje::ErrorGrave: return QT_TRANSLATE_NOOP("Quelva", "Error grave");
    case IdMensaje::Reinstale: return QT_TRANSLATE_NOOP("Quelva", "Reinstale el programa");

    // %1 stands for the first of the message's values; if the message carries none, the player
    // sees the "%1" itself.
    case IdMensaje::ReparteCpuJuega: return QT_TRANSLATE_NOOP("Quelva", "Reparte Cpu - Juega %1");
    case IdMensaje::ReparteJuegaCpu: return QT_TRANSLATE_NOOP("Quelva", "Reparte %1 - Juega Cpu");
    case IdMensaje::Juega: return QT_TRANSLATE_NOOP("Quelva", "Juega %1");
    case IdMensaje::JuegaCpu: return QT_TRANSLATE_NOOP("Quelva", "Juega Cpu");

    case IdMensaje::SoloUna: return QT_TRANSLATE_NOOP("Quelva", "SELECCIONE SOLO UNA DE SUS CARTAS");
    case IdMensaje::Mayor15: return QT_TRANSLATE_NOOP("Quelva", "La suma es mayor que 15");
    case IdMensaje::Sumar15: return QT_TRANSLATE_NOOP("Quelva", "Para Levantar debes sumar 15");
    case IdMensaje::Seleccionar: return QT_TRANSLATE_NOOP("Quelva", "Debes seleccionar una de tus cartas");
    case IdMensaje::Quelva: return QT_TRANSLATE_NOOP("Quelva", "¡¡¡QUELVA!!!");

    case IdMensaje::MeLlevo: return QT_TRANSLATE_NOOP("Quelva", "Me llevo estas cartas");
    case IdMensaje::HeJugado: return QT_TRANSLATE_NOOP("Quelva", "He Jugado una carta");

    case IdMensaje::UltimaMano: return QT_TRANSLATE_NOOP("Quelva", "Esta es la ultima mano");
    case IdMensaje::GanadorCpu: return QT_TRANSLATE_NOOP("Quelva", "GANADOR CPU");
    case IdMensaje::Ganador: return QT_TRANSLATE_NOOP("Quelva", "GANADOR %1");
    case IdMensaje::Final: return QT_TRANSLATE_NOOP("Quelva", "Final");
    case IdMensaje::Empate: return QT_TRANSLATE_NOOP("Quelva", "JUEGO EMPATADO");
    case IdMensaje::JugarDeNuevo: return QT_TRANSLATE_NOOP("Quelva", "¿Jugar de nuevo?");
    case IdMensaje::FinDeJuego: return QT_TRANSLATE_NOOP("Quelva", "Fin de Juego");

    case IdMensaje::PropiedadesDaniado:
      return QT_TRANSLATE_NOOP("Quelva", "El archivo de propiedades no existe o esta dañado");
    case IdMensaje::HuboUnError: return QT_TRANSLATE_NOOP("Quelva", "Hubo un error");
    case IdMensaje::PropiedadesNoGuardadas:
      return QT_TRANSLATE_NOOP("Quelva", "No se pudo guardar el archivo de propiedades:\n%1");
    case IdMensaje::PreferenciasSinLugar:
      return QT_TRANSLATE_NOOP("Quelva",
                               "No se pueden guardar las preferencias: ni la carpeta del juego ni la carpeta "
                               "personal admiten escritura. Los cambios durarán hasta que cierre el juego.");

    case IdMensaje::PartidaDaniada: return QT_TRANSLATE_NOOP("Quelva", "El archivo no existe o esta dañado");
    // Differs from HuboUnError only in its capital letter, yet that makes it a separate key
    // needing its own translation.
    case IdMensaje::HuboUnErrorPartida: return QT_TRANSLATE_NOOP("Quelva", "Hubo un Error");
    case IdMensaje::PartidaNoGuardada: return QT_TRANSLATE_NOOP("Quelva", "No se pudo guardar la partida:\n%1");
    case IdMensaje::TituloNuevoJugador: return QT_TRANSLATE_NOOP("Quelva", "Nuevo Jugador");
    case IdMensaje::TerminaJuego:
      return QT_TRANSLATE_NOOP("Quelva", "Esta accion terminara con el juego actual, continuar?");

    case IdMensaje::TerminaJuegoBarra:
      return QT_TRANSLATE_NOOP("Quelva", "Esta accion terminara con el juego actual\r\n¿continuar?");
    case IdMensaje::TerminaAplicacion:
      return QT_TRANSLATE_NOOP("Quelva", "Esta accion terminara con la aplicacion\r\n¿continuar?");
    case IdMensaje::NickName: return QT_TRANSLATE_NOOP("Quelva", "Ingrese su Nick Name");
    case IdMensaje::NombrePorDefecto: return QT_TRANSLATE_NOOP("Quelva", "Humano");
    case IdMensaje::Chau: return QT_TRANSLATE_NOOP("Quelva", "CHAU!");
    case IdMensaje::TituloPartidaNumero: return QT_TRANSLATE_NOOP("Quelva", "Partida número");
    // The limits 1 and 99999 are written into this text and into NumeroNoValido, not filled in, so
    // a change of range means editing both.
    case IdMensaje::PidePartidaNumero: return QT_TRANSLATE_NOOP("Quelva", "Número de la partida (de 1 a 99999):");
    case IdMensaje::NumeroNoValido:
      return QT_TRANSLATE_NOOP("Quelva", "El número de la partida debe ser un número entero de 1 a 99999.");
    case IdMensaje::TituloPorQue: return QT_TRANSLATE_NOOP("Quelva", "¿Por qué?");

    case IdMensaje::Cantidad: break;
  }
  // Ninguno, Cantidad and any value outside the enumeration end up here. The result is never null,
  // so Texto can read its first character without a check.
  return "";
}

// Makes a single pass and never rescans what it inserts, so a value that itself contains "%1"
// stays as it is. For "Juega %1" with {"Humano"}, the '%' at i = 6 gives n = 0, "Humano" is
// appended, and the extra ++i skips the digit.
std::string Rellena(std::string_view plantilla, const std::vector<std::string>& valores) {
  std::string r;
  r.reserve(plantilla.size());
  for (std::size_t i = 0; i < plantilla.size(); ++i) {
    const char c = plantilla[i];
    // Only one digit is read, so "%12" is the first value followed by "2". The length test comes
    // first so that a '%' at the very end is copied without reading past it. Comparing bytes works
    // in UTF-8 because no part of an accented letter equals '%' or a digit.
    if (c == '%' && i + 1 < plantilla.size() && plantilla[i + 1] >= '1' && plantilla[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(plantilla[i + 1] - '1');
      // Without a value for this number, control falls through to the plain copy: the '%' is kept,
      // and its digit follows on the next turn.
      if (n < valores.size()) {
        r += valores[n];
        ++i;
        continue;
      }
    }
    r += c;
  }
  return r;
}

// The values are put in after the lookup and as bytes, so a name or a path
// reaches the box exactly as the engine holds it.
std::string Texto(const Mensaje& m) {
  const char* fuente = Fuente(m.id);
  if (*fuente == '\0') return {};
  // kContexto has to name the context the literals are marked with, "Quelva"; when no translation
  // is found, translate returns the source text, so the player reads Spanish.
  return Rellena(QCoreApplication::translate(kContexto, fuente).toStdString(), m.valores);
}

// fromStdString decodes UTF-8, so the values in the message must be UTF-8 as well.
QString TextoQt(const Mensaje& m) { return QString::fromStdString(Texto(m)); }

}  // namespace quelva::textos
