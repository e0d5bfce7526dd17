#include "guion_replay.h"

#include <bit>
#include <cstdint>
#include <sstream>

#include "catalogo.h"

namespace quelva::replay {

namespace {
const char* NombreIcono(Icono i) {
  switch (i) {
    case Icono::Critico: return "critical";
    case Icono::Exclamacion: return "exclamation";
    case Icono::Informacion: return "information";
    case Icono::Pregunta: return "question";
    case Icono::Ninguno: break;
  }
  return "none";
}
}  // namespace

double AzarScript::Rnd() {
  if (numeros.empty() && generador) return static_cast<double>((*generador)() >> 11) * 0x1.0p-53;
  if (numeros.empty()) throw SinNumeros();
  const double x = numeros.front();
  numeros.pop_front();
  return x;
}

// The queued numbers by their bits, then the generator when there is one.
std::string AzarScript::GuardaEstado() const {
  std::ostringstream o;
  o << numeros.size();
  for (double x : numeros) o << ' ' << std::bit_cast<std::uint64_t>(x);
  if (generador) o << ' ' << *generador;
  return o.str();
}

void AzarScript::RestauraEstado(const std::string& estado) {
  std::istringstream i(estado);
  std::size_t n = 0;
  if (!(i >> n)) return;
  std::deque<double> leidos;
  for (std::size_t k = 0; k < n; ++k) {
    std::uint64_t b;
    if (!(i >> b)) return;
    leidos.push_back(std::bit_cast<double>(b));
  }
  numeros = std::move(leidos);
  std::mt19937_64 g;
  if (i >> g) generador = g;
  else generador.reset();
}

Respuesta InteraccionScript::MsgBox(const std::string& texto, Botones botones, Icono icono,
                                    const std::string& titulo) {
  out_ << "box: " << texto << " | " << (titulo.empty() ? kTituloAplicacion : titulo) << " | "
       << NombreIcono(icono) << '\n';
  if (botones == Botones::Aceptar) return Respuesta::Aceptar;
  if (respuestas.empty()) return Respuesta::No;
  const Respuesta r = respuestas.front();
  respuestas.pop_front();
  return r;
}

std::string InteraccionScript::TextoDe(const Mensaje& m) { return textos::Texto(m); }

void InteraccionScript::MuestraResultados(const Matriz& matriz, const std::string&) {
  out_ << "results:";
  for (const auto& fila : matriz) out_ << ' ' << fila[0] << ' ' << fila[1];
  out_ << '\n';
}

void InteraccionScript::TerminarPrograma() { out_ << "end\n"; }

}  // namespace quelva::replay
