// Cards and the review of a hand in the player's words.
#include <gtest/gtest.h>

#include "cartas.h"
#include "frases_revision.h"

namespace quelva::textos {
namespace {

using reglas::Bit;
using reglas::Carta;
using T = niveles::Motivo::Tipo;

constexpr Carta Espada(int n) { return reglas::CartaDe(reglas::Palo::Espada, n); }
constexpr Carta Basto(int n) { return reglas::CartaDe(reglas::Palo::Basto, n); }
constexpr Carta Oro(int n) { return reglas::CartaDe(reglas::Palo::Oro, n); }
constexpr Carta Copa(int n) { return reglas::CartaDe(reglas::Palo::Copa, n); }

TEST(Cartas, ComoLasDicenLosJugadores) {
  const struct {
    Carta c;
    const char* nombre;
    const char* conArticulo;
  } kCasos[] = {{Basto(1), "as de bastos", "el as de bastos"},   {Copa(8), "sota de copas", "la sota de copas"},
                {Espada(9), "caballo de espadas", "el caballo de espadas"}, {Oro(10), "rey de oros", "el rey de oros"},
                {Oro(7), "7 de oros", "el 7 de oros"},             {0, "", ""},
                {41, "", ""}};
  for (const auto& c : kCasos) {
    EXPECT_EQ(NombreCarta(c.c), c.nombre) << int(c.c);
    EXPECT_EQ(ConArticulo(c.c), c.conArticulo) << int(c.c);
  }
  EXPECT_EQ(Lista({}), "");
  EXPECT_EQ(Lista({Oro(7)}), "el 7 de oros");
  EXPECT_EQ(Lista({Oro(1), Copa(8), Espada(3)}), "el as de oros, la sota de copas y el 3 de espadas");
  EXPECT_EQ(UnaDe(8), "una sota");
  EXPECT_EQ(UnaDe(1), "un as");
  EXPECT_EQ(Decimal(1.25), "1,2");
  EXPECT_EQ(Decimal(0.96), "1,0");
}

TEST(Revision, CadaMotivoEnUnaFrase) {
  const struct {
    niveles::Motivo m;
    const char* frase;
  } kCasos[] = {
      {{.tipo = T::Quelva, .carta = Copa(7)}, "Con el 7 de copas hacías quelva."},
      {{.tipo = T::SieteEnLaMesa, .carta = Copa(8)}, "Dejaste el 7 de oros en la mesa: lo levantabas con la sota de copas."},
      {{.tipo = T::SieteEnLaMano}, "Podías llevarte el 7 de oros levantando con él."},
      {{.tipo = T::TirastePudiendo}, "Tiraste pudiendo levantar."},
      {{.tipo = T::DejasteQuelva, .suma = 7, .numero = 8},
       "Tu tirada dejó la mesa sumando 7: con una sota la computadora hacía quelva."},
      {{.tipo = T::LevantabasMas, .carta = Oro(10), .tomadas = Bit(Oro(2)) | Bit(Basto(3))},
       "Con el rey de oros levantabas más: el 3 de bastos y el 2 de oros."},
      {{.tipo = T::Promedio, .perdida = 1.5}, "Así ganabas en promedio 1,5 puntos más en el resto de la mano."},
  };
  for (const auto& c : kCasos) EXPECT_EQ(Porque(c.m), c.frase) << static_cast<int>(c.m.tipo);
}

TEST(Revision, LaJugadaYLaLinea) {
  niveles::Observacion o;
  o.numero = 3;
  o.jugaste = {.toma = false, .carta = Oro(1)};
  o.mejor = {.toma = true, .carta = Copa(7), .tomadas = Bit(Espada(5)) | Bit(Basto(3)), .quelva = true};
  o.porque = {.tipo = T::Quelva, .carta = Copa(7)};
  EXPECT_EQ(Jugada(o.jugaste), "tirar el as de oros");
  EXPECT_EQ(Jugada(o.mejor), "levantar el 5 de espadas y el 3 de bastos con el 7 de copas (quelva)");
  o.mejor.quelva = false;
  EXPECT_EQ(Linea(o),
            "3. Jugaste tirar el as de oros; mejor levantar el 5 de espadas y el 3 de bastos con el 7 de copas. "
            "Con el 7 de copas hacías quelva.");
}

}  // namespace
}  // namespace quelva::textos
