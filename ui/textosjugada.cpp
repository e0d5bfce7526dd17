#include "textosjugada.h"

namespace quelva::vista::texto {

namespace {

constexpr const char* kPalos[] = {"espadas", "bastos", "oros", "copas"};

}  // namespace

std::string Jugador(const std::string& nombre) { return nombre.empty() ? std::string(kHumano) : nombre; }

std::string Carta(reglas::Carta c) {
  if (!reglas::EsCarta(c)) return {};
  const int n = reglas::Numero(c);
  std::string nombre;
  switch (n) {
    case 1: nombre = "as"; break;
    case 8: nombre = "sota"; break;
    case 9: nombre = "caballo"; break;
    case 10: nombre = "rey"; break;
    default: nombre = std::to_string(n); break;
  }
  return nombre + " de " + kPalos[static_cast<int>(reglas::PaloDe(c))];
}

std::string ConArticulo(reglas::Carta c) {
  if (!reglas::EsCarta(c)) return {};
  return (reglas::Numero(c) == 8 ? "la " : "el ") + Carta(c);
}

std::string Lista(const std::vector<reglas::Carta>& cartas) {
  std::string s;
  for (std::size_t i = 0; i < cartas.size(); ++i) {
    if (i > 0) s += i + 1 == cartas.size() ? " y " : ", ";
    s += ConArticulo(cartas[i]);
  }
  return s;
}

std::string Toma(const std::string& quien, reglas::Carta con, const std::vector<reglas::Carta>& tomadas) {
  return quien + " se llevó " + Lista(tomadas) + " con " + ConArticulo(con);
}

std::string Juega(const std::string& quien, reglas::Carta c) { return quien + " jugó " + ConArticulo(c); }

std::string Quelva(const std::string& quien) { return quien + " hizo ¡¡¡QUELVA!!!"; }

std::string Recoge(const std::string& quien, const std::vector<reglas::Carta>& cartas) {
  return quien + " se llevó lo que quedaba en la mesa: " + Lista(cartas);
}

std::string RecogeNadie(const std::string& humano, const std::vector<reglas::Carta>& cartas) {
  return "Nadie se había llevado cartas: lo que quedaba en la mesa cuenta para " + humano + ": " +
         Lista(cartas);
}

std::string Cuenta(const char* que, int n) { return std::string(que) + ": " + std::to_string(n); }

std::string TieneSieteDeOros(bool tiene) { return tiene ? "Tiene el 7 de oros" : "Sin el 7 de oros"; }

std::string NumeroMano(int n) { return n > 0 ? "Mano " + std::to_string(n) : std::string(); }

std::string PorRepartir(int n) {
  if (n == 1) return "Queda 1 carta por repartir";
  return "Quedan " + std::to_string(n) + " cartas por repartir";
}

}  // namespace quelva::vista::texto

namespace quelva::vista::texto {

std::string PuntosGanados(const std::string& quien, int puntos) {
  return quien + ": +" + std::to_string(puntos);
}

std::string Marcador(const std::string& cpu, int a, const std::string& humano, int b) {
  return cpu + " " + std::to_string(a) + " · " + humano + " " + std::to_string(b);
}

}  // namespace quelva::vista::texto
