// The random source of the deal.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace quelva {

class FuenteAzar {
 public:
  virtual ~FuenteAzar() = default;
  virtual void Randomize() = 0;  // seed from the clock at a match reset
  virtual double Rnd() = 0;      // uniform in [0, 1)
  // The source's whole state as text, and back: an undone move must leave
  // the cards still to be dealt as they were. A source without a state of its
  // own keeps the defaults.
  virtual std::string GuardaEstado() const { return {}; }
  virtual void RestauraEstado(const std::string&) {}
};

// Every match has a deal number, and the number alone seeds the source: the
// same number gives the same first dealer and the same deals for the whole
// match, whatever is played, since only the deal draws from it. A new match
// takes a number drawn from the clock and the system's entropy, so it cannot
// be foreseen from the last one, unless a number has been asked for.
class AzarReloj : public FuenteAzar {
 public:
  static constexpr int kNumeroMin = 1;
  static constexpr int kNumeroMax = 99999;

  // Starts a match: the number asked for, if any, else a fresh one.
  void Randomize() override;
  double Rnd() override;
  std::string GuardaEstado() const override;
  void RestauraEstado(const std::string& estado) override;

  // The next Randomize uses this number (kNumeroMin..kNumeroMax).
  void PideNumero(int numero) { pedido_ = numero; }
  // The number of the match under way; 0 before the first one, or when the
  // source was put where no number is known.
  int Numero() const { return numero_; }
  // Draws taken since the match's number seeded the source.
  std::uint64_t Sorteos() const { return sorteos_; }
  // Puts the source where match `numero` stood after `sorteos` draws (a
  // saved game taken up again).
  void Reanuda(int numero, std::uint64_t sorteos);
  // A source whose deals no number tells (a saved game of unknown number
  // goes on with fresh, unforeseeable draws).
  void SinNumero();

  static bool NumeroValido(long long n) { return n >= kNumeroMin && n <= kNumeroMax; }

 private:
  void Siembra(int numero);

  std::mt19937_64 gen_{0x5eed};
  int numero_ = 0;
  int pedido_ = 0;
  std::uint64_t sorteos_ = 0;
};

}  // namespace quelva
