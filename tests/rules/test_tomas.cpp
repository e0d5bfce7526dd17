// The take search against every set of table cards tried one by one, on
// random tables (crowded ones too) and on the numbers only a damaged record
// brings.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "tomas.h"

namespace quelva::reglas {
namespace {

using Lista = std::vector<std::pair<int, std::uint64_t>>;

Lista Todas(const Cifras& c) {
  Lista v;
  RecorreTomas(c, [&v](int i, std::uint64_t m) {
    v.emplace_back(i, m);
    return false;
  });
  return v;
}

// Every non-empty set of the occupied positions, masks counted upwards.
Lista UnaPorUna(const Cifras& c, int posiciones) {
  Lista v;
  for (int i = 0; i < kMano; ++i) {
    if (!((c.enMano >> i) & 1)) continue;
    for (std::uint64_t m = 1; m < (std::uint64_t{1} << posiciones); ++m) {
      if ((m & c.enMesa) != m) continue;
      long s = c.mano[static_cast<std::size_t>(i)];
      bool toma = true;
      for (int j = 0; j < posiciones; ++j)
        if ((m >> j) & 1) {
          toma = toma && c.mesa[static_cast<std::size_t>(j)] >= 1;
          s += c.mesa[static_cast<std::size_t>(j)];
        }
      if (toma && s == 15) v.emplace_back(i, m);
    }
  }
  return v;
}

Cifras AlAzar(std::mt19937& gen, int posiciones, int menor, int mayor) {
  std::uniform_int_distribution<int> numero(menor, mayor);
  Cifras c;
  c.enMano = static_cast<std::uint8_t>(gen() % 8);
  for (int i = 0; i < kMano; ++i) c.mano[static_cast<std::size_t>(i)] = numero(gen);
  const unsigned lleno = gen() % 100;
  for (int j = 0; j < posiciones; ++j) {
    c.mesa[static_cast<std::size_t>(j)] = numero(gen);
    if (gen() % 100 < lleno) c.enMesa |= std::uint64_t{1} << j;
  }
  return c;
}

TEST(BuscaTomas, EveryTakeOnceInSlotThenMaskOrder) {
  std::mt19937 gen(20261217);
  struct Caso {
    int posiciones, menor, mayor;
  } casos[] = {
      {8, 1, 10},    // the rules' cards on the eight places
      {14, 1, 10},   // a crowded table
      {12, -20, 29}, // a damaged record: nothing, negative and large numbers
  };
  for (const Caso& k : casos) {
    int conTomas = 0;
    for (int n = 0; n < 3000; ++n) {
      const Cifras c = AlAzar(gen, k.posiciones, k.menor, k.mayor);
      const Lista esperadas = UnaPorUna(c, k.posiciones);
      ASSERT_EQ(Todas(c), esperadas) << k.posiciones << " positions, case " << n;
      EXPECT_EQ(HayToma(c), !esperadas.empty());
      int mano = -1;
      std::uint64_t mesa = 0;
      EXPECT_EQ(PrimeraToma(c, mano, mesa), !esperadas.empty());
      if (!esperadas.empty()) {
        EXPECT_EQ(std::make_pair(mano, mesa), esperadas.front());
        ++conTomas;
      }
    }
    EXPECT_GT(conTomas, 300) << "too few tables with a take to tell anything";
  }
}

TEST(BuscaTomas, StopsAtTheTakeThatAsksIt) {
  Cifras c;
  c.enMano = 0b101;
  c.mano = {5, 9, 8};
  c.mesa[0] = 4, c.mesa[1] = 6, c.mesa[3] = 10, c.mesa[5] = 7;
  c.enMesa = 0b101011;
  // 5: {4,6} and {10}; 8: {7}. Slot 1 holds no card.
  EXPECT_EQ(Todas(c), (Lista{{0, 0b000011}, {0, 0b001000}, {2, 0b100000}}));
  Lista vistas;
  EXPECT_TRUE(RecorreTomas(c, [&](int i, std::uint64_t m) {
    vistas.emplace_back(i, m);
    return vistas.size() == 2;
  }));
  EXPECT_EQ(vistas.size(), 2u);
  // The last position of a full table takes part like any other.
  Cifras lejos;
  lejos.enMano = 1;
  lejos.mano[0] = 14;
  lejos.mesa[kMesaMax - 1] = 1;
  lejos.enMesa = std::uint64_t{1} << (kMesaMax - 1);
  EXPECT_EQ(Todas(lejos), (Lista{{0, std::uint64_t{1} << (kMesaMax - 1)}}));
}

// Which hand cards have a take, against the search run for each card alone:
// on tables of every size up to the crowded forty, with empty positions and
// hand slots, plain numbers and those of a damaged record.
TEST(BuscaTomas, WhichHandCardsHaveATake) {
  auto porLaBusqueda = [](const Cifras& c) {
    std::uint8_t con = 0;
    for (int i = 0; i < kMano; ++i) {
      if (!((c.enMano >> i) & 1)) continue;
      Cifras sola = c;
      sola.enMano = static_cast<std::uint8_t>(1u << i);
      if (RecorreTomas(sola, [](int, std::uint64_t) { return true; })) con = static_cast<std::uint8_t>(con | 1u << i);
    }
    return con;
  };
  auto compara = [&](const Cifras& c, const char* que, int n, std::uint8_t& esperadas) {
    esperadas = porLaBusqueda(c);
    ASSERT_EQ(int{ManosConToma(c)}, int{esperadas}) << que << ", case " << n;
    ASSERT_EQ(HayToma(c), esperadas != 0) << que << ", case " << n;
  };
  std::mt19937 gen(20261231);
  struct Caso {
    const char* que;
    int posiciones, menor, mayor;
  } casos[] = {
      {"the eight places", 8, 1, 10},
      {"a crowded table", kMesaMax, 1, 10},
      {"plain numbers up to 14", kMesaMax, 1, 14},
      {"a few cards", 5, 1, 14},
      {"the edges of the plain numbers", 20, -1, 16},
      {"a damaged record", kMesaMax, -20, 40},
  };
  for (const Caso& k : casos) {
    int conToma = 0, sinToma = 0;
    for (int n = 0; n < 4000; ++n) {
      Cifras c = AlAzar(gen, k.posiciones, k.menor, k.mayor);
      // Tables that are mostly empty, so that many hands find nothing.
      if (n % 2) c.enMesa &= gen() | std::uint64_t{gen()} << 32;
      if (n % 3 == 0) c.enMesa &= gen() & gen();
      std::uint8_t con = 0;
      compara(c, k.que, n, con);
      if (HasFatalFailure()) return;
      for (int i = 0; i < kMano; ++i) {
        if (!((c.enMano >> i) & 1)) continue;
        ((con >> i) & 1 ? conToma : sinToma) += 1;
      }
    }
    EXPECT_GT(conToma, 500) << k.que << ": " << conToma << " with a take, " << sinToma << " without";
    EXPECT_GT(sinToma, 500) << k.que << ": " << conToma << " with a take, " << sinToma << " without";
  }
  // Single cards at the edges, against each table of a few numbers.
  const int numeros[] = {std::numeric_limits<int>::min(), -15, -1, 0, 1, 2, 7, 13, 14, 15, 16, 30, 64, 65,
                         std::numeric_limits<int>::max()};
  int n = 0;
  for (int h : numeros)
    for (int a : numeros)
      for (int b : numeros)
        for (std::uint64_t enMesa : {0b000ull, 0b001ull, 0b011ull, 0b101ull, 0b111ull, 1ull << (kMesaMax - 1) | 1}) {
          Cifras c;
          c.enMano = 0b110;
          c.mano = {1, h, 14 - (h & 7)};
          c.mesa = {};
          c.mesa[0] = a, c.mesa[1] = b, c.mesa[2] = h > -100 && h < 100 ? 15 - h : h;
          c.mesa[kMesaMax - 1] = b;
          c.enMesa = enMesa;
          std::uint8_t con = 0;
          compara(c, "edge numbers", n++, con);
          if (HasFatalFailure()) return;
        }
}

// Cutting the table leaves out the cards after the first ones that can take
// part; an empty position or a card adding nothing is not counted.
TEST(BuscaTomas, TheFirstCardsOfTheTable) {
  Cifras c;
  c.enMano = 1;
  c.mano[0] = 12;  // needs 3
  c.mesa = {};
  c.mesa[0] = 2, c.mesa[1] = 0, c.mesa[3] = 1, c.mesa[4] = 3, c.mesa[6] = 1;
  c.enMesa = 0b1011011;  // position 2 empty; 1 adds nothing
  EXPECT_EQ(Todas(c), (Lista{{0, 0b0001001}, {0, 0b0010000}, {0, 0b1000001}}));
  EXPECT_EQ(Todas(PrimerasEnMesa(c, 3)), (Lista{{0, 0b0001001}, {0, 0b0010000}}));
  EXPECT_EQ(Todas(PrimerasEnMesa(c, 2)), (Lista{{0, 0b0001001}}));
  EXPECT_TRUE(Todas(PrimerasEnMesa(c, 0)).empty());
  EXPECT_EQ(PrimerasEnMesa(c, 4).enMesa, c.enMesa);
}

}  // namespace
}  // namespace quelva::reglas
