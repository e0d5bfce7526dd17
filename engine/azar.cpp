#include "azar.h"

#include <chrono>
#include <sstream>

namespace quelva {

namespace {
std::seed_seq SemillaDelReloj() {
  std::random_device rd;
  const auto reloj = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  return std::seed_seq{rd(), rd(), static_cast<unsigned>(reloj), static_cast<unsigned>(reloj >> 32)};
}
}  // namespace

void AzarReloj::Siembra(int numero) {
  // A fixed tag beside the number, so the stream of a number does not
  // depend on anything but the number.
  std::seed_seq semilla{static_cast<unsigned>(numero), 0x51e1a7u, 0x9a27u};
  gen_.seed(semilla);
  numero_ = numero;
  sorteos_ = 0;
}

void AzarReloj::Randomize() {
  int numero = pedido_;
  pedido_ = 0;
  if (!NumeroValido(numero)) {
    auto semilla = SemillaDelReloj();
    std::mt19937_64 elige(semilla);
    numero = std::uniform_int_distribution<int>(kNumeroMin, kNumeroMax)(elige);
  }
  Siembra(numero);
}

double AzarReloj::Rnd() {
  ++sorteos_;
  // 53 random bits: every value strictly below 1.
  return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

void AzarReloj::Reanuda(int numero, std::uint64_t sorteos) {
  // No match draws anywhere near so many; a count beyond it is no match of
  // this game and would only keep the program busy.
  constexpr std::uint64_t kSorteosMax = 10'000'000;
  if (!NumeroValido(numero) || sorteos > kSorteosMax) {
    SinNumero();
    return;
  }
  Siembra(numero);
  gen_.discard(sorteos);
  sorteos_ = sorteos;
}

void AzarReloj::SinNumero() {
  auto semilla = SemillaDelReloj();
  gen_.seed(semilla);
  numero_ = 0;
  sorteos_ = 0;
}

// The number and the count of draws travel with the generator: a saved game
// after an undo keeps telling how far its deal had gone.
std::string AzarReloj::GuardaEstado() const {
  std::ostringstream o;
  o << numero_ << ' ' << sorteos_ << ' ' << gen_;
  return o.str();
}

void AzarReloj::RestauraEstado(const std::string& estado) {
  std::istringstream i(estado);
  int numero = 0;
  std::uint64_t sorteos = 0;
  std::mt19937_64 g;
  if (!(i >> numero >> sorteos >> g)) return;
  numero_ = numero;
  sorteos_ = sorteos;
  gen_ = g;
}

}  // namespace quelva
