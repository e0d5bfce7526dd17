#include "azar.h"

#include <chrono>
#include <sstream>

namespace quelva {

void AzarReloj::Randomize() {
  std::random_device rd;
  const auto reloj = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq semilla{rd(), rd(), static_cast<unsigned>(reloj), static_cast<unsigned>(reloj >> 32)};
  gen_.seed(semilla);
}

double AzarReloj::Rnd() {
  // 53 random bits: every value strictly below 1.
  return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

std::string AzarReloj::GuardaEstado() const {
  std::ostringstream o;
  o << gen_;
  return o.str();
}

void AzarReloj::RestauraEstado(const std::string& estado) {
  std::istringstream i(estado);
  std::mt19937_64 g;
  if (i >> g) gen_ = g;
}

}  // namespace quelva
