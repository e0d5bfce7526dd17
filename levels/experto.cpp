#include "experto.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "cierre.h"
#include "intermedio.h"
#include "marcador.h"
#include "mundo.h"
#include "valor.h"

namespace quelva::niveles {

using namespace reglas;

namespace {

// Positions the exact search of a hand's close may visit over all the moves
// of a decision, some tens of milliseconds at most; past it the samples
// decide.
constexpr long kNodosCierre = 200000;

int LadoDe(Duenio d) { return d == Duenio::Cpu ? 0 : d == Duenio::Humano ? 1 : -1; }

// How likely the other side's moves of this deal are, had it held `mano`
// besides the cards it has played since. A player who takes what it can
// seldom drops while holding a card that takes, leaves a sweep or the seven
// of oros it could have taken, or drops an oro or a seven while holding a
// card worth less.
double Verosimilitud(const std::vector<const JugadaVista*>& suyas, Cartas mano,
                     const ParametrosExperto& p) {
  double w = 1;
  for (const JugadaVista* j : suyas) {
    if (j->jugada.tipo == Jugada::Tipo::Tira) {
      bool tomaba = false;
      for (Cartas s = mano; s != 0; s &= s - 1)
        if (Alcanza(j->mesaAntes, 15 - Numero(static_cast<Carta>(std::countr_zero(s))))) {
          tomaba = true;
          break;
        }
      if (tomaba) {
        w *= p.tiraConToma;
      } else if (EsOro(j->carta) || EsSiete(j->carta)) {
        const Cartas comunes = mano & ~kOros & ~kSietes;
        if (comunes != 0) w *= p.tiraValiosa;
      }
    } else if (!j->quelva) {
      const int suma = SumaDe(j->mesaAntes);
      const bool dejoSiete = Tiene(j->mesaAntes, kSieteDeOros) && !Tiene(j->tomadas, kSieteDeOros);
      const Cartas sinSiete = j->mesaAntes & ~Bit(kSieteDeOros);
      bool barria = false, siete = false;
      for (Cartas s = mano; s != 0; s &= s - 1) {
        const int n = Numero(static_cast<Carta>(std::countr_zero(s)));
        barria = barria || suma + n == 15;
        siete = siete || (dejoSiete && (n == 8 || Alcanza(sinSiete, 8 - n)));
      }
      if (barria) w *= p.quelvaPerdida;
      else if (siete) w *= p.sieteDejado;
    }
  }
  return w;
}

// The most valuable take the cards of `mano` allow on `mesa` (by the order
// of Botin), and whether there is any.
bool MejorTomaCon(Cartas mano, Cartas mesa, Botin& mejor) {
  Carta cartas[kCartas];
  int n = 0;
  for (Cartas s = mesa; s != 0; s &= s - 1) cartas[n++] = static_cast<Carta>(std::countr_zero(s));
  bool hay = false;
  for (Cartas h = mano; h != 0; h &= h - 1) {
    const Carta c = static_cast<Carta>(std::countr_zero(h));
    const int falta = 15 - Numero(c);
    if (!Alcanza(mesa, falta)) continue;
    Subconjuntos(cartas, n, falta, [&](Cartas s) {
      const Botin b = BotinDe(s | Bit(c), s == mesa);
      if (!hay || b > mejor) mejor = b;
      hay = true;
    });
  }
  return hay;
}

// Whether `mano` holds a card worth less than c, dropped.
bool TieneMenor(Cartas mano, Carta c) {
  const Botin tirada = BotinDe(Bit(c), false);
  for (Cartas h = mano; h != 0; h &= h - 1)
    if (BotinDe(Bit(static_cast<Carta>(std::countr_zero(h))), false) < tirada) return true;
  return false;
}

Paso PasoDe(const Opcion& o) { return {o.carta, o.tomadas, o.jugada.tipo == Jugada::Tipo::Toma}; }

// The moves worth playing out: every drop, and the takes most worth having.
std::vector<Opcion> Candidatas(std::vector<Opcion> opciones, int max) {
  if (static_cast<int>(opciones.size()) <= max) return opciones;
  std::stable_sort(opciones.begin(), opciones.end(), [](const Opcion& a, const Opcion& b) {
    const bool ta = a.jugada.tipo == Jugada::Tipo::Toma;
    const bool tb = b.jugada.tipo == Jugada::Tipo::Toma;
    if (ta != tb) return !ta;  // drops first, so they are kept
    return BotinDe(a.tomadas | Bit(a.carta), a.quelva) > BotinDe(b.tomadas | Bit(b.carta), b.quelva);
  });
  opciones.resize(static_cast<std::size_t>(max));
  return opciones;
}

}  // namespace

Conducta ConductaDelOtro(const Vista& v, bool conMano, Cartas mano) {
  std::vector<const JugadaVista*> suyas;
  for (const JugadaVista& j : v.historia)
    if (j.lado != v.yo) suyas.push_back(&j);
  const int n = static_cast<int>(suyas.size());
  int enMano = 0;
  for (bool o : v.otraMano) enMano += o;
  // The moves of the deal under way, played from the hand it holds.
  const int enCurso = enMano > 0 ? std::min(n, kMano - enMano) : 0;
  Conducta c;
  for (int i = 0; i < (conMano ? n : n - enCurso); ++i) {
    // Its hand then: this card, the rest of the deal's and, in the deal
    // under way, the hand it holds.
    const int fin = std::min(n, (i / kMano + 1) * kMano);
    Cartas tenia = i >= n - enCurso ? mano : 0;
    for (int k = i; k < fin; ++k) tenia |= Bit(suyas[k]->carta);
    const JugadaVista& j = *suyas[i];
    ++c.leidas;
    Botin mejor;
    const bool hay = MejorTomaCon(tenia, j.mesaAntes, mejor);
    if (j.jugada.tipo == Jugada::Tipo::Toma) c.tomaMenor += BotinDe(j.tomadas | Bit(j.carta), j.quelva) < mejor;
    else if (hay) ++c.tiraConToma;
    else c.tiraMayor += TieneMenor(tenia, j.carta);
  }
  return c;
}

ConductaClasica ConductaClasicaDelOtro(const Vista& v) {
  std::vector<const JugadaVista*> suyas;
  for (const JugadaVista& j : v.historia)
    if (j.lado != v.yo) suyas.push_back(&j);
  const int n = static_cast<int>(suyas.size());
  ConductaClasica c;
  for (int i = 0; i < n; ++i) {
    const int inicio = i / kMano * kMano;
    const int fin = std::min(n, inicio + kMano);
    // A deal fills every hand position; each move empties one.
    bool ocupada[kMano] = {true, true, true};
    for (int k = inicio; k < i; ++k) ocupada[suyas[k]->jugada.mano] = false;
    int alta = -1;
    for (int r = 0; r < kMano; ++r)
      if (ocupada[r]) alta = r;
    const JugadaVista& j = *suyas[i];
    if (j.jugada.tipo == Jugada::Tipo::Tira) {
      ++c.tiradas;
      c.tiraFuera += j.jugada.mano != alta;
    } else if (fin - inicio == kMano) {
      // A deal played out: the cards of the earlier positions are known.
      for (int k = i + 1; k < fin; ++k)
        if (suyas[k]->jugada.mano < j.jugada.mano &&
            Alcanza(j.mesaAntes, 15 - Numero(suyas[k]->carta))) {
          ++c.tomaTardia;
          break;
        }
    }
  }
  return c;
}

double VerosimilitudCodiciosa(const std::vector<const JugadaVista*>& suyas, Cartas mano, const ParametrosExperto& p) {
  double w = 1;
  for (const JugadaVista* j : suyas) {
    Botin mejor;
    const bool hay = MejorTomaCon(mano, j->mesaAntes, mejor);
    if (j->jugada.tipo == Jugada::Tipo::Toma) {
      if (hay && BotinDe(j->tomadas | Bit(j->carta), j->quelva) < mejor) w *= p.codiciaTomaMenor;
    } else if (hay) {
      w *= p.codiciaTiraConToma;
    } else if (TieneMenor(mano, j->carta)) {
      w *= p.codiciaTiraMayor;
    }
  }
  return w;
}

std::uint64_t Huella(const Vista& v) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  auto mezcla = [&](std::uint64_t x) {
    h ^= x;
    h *= 0x100000001b3ULL;
    h ^= h >> 29;
  };
  mezcla(static_cast<std::uint64_t>(v.yo));
  for (const Lugar& l : v.mano) mezcla(l.carta * 2u + l.ocupado);
  for (bool o : v.otraMano) mezcla(o);
  mezcla(v.cantMesa);
  for (int j = 0; j < v.cantMesa; ++j) mezcla(v.mesa[j].carta * 2u + v.mesa[j].ocupado);
  mezcla(v.pilas[0]);
  mezcla(v.pilas[1]);
  mezcla(static_cast<std::uint64_t>(v.quelvas[0]) << 16 | static_cast<std::uint16_t>(v.quelvas[1]));
  mezcla(static_cast<std::uint64_t>(v.puntaje[0]) << 16 | static_cast<std::uint16_t>(v.puntaje[1]));
  mezcla(static_cast<std::uint64_t>(v.repartidas) << 8 | static_cast<std::uint8_t>(v.ultimo));
  mezcla(v.historia.size());
  return h;
}

namespace {

// What a decision starts from: the world as the view shows it, the cards it
// cannot see, how many of them the other side holds, and the other side's
// moves since its hand was dealt (what it did with the cards it may still
// hold).
struct PuntoDePartida {
  Mundo base;
  std::vector<Carta> noVistas;
  int enMano = 0;
  std::vector<const JugadaVista*> suyas;
  bool codicioso = false;  // its moves this hand were those of a player who takes what it can
  bool clasico = false;    // its moves this hand were those of the classic search
  std::array<bool, kMano> huecos{};  // the other side's hand positions that hold a card
};

// How likely the other side's moves of this deal (`suyas`, the latest
// first) are for the classic search holding `ranura` (the cards of its hand
// positions now) besides the cards it has played since: a drop while
// holding a card that took, or a take while a card of an earlier position
// also took, is unlikely though the search can miss a take.
double VerosimilitudClasica(const std::vector<const JugadaVista*>& suyas, std::array<Carta, kMano> ranura,
                            const ParametrosExperto& p) {
  double w = 1;
  for (const JugadaVista* j : suyas) {
    const int r = j->jugada.mano;
    ranura[r] = j->carta;
    bool toma = false;
    for (int k = 0; k < kMano && !toma; ++k)
      if (ranura[k] != 0 && k != r && (j->jugada.tipo == Jugada::Tipo::Tira || k < r))
        toma = Alcanza(j->mesaAntes, 15 - Numero(ranura[k]));
    if (toma) w *= j->jugada.tipo == Jugada::Tipo::Tira ? p.clasicoTiraConToma : p.clasicoTomaTardia;
  }
  return w;
}

PuntoDePartida Punto(const Vista& v) {
  PuntoDePartida p;
  const int yo = Indice(v.yo);
  p.base.mano[yo] = v.MiMano();
  p.base.mesa = v.Mesa();
  p.base.pila = v.pilas;
  p.base.quelvas = {v.quelvas[0], v.quelvas[1]};
  p.base.ultimo = LadoDe(v.ultimo);
  p.base.cantMesa = v.cantMesa;
  for (int j = 0; j < v.cantMesa; ++j) p.base.enMesa[j] = v.mesa[j].ocupado ? v.mesa[j].carta : 0;
  for (int r = 0; r < kMano; ++r) p.base.ranura[yo][r] = v.mano[r].ocupado ? v.mano[r].carta : 0;
  p.huecos = v.otraMano;
  for (Cartas s = v.NoVistas(); s != 0; s &= s - 1) p.noVistas.push_back(static_cast<Carta>(std::countr_zero(s)));
  for (bool o : v.otraMano) p.enMano += o;
  p.enMano = std::min<int>(p.enMano, static_cast<int>(p.noVistas.size()));
  for (auto it = v.historia.rbegin(); it != v.historia.rend() && static_cast<int>(p.suyas.size()) < kMano - p.enMano;
       ++it)
    if (it->lado != v.yo) p.suyas.push_back(&*it);
  return p;
}

// A way of dealing the unseen cards, kept with the chance the other side's
// choices give it.
Mundo Muestra(PuntoDePartida& p, int otro, Azar& azar, const ParametrosExperto& par) {
  Cartas mano = 0;
  std::array<Carta, kMano> ranura{};
  for (int intento = 0; intento < 64; ++intento) {
    for (int i = 0; i < static_cast<int>(p.noVistas.size()) - 1; ++i)
      std::swap(p.noVistas[i], p.noVistas[i + azar.Hasta(static_cast<std::uint32_t>(p.noVistas.size() - i))]);
    mano = 0;
    for (int i = 0; i < p.enMano; ++i) mano |= Bit(p.noVistas[i]);
    // The cards fill the positions the view shows holding one, in order.
    ranura = {};
    for (int r = 0, i = 0; r < kMano && i < p.enMano; ++r)
      if (p.huecos[r]) ranura[r] = p.noVistas[i++];
    if (p.suyas.empty()) break;
    const double w = p.clasico     ? VerosimilitudClasica(p.suyas, ranura, par)
                     : p.codicioso ? VerosimilitudCodiciosa(p.suyas, mano, par)
                                   : Verosimilitud(p.suyas, mano, par);
    if (azar.Uniforme() < w) break;
  }
  Mundo m = p.base;
  m.mano[otro] = mano;
  m.ranura[otro] = ranura;
  m.cantMazo = 0;
  for (std::size_t i = static_cast<std::size_t>(p.enMano); i < p.noVistas.size(); ++i) m.mazo[m.cantMazo++] = p.noVistas[i];
  return m;
}

}  // namespace

Experto::Experto(std::uint64_t semilla, ParametrosExperto p) : semilla_(semilla), p_(p) {
  Marcador::Comun();  // made once, before the first move is timed
}

Decision Experto::Decide(const Vista& v, std::stop_token parar) {
  const std::vector<Opcion> todas = Opciones(v);
  Decision d = DecisionIntermedia(v);
  d.razon = {};
  d.razon.tipo = Razon::Tipo::Experto;
  if (todas.size() <= 1 || parar.stop_requested()) return d;
  const std::vector<Opcion> opciones = Candidatas(todas, p_.maxOpciones);

  const int yo = Indice(v.yo);
  const int otro = 1 - yo;
  PuntoDePartida punto = Punto(v);
  auto& [base, noVistas, enMano, suyas, codicioso, clasico, huecos] = punto;
  // A side whose moves this hand were all the classic search's, and not
  // all those of a player who takes what it can, is taken for that search.
  clasico = p_.leeClasico && ConductaClasicaDelOtro(v).Clasica(p_.tiradasClasicas) &&
            !ConductaDelOtro(v).Codiciosa(p_.jugadasLeidas);

  const Marcador& marcador = Marcador::Comun();
  const std::array<int, 2> puntaje{v.puntaje[0], v.puntaje[1]};
  if (static_cast<int>(noVistas.size()) == enMano) {
    // Nothing left to deal: the other hand is every card not seen.
    Mundo m = base;
    for (Carta c : noVistas) m.mano[otro] |= Bit(c);
    for (int r = 0, i = 0; r < kMano && i < enMano; ++r)
      if (huecos[r]) m.ranura[otro][r] = noVistas[static_cast<std::size_t>(i++)];
    std::vector<Cierre> exacto(todas.size());
    // Moves that best play would make equal still differ against a side
    // that takes what it can, which leaves what best play would not, and
    // then against a side that plays as the play-outs do.
    std::vector<double> voraz(todas.size()), jugado(todas.size());
    bool resuelto = true;
    const long nodos = kNodosCierre / static_cast<long>(todas.size());
    for (std::size_t k = 0; k < todas.size() && resuelto; ++k) {
      if (parar.stop_requested()) return d;
      Mundo w = m;
      Aplica(w, yo, PasoDe(todas[k]));
      resuelto = ValorCierre(w, yo, puntaje, marcador, exacto[k], nodos);
      if (!ValorContraVoraz(w, yo, puntaje, marcador, voraz[k], nodos)) voraz[k] = exacto[k].valor;
      jugado[k] = ValorDeMano(marcador, puntaje, yo, JuegaHastaElFin(w, p_.abierto));
    }
    // Against a side that has taken what it could all hand, the best answer
    // to such a player comes first; against one that has taken whenever it
    // could but less than it could, the best answer to a side that takes
    // any take alike.
    const Conducta conducta = ConductaDelOtro(v, true, m.mano[otro]);
    const bool contraCodicioso = p_.leeCodicia && conducta.Codiciosa(0);
    const bool contraDescuidado = p_.leeCodicia && conducta.TomaCualquiera();
    // Against the classic search the best answer to it, the mean over the
    // ways its cards could lie in its hand positions.
    const bool contraClasico = clasico;
    std::vector<double> contraSuya(todas.size());
    if (contraClasico) {
      std::vector<Carta> suyasAhora;
      for (Carta c : noVistas) suyasAhora.push_back(c);
      std::sort(suyasAhora.begin(), suyasAhora.end());
      for (std::size_t k = 0; k < todas.size() && resuelto; ++k) {
        std::vector<Carta> orden = suyasAhora;
        double suma = 0;
        int formas = 0;
        bool bien = true;
        do {
          Mundo w = m;
          w.ranura[otro] = {};
          for (int r = 0, i = 0; r < kMano && i < static_cast<int>(orden.size()); ++r)
            if (huecos[r]) w.ranura[otro][r] = orden[static_cast<std::size_t>(i++)];
          Aplica(w, yo, PasoDe(todas[k]));
          double x;
          if (!ValorContraClasico(w, yo, puntaje, marcador, x, nodos)) {
            bien = false;
            break;
          }
          suma += x;
          ++formas;
        } while (std::next_permutation(orden.begin(), orden.end()));
        contraSuya[k] = bien && formas > 0 ? suma / formas : exacto[k].valor;
      }
    }
    std::vector<double> descuidado(todas.size());
    for (std::size_t k = 0; k < todas.size() && resuelto && contraDescuidado; ++k) {
      Mundo w = m;
      Aplica(w, yo, PasoDe(todas[k]));
      if (!ValorContraDescuidado(w, yo, puntaje, marcador, descuidado[k], nodos)) descuidado[k] = exacto[k].valor;
    }
    auto antes = [&](std::size_t a, std::size_t b) {
      if (contraClasico && contraSuya[a] != contraSuya[b]) return contraSuya[a] > contraSuya[b] + 1e-12;
      if (contraDescuidado && descuidado[a] != descuidado[b]) return descuidado[a] > descuidado[b] + 1e-12;
      if (contraCodicioso && voraz[a] != voraz[b]) return voraz[a] > voraz[b] + 1e-12;
      if (exacto[a].valor != exacto[b].valor) return exacto[a].valor > exacto[b].valor + 1e-12;
      if (voraz[a] != voraz[b]) return voraz[a] > voraz[b] + 1e-12;
      return jugado[a] > jugado[b];
    };
    if (resuelto) {
      std::size_t mejor = 0;
      for (std::size_t k = 1; k < todas.size(); ++k)
        if (antes(k, mejor)) mejor = k;
      std::size_t alt = mejor == 0 ? 1 : 0;
      for (std::size_t k = 0; k < todas.size(); ++k)
        if (k != mejor && antes(k, alt)) alt = k;
      d.jugada = todas[mejor].jugada;
      // The points of each line as both sides would play it.
      d.razon.ganancia = exacto[mejor].diferencia - exacto[alt].diferencia;
      d.razon.alternativa = todas[alt].jugada;
      d.razon.hayAlternativa = true;
      return d;
    }
  }
  codicioso = p_.leeCodicia && ConductaDelOtro(v).Codiciosa(p_.jugadasLeidas);
  const std::size_t n = opciones.size();
  std::vector<double> util(n, 0.0), dif(n, 0.0);
  Azar azar(semilla_ ^ Huella(v));
  const int voraz = p_.otroVoraz ? otro : -1;
  const int comoClasico = clasico ? otro : -1;
  int hechas = 0;
  for (int s = 0; s < p_.muestras; ++s) {
    if (parar.stop_requested()) break;
    const Mundo m = Muestra(punto, otro, azar, p_);
    for (std::size_t k = 0; k < n; ++k) {
      Mundo w = m;
      Aplica(w, yo, PasoDe(opciones[k]));
      const auto pts = JuegaHastaElFin(w, p_.abierto, voraz, comoClasico);
      util[k] += marcador.Ganar(v.puntaje[yo] + pts[yo], v.puntaje[otro] + pts[otro]);
      dif[k] += pts[yo] - pts[otro];
    }
    ++hechas;
  }
  if (hechas == 0) return d;
  std::size_t mejor = 0;
  // Points break ties of the match's chance, which a decided match flattens.
  auto valor = [&](std::size_t k) { return util[k] + 0.002 * dif[k]; };
  for (std::size_t k = 1; k < n; ++k)
    if (valor(k) > valor(mejor)) mejor = k;
  d.jugada = opciones[mejor].jugada;
  std::size_t alt = mejor == 0 ? 1 : 0;
  for (std::size_t k = 0; k < n; ++k)
    if (k != mejor && valor(k) > valor(alt)) alt = k;
  d.razon.ganancia = (dif[mejor] - dif[alt]) / hechas;
  d.razon.alternativa = opciones[alt].jugada;
  d.razon.hayAlternativa = true;
  return d;
}

std::vector<Experto::Valoracion> Experto::Valora(const Vista& v) {
  const std::vector<Opcion> opciones = Opciones(v);
  std::vector<Valoracion> out;
  for (const Opcion& o : opciones) out.push_back({o.jugada, 0});
  if (opciones.empty()) return out;

  const int yo = Indice(v.yo);
  const int otro = 1 - yo;
  PuntoDePartida punto = Punto(v);

  Azar azar(semilla_ ^ Huella(v));
  for (int s = 0; s < p_.muestras; ++s) {
    const Mundo m = Muestra(punto, otro, azar, p_);
    for (std::size_t k = 0; k < opciones.size(); ++k) {
      Mundo w = m;
      Aplica(w, yo, PasoDe(opciones[k]));
      const auto pts = JuegaHastaElFin(w, p_.abierto);
      out[k].puntos += pts[yo] - pts[otro];
    }
  }
  if (p_.muestras > 0)
    for (Valoracion& x : out) x.puntos /= p_.muestras;
  return out;
}

}  // namespace quelva::niveles
