#include "controlpartida.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>

#include "historial.h"
#include "jugadasvisibles.h"
#include "ventanaestadisticas.h"
#include "ventanaplaying.h"

namespace quelva::vista {

namespace {
inline constexpr const char* kSinNumero = QT_TRANSLATE_NOOP(
    "Quelva", "No se conoce el número de esta partida, así que no se puede repetir.");
}

QString ControlPartida::RutaHistorial(const QString& carpetaDatos) {
  return QDir(carpetaDatos).filePath(QStringLiteral("estadisticas.sqlite"));
}

QString ControlPartida::RutaNotas(const QString& carpetaDatos) {
  return QDir(carpetaDatos).filePath(QStringLiteral("partidas_guardadas.json"));
}

ControlPartida::ControlPartida(Playing& juego, AzarReloj& azar, VentanaPlaying& ventana,
                               const QString& carpetaDatos)
    : juego_(juego),
      azar_(azar),
      ventana_(ventana),
      registrador_(RutaHistorial(carpetaDatos)),
      notas_(RutaNotas(carpetaDatos)) {}

void ControlPartida::Conecta(Partida& partida) {
  juego_.PonerAvisos({[this] { PartidaNueva(); },
                      [this](const Matriz& m) { registrador_.ManoContada(m); },
                      [this](Entero cpu, Entero humano) { PartidaTerminada(cpu, humano); }});
  auto& s = ventana_.comandos().servicios();
  s.otraVez = [this] { OtraVez(); };
  s.partidaNumero = [this](int n) { PartidaNumero(n); };
  s.estadisticas = [this] { Estadisticas(); };
  s.guardaJuego = [this, &partida](const std::string& f) { return GuardaJuego(partida, f); };
  s.cargarJuego = [this, &partida](const std::string& f) { return CargarJuego(partida, f); };
}

void ControlPartida::PartidaNueva() {
  registrador_.Empieza(azar_.Numero());
  ventana_.PonerNumeroPartida(azar_.Numero());
}

void ControlPartida::AnotaAyuda() {
  if (juego_.ConAyuda()) registrador_.MarcaAyuda();
}

void ControlPartida::PartidaTerminada(Entero cpu, Entero humano) {
  AnotaAyuda();
  QString mensaje;
  // Told while the match ends: the game's own end of match goes on meanwhile.
  if (registrador_.Termina(cpu, humano, mensaje) != estadisticas::Estado::Bien)
    juego_.io().Avisa(mensaje.toStdString(), Icono::Exclamacion, msg::TextoEstadisticas(msg::kTituloEstadisticas));
}

void ControlPartida::OtraVez() {
  if (azar_.Numero() == 0) {
    juego_.io().MsgBox(QCoreApplication::translate("Quelva", kSinNumero).toStdString(), Botones::Aceptar, Icono::Informacion,
                       juego_.io().TextoDe(IdMensaje::TituloPartidaNumero));
    return;
  }
  PartidaNumero(azar_.Numero());
}

void ControlPartida::PartidaNumero(int numero) {
  azar_.PideNumero(numero);
  juego_.ResetGame();
}

void ControlPartida::Estadisticas() {
  estadisticas::Historial h(registrador_.ruta());
  std::vector<estadisticas::PartidaJugada> partidas;
  const estadisticas::Estado e = h.Lee(partidas);
  if (e != estadisticas::Estado::Bien) {
    juego_.io().MsgBox(h.Mensaje(e).toStdString(), Botones::Aceptar, Icono::Exclamacion,
                       msg::TextoEstadisticas(msg::kTituloEstadisticas));
    return;
  }
  QString error;
  const std::unique_ptr<QDialog> dlg =
      VentanaEstadisticas(std::move(partidas), registrador_.ruta(), juego_.io(), &ventana_, error);
  if (!dlg) {
    juego_.io().MsgBox(msg::TextoEstadisticas(msg::kSinVentana) + "\r\n" + error.toStdString(), Botones::Aceptar,
                       Icono::Exclamacion, msg::TextoEstadisticas(msg::kTituloEstadisticas));
    return;
  }
  dlg->exec();
}

bool ControlPartida::GuardaJuego(Partida& partida, const std::string& archivo) {
  if (!partida.GuardaJuego(archivo)) return false;
  AnotaAyuda();
  // The saved file is written; what is noted beside it only helps to take
  // the match up again, so a failure here is no failure of the save.
  notas_.Anota(QString::fromStdString(archivo), {registrador_.Actual(), azar_.Sorteos()});
  return true;
}

bool ControlPartida::CargarJuego(Partida& partida, const std::string& archivo) {
  // The deal's numbers and the statistics take the loaded match up once it
  // is in place, after anything the fresh start under it still had to do.
  return partida.CargarJuego(archivo, [this, archivo] {
    estadisticas::DatosGuardados d;
    if (notas_.Busca(QString::fromStdString(archivo), d)) {
      azar_.Reanuda(d.partida.numero, d.sorteos);
      registrador_.Retoma(d.partida);
    } else {
      azar_.SinNumero();
      registrador_.Empieza(0);
    }
    ventana_.PonerNumeroPartida(azar_.Numero());
    if (JugadasVisibles* j = ventana_.jugadas()) j->Retoma();
  });
}

}  // namespace quelva::vista
