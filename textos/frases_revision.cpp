#include "frases_revision.h"

#include <QCoreApplication>

#include "cartas.h"

namespace quelva::textos {

namespace {
constexpr const char* kCtx = "Revision";
}  // namespace

std::string Jugada(const niveles::JugadaDicha& j) {
  if (!j.toma) return Frase(kCtx, QT_TRANSLATE_NOOP("Revision", "tirar %1"), {ConArticulo(j.carta)});
  const char* patron = j.quelva ? QT_TRANSLATE_NOOP("Revision", "levantar %1 con %2 (quelva)")
                                : QT_TRANSLATE_NOOP("Revision", "levantar %1 con %2");
  return Frase(kCtx, patron, {Lista(CartasDe(j.tomadas)), ConArticulo(j.carta)});
}

std::string Porque(const niveles::Motivo& m) {
  using T = niveles::Motivo::Tipo;
  switch (m.tipo) {
    case T::Quelva:
      return Frase(kCtx, QT_TRANSLATE_NOOP("Revision", "Con %1 hacías quelva."), {ConArticulo(m.carta)});
    case T::SieteEnLaMesa:
      return Frase(kCtx, QT_TRANSLATE_NOOP("Revision", "Dejaste el 7 de oros en la mesa: lo levantabas con %1."),
                   {ConArticulo(m.carta)});
    case T::SieteEnLaMano:
      return Frase(kCtx, QT_TRANSLATE_NOOP("Revision", "Podías llevarte el 7 de oros levantando con él."));
    case T::TirastePudiendo: return Frase(kCtx, QT_TRANSLATE_NOOP("Revision", "Tiraste pudiendo levantar."));
    case T::DejasteQuelva:
      return Frase(kCtx,
                   QT_TRANSLATE_NOOP("Revision", "Tu tirada dejó la mesa sumando %1: con %2 la computadora hacía quelva."),
                   {std::to_string(m.suma), UnaDe(m.numero)});
    case T::LevantabasMas:
      return Frase(kCtx, QT_TRANSLATE_NOOP("Revision", "Con %1 levantabas más: %2."),
                   {ConArticulo(m.carta), Lista(CartasDe(m.tomadas))});
    case T::Promedio: break;
  }
  return Frase(kCtx, QT_TRANSLATE_NOOP("Revision", "Así ganabas en promedio %1 puntos más en el resto de la mano."),
               {Decimal(m.perdida)});
}

std::string Linea(const niveles::Observacion& o) {
  return Frase(kCtx, QT_TRANSLATE_NOOP("Revision", "%1. Jugaste %2; mejor %3. %4"),
               {std::to_string(o.numero), Jugada(o.jugaste), Jugada(o.mejor), Porque(o.porque)});
}

std::string SinObservaciones() { return Frase(kCtx, QT_TRANSLATE_NOOP("Revision", "Jugaste bien toda la mano.")); }

std::string SinManoRevisada() {
  return Frase(kCtx, QT_TRANSLATE_NOOP("Revision", "Todavía no terminó ninguna mano."));
}

}  // namespace quelva::textos
