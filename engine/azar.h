// The random source of the deal.
#pragma once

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

// Seeded from the clock and the system's entropy, so a new match cannot be
// foreseen from the last one.
class AzarReloj : public FuenteAzar {
 public:
  void Randomize() override;
  double Rnd() override;
  std::string GuardaEstado() const override;
  void RestauraEstado(const std::string& estado) override;

 private:
  std::mt19937_64 gen_{0x5eed};
};

}  // namespace quelva
