#include <optional>

#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

class Teclado : public JuegoPrueba {
 protected:
  void Prepara() {
    Vacia();
    Pon(Humano(0), Espada(2));
    Pon(Humano(1), Espada(3));
    Pon(Cpu(0), Copa(10));
    for (int j = 0; j < 8; ++j) Pon(Mesa(j), Basto(1 + (j % 2)));
  }
};

TEST_F(Teclado, KeysSelectTheirSlot) {
  struct Caso { int tecla; int mayus; Ranura slot; };
  const Caso casos[] = {
      {'1', 0, Humano(0)}, {'2', 0, Humano(1)}, {'2', 2, Humano(1)}, {'2', 3, Humano(1)},
      {'A', 0, Mesa(0)},   {'S', 1, Mesa(1)},   {'D', 0, Mesa(2)},   {'F', 0, Mesa(3)},
      {'G', 0, Mesa(4)},   {'H', 4, Mesa(5)},   {'J', 0, Mesa(6)},   {'K', 1, Mesa(7)},
  };
  for (const auto& c : casos) {
    Prepara();
    Tecla(c.tecla, c.mayus);
    EXPECT_EQ(T().Marca(c.slot), 1) << static_cast<char>(c.tecla) << " " << c.mayus;
    int marcadas = 0;
    for (int j = 0; j < 8; ++j) marcadas += T().Marca(Mesa(j));
    for (int i = 0; i < 3; ++i) marcadas += T().Marca(Humano(i));
    EXPECT_EQ(marcadas, 1) << static_cast<char>(c.tecla);
  }
}

// The key table alone: what each key, with which shift mask, asks.
TEST(TablaDeTeclas, EachKeyAsksOneThing) {
  struct Caso {
    int tecla;
    int mayus;
    std::optional<OrdenTeclado> orden;
  };
  const Caso casos[] = {
      {'1', 0, EligeMano(0)},         {'3', 0, EligeMano(2)},      {'3', 1, TiraMano(2)},
      {'1', 3, EligeMano(0)},         {'2', 2, EligeMano(1)},      {'2', 4, EligeMano(1)},
      {'A', 0, EligeMesa(0)},         {'K', 1, EligeMesa(7)},      {'Z', 0, EligeMesa(8)},
      {'M', 0, EligeMesa(14)},        {'L', 0, LevantaSeleccion()}, {'L', 1, LevantaSeleccion()},
      {'4', 1, std::nullopt},         {'0', 0, std::nullopt},      {'l', 0, std::nullopt},
      {'a', 0, std::nullopt},         {0x61, 1, std::nullopt},     {'Q', 0, std::nullopt},
      {256 + 'A', 0, std::nullopt},   {256 + '1', 1, std::nullopt}, {-5, 0, std::nullopt},
  };
  for (const Caso& c : casos) {
    const auto orden = vista::SensordeTeclas(c.tecla, c.mayus);
    EXPECT_EQ(orden.has_value(), c.orden.has_value()) << c.tecla << " " << c.mayus;
    if (orden && c.orden) {
      EXPECT_EQ(orden->tipo, c.orden->tipo) << c.tecla << " " << c.mayus;
      EXPECT_EQ(orden->posicion, c.orden->posicion) << c.tecla << " " << c.mayus;
    }
  }
}

// The game takes orders from elsewhere than the key table too: one naming
// a slot that does not exist is ignored like one naming an empty slot.
TEST_F(Teclado, OrdersOffTheBoardDoNothing) {
  for (const OrdenTeclado o : {EligeMano(3), EligeMano(-1), TiraMano(3), TiraMano(-1),
                               EligeMesa(8), EligeMesa(-1), EligeMesa(40)}) {
    Prepara();
    juego->Ordena(o);
    for (int j = 0; j < 8; ++j) EXPECT_EQ(T().Marca(Mesa(j)), 0) << o.posicion;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(T().Marca(Humano(i)), 0) << o.posicion;
      EXPECT_EQ(T().Visible(Humano(i)), i < 2) << o.posicion;
    }
    EXPECT_EQ(T().CantMesa(), 8);
    EXPECT_TRUE(io.cajas.empty());
    EXPECT_TRUE(io.pausas.empty());
  }
}

TEST_F(Teclado, OtherKeysDoNothing) {
  // The keypad's 1 is 0x61, and lower-case codes never come from the keys.
  for (int tecla : std::initializer_list<int>{0x61, 0x62, 'a', '4', '0', 'Q', 'P', ' ', 0, 300, -5}) {
    Prepara();
    Tecla(tecla, 0);
    Tecla(tecla, 1);
    for (int j = 0; j < 8; ++j) EXPECT_EQ(T().Marca(Mesa(j)), 0) << tecla;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(T().Marca(Humano(i)), 0) << tecla;
    EXPECT_TRUE(io.cajas.empty()) << tecla;
    EXPECT_TRUE(T().Visible(Humano(0)));
  }
}

TEST_F(Teclado, ShiftAlonePlaysTheCard) {
  Prepara();
  T().Mostrar(Mesa(5), false);
  Tecla('2', 1);
  EXPECT_FALSE(T().Visible(Humano(1)));
  EXPECT_EQ(T().Tag(Mesa(5)), std::to_string(Espada(3)));
  EXPECT_EQ(io.pausas.size(), 1u);  // the computer answered
}

TEST_F(Teclado, EmptySlotsIgnoreTheirKeys) {
  Prepara();
  T().Mostrar(Humano(1), false);
  T().Mostrar(Mesa(0), false);
  Tecla('2', 0);
  Tecla('2', 1);
  Tecla('A', 0);
  Tecla('Z', 0);  // no further position yet
  EXPECT_EQ(T().Marca(Humano(1)), 0);
  EXPECT_EQ(T().Marca(Mesa(0)), 0);
  EXPECT_TRUE(io.pausas.empty());
  EXPECT_EQ(T().CantMesa(), 8);
}

TEST_F(Teclado, BeforeTheFirstMatchEveryKeyIsIgnored) {
  Tablero& t = juego->tablero();
  EXPECT_EQ(t.puntajeP1Lbl(), "");
  Tecla('L', 0);  // no records yet: must not touch them
  EXPECT_TRUE(io.cajas.empty());
}

TEST_F(Teclado, SelectTwiceThenTakeWithL) {
  Prepara();
  Tecla('A', 0);
  Tecla('A', 0);
  EXPECT_EQ(Suma(), 0);
  Tecla('L', 0);
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].texto, "Para Levantar debes sumar 15");
  Tecla('1', 0);
  Tecla('2', 0);
  EXPECT_EQ(io.cajas.back().texto, "SELECCIONE SOLO UNA DE SUS CARTAS");
  // The own 2 and all eight table cards make 14.
  for (char t : {'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K'}) Tecla(t, 0);
  EXPECT_EQ(Suma(), 14);
  Tecla('L', 0);
  EXPECT_EQ(io.cajas.back().texto, "Para Levantar debes sumar 15");
}

TEST_F(Teclado, TakeFromTheKeyboard) {
  Prepara();
  for (char t : {'1', 'A', 'S', 'D', 'F', 'G', 'H', 'J'}) Tecla(t, 0);
  // 2 + 1+2+1+2+1+2+1 = 12; deselect and pick to reach 15 exactly.
  EXPECT_EQ(Suma(), 12);
  Tecla('K', 0);  // +2 = 14
  Tecla('A', 0);  // -1 = 13
  Tecla('A', 0);  // +1 = 14
  EXPECT_EQ(Suma(), 14);
  Tecla('2', 0);  // refused: one own card only
  Tecla('1', 0);  // -2 = 12
  Tecla('2', 0);  // +3 = 15
  EXPECT_EQ(Suma(), 15);
  Tecla('L', 0);
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Espada(3)), "player2");
  EXPECT_FALSE(T().Visible(Humano(1)));
  EXPECT_EQ(juego->quelva().UltimoqLevanta(), "player2");
}

}  // namespace
}  // namespace quelva::prueba
