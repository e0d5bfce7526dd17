/*
 * Builds Spanish phrases for cards, ranks and sets by nesting small translated patterns. A rank
 * and a suit are looked up separately and joined into a name, which is then given an article, and
 * a list strings such names together. Lookup happens on each call and no state is kept here, so a
 * phrase follows the translator installed at that moment.
 */
#include "cartas.h"

#include <QCoreApplication>
#include <cstdio>

#include "catalogo.h"

namespace quelva::textos {

namespace {

// Lookups use this constant, while the marked literals repeat the name for the extraction tool,
// which reads source text; if the two differ, translations are not found.
constexpr const char* kCtx = "Cartas";

std::string Tr(const char* fuente) { return QCoreApplication::translate(kCtx, fuente).toStdString(); }

const char* Rango(int n) {
  switch (n) {
    case 1: return QT_TRANSLATE_NOOP("Cartas", "as");
    case 2: return QT_TRANSLATE_NOOP("Cartas", "2");
    case 3: return QT_TRANSLATE_NOOP("Cartas", "3");
    case 4: return QT_TRANSLATE_NOOP("Cartas", "4");
    case 5: return QT_TRANSLATE_NOOP("Cartas", "5");
    case 6: return QT_TRANSLATE_NOOP("Cartas", "6");
    case 7: return QT_TRANSLATE_NOOP("Cartas", "7");
    case 8: return QT_TRANSLATE_NOOP("Cartas", "sota");
    case 9: return QT_TRANSLATE_NOOP("Cartas", "caballo");
    // Rank 10, but also any number outside 1 to 10: UnaDe passes its argument on unchecked.
    default: return QT_TRANSLATE_NOOP("Cartas", "rey");
  }
}

const char* Palo(reglas::Palo p) {
  switch (p) {
    case reglas::Palo::Espada: return QT_TRANSLATE_NOOP("Cartas", "espadas");
    case reglas::Palo::Basto: return QT_TRANSLATE_NOOP("Cartas", "bastos");
    case reglas::Palo::Oro: return QT_TRANSLATE_NOOP("Cartas", "oros");
    case reglas::Palo::Copa: break;
  }
  return QT_TRANSLATE_NOOP("Cartas", "copas");
}

}  // namespace

std::string Frase(const char* contexto, const char* fuente, const std::vector<std::string>& valores) {
  return Rellena(QCoreApplication::translate(contexto, fuente).toStdString(), valores);
}

std::string NombreCarta(reglas::Carta c) {
  if (!reglas::EsCarta(c)) return {};
  //: A card: its rank, then its suit.
  return Frase(kCtx, QT_TRANSLATE_NOOP("Cartas", "%1 de %2"), {Tr(Rango(reglas::Numero(c))), Tr(Palo(reglas::PaloDe(c)))});
}

std::string ConArticulo(reglas::Carta c) {
  if (!reglas::EsCarta(c)) return {};
  // The sota is the one card a Spanish player names with "la".
  const char* patron = reglas::Numero(c) == 8 ? QT_TRANSLATE_NOOP("Cartas", "la %1") : QT_TRANSLATE_NOOP("Cartas", "el %1");
  return Frase(kCtx, patron, {NombreCarta(c)});
}

std::string UnaDe(int numero) {
  const char* patron = numero == 8 ? QT_TRANSLATE_NOOP("Cartas", "una %1") : QT_TRANSLATE_NOOP("Cartas", "un %1");
  return Frase(kCtx, patron, {Tr(Rango(numero))});
}

std::string Lista(const std::vector<reglas::Carta>& cartas) {
  std::string s;
  for (std::size_t i = 0; i < cartas.size(); ++i) {
    // With three cards, i = 1 gives ", " and i = 2, the last, gives " y "; two cards get only " y
    // ".
    if (i > 0) s += i + 1 == cartas.size() ? Tr(QT_TRANSLATE_NOOP("Cartas", " y ")) : Tr(QT_TRANSLATE_NOOP("Cartas", ", "));
    s += ConArticulo(cartas[i]);
  }
  return s;
}

std::vector<reglas::Carta> CartasDe(reglas::Cartas s) {
  std::vector<reglas::Carta> v;
  for (int c = 1; c <= reglas::kCartas; ++c)
    if (reglas::Tiene(s, static_cast<reglas::Carta>(c))) v.push_back(static_cast<reglas::Carta>(c));
  return v;
}

std::string Decimal(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", x);
  std::string s = buf;
  // Under a C locale that already prints a comma there is nothing to replace, and the result is
  // the same.
  for (char& ch : s)
    if (ch == '.') ch = ',';
  return s;
}

}  // namespace quelva::textos
