// The expert: it deals the cards it cannot see in many ways consistent with
// everything played and with what the other side's choices in this deal
// suggest, plays every move it has out to the end of the hand in each of
// them, and keeps the move with the best chance of winning the match.
#pragma once

#include <cstdint>
#include <vector>

#include "nivel.h"

namespace quelva::niveles {

struct ParametrosExperto {
  int muestras = 600;      // ways of dealing the unseen cards, per move
  int maxOpciones = 10;    // moves played out; the rest are the least valuable takes
  // How likely the other side's choices are under a player that takes what
  // it can: a drop while holding a card that took something, and a take
  // other than a sweep while holding the card that swept.
  double tiraConToma = 0.1;
  double quelvaPerdida = 0.3;
  double sieteDejado = 0.4;  // a take that left the seven of oros it could have had
  double tiraValiosa = 0.6;  // an oro or a seven dropped while holding a plain card
  // Play-outs judge what a move leaves against the other hand as it lies
  // in that sample.
  bool abierto = false;
  // In the play-outs of a decision the other side plays as a player who
  // takes what it can: the take worth most whatever it leaves, otherwise
  // its least valuable card. Such a side leaves sweeps that a careful one
  // would not, and the expert plays for them.
  bool otroVoraz = true;
  // Read from the other side's moves this hand whether it plays as such a
  // player: while its moves whose hand is known (at least `jugadasLeidas`
  // of them; none needed, so a side is taken for such a player until a move
  // says otherwise) are all that player's, the hands under which a choice
  // of this deal would not be are drawn far less often (a take while holding a more valuable one, a
  // drop while holding a card that takes, a drop of a card worth more than
  // another held), and after the last deal the best answer to that player
  // comes before the best against best play. After the last deal against a
  // side read to take whenever it can but less than it could, the best
  // answer to a side that takes any take alike comes first.
  bool leeCodicia = true;
  int jugadasLeidas = 0;
  double codiciaTomaMenor = 0.05;
  double codiciaTiraConToma = 0.05;
  double codiciaTiraMayor = 0.1;
  // Read from the other side's moves this hand whether it plays as the
  // game's classic search: every drop the card of its highest hand position
  // (at least `tiradasClasicas` drops seen), and no take while a card of an
  // earlier position also took. If so, the play-outs have it play that
  // search on the table as it lies, hands under which its choices of the
  // deal would not be that search's are drawn less often, and after the
  // last deal the best answer to that search comes first.
  bool leeClasico = true;
  int tiradasClasicas = 1;
  double clasicoTiraConToma = 0.2;
  double clasicoTomaTardia = 0.2;
};

// The other side's moves this hand set against the classic search: the
// drops seen, those not of the card in its highest hand position, and the
// takes of deals played out made while a card of an earlier position could
// take.
struct ConductaClasica {
  int tiradas = 0;
  int tiraFuera = 0;
  int tomaTardia = 0;
  bool Clasica(int minimo) const { return tiradas >= minimo && tiraFuera == 0 && tomaTardia == 0; }
};
ConductaClasica ConductaClasicaDelOtro(const reglas::Vista& v);

// The other side's moves this hand set against a player who takes what it
// can: the most valuable take (by the order of Botin) whenever it has one,
// otherwise its least valuable card. Only moves whose hand is known count:
// those of the deals it has played out (its hand was the three cards it
// played then) and, given `mano` (its hand now, when every card unseen is
// in it), those of the deal under way.
struct Conducta {
  int leidas = 0;      // moves set against that player
  int tomaMenor = 0;   // takes worth less than another it had
  int tiraConToma = 0; // drops with a take in hand
  int tiraMayor = 0;   // drops of a card worth more than another held, nothing to take
  bool Codiciosa(int minimo) const {
    return leidas >= minimo && tomaMenor == 0 && tiraConToma == 0 && tiraMayor == 0;
  }
  // It takes whenever it can, but not the take worth most.
  bool TomaCualquiera() const { return tomaMenor > 0 && tiraConToma == 0; }
};
Conducta ConductaDelOtro(const reglas::Vista& v, bool conMano = false, reglas::Cartas mano = 0);

// How likely the other side's moves of this deal (`suyas`, the latest
// first) are for such a player holding `mano` besides the cards it has
// played since: the product of the weights of the choices it would not
// have made.
double VerosimilitudCodiciosa(const std::vector<const reglas::JugadaVista*>& suyas, reglas::Cartas mano,
                              const ParametrosExperto& p);

class Experto : public Nivel {
 public:
  explicit Experto(std::uint64_t semilla, ParametrosExperto p = {});
  Nombre nombre() const override { return Nombre::Experto; }
  Decision Decide(const reglas::Vista& v, std::stop_token parar = {}) override;

  // What every legal move of the view is worth over the same samples as a
  // decision draws: the points the side makes over the other's in the rest
  // of the hand, on average. In the order Opciones lists the moves.
  struct Valoracion {
    reglas::Jugada jugada;
    double puntos = 0;
  };
  std::vector<Valoracion> Valora(const reglas::Vista& v);

 private:
  std::uint64_t semilla_;
  ParametrosExperto p_;
};

// A number that changes with everything a view shows, to seed a decision.
std::uint64_t Huella(const reglas::Vista& v);

}  // namespace quelva::niveles
