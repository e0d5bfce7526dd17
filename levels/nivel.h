// The computer's levels behind one interface. A level decides from one
// player's view of the match only, so the other hand and the order of the
// deck cannot reach it; given the same view and the same seed of its own
// random source it makes the same move.
#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>

#include "vista.h"

namespace quelva::niveles {

enum class Nombre : std::uint8_t { Clasico, Intermedio, Experto };

// Why a level chose its move, for the player who asks. Values only; the
// window's catalogue turns them into words.
struct Razon {
  enum class Tipo : std::uint8_t {
    PrimeraToma,    // the first 15 its search found (Clásico)
    UltimaCarta,    // no take found: dropped its last card (Clásico)
    MejorToma,      // the most valuable take (Intermedio)
    TiraQueMenosDa, // the drop that leaves the least to take (Intermedio)
    Experto,        // best over the samples
  };
  Tipo tipo = Tipo::PrimeraToma;
  // Experto: what the move gained over the best alternative, in points per
  // hand over the samples, and that alternative.
  double ganancia = 0;
  reglas::Jugada alternativa{};
  bool hayAlternativa = false;
};

struct Decision {
  reglas::Jugada jugada;
  Razon razon;
};

class Nivel {
 public:
  virtual ~Nivel() = default;
  virtual Nombre nombre() const = 0;
  // The move for the player the view belongs to, whose move it is. The view
  // holds at least one legal move. A stop request ends a long search at
  // once with whatever it has (a legal move).
  virtual Decision Decide(const reglas::Vista& v, std::stop_token parar = {}) = 0;
};

std::unique_ptr<Nivel> CreaNivel(Nombre n, std::uint64_t semilla);

}  // namespace quelva::niveles
