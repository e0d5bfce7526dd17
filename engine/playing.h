// The game itself: the procedures of the main window that deal, select,
// take, score and play the computer's moves, acting on the board model.
// Nothing here draws or waits on its own: whatever the player must see goes
// to the player's side as an event (Interaccion), the deal draws from
// FuenteAzar. A procedure that can show an event is a step (Paso): it runs
// as a call until an event is not answered at once, and then waits with its
// callers until Responde brings the answer.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "azar.h"
#include "classnaipe.h"
#include "classquelva.h"
#include "firma_archivo.h"
#include "interaccion.h"
#include "nivel.h"
#include "orden_teclado.h"
#include "paso.h"
#include "revision.h"
#include "tablero.h"
#include "vista.h"

namespace quelva {

// What the match start needs from the properties file, implemented by the
// persistence layer above the engine.
class CargadorPropiedades {
 public:
  virtual ~CargadorPropiedades() = default;
  virtual void LoadProperty(const std::string& fichero) = 0;
};

// Who wants to know how the match goes: told of a match reset (before its
// first deal), of each hand's count and of the end of a match, with the
// final scores of the computer and the human. Only told: the game goes on
// the same with or without them.
struct AvisosPartida {
  std::function<void()> partidaNueva;
  std::function<void(const Matriz&)> manoContada;
  std::function<void(Entero cpu, Entero humano)> partidaTerminada;
};

class Playing {
 public:
  static constexpr int kPausaMs = 1500;
  // Table cards the computer's search of every take looks at, in position
  // order: on a larger table the later ones are never tried.
  static constexpr int kMesaVistaPc = 20;

  // carpeta: the program folder, where the data files lie.
  Playing(std::string carpeta, Interaccion& io, FuenteAzar& azar);
  // A game still waiting is let go of without running further.
  ~Playing();
  Playing(const Playing&) = delete;
  Playing& operator=(const Playing&) = delete;

  void ConectaPropiedades(CargadorPropiedades* p) { propiedades_ = p; }
  void PonerAvisos(AvisosPartida avisos) { avisos_ = std::move(avisos); }
  // Where the player's properties file lives; the program folder unless the
  // game is installed where the player cannot write.
  void PonerRutaLastprop(std::string ruta) { rutaLastprop_ = std::move(ruta); }
  const std::string& RutaLastprop() const { return rutaLastprop_; }
  const std::string& Carpeta() const { return carpeta_; }
  const std::string& RutaNaipe() const { return RutaNaipe_; }

  // --- start-up and match flow
  // The load handler: the card-index path, both records, a match reset.
  Paso<> Load();
  // Returns the board to its initial state and runs Load again (a saved
  // game's fresh start).
  Paso<> Reinicia();
  void DefineRutaNaipe();
  Paso<> ResetGame();
  Paso<> Inicia();
  Paso<> DecideTurno();
  void SeReparte();
  void AsignoANaipe(int subind, const std::string& aquien);
  // As above, for one of the known owners given by its code.
  void AsignoANaipe(int subind, Duenio aquien);

  // --- selection and play
  // tipo: "p" a card of the human's hand, "m" a table card, "c" a card of
  // the computer's hand. The slot must hold a card. tipo is read before the
  // step can wait, so a literal or any text of the caller will do.
  Paso<> Verifica(Ranura carta, std::string_view tipo);
  Paso<> Juega(Ranura Source);
  // Owners are taken by value: a waiting step keeps its own copy.
  Paso<> Levanta(std::string duenio);
  Paso<> SumaQuelva(std::string duenio);

  // --- end of hand
  Paso<> AsignaRestoALUltimo(std::string duenio);
  Paso<> CuentaPuntos();
  Paso<> DefineGanador(Entero puntaje1, Entero puntaje2);

  // --- the computer
  Paso<> TurnoPc();
  void AlineaMesa();
  // The level that chooses the computer's moves from its view of the match;
  // none (the default) plays the classic search on the board, as always.
  void PonerNivel(std::unique_ptr<niveles::Nivel> nivel) { nivel_ = std::move(nivel); }
  niveles::Nivel* nivel() const { return nivel_.get(); }
  // What the level decided for the computer's last move.
  const std::optional<niveles::Decision>& UltimaDecision() const { return ultimaDecision_; }
  // The computer's last move of the match, kept for the player who asks why:
  // which level chose it and its reason, the match as the move found it
  // (for a reason that names another move; the classic one names none) and
  // the move as it was made.
  struct JugadaPc {
    niveles::Nombre nivel = niveles::Nombre::Clasico;
    niveles::Razon razon;
    reglas::Estado antes;
    reglas::JugadaVista hecha;
  };
  const std::optional<JugadaPc>& UltimaJugadaPc() const { return ultimaJugadaPc_; }
  // The moves of both sides in the hand under way, as both saw them.
  const reglas::Historia& historia() const { return mano_.historia; }

  // --- help for the player
  // Whether a move of the player can be taken back: the player is to move
  // and has moved before in this hand.
  bool PuedeDeshacer() const;
  // Takes back the player's last move and the computer's reply: the match,
  // the board and the random source as they were at the start of that turn
  // of the player. False when there is nothing to undo.
  bool Deshacer();
  // The move the expert would make in the player's place, judged from what
  // the player sees; none unless the player is to move.
  std::optional<reglas::Jugada> Pista();
  // Whether undo or a hint was used in the match under way.
  bool ConAyuda() const { return conAyuda_; }
  // A move of the player, with the match as the player found it and how
  // many moves of the hand came before it.
  struct JugadaHumana {
    reglas::Estado antes;
    std::size_t historia = 0;
    reglas::Jugada jugada;
  };
  // The player's moves of a hand and the moves of both sides they came
  // among: what a review of the hand reads.
  struct ManoHumana {
    std::vector<JugadaHumana> jugadas;
    reglas::Historia historia;

    bool empty() const { return jugadas.empty(); }
    std::size_t size() const { return jugadas.size(); }
    // The player's view just before move i.
    reglas::Vista VistaAntes(std::size_t i) const;
  };
  // The player's moves of the hand under way, and of the last hand counted.
  const ManoHumana& JugadasMano() const { return mano_; }
  const ManoHumana& UltimaMano() const { return ultimaMano_; }

  // --- keyboard: what a key asks, as the window's key table reads it. An
  // order naming an empty slot, or coming before the first match is shown,
  // does nothing.
  Paso<> Ordena(OrdenTeclado orden);

  // --- board operations
  void UpdateImagenDesktop(int i, const std::string& Imagen, int subind);
  // The same with card subind's picture as the records name it.
  void UpdateImagenDesktop(int i, int subind);
  void SetPantalla();
  void EmprolijaDesktop();
  void CargaReverso();

  // --- state
  classnaipe& naipe() { return *naipe_; }
  const classnaipe& naipe() const { return *naipe_; }
  classquelva& quelva() { return *quelva_; }
  const classquelva& quelva() const { return *quelva_; }
  bool HayRegistros() const { return naipe_ != nullptr; }
  Tablero& tablero() { return tablero_; }
  const Tablero& tablero() const { return tablero_; }
  Interaccion& io() { return io_; }

  // The running total as Verifica reads it from the sum indicator's tag.
  int Suma() const { return tablero_.SumandoLbl().Total; }
  // The deck index held in a slot's tag.
  int IndiceDe(Ranura r) const { return tablero_.Img(r).Indice; }
  // Whether the given owner ("player1" or "player2") holds a hand card that
  // takes some set of table cards to exactly 15.
  bool PuedeLevantar(Fila mano) const;

  // Ends the program: its end is shown, and the step never goes on.
  Paso<> Termina();

  // --- the player's side
  // The event the game waits to have answered; none while it runs or rests.
  const Evento* Pendiente() const { return pendiente_; }
  // The answer to the pending event: the button of a box, the text of the
  // input box, the level's decision, or just "go on" after a pause or the
  // count of a hand. The game runs on until its next wait or its end; a
  // failure inside comes out here. Without a pending event, nothing happens.
  void Responde(Respuesta r);
  void Responde(std::string escrito);
  void Responde(niveles::Decision d);
  void Responde();
  // The end of the program has been shown: nothing more of the game runs,
  // and input does nothing, until a match is started afresh (ResetGame).
  bool Terminado() const { return terminado_; }
  // Lets go of a game that waits (the window closes in the middle of a
  // move): what it was inside of ends without running further.
  void Abandona();

 private:
  friend void detalle::AdoptaRaiz(Playing&, std::coroutine_handle<>, detalle::PromesaBase&);
  friend void detalle::SueltaRaiz(Playing&, std::coroutine_handle<>);

  // Shows an event; awaited, it gives back the event with its answer. The
  // event is the caller's: a temporary of the awaiting expression lives on
  // while the step waits, so it is shown and answered where it was made.
  class Espera {
   public:
    Espera(Playing& p, Evento& e) : p_(p), e_(e) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
      const bool espera = Suspende(h);
      if (espera) h.promise().suspendido = true;
      return espera;
    }
    Evento&& await_resume() { return std::move(e_); }

   private:
    // Shows the event; whether the step must wait for its answer.
    bool Suspende(std::coroutine_handle<> h);

    Playing& p_;
    Evento& e_;
  };
  Espera Muestra(Evento&& e) { return Espera(*this, e); }
  // A box with a message the game names.
  Evento Caja(const Mensaje& texto, Botones botones, Icono icono, const Mensaje& titulo = {});
  // Shows a box with an Aceptar button and waits for it.
  Paso<> Aviso(IdMensaje texto, Icono icono);
  // The computer's move on show; mano is its hand slot turned up.
  Evento Pausa(std::optional<int> mano);
  // Resumes the step waiting for the pending event, now answered.
  void Continua();

  // Verifica's refusals, each with its box: a second card of the player's
  // hand, and a card over 15 while the player is to move.
  Paso<> VerificaSoloUna();
  Paso<> VerificaMayor15(Ranura carta, bool mueve, int total);
  // Levanta's end when the take leaves the table empty: the quelva, then
  // what every take ends with.
  Paso<> LevantaConQuelva(std::string duenio);
  void CierraToma(const std::string& duenio);
  bool ManosVacias() const;
  bool HayCartaEnMesa() const;
  // The card-index file failed: the two messages, then the end.
  Paso<> FalloFatalNaipe();
  Paso<> SetnaipeOFatal();
  // Lowest free table position for a drop by the player holding Source, or
  // -1 when the drop must be refused.
  int PosicionLibre(Fila mano);
  // The computer's search of every take, for a crowded table.
  Paso<bool> BuscaTomaCompleta();
  // The computer's move as its level chooses it.
  Paso<> TurnoNivel();
  // Notes a move in the hand's history before it is made: a drop from a
  // hand slot, or the take the marked cards make for `codigo`.
  void AnotaTirada(Ranura Source);
  void AnotaToma(Duenio codigo);
  void NotaJugadaPc(const reglas::JugadaVista& j);
  // Keeps the state of the match as the player's turn starts.
  void AnotaTurnoHumano();
  void AnotaJugadaHumana(const reglas::Jugada& jugada);
  // AsignoANaipe with the owner's code where it has one, its text otherwise.
  void AsignoANaipe(int subind, Duenio codigo, const std::string& texto);
  // ImagenCargable for the card backs, remembered while the file stays the same.
  bool ReversoCargable(const std::string& ruta);

  // What the last look at the card backs' picture found, and at which file.
  struct ReversoVisto {
    bool valido = false;
    bool asentado = false;
    bool cargable = false;
    std::string ruta;
    FirmaArchivo firma;
  };

  std::string carpeta_;
  Interaccion& io_;
  FuenteAzar& azar_;
  CargadorPropiedades* propiedades_ = nullptr;
  AvisosPartida avisos_;
  std::string rutaLastprop_;
  std::string RutaNaipe_;
  std::unique_ptr<classnaipe> naipe_;
  std::unique_ptr<classquelva> quelva_;
  Tablero tablero_;
  ReversoVisto reversoVisto_;
  std::unique_ptr<niveles::Nivel> nivel_;
  std::optional<niveles::Decision> ultimaDecision_;
  std::optional<JugadaPc> ultimaJugadaPc_;
  // The hand under way: its moves, and the player's among them.
  ManoHumana mano_;
  ManoHumana ultimaMano_;

  // Everything a move changes, as one of the player's turns started.
  struct Instantanea {
    classnaipe::Valores naipe;
    classquelva quelva;
    Tablero::Jugada tablero;
    // Within a hand the moves and the player's moves only grow: a turn
    // keeps how many there were, not a copy.
    std::size_t historia = 0;
    std::size_t jugadas = 0;
    std::optional<niveles::Decision> ultimaDecision;
    std::string azar;
  };
  // The player's turns of the hand under way, the current one last: the
  // first cantTurnos_ of turnos_. Those past them keep their memory for the
  // next hand, so noting a turn copies into texts and lists that already
  // have their size.
  std::vector<Instantanea> turnos_;
  std::size_t cantTurnos_ = 0;
  bool conAyuda_ = false;

  // The step waiting for an answer, and the event it waits on.
  std::coroutine_handle<> esperando_;
  Evento* pendiente_ = nullptr;
  // Steps that wait with no caller of theirs waiting: the engine keeps them
  // until they end, or lets go of them with the game.
  struct Raiz {
    std::coroutine_handle<> h;
    detalle::PromesaBase* promesa;
  };
  std::vector<Raiz> raices_;
  bool terminado_ = false;
};

// The review of a hand: the player's moves the expert judges clearly worse
// than the best, each judged from the player's view at the time.
std::vector<niveles::Observacion> RevisaMano(const Playing::ManoHumana& mano);

}  // namespace quelva
