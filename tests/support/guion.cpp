#include "guion.h"

#include <bit>
#include <cstdint>
#include <sstream>

#include "catalogo.h"

namespace quelva::prueba {

Respuesta Guion::MsgBox(const std::string& texto, Botones botones, Icono icono,
                        const std::string& titulo) {
  cajas.push_back({texto, botones, icono, titulo});
  if (alMensaje) alMensaje(cajas.back());
  if (botones == Botones::Aceptar) return Respuesta::Aceptar;
  if (respuestas.empty()) return Respuesta::No;
  const Respuesta r = respuestas.front();
  respuestas.pop_front();
  return r;
}

std::string Guion::TextoDe(const Mensaje& m) { return textos::Texto(m); }

std::string Guion::InputBox(const std::string&, const std::string&, const std::string&) {
  if (entradas.empty()) return {};
  std::string r = std::move(entradas.front());
  entradas.pop_front();
  return r;
}

bool Guion::Atiende(Evento& e) {
  if (dejaPausas && e.tipo == Evento::Tipo::Pausa) {
    pausas.push_back(e.ms);
    return false;
  }
  return Interaccion::Atiende(e);
}

void Guion::MuestraResultados(const Matriz& m, const std::string&) {
  resultados.push_back(m);
  if (alResultados) alResultados(m);
}

std::vector<std::string> Guion::Textos() const {
  std::vector<std::string> t;
  for (const auto& c : cajas) t.push_back(c.texto);
  return t;
}

void Guion::Limpia() {
  cajas.clear();
  pausas.clear();
  resultados.clear();
}

double AzarGuion::Rnd() {
  if (!numeros.empty()) {
    const double x = numeros.front();
    numeros.pop_front();
    return x;
  }
  return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

std::string AzarGuion::GuardaEstado() const {
  std::ostringstream o;
  o << numeros.size();
  for (double x : numeros) o << ' ' << std::bit_cast<std::uint64_t>(x);
  o << ' ' << gen_;
  return o.str();
}

void AzarGuion::RestauraEstado(const std::string& estado) {
  std::istringstream i(estado);
  std::size_t n = 0;
  i >> n;
  numeros.clear();
  for (std::size_t k = 0; k < n; ++k) {
    std::uint64_t b = 0;
    i >> b;
    numeros.push_back(std::bit_cast<double>(b));
  }
  i >> gen_;
}

}  // namespace quelva::prueba
