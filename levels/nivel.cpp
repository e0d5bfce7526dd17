/*
 * Turns a level name into a player: the two lighter levels are stateless wrappers that ignore the
 * stop request, and just the expert is given the seed.
 */
#include "nivel.h"

#include "clasico.h"
#include "experto.h"
#include "intermedio.h"

namespace quelva::niveles {

namespace {

class Clasico : public Nivel {
 public:
  Nombre nombre() const override { return Nombre::Clasico; }
  Decision Decide(const reglas::Vista& v, std::stop_token) override { return DecisionClasica(v); }
};

class Intermedio : public Nivel {
 public:
  Nombre nombre() const override { return Nombre::Intermedio; }
  Decision Decide(const reglas::Vista& v, std::stop_token) override { return DecisionIntermedia(v); }
};

}  // namespace

std::unique_ptr<Nivel> CreaNivel(Nombre n, std::uint64_t semilla) {
  switch (n) {
    case Nombre::Clasico: return std::make_unique<Clasico>();
    case Nombre::Intermedio: return std::make_unique<Intermedio>();
    case Nombre::Experto: return std::make_unique<Experto>(semilla);
  }
  // Reached when n is a value outside the enumeration; the caller then gets null.
  return nullptr;
}

}  // namespace quelva::niveles
