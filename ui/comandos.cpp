#include "comandos.h"

#include <QFileInfo>
#include <QProcess>

#include "porque.h"

namespace quelva::vista {

Comandos::Comandos(Playing& juego, Interaccion& io, ServiciosComandos s)
    : juego_(juego), io_(io), s_(std::move(s)) {}

bool Comandos::Confirma(IdMensaje texto, Icono icono) {
  return io_.MsgBox(texto, Botones::SiNo, icono, IdMensaje::TituloNuevoJugador) == Respuesta::Si;
}

void Comandos::Nuevo() { juego_.ResetGame(); }

void Comandos::Abrir() {
  AbrirPartida(
      io_, [this] { return s_.archivoAbrir ? s_.archivoAbrir().toStdString() : std::string(); },
      s_.cargarJuego);
}

void Comandos::Guardar() {
  GuardarPartida([this] { return s_.archivoGuardar ? s_.archivoGuardar().toStdString() : std::string(); },
                 s_.guardaJuego);
}

void Comandos::NombreJugador() {
  if (!Confirma(IdMensaje::TerminaJuego, Icono::Exclamacion)) return;
  const std::string nombre =
      io_.InputBox(io_.TextoDe(IdMensaje::NickName), io_.TextoDe(IdMensaje::TituloNuevoJugador),
                   io_.TextoDe(IdMensaje::NombrePorDefecto));
  if (!nombre.empty() && juego_.HayRegistros()) {
    juego_.naipe().aNombrejugador(nombre);
    if (s_.saveProperty) s_.saveProperty();
  }
  juego_.ResetGame();
}

void Comandos::Preferencias() {
  if (s_.preferencias) s_.preferencias();
}

void Comandos::OtraVez() {
  if (s_.otraVez) s_.otraVez();
}

void Comandos::PartidaNumero() {
  const std::string texto = io_.InputBox(io_.TextoDe(IdMensaje::PidePartidaNumero),
                                         io_.TextoDe(IdMensaje::TituloPartidaNumero), "");
  const QString limpio = QString::fromStdString(texto).trimmed();
  if (limpio.isEmpty()) return;
  bool ok = false;
  const long long n = limpio.toLongLong(&ok);
  if (!ok || !AzarReloj::NumeroValido(n)) {
    io_.MsgBox(IdMensaje::NumeroNoValido, Botones::Aceptar, Icono::Exclamacion, IdMensaje::TituloPartidaNumero);
    return;
  }
  if (s_.partidaNumero) s_.partidaNumero(static_cast<int>(n));
}

void Comandos::Estadisticas() {
  if (s_.estadisticas) s_.estadisticas();
}

void Comandos::Salir() {
  if (s_.cerrarVentana) s_.cerrarVentana();
}

void Comandos::Contenidos() {
  if (s_.ayuda) s_.ayuda();
}

void Comandos::AcercaDe() {
  if (s_.acercaDe) s_.acercaDe();
}

void Comandos::PorQue() {
  io_.MsgBox(vista::PorQue(juego_.UltimaJugadaPc()), Botones::Aceptar, Icono::Informacion,
             io_.TextoDe(IdMensaje::TituloPorQue));
}

void Comandos::BotonBarra(const QString& clave) {
  if (clave == QLatin1String("Nuevo")) {
    if (Confirma(IdMensaje::TerminaJuegoBarra, Icono::Pregunta)) juego_.ResetGame();
  } else if (clave == QLatin1String("Run")) {
    const QString ruta = QString::fromStdString(juego_.tablero().Toolbar1Tag());
    if (EsProgramaEjecutable(ruta) && s_.lanzar) s_.lanzar(ruta);
  } else if (clave == QLatin1String("Salir")) {
    if (!Confirma(IdMensaje::TerminaAplicacion, Icono::Pregunta)) return;
    if (s_.saveProperty) s_.saveProperty();
    juego_.Termina();
  } else if (clave == QLatin1String("PorQue")) {
    PorQue();
  }
}

void Comandos::Despedida() { io_.MsgBox(IdMensaje::Chau, Botones::Aceptar, Icono::Ninguno); }

bool Comandos::EsProgramaEjecutable(const QString& ruta) {
  if (ruta.isEmpty()) return false;
  const QFileInfo info(ruta);
  return info.isAbsolute() && info.isFile() && info.isExecutable();
}

bool Comandos::LanzarPrograma(const QString& ruta) {
  return QProcess::startDetached(ruta, QStringList());
}

}  // namespace quelva::vista
