// The player's side of the game with real dialogs: message boxes, the input
// box, the results of a hand, the pause during the computer's move and the
// end of the program.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>

#include "interaccion.h"

class QDialog;
class QEventLoop;

namespace quelva::vista {

class QtInteraccion : public Interaccion {
 public:
  explicit QtInteraccion(QWidget* ventana = nullptr);

  // The window that owns the boxes and is repainted before a pause.
  void PonerVentana(QWidget* ventana) { ventana_ = ventana; }

  // Every event is answered as it is shown, except while the window is
  // being closed: then the game is left waiting, to be let go of.
  bool Atiende(Evento& e) override;
  Respuesta MsgBox(const std::string& texto, Botones botones, Icono icono,
                   const std::string& titulo) override;
  using Interaccion::MsgBox;
  std::string TextoDe(const Mensaje& m) override;
  std::string InputBox(const std::string& prompt, const std::string& titulo,
                       const std::string& defecto) override;
  // The board is painted, then the game waits; clicks and keys meanwhile
  // stay queued and are handled once the move is over.
  void Pausa(int ms) override;
  void MuestraResultados(const Matriz& matriz, const std::string& nombre) override;
  void TerminarPrograma() override;
  // The search runs on a thread of its own while the window keeps painting;
  // clicks and keys wait as in a pause.
  niveles::Decision Decide(const Busqueda& busqueda) override;

  // Asks a search under way to end now with the move it has.
  void DetenBusqueda();

  // The window is being closed while the game is inside a move: a pause or a
  // search in progress ends now and the game is answered no more.
  void PideCierre();
  bool Cerrando() const { return cerrando_; }
  // The game has been let go of and the window is gone.
  void CierreConcluido() { cerrando_ = false; }

  // How the program ends; by default at once, without the windows' closing
  // steps.
  std::function<void()> terminar;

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

 private:
  QWidget* Padre() const;

  QPointer<QWidget> ventana_;
  QPointer<QEventLoop> pausa_;
  std::mutex mBusqueda_;
  std::optional<std::stop_source> busqueda_;
  bool cerrando_ = false;
};

}  // namespace quelva::vista
