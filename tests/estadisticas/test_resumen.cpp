// The window's numbers worked out on a small set of matches, and the export.
#include <gtest/gtest.h>

#include "csv.h"
#include "fixture.h"
#include "resumen.h"

namespace quelva::estadisticas::prueba {
namespace {

// Won, won, lost, won, drawn, won; hands in the first two only.
std::vector<PartidaJugada> Seis() {
  return {
      Partida(1, "Clásico", 15, 10, {Cuenta(22, 18, 4, 6, 2, 2, 0, 1, 1, 0)}),
      Partida(2, "Clásico", 16, 12,
              {Cuenta(15, 25, 7, 3, 3, 1, 1, 0, 0, 2), Cuenta(21, 19, 5, 5, 0, 4, 0, 1, 0, 0)}, true),
      Partida(3, "Experto", 9, 15),
      Partida(4, "Clásico", 15, 3),
      Partida(5, "Clásico", 15, 15),
      Partida(6, "Experto", 17, 14, {}, true),
  };
}

TEST(Resumen, CountsEachLevelAndAllOfThem) {
  const Resumen r = Resume(Seis());
  ASSERT_EQ(r.niveles.size(), 2u);
  EXPECT_EQ(r.niveles[0].nivel, QStringLiteral("Clásico"));
  EXPECT_EQ(r.niveles[0].jugadas, 4);
  EXPECT_EQ(r.niveles[0].ganadas, 3);
  EXPECT_EQ(r.niveles[0].perdidas, 0);
  EXPECT_EQ(r.niveles[0].empatadas, 1);
  EXPECT_DOUBLE_EQ(r.niveles[0].PorcentajeGanadas(), 75.0);
  EXPECT_EQ(r.niveles[1].nivel, QStringLiteral("Experto"));
  EXPECT_EQ(r.niveles[1].jugadas, 2);
  EXPECT_EQ(r.niveles[1].ganadas, 1);
  EXPECT_EQ(r.niveles[1].perdidas, 1);
  EXPECT_DOUBLE_EQ(r.niveles[1].PorcentajeGanadas(), 50.0);
  EXPECT_EQ(r.total.jugadas, 6);
  EXPECT_EQ(r.total.ganadas, 4);
  EXPECT_EQ(r.total.perdidas, 1);
  EXPECT_EQ(r.total.empatadas, 1);
  EXPECT_NEAR(r.total.PorcentajeGanadas(), 200.0 / 3, 1e-9);
  EXPECT_EQ(r.conAyuda, 2);
}

TEST(Resumen, StreaksEndAtALossOrADraw) {
  struct Caso {
    std::vector<int> favor;  // against 10 each: above wins, 10 draws, below loses
    int actual, mejor;
  };
  const Caso casos[] = {
      {{15, 15, 5, 15, 10, 15}, 1, 2},
      {{15, 15, 15, 5, 15, 15}, 2, 3},
      {{15, 15, 15}, 3, 3},
      {{5, 10}, 0, 0},
      {{15, 15, 10}, 0, 2},
      {{}, 0, 0},
  };
  for (const Caso& c : casos) {
    std::vector<PartidaJugada> v;
    for (int f : c.favor) v.push_back(Partida(static_cast<int>(v.size()) + 1, "Clásico", f, 10));
    const Resumen r = Resume(v);
    EXPECT_EQ(r.rachaActual, c.actual) << ::testing::PrintToString(c.favor);
    EXPECT_EQ(r.mejorRacha, c.mejor) << ::testing::PrintToString(c.favor);
  }
}

TEST(Resumen, SharesOfEachScoringPointForAndAgainst) {
  const Reparto p = Resume(Seis()).puntos;
  // For the human: cards in hand 2, oros in hand 1, sevens in hand 3, the
  // seven of oros in hands 1 and 3, two sweeps in hand 2.
  EXPECT_EQ(p.favor, (std::array<int, kPuntos>{1, 1, 1, 2, 2}));
  // Ties (sevens 2 to 2, oros 5 to 5) give nobody a point.
  EXPECT_EQ(p.contra, (std::array<int, kPuntos>{2, 1, 1, 1, 1}));
  EXPECT_EQ(p.TotalFavor(), 7);
  EXPECT_EQ(p.TotalContra(), 6);
  EXPECT_NEAR(p.ParteFavor(kSieteDeOros), 200.0 / 7, 1e-9);
  EXPECT_NEAR(p.ParteFavor(kCartas), 100.0 / 7, 1e-9);
  EXPECT_NEAR(p.ParteContra(kCartas), 100.0 / 3, 1e-9);
  EXPECT_NEAR(p.ParteContra(kQuelvas), 100.0 / 6, 1e-9);
  double suma = 0;
  for (int k = 0; k < kPuntos; ++k) suma += p.ParteFavor(k);
  EXPECT_NEAR(suma, 100.0, 1e-9);
  EXPECT_EQ(Reparto{}.ParteFavor(kCartas), 0.0);
}

TEST(Resumen, TheSeriesFollowsTheWinRateMatchByMatch) {
  const Resumen r = Resume(Seis());
  ASSERT_EQ(r.serie.size(), 6u);
  const double tasas[] = {100, 100, 200.0 / 3, 75, 60, 200.0 / 3};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(r.serie[i].partida, static_cast<int>(i) + 1);
    EXPECT_NEAR(r.serie[i].porcentaje, tasas[i], 1e-9) << i;
    EXPECT_EQ(r.serie[i].puntosFavor, Seis()[i].puntosFavor);
    EXPECT_EQ(r.serie[i].puntosContra, Seis()[i].puntosContra);
  }
}

TEST(Csv, QuotesOnlyWhatMustBeQuoted) {
  struct Caso {
    const char* campo;
    const char* esperado;
  };
  const Caso casos[] = {
      {"Clásico", "Clásico"},
      {"", ""},
      {"uno, dos", "\"uno, dos\""},
      {"dice \"hola\"", "\"dice \"\"hola\"\"\""},
      {"dos\r\nlineas", "\"dos\r\nlineas\""},
      {"salto\nsolo", "\"salto\nsolo\""},
      {"\"", "\"\"\"\""},
      {"espacios  al borde ", "espacios  al borde "},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CampoCsv(QString::fromUtf8(c.campo)), QString::fromUtf8(c.esperado)) << c.campo;
}

TEST(Csv, TheHistoryAsRecordsWithAHeader) {
  auto raro = Partida(4, "Nivel \"raro\", dos", 9, 15, {}, false, 0);
  const std::vector<PartidaJugada> v{Tres()[0], raro};
  const QByteArray esperado =
      "fecha,nivel,resultado,puntos_a_favor,puntos_en_contra,manos,quelvas_a_favor,"
      "quelvas_en_contra,con_ayuda,numero_partida\r\n"
      "2026-03-01T20:15:30Z,Cl\xc3\xa1sico,ganada,15,9,\"[[[22,18],[4,6],[2,2],[0,1],[1,0]]]\",0,1,no,"
      "48213\r\n"
      "2026-03-04T20:15:30Z,\"Nivel \"\"raro\"\", dos\",perdida,9,15,[],0,0,no,\r\n";
  EXPECT_EQ(Csv(v), esperado);
}

}  // namespace
}  // namespace quelva::estadisticas::prueba
