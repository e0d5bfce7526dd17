#include "porque.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace quelva::vista {

namespace {

// The words, in one place.
struct Textos {
  const char* numeros[11];  // [1..10]: as, 2..7, sota, caballo, rey
  bool femenino[11];        // which take "la"
  const char* palos[4];     // by reglas::Palo
  const char* y;            // between the last two of a list
  const char* niveles[3];   // by niveles::Nombre
  const char* panelNivel;   // %s: the level
  const char* sinJugada;
  // What the computer did: %s the cards taken, %s the hand card.
  const char* meLleve;
  const char* hiceQuelva;
  const char* tire;         // %s the card dropped
  // What an alternative would have been, after "que ...".
  const char* llevarme;     // %s the cards
  const char* tirar;        // %s the card
  // The reasons; each begins after the move and a colon.
  const char* primeraToma;
  const char* ultimaCarta;
  const char* mejorToma;
  const char* tiraQueMenosDa;
  const char* unicaJugada;
  const char* ganaMas;      // %s the gain, %s the alternative
  const char* igual;        // %s the alternative
  const char* ganaPartido;  // %s the points given up, %s the alternative
};

constexpr Textos kEspanol = {
    {"", "as", "2", "3", "4", "5", "6", "7", "sota", "caballo", "rey"},
    {false, false, false, false, false, false, false, false, true, false, false},
    {"espadas", "bastos", "oros", "copas"},
    " y ",
    {"Clásico", "Intermedio", "Experto"},
    "Nivel: %s",
    "Todavía no jugué en esta partida.",
    "Me llevé %s con %s",
    "Hice quelva: me llevé %s con %s",
    "Tiré %s",
    "llevarme %s",
    "tirar %s",
    "fue la primera suma de 15 que encontré.",
    "no encontré ninguna suma de 15 y tiré la última carta de mi mano.",
    "era la toma que más valía (quelva, el 7 de oros, oros, sietes y cartas).",
    "es la carta que menos te deja para llevarte.",
    "era la única jugada que tenía.",
    "en mis muestras rinde %s puntos por mano más que %s.",
    "en mis muestras rinde los mismos puntos que %s, y al menos las mismas chances de ganar el partido.",
    "aunque rinde %s puntos por mano menos que %s, en mis muestras me da más chances de ganar el partido.",
};

const Textos& T() { return kEspanol; }

std::string Formatea(const char* patron, const std::string& a, const std::string& b = {}) {
  std::string r;
  int cual = 0;
  for (const char* p = patron; *p; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      r += cual++ == 0 ? a : b;
      ++p;
    } else {
      r += *p;
    }
  }
  return r;
}

std::string Lista(const std::vector<reglas::Carta>& cartas) {
  std::string r;
  for (std::size_t i = 0; i < cartas.size(); ++i) {
    if (i > 0) r += i + 1 == cartas.size() ? T().y : ", ";
    r += NombreCarta(cartas[i]);
  }
  return r;
}

std::vector<reglas::Carta> CartasDe(reglas::Cartas s) {
  std::vector<reglas::Carta> v;
  for (int c = 1; c <= reglas::kCartas; ++c)
    if (reglas::Tiene(s, static_cast<reglas::Carta>(c))) v.push_back(static_cast<reglas::Carta>(c));
  return v;
}

// A move of the computer on the match as it stood, in words ("llevarme el
// 3 de copas", "tirar el rey de oros").
std::string Alternativa(const reglas::Estado& e, const reglas::Jugada& j) {
  const auto& mano = e.manos[reglas::Indice(reglas::Lado::Cpu)];
  const reglas::Carta propia = j.mano >= 0 && j.mano < reglas::kMano ? mano[j.mano].carta : 0;
  if (j.tipo == reglas::Jugada::Tipo::Tira) return Formatea(T().tirar, NombreCarta(propia));
  std::vector<reglas::Carta> tomadas;
  for (int p = 0; p < e.cantMesa && p < reglas::kMesaMax; ++p)
    if ((j.mesa >> p) & 1) tomadas.push_back(e.mesa[static_cast<std::size_t>(p)].carta);
  return Formatea(T().llevarme, Lista(tomadas));
}

std::string Ganancia(double g) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", g);
  std::string s = buf;
  for (char& ch : s)
    if (ch == '.') ch = ',';
  return s;
}

}  // namespace

std::string NombreCarta(reglas::Carta c) {
  if (!reglas::EsCarta(c)) return {};
  const int n = reglas::Numero(c);
  return std::string(T().femenino[n] ? "la " : "el ") + T().numeros[n] + " de " +
         T().palos[static_cast<int>(reglas::PaloDe(c))];
}

std::string NombreNivel(niveles::Nombre n) { return T().niveles[static_cast<int>(n)]; }

std::string PanelNivel(niveles::Nombre n) { return Formatea(T().panelNivel, NombreNivel(n)); }

std::string PorQue(const std::optional<Playing::JugadaPc>& j) {
  if (!j || !reglas::EsCarta(j->hecha.carta)) return T().sinJugada;
  const reglas::JugadaVista& h = j->hecha;
  std::string hizo;
  if (h.jugada.tipo == reglas::Jugada::Tipo::Toma)
    hizo = Formatea(h.quelva ? T().hiceQuelva : T().meLleve, Lista(CartasDe(h.tomadas)), NombreCarta(h.carta));
  else
    hizo = Formatea(T().tire, NombreCarta(h.carta));
  using Tipo = niveles::Razon::Tipo;
  const niveles::Razon& r = j->razon;
  std::string porque;
  switch (r.tipo) {
    case Tipo::PrimeraToma: porque = T().primeraToma; break;
    case Tipo::UltimaCarta: porque = T().ultimaCarta; break;
    case Tipo::MejorToma: porque = T().mejorToma; break;
    case Tipo::TiraQueMenosDa: porque = T().tiraQueMenosDa; break;
    case Tipo::Experto:
      if (!r.hayAlternativa)
        porque = T().unicaJugada;
      else if (std::abs(r.ganancia) < 0.05)
        porque = Formatea(T().igual, Alternativa(j->antes, r.alternativa));
      else if (r.ganancia < 0)
        porque = Formatea(T().ganaPartido, Ganancia(-r.ganancia), Alternativa(j->antes, r.alternativa));
      else
        porque = Formatea(T().ganaMas, Ganancia(r.ganancia), Alternativa(j->antes, r.alternativa));
      break;
  }
  return hizo + ": " + porque;
}

}  // namespace quelva::vista
