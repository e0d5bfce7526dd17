#include "porque.h"

#include <QCoreApplication>
#include <cmath>
#include <vector>

#include "cartas.h"

namespace quelva::vista {

namespace {

constexpr const char* kCtx = "PorQue";

std::string F(const char* fuente, const std::vector<std::string>& valores = {}) {
  return textos::Frase(kCtx, fuente, valores);
}

std::string Lista(const std::vector<reglas::Carta>& cartas) { return textos::Lista(cartas); }

// A move of the computer on the match as it stood, in words ("llevarme el
// 3 de copas", "tirar el rey de oros").
std::string Alternativa(const reglas::Estado& e, const reglas::Jugada& j) {
  const auto& mano = e.manos[reglas::Indice(reglas::Lado::Cpu)];
  const reglas::Carta propia = j.mano >= 0 && j.mano < reglas::kMano ? mano[j.mano].carta : 0;
  if (j.tipo == reglas::Jugada::Tipo::Tira) return F(QT_TRANSLATE_NOOP("PorQue", "tirar %1"), {NombreCarta(propia)});
  std::vector<reglas::Carta> tomadas;
  for (int p = 0; p < e.cantMesa && p < reglas::kMesaMax; ++p)
    if ((j.mesa >> p) & 1) tomadas.push_back(e.mesa[static_cast<std::size_t>(p)].carta);
  return F(QT_TRANSLATE_NOOP("PorQue", "llevarme %1"), {Lista(tomadas)});
}

// The reason after the move and a colon.
std::string Razon(const Playing::JugadaPc& j) {
  using Tipo = niveles::Razon::Tipo;
  const niveles::Razon& r = j.razon;
  switch (r.tipo) {
    case Tipo::PrimeraToma: return F(QT_TRANSLATE_NOOP("PorQue", "fue la primera suma de 15 que encontré."));
    case Tipo::UltimaCarta:
      return F(QT_TRANSLATE_NOOP("PorQue", "no encontré ninguna suma de 15 y tiré la última carta de mi mano."));
    case Tipo::MejorToma:
      return F(QT_TRANSLATE_NOOP("PorQue", "era la toma que más valía (quelva, el 7 de oros, oros, sietes y cartas)."));
    case Tipo::TiraQueMenosDa: return F(QT_TRANSLATE_NOOP("PorQue", "es la carta que menos te deja para llevarte."));
    case Tipo::Experto: break;
  }
  if (!r.hayAlternativa) return F(QT_TRANSLATE_NOOP("PorQue", "era la única jugada que tenía."));
  const std::string otra = Alternativa(j.antes, r.alternativa);
  if (std::abs(r.ganancia) < 0.05)
    return F(QT_TRANSLATE_NOOP("PorQue",
                               "en mis muestras rinde los mismos puntos que %1, y al menos las mismas chances de ganar "
                               "el partido."),
             {otra});
  if (r.ganancia < 0)
    return F(QT_TRANSLATE_NOOP("PorQue",
                               "aunque rinde %1 puntos por mano menos que %2, en mis muestras me da más chances de ganar "
                               "el partido."),
             {textos::Decimal(-r.ganancia), otra});
  return F(QT_TRANSLATE_NOOP("PorQue", "en mis muestras rinde %1 puntos por mano más que %2."),
           {textos::Decimal(r.ganancia), otra});
}

}  // namespace

std::string NombreCarta(reglas::Carta c) { return textos::ConArticulo(c); }

std::string NombreNivel(niveles::Nombre n) {
  switch (n) {
    case niveles::Nombre::Intermedio: return F(QT_TRANSLATE_NOOP("PorQue", "Intermedio"));
    case niveles::Nombre::Experto: return F(QT_TRANSLATE_NOOP("PorQue", "Experto"));
    case niveles::Nombre::Clasico: break;
  }
  return F(QT_TRANSLATE_NOOP("PorQue", "Clásico"));
}

std::string PanelNivel(niveles::Nombre n) { return F(QT_TRANSLATE_NOOP("PorQue", "Nivel: %1"), {NombreNivel(n)}); }

std::string PorQue(const std::optional<Playing::JugadaPc>& j) {
  if (!j || !reglas::EsCarta(j->hecha.carta)) return F(QT_TRANSLATE_NOOP("PorQue", "Todavía no jugué en esta partida."));
  const reglas::JugadaVista& h = j->hecha;
  std::string hizo;
  if (h.jugada.tipo == reglas::Jugada::Tipo::Toma)
    hizo = F(h.quelva ? QT_TRANSLATE_NOOP("PorQue", "Hice quelva: me llevé %1 con %2") : QT_TRANSLATE_NOOP("PorQue", "Me llevé %1 con %2"),
             {Lista(textos::CartasDe(h.tomadas)), NombreCarta(h.carta)});
  else
    hizo = F(QT_TRANSLATE_NOOP("PorQue", "Tiré %1"), {NombreCarta(h.carta)});
  return F(QT_TRANSLATE_NOOP("PorQue", "%1: %2"), {hizo, Razon(*j)});
}

}  // namespace quelva::vista
