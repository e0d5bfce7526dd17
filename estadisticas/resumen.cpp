/*
 * Works out totals, streaks, points and the progress series in one pass over the matches, oldest
 * first. Resume copies its running values into the series as it goes, so the order of the matches
 * changes the streaks and the series but not the totals.
 */
#include "resumen.h"

#include <algorithm>

namespace quelva::estadisticas {

QString NombrePunto(int punto) {
  switch (punto) {
    case kCartas: return QStringLiteral("Cartas");
    case kOros: return QStringLiteral("Oros");
    case kSietes: return QStringLiteral("Sietes");
    case kSieteDeOros: return QStringLiteral("7 de oros");
    case kQuelvas: return QStringLiteral("Quelvas");
    default: break;
  }
  return {};
}

namespace {
int Suma(const std::array<int, kPuntos>& a) {
  int n = 0;
  for (int x : a) n += x;
  return n;
}

void Cuenta1(Cuenta& c, Resultado r) {
  ++c.jugadas;
  switch (r) {
    case Resultado::Ganada: ++c.ganadas; break;
    case Resultado::Perdida: ++c.perdidas; break;
    case Resultado::Empatada: ++c.empatadas; break;
  }
}
}  // namespace

int Reparto::TotalFavor() const { return Suma(favor); }
int Reparto::TotalContra() const { return Suma(contra); }

double Reparto::ParteFavor(int punto) const {
  const int t = TotalFavor();
  // The total is tested first, so a side without points gives 0 instead of dividing by zero; 3 of
  // 12 points give 25.
  return t ? 100.0 * favor[static_cast<std::size_t>(punto)] / t : 0.0;
}

double Reparto::ParteContra(int punto) const {
  const int t = TotalContra();
  return t ? 100.0 * contra[static_cast<std::size_t>(punto)] / t : 0.0;
}

Resumen Resume(const std::vector<PartidaJugada>& partidas) {
  Resumen r;
  int racha = 0;
  for (const PartidaJugada& p : partidas) {
    // Levels match by exact name. After push_back the iterator is taken anew, because the elements
    // may have moved.
    auto it = std::find_if(r.niveles.begin(), r.niveles.end(),
                           [&p](const Cuenta& c) { return c.nivel == p.nivel; });
    if (it == r.niveles.end()) {
      r.niveles.push_back(Cuenta{p.nivel});
      it = r.niveles.end() - 1;
    }
    Cuenta1(*it, p.resultado);
    Cuenta1(r.total, p.resultado);
    if (p.conAyuda) ++r.conAyuda;

    // Win, win, loss, win gives 1, 2, 0, 1: mejorRacha 2 and rachaActual 1.
    racha = p.resultado == Resultado::Ganada ? racha + 1 : 0;
    r.mejorRacha = std::max(r.mejorRacha, racha);

    // The hand's points as the count gives them: the larger share of cards,
    // oros, sevens and the seven of oros, and each sweep.
    for (const Matriz& m : p.manos) {
      // Punto's values double as rows of Matriz, so their order must stay the count's. A tie, such
      // as 20 cards each, gives neither side a point.
      for (int fila = kCartas; fila <= kSieteDeOros; ++fila) {
        const auto& par = m[static_cast<std::size_t>(fila)];
        if (par[1] > par[0]) ++r.puntos.favor[static_cast<std::size_t>(fila)];
        else if (par[0] > par[1]) ++r.puntos.contra[static_cast<std::size_t>(fila)];
      }
      r.puntos.favor[kQuelvas] += m[kQuelvas][1];
      r.puntos.contra[kQuelvas] += m[kQuelvas][0];
    }

    // Read after this match is counted: win, loss, win gives 100, 50 and about 66.7.
    r.serie.push_back({static_cast<int>(r.serie.size()) + 1, r.total.PorcentajeGanadas(),
                       p.puntosFavor, p.puntosContra});
  }
  r.rachaActual = racha;
  return r;
}

}  // namespace quelva::estadisticas
