// The player's side of the game with real dialogs: message boxes, the input
// box, the results of a hand, the pause during the computer's move, the
// level's search and the end of the program.
//
// With a window to answer through (responde), every event of the game is
// shown without waiting for it: a box opens application-modal and its
// closing answers the game; the pause is a timer; the search runs on a
// thread of its own and posts its decision back. Each is shown once the
// cards on their way have landed (cuandoQuieta). Without one, events are
// answered as they are shown, which the plain calls below also do for the
// window's own questions.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "interaccion.h"

class QDialog;
class QMessageBox;
class QObject;

namespace quelva {
class Playing;
}

namespace quelva::vista {

class QtInteraccion : public Interaccion {
 public:
  explicit QtInteraccion(QWidget* ventana = nullptr);
  ~QtInteraccion() override;

  // The window that owns the boxes and is repainted before a pause.
  void PonerVentana(QWidget* ventana) { ventana_ = ventana; }

  bool Atiende(Evento& e) override;
  Respuesta MsgBox(const std::string& texto, Botones botones, Icono icono,
                   const std::string& titulo) override;
  using Interaccion::MsgBox;
  // Shown application-modal without a loop of its own: the caller goes on.
  void Avisa(const std::string& texto, Icono icono, const std::string& titulo) override;
  std::string TextoDe(const Mensaje& m) override;
  std::string InputBox(const std::string& prompt, const std::string& titulo,
                       const std::string& defecto) override;
  // Answered at once: the pause is the window's timer (see Atiende); with
  // no window there is nobody to pause for.
  void Pausa(int ms) override;
  void MuestraResultados(const Matriz& matriz, const std::string& nombre) override;
  void TerminarPrograma() override;

  // Asks a search under way to end now with the move it has.
  void DetenBusqueda();

  // The window is being closed while the game waits: the box, pause or
  // search it waits on ends now, and the game is answered no more.
  void PideCierre();
  bool Cerrando() const { return cerrando_; }
  // The game has been let go of and the window is gone.
  void CierreConcluido() { cerrando_ = false; }

  // How the program ends; by default at once, without the windows' closing
  // steps.
  std::function<void()> terminar;

  // How an answer reaches the game: the window runs it through its door.
  // While unset, every event is answered as it is shown.
  std::function<void(std::function<void(Playing&)>)> responde;
  // Runs f once the cards on their way have landed; at once by default.
  std::function<void(std::function<void()>)> cuandoQuieta;

  // Told before every box, pause and results the game shows, so that the
  // window can read what the game did until then.
  std::function<void()> antesDeMostrar;
  // Shows one of the game's informative boxes as a notice on the board
  // instead; returns whether it did. Questions, file errors and the results
  // never come here.
  std::function<bool(const std::string& texto, Icono icono)> aviso;
  // Called with the results of a hand just before they are shown.
  std::function<void(QDialog& dlg, const Matriz& matriz)> juntoAResultados;

  // The boxes that only inform of a move refused or a sweep.
  static bool EsInformativo(const std::string& texto);
  // The least width of a box titled `titulo`: the title in bold and room for
  // the frame's icon and buttons beside it.
  static int AnchoParaTitulo(const QWidget& caja, const QString& titulo);

 private:
  QWidget* Padre() const;
  // The box the game or the window shows, built the same for both.
  QMessageBox* NuevaCaja(const std::string& texto, Botones botones, Icono icono, const std::string& titulo);
  QDialog* NuevaEntrada(const std::string& prompt, const std::string& titulo, const std::string& defecto);
  QDialog* NuevosResultados(const Matriz& matriz, const std::string& nombre);
  // The event shown without waiting: the answer goes through responde.
  void Muestra(const Evento& e, std::uint64_t turno);
  void Busca(const BusquedaNivel& busqueda, std::uint64_t turno);
  // Hands the game its answer, unless what it answered is no longer shown.
  void Contesta(std::uint64_t turno, std::function<void(Playing&)> respuesta);
  // Ends the search thread, once it has stopped.
  void UneBusqueda();

  QPointer<QWidget> ventana_;
  // Where the search posts its decision; going with this object, it takes
  // any decision not yet delivered with it.
  std::unique_ptr<QObject> buzon_;
  // The box open for the game, to close when the window closes.
  QPointer<QDialog> abierto_;
  // Which event the game waits on: an answer for an older one is dropped.
  std::uint64_t turno_ = 0;
  std::mutex mBusqueda_;
  std::optional<std::stop_source> busqueda_;
  std::thread hilo_;
  bool cerrando_ = false;
};

}  // namespace quelva::vista
