#include "textosjugada.h"

#include <QCoreApplication>

#include "cartas.h"

namespace quelva::vista::texto {

namespace {

constexpr const char* kCtx = "Jugadas";

std::string F(const char* fuente, const std::vector<std::string>& valores = {}) {
  return textos::Frase(kCtx, fuente, valores);
}

}  // namespace

std::string Cpu() { return F(QT_TRANSLATE_NOOP("Jugadas", "CPU")); }

std::string Jugador(const std::string& nombre) {
  return nombre.empty() ? F(QT_TRANSLATE_NOOP("Jugadas", "Humano")) : nombre;
}

std::string UltimaJugada() { return F(QT_TRANSLATE_NOOP("Jugadas", "Última jugada")); }

std::string Carta(reglas::Carta c) { return textos::NombreCarta(c); }

std::string ConArticulo(reglas::Carta c) { return textos::ConArticulo(c); }

std::string Lista(const std::vector<reglas::Carta>& cartas) { return textos::Lista(cartas); }

std::string Toma(const std::string& quien, reglas::Carta con, const std::vector<reglas::Carta>& tomadas) {
  return F(QT_TRANSLATE_NOOP("Jugadas", "%1 se llevó %2 con %3"), {quien, Lista(tomadas), ConArticulo(con)});
}

std::string Juega(const std::string& quien, reglas::Carta c) {
  return F(QT_TRANSLATE_NOOP("Jugadas", "%1 jugó %2"), {quien, ConArticulo(c)});
}

std::string Quelva(const std::string& quien) { return F(QT_TRANSLATE_NOOP("Jugadas", "%1 hizo ¡¡¡QUELVA!!!"), {quien}); }

std::string Recoge(const std::string& quien, const std::vector<reglas::Carta>& cartas) {
  return F(QT_TRANSLATE_NOOP("Jugadas", "%1 se llevó lo que quedaba en la mesa: %2"), {quien, Lista(cartas)});
}

std::string RecogeNadie(const std::string& humano, const std::vector<reglas::Carta>& cartas) {
  return F(QT_TRANSLATE_NOOP("Jugadas", "Nadie se había llevado cartas: lo que quedaba en la mesa cuenta para %1: %2"),
           {humano, Lista(cartas)});
}

std::string Cuenta(Dato que, int n) {
  const char* patron = QT_TRANSLATE_NOOP("Jugadas", "Quelvas: %1");
  switch (que) {
    case Dato::Cartas: patron = QT_TRANSLATE_NOOP("Jugadas", "Cartas: %1"); break;
    case Dato::Oros: patron = QT_TRANSLATE_NOOP("Jugadas", "Oros: %1"); break;
    case Dato::Sietes: patron = QT_TRANSLATE_NOOP("Jugadas", "Sietes: %1"); break;
    case Dato::Quelvas: break;
  }
  return F(patron, {std::to_string(n)});
}

std::string TieneSieteDeOros(bool tiene) {
  return tiene ? F(QT_TRANSLATE_NOOP("Jugadas", "Tiene el 7 de oros")) : F(QT_TRANSLATE_NOOP("Jugadas", "Sin el 7 de oros"));
}

std::string NumeroMano(int n) { return n > 0 ? F(QT_TRANSLATE_NOOP("Jugadas", "Mano %1"), {std::to_string(n)}) : std::string(); }

std::string PorRepartir(int n) {
  if (n == 1) return F(QT_TRANSLATE_NOOP("Jugadas", "Queda 1 carta por repartir"));
  return F(QT_TRANSLATE_NOOP("Jugadas", "Quedan %1 cartas por repartir"), {std::to_string(n)});
}

std::string ManoTerminada() { return F(QT_TRANSLATE_NOOP("Jugadas", "Mano terminada")); }

std::string PuntosDeLaMano() { return F(QT_TRANSLATE_NOOP("Jugadas", "Puntos de esta mano")); }

std::string Partida() { return F(QT_TRANSLATE_NOOP("Jugadas", "Partida")); }

std::string PuntosGanados(const std::string& quien, int puntos) {
  return F(QT_TRANSLATE_NOOP("Jugadas", "%1: +%2"), {quien, std::to_string(puntos)});
}

std::string Marcador(const std::string& cpu, int a, const std::string& humano, int b) {
  return F(QT_TRANSLATE_NOOP("Jugadas", "%1 %2 · %3 %4"), {cpu, std::to_string(a), humano, std::to_string(b)});
}

}  // namespace quelva::vista::texto
