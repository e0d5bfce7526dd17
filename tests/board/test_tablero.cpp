#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "carpeta.h"
#include "imagen_archivo.h"
#include "tablero.h"

namespace quelva {
namespace {

TEST(Tablero, InitialState) {
  Tablero t;
  EXPECT_EQ(t.CantMesa(), 8);
  for (int j = 0; j < 8; ++j) {
    EXPECT_FALSE(t.Visible(Mesa(j)));
    EXPECT_FALSE(t.Enabled(Mesa(j)));
    EXPECT_EQ(t.Tag(Mesa(j)), "1");
    EXPECT_EQ(t.Top(Mesa(j)), 360);
    EXPECT_EQ(t.Picture(Mesa(j)), "");
    EXPECT_EQ(t.Marca(Mesa(j)), 0);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.Tag(Cpu(i)), "3");
    EXPECT_EQ(t.Tag(Humano(i)), "3");
    EXPECT_EQ(t.Top(Humano(i)), 6360);
    EXPECT_FALSE(t.Visible(Humano(i)));
    EXPECT_TRUE(t.ReversoVisible(i));
    EXPECT_EQ(t.ReversoPicture(i), "");
  }
  EXPECT_EQ(t.BackColor(), 32768);
  EXPECT_EQ(t.Frame1BackColor(), static_cast<Color>(0x8000000F));
  EXPECT_EQ(t.Toolbar1Tag(), "Click Here");
  EXPECT_EQ(t.ReversoTag(), "");
  EXPECT_TRUE(t.LevantarBtnEnabled());
  EXPECT_FALSE(t.StatusBarVisible());
  EXPECT_EQ(t.SumandoLbl().Caption, "");
}

TEST(Tablero, SlotNumbers) {
  struct { int numero; bool valido; Ranura r; } casos[] = {
      {0, false, {}},       {1, true, Mesa(0)},   {4, true, Mesa(3)},   {5, true, Cpu(0)},
      {7, true, Cpu(2)},    {8, true, Humano(0)}, {10, true, Humano(2)}, {11, true, Mesa(4)},
      {14, true, Mesa(7)},  {15, false, {}},      {-1, false, {}},
  };
  for (const auto& c : casos) {
    Ranura r{Fila::Cpu, -1};
    EXPECT_EQ(RanuraDeNumero(c.numero, r), c.valido) << c.numero;
    if (c.valido) {
      EXPECT_EQ(r, c.r) << c.numero;
    }
  }
}

struct Registro : ObservadorTablero {
  std::vector<std::pair<Elemento, Ranura>> cambios;
  void Cambio(Elemento e, Ranura r) override { cambios.emplace_back(e, r); }
};

TEST(Tablero, TellsTheViewOnlyWhatChanged) {
  Tablero t;
  Registro obs;
  t.Observar(&obs);
  t.Mostrar(Mesa(2), true);
  t.Mostrar(Mesa(2), true);  // no change, no news
  t.PonerMarca(Humano(1), 1);
  t.PonerCartel(IdMensaje::JuegaCpu);
  t.PonerCartel(IdMensaje::JuegaCpu);  // the same message
  ASSERT_EQ(obs.cambios.size(), 3u);
  EXPECT_EQ(obs.cambios[0].first, Elemento::Carta);
  EXPECT_EQ(obs.cambios[0].second, Mesa(2));
  EXPECT_EQ(obs.cambios[1].first, Elemento::Marca);
  EXPECT_EQ(obs.cambios[1].second, Humano(1));
  EXPECT_EQ(obs.cambios[2].first, Elemento::Cartel);
}

TEST(Tablero, FurtherTablePositionsComeAndGo) {
  Tablero t;
  t.AseguraMesa(9);
  EXPECT_EQ(t.CantMesa(), 10);
  EXPECT_EQ(t.Tag(Mesa(9)), "1");
  t.Mostrar(Mesa(8), true);
  t.RecortaMesa();
  EXPECT_EQ(t.CantMesa(), 9);
  t.Mostrar(Mesa(8), false);
  t.RecortaMesa();
  EXPECT_EQ(t.CantMesa(), 8);
  EXPECT_THROW(t.AseguraMesa(Tablero::kMesaMax), std::out_of_range);
}

TEST(Tablero, ReiniciaKeepsTheObserver) {
  Tablero t;
  Registro obs;
  t.Observar(&obs);
  t.PonerBackColor(255);
  t.AseguraMesa(10);
  t.Reinicia();
  EXPECT_EQ(t.BackColor(), 32768);
  EXPECT_EQ(t.CantMesa(), 8);
  ASSERT_FALSE(obs.cambios.empty());
  EXPECT_EQ(obs.cambios.back().first, Elemento::Todo);
}

TEST(ImagenArchivo, OnlyRegularPictureFilesOfSaneSize) {
  prueba::CarpetaPrueba dir;
  dir.Escribe("texto.png", "not a picture at all");
  dir.Escribe("vacio.jpg", "");
  EXPECT_TRUE(ImagenCargable(dir.Archivo("c01.png")));
  EXPECT_TRUE(ImagenCargable(dir.Archivo("dibujo.jpg")));
  EXPECT_FALSE(ImagenCargable(dir.Archivo("texto.png")));
  EXPECT_FALSE(ImagenCargable(dir.Archivo("vacio.jpg")));
  EXPECT_FALSE(ImagenCargable(dir.Archivo("no-existe.png")));
  EXPECT_FALSE(ImagenCargable(dir.ruta()));
  EXPECT_FALSE(ImagenCargable("/dev/zero"));
  EXPECT_FALSE(ImagenCargable(""));
  EXPECT_EQ(FormatoImagen(dir.Archivo("c01.png")), "png");
  EXPECT_EQ(FormatoImagen(dir.Archivo("dibujo.jpg")), "jpeg");
  EXPECT_EQ(FormatoImagen(dir.Archivo("texto.png")), "");
  EXPECT_EQ(FormatoImagen("/dev/zero"), "");
}

TEST(Tablero, SlotsShowCardsAndTheirPictures) {
  Tablero t;
  EXPECT_EQ(t.Img(Mesa(0)).Indice, 1);
  EXPECT_EQ(t.Img(Cpu(2)).Indice, 3);
  // A saved game writes the number as to_string does, whatever it is.
  for (int k : {40, 7, -12, 123456}) {
    t.PonerIndice(Mesa(3), k);
    EXPECT_EQ(t.Img(Mesa(3)).Indice, k);
    EXPECT_EQ(t.Tag(Mesa(3)), std::to_string(k));
  }
  const std::string a = "/juego/cartas/c07.png", b = "/juego/cartas/c27.png";
  t.PonerPicture(Humano(1), a);
  t.PonerPicture(Mesa(0), b);
  t.PonerPicture(Mesa(1), a);
  EXPECT_EQ(t.Picture(Humano(1)), a);
  EXPECT_EQ(t.Picture(Mesa(0)), b);
  EXPECT_EQ(t.Picture(Mesa(1)), a);
  EXPECT_EQ(t.Picture(Mesa(2)), "");
  // A card moved to another slot takes its picture along.
  t.PonerIndice(Humano(1), 7);
  t.CopiarCarta(Mesa(2), Humano(1));
  EXPECT_EQ(t.Img(Mesa(2)).Indice, 7);
  EXPECT_EQ(t.Picture(Mesa(2)), a);
  // An empty path leaves the slot without a picture.
  t.PonerPicture(Mesa(1), "");
  EXPECT_EQ(t.Picture(Mesa(1)), "");
  EXPECT_THROW(t.PonerIndice(Mesa(8), 1), std::out_of_range);
  EXPECT_THROW(t.CopiarCarta(Humano(3), Mesa(0)), std::out_of_range);
}

TEST(Tablero, CardWritersTellOnlyARealChange) {
  Tablero t;
  Registro obs;
  t.Observar(&obs);
  t.PonerIndice(Mesa(1), 1);  // already 1
  t.CopiarCarta(Mesa(3), Mesa(4));
  t.CopiarCarta(Mesa(3), Mesa(3));
  t.PonerPicture(Mesa(3), "");
  EXPECT_TRUE(obs.cambios.empty());
  t.PonerIndice(Mesa(1), 7);
  t.PonerPicture(Mesa(1), "/juego/cartas/c07.png");
  t.PonerPicture(Mesa(1), "/juego/cartas/c07.png");
  t.CopiarCarta(Mesa(2), Mesa(1));
  t.CopiarCarta(Mesa(2), Mesa(1));
  ASSERT_EQ(obs.cambios.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(obs.cambios[k].first, Elemento::Carta);
  EXPECT_EQ(obs.cambios[1].second, Mesa(1));
  EXPECT_EQ(obs.cambios[2].second, Mesa(2));
}

TEST(Tablero, AKeptPlayComesBackWithItsPicturesAndWithoutTheSettings) {
  Tablero t;
  const std::string a = "/juego/cartas/c07.png", b = "/juego/cartas/c27.png";
  t.PonerPicture(Humano(0), a);
  t.PonerIndice(Humano(0), 7);
  t.Mostrar(Humano(0), true);
  t.PonerSumando(7);
  t.PonerCartel({IdMensaje::Juega, {"Ana"}});
  const Tablero::Jugada guardada = t.Guarda();
  // Later moves add pictures and change the slots; the player changes the
  // settings and the window shows the status bar.
  t.PonerPicture(Humano(0), b);
  t.PonerPicture(Mesa(5), "/juego/cartas/c33.png");
  t.PonerIndice(Humano(0), 27);
  t.Mostrar(Humano(0), false);
  t.PonerMarca(Mesa(5), 1);
  t.AseguraMesa(9);
  t.VaciaSumando();
  t.PonerCartel(IdMensaje::HeJugado);
  t.PonerBackColor(0x123456);
  t.PonerReversoTag("/otro/dorso.png");
  t.PonerReversoPicture(0, "/otro/dorso.png");
  t.MostrarStatusBar(true);
  t.PonerNombres("Ana");
  Registro obs;
  t.Observar(&obs);
  t.Restaura(guardada);
  EXPECT_EQ(t.Picture(Humano(0)), a);
  EXPECT_EQ(t.Img(Humano(0)).Indice, 7);
  EXPECT_TRUE(t.Visible(Humano(0)));
  EXPECT_EQ(t.Picture(Mesa(5)), "");
  EXPECT_EQ(t.FueraMesa(), 0u);
  EXPECT_EQ(t.CantMesa(), 8);
  EXPECT_EQ(t.SumandoLbl().Caption, "7");
  EXPECT_EQ(t.Cartel(), (Mensaje{IdMensaje::Juega, {"Ana"}}));
  EXPECT_EQ(t.BackColor(), 0x123456);
  EXPECT_EQ(t.ReversoTag(), "/otro/dorso.png");
  EXPECT_EQ(t.ReversoPicture(0), "/otro/dorso.png");
  EXPECT_TRUE(t.StatusBarVisible());
  EXPECT_EQ(t.namelbl(), "Ana");
  ASSERT_EQ(obs.cambios.size(), 1u);
  EXPECT_EQ(obs.cambios[0].first, Elemento::Todo);
  // Growing the table again starts the further positions afresh.
  t.AseguraMesa(9);
  EXPECT_EQ(t.Marca(Mesa(9)), 0);
  EXPECT_EQ(t.Picture(Mesa(9)), "");
}

// Many more paths than the board remembers places for, some alike in their
// last characters, put again and again in slots, also after a kept play
// with a shorter list of pictures came back: every slot shows the path it
// was given, and a path has one place in the list whatever came between.
TEST(Tablero, APictureIsFoundAgainAmongMany) {
  std::vector<std::string> rutas;
  for (int k = 0; k < 300; ++k) {
    rutas.push_back("/juego/cartas/" + std::to_string(k) + ".png");
    rutas.push_back("/otro/juego/cartas/" + std::to_string(k) + ".png");  // same end, longer
  }
  Tablero t;
  const std::vector<Ranura> ranuras = {Humano(0), Humano(1), Humano(2), Cpu(0), Cpu(1), Mesa(0), Mesa(7)};
  std::vector<int> lugar(rutas.size(), -1);
  auto pon = [&](std::size_t k, Ranura r) {
    t.PonerPicture(r, rutas[k]);
    ASSERT_EQ(t.Picture(r), rutas[k]);
    const int d = t.Img(r).Dibujo;
    if (lugar[k] >= 0) {
      EXPECT_EQ(d, lugar[k]) << rutas[k];
    }
    lugar[k] = d;
  };
  for (std::size_t k = 0; k < 120; ++k) pon(k, ranuras[k % ranuras.size()]);
  const Tablero::Jugada corta = t.Guarda();
  for (std::size_t k = 120; k < rutas.size(); ++k) pon(k, ranuras[k % ranuras.size()]);
  for (std::size_t k = rutas.size(); k-- > 0;) pon(k, ranuras[(k * 5) % ranuras.size()]);
  // The kept play knows only the first pictures: the later ones are added
  // to it afresh, each once.
  t.Restaura(corta);
  for (std::size_t k = 120; k < rutas.size(); ++k) lugar[k] = -1;
  for (std::size_t n = 0; n < 2; ++n)
    for (std::size_t k = 0; k < rutas.size(); k += 3) pon(k, ranuras[(k + n) % ranuras.size()]);
}

// What a board shows and what a move can change of it, for comparing two.
std::string Muestra(const Tablero& t) {
  std::string o;
  auto slot = [&](Ranura r) {
    const ImagenCarta& c = t.Img(r);
    o += std::to_string(c.Visible) + std::to_string(c.Enabled) + std::to_string(c.Indice) + ':' +
         std::to_string(c.Top) + ':' + t.Picture(r) + ':' + std::to_string(c.Marca) + ';';
  };
  for (int i = 0; i < 3; ++i) slot(Cpu(i)), slot(Humano(i)), o += std::to_string(t.ReversoVisible(i));
  o += '|' + std::to_string(t.CantMesa()) + '|';
  for (int p = 0; p < t.CantMesa(); ++p) slot(Mesa(p));
  const Etiqueta& s = t.SumandoLbl();
  o += '|' + s.Caption + '|' + s.TextoTotal() + std::to_string(s.Visible) + '|' + std::to_string(int(t.Cartel().id));
  for (const std::string& v : t.Cartel().valores) o += ',' + v;
  o += '|' + t.puntajeP1Lbl() + '|' + t.puntajeP2Lbl() + '|' + std::to_string(t.LevantarBtnEnabled()) + '|' +
       std::to_string(t.FueraMesa()) + ',' + std::to_string(t.FueraManos()) + ',' + std::to_string(t.ReversosSinCarta());
  return o;
}

// A play written into a kept one that held another (a crowded table, other
// texts and values) comes back exactly as a copy of it does, on a table of
// the base eight and on a crowded one.
TEST(Tablero, APlayKeptInPlaceComesBackAsACopy) {
  for (int cant : {8, 13}) {
    SCOPED_TRACE(cant);
    Tablero t;
    t.AseguraMesa(17);
    for (int p = 0; p < 18; ++p) {
      t.PonerPicture(Mesa(p), "/juego/cartas/o" + std::to_string(p) + ".png");
      t.PonerIndice(Mesa(p), p + 1);
      t.Mostrar(Mesa(p), true);
      t.PonerMarca(Mesa(p), p % 2);
    }
    t.PonerCartel({IdMensaje::Ganador, {"Un nombre largo de jugador", "y otro valor"}});
    t.PonerPuntajeP1("un texto largo para el puntaje");
    t.PonerSumandoCaption("otro texto largo para la suma");
    Tablero::Jugada guardada = t.Guarda();

    Tablero u;
    u.AseguraMesa(cant - 1);
    for (int p = 0; p < cant; ++p) {
      u.PonerPicture(Mesa(p), "/juego/cartas/c" + std::to_string(p) + ".png");
      u.PonerIndice(Mesa(p), 40 - p);
      u.Mostrar(Mesa(p), p != 2);
      u.PonerTop(Mesa(p), p == 1 ? 0 : 360);
    }
    u.PonerPicture(Humano(1), "/juego/cartas/c27.png");
    u.Mostrar(Humano(1), true);
    u.PonerMarca(Humano(1), 1);
    u.MostrarReverso(2, false);
    u.PonerSumando(12);
    u.MostrarSumando(false);
    u.PonerCartel(IdMensaje::Juega, "Ana");
    u.PonerPuntajeP2("7");
    u.HabilitarLevantar(false);
    u.GuardaEn(guardada);
    const Tablero::Jugada copia = u.Guarda();
    const std::string esperado = Muestra(u);

    Tablero a, b;
    a.Restaura(guardada);
    b.Restaura(copia);
    EXPECT_EQ(Muestra(a), esperado);
    EXPECT_EQ(Muestra(b), esperado);
    // Both go on alike: growing the table starts the further positions afresh.
    a.AseguraMesa(19);
    b.AseguraMesa(19);
    EXPECT_EQ(Muestra(a), Muestra(b));
  }
}

TEST(Tablero, KnowsWhichSlotsAreOutOfRest) {
  Tablero t;
  EXPECT_EQ(t.FueraMesa(), 0u);
  EXPECT_EQ(t.FueraManos(), 0u);
  t.PonerTop(Mesa(2), top::kMesaAlzada);
  t.PonerMarca(Mesa(5), 1);
  t.PonerTop(Humano(1), top::kHumanoAlzada);
  t.PonerMarca(Cpu(2), 1);
  EXPECT_EQ(t.FueraMesa(), (1u << 2) | (1u << 5));
  EXPECT_EQ(t.FueraManos(), (1u << 1) | (1u << (Tablero::kMano + 2)));
  t.PonerMarca(Mesa(2), 1);
  t.PonerTop(Mesa(2), top::kMesaReposo);  // still marked
  EXPECT_EQ(t.FueraMesa(), (1u << 2) | (1u << 5));
  t.PonerMarca(Mesa(2), 0);
  t.PonerTop(Humano(1), top::kHumanoReposo);
  t.PonerMarca(Cpu(2), 0);
  EXPECT_EQ(t.FueraMesa(), 1u << 5);
  EXPECT_EQ(t.FueraManos(), 0u);
  t.PonerTop(Cpu(0), 999);  // the computer's rest is its own top
  EXPECT_EQ(t.FueraManos(), 1u << Tablero::kMano);
  t.PonerTop(Cpu(0), top::kCpu);
  // Further positions: a raised one dropped with the hidden tail leaves no bit.
  t.AseguraMesa(11);
  t.Mostrar(Mesa(9), true);
  t.PonerTop(Mesa(9), top::kMesaAlzada);
  t.PonerMarca(Mesa(11), 1);
  EXPECT_EQ(t.FueraMesa(), (1ull << 5) | (1ull << 9) | (1ull << 11));
  t.RecortaMesa();
  EXPECT_EQ(t.CantMesa(), 10);
  EXPECT_EQ(t.FueraMesa(), (1ull << 5) | (1ull << 9));
  t.AseguraMesa(11);
  EXPECT_EQ(t.Marca(Mesa(11)), 0);
  EXPECT_EQ(t.FueraMesa(), (1ull << 5) | (1ull << 9));
  t.Reinicia();
  EXPECT_EQ(t.FueraMesa(), 0u);
  EXPECT_EQ(t.FueraManos(), 0u);
}

// The positions showing a card, after random shows and hides, growing and
// trimming the table, keeping a play and bringing it back: the mask always
// names exactly the visible positions.
TEST(Tablero, KnowsWhichTablePositionsShowACard) {
  Tablero t;
  std::mt19937 gen(7);
  auto comprueba = [&](int paso) {
    std::uint64_t visibles = 0;
    for (int j = 0; j < t.CantMesa(); ++j)
      if (t.Visible(Mesa(j))) visibles |= std::uint64_t{1} << j;
    ASSERT_EQ(t.OcupadasMesa(), visibles) << "step " << paso;
  };
  Tablero::Jugada guardada = t.Guarda();
  for (int paso = 0; paso < 3000; ++paso) {
    const int accion = static_cast<int>(gen() % 10);
    if (accion < 6) {
      t.Mostrar(Mesa(static_cast<int>(gen() % static_cast<unsigned>(t.CantMesa()))), gen() % 2 == 0);
    } else if (accion == 6) {
      t.AseguraMesa(static_cast<int>(gen() % Tablero::kMesaMax));
    } else if (accion == 7) {
      t.RecortaMesa();
    } else if (accion == 8) {
      t.GuardaEn(guardada);
    } else {
      t.Restaura(guardada);
    }
    comprueba(paso);
  }
  t.Reinicia();
  EXPECT_EQ(t.OcupadasMesa(), 0u);
}

// A card's picture found by its card gives the slot what the path would,
// whatever came between: other paths added to the list, a kept play with a
// shorter list brought back, a new reading of the card index, a fresh board,
// and pictures given by path to the same slots.
TEST(Tablero, ACardsPictureIsTheOneItsPathGives) {
  std::vector<std::string> lectura1, lectura2;
  for (int k = 1; k <= 40; ++k) {
    lectura1.push_back("/juego/" + std::to_string(k) + ".BMP");
    lectura2.push_back("/juego/" + std::to_string(41 - k) + ".BMP");  // the same paths, other cards
  }
  Tablero porCarta, porRuta;
  std::mt19937 gen(11);
  const std::vector<Ranura> ranuras = {Humano(0), Humano(2), Cpu(1), Mesa(0), Mesa(3), Mesa(7)};
  Tablero::Jugada guardadaCarta = porCarta.Guarda(), guardadaRuta = porRuta.Guarda();
  for (int paso = 0; paso < 4000; ++paso) {
    const Ranura r = ranuras[gen() % ranuras.size()];
    const int accion = static_cast<int>(gen() % 20);
    const bool segunda = paso >= 2000;
    const std::vector<std::string>& rutas = segunda ? lectura2 : lectura1;
    const int carta = static_cast<int>(gen() % 40) + 1;
    if (accion < 14) {
      porCarta.PonerPictureDeCarta(r, carta, segunda ? 2 : 1, rutas[static_cast<std::size_t>(carta - 1)]);
      porRuta.PonerPicture(r, rutas[static_cast<std::size_t>(carta - 1)]);
    } else if (accion < 16) {
      const std::string otra = "/otra/" + std::to_string(gen() % 60) + ".png";
      porCarta.PonerPicture(r, otra);
      porRuta.PonerPicture(r, otra);
    } else if (accion == 16) {
      porCarta.GuardaEn(guardadaCarta);
      porRuta.GuardaEn(guardadaRuta);
    } else if (accion == 17) {
      porCarta.Restaura(guardadaCarta);
      porRuta.Restaura(guardadaRuta);
    } else if (accion == 18 && gen() % 8 == 0) {
      porCarta.Reinicia();
      porRuta.Reinicia();
      guardadaCarta = porCarta.Guarda();
      guardadaRuta = porRuta.Guarda();
    }
    for (const Ranura s : ranuras) ASSERT_EQ(porCarta.Picture(s), porRuta.Picture(s)) << "step " << paso;
  }
}

TEST(Tablero, KnowsWhichBacksShowOverNoCard) {
  Tablero t;
  EXPECT_EQ(t.ReversosSinCarta(), 7u);  // hidden hands under shown backs
  t.Mostrar(Cpu(0), true);
  t.Mostrar(Cpu(1), true);
  t.MostrarReverso(2, false);
  EXPECT_EQ(t.ReversosSinCarta(), 0u);
  t.Mostrar(Cpu(1), false);
  EXPECT_EQ(t.ReversosSinCarta(), 2u);
  t.MostrarReverso(1, false);
  t.MostrarReverso(2, true);
  EXPECT_EQ(t.ReversosSinCarta(), 4u);
  t.Reinicia();
  EXPECT_EQ(t.ReversosSinCarta(), 7u);
}

TEST(Tablero, TheTotalAndTheCaption) {
  Tablero t;
  Registro obs;
  t.Observar(&obs);
  // No total has been written yet: its text is empty, and it reads as 0.
  EXPECT_EQ(t.SumandoLbl().TextoTotal(), "");
  EXPECT_EQ(t.SumandoLbl().Total, 0);
  for (int total : {0, 7, 15, 9, 21, -3, 100}) {
    obs.cambios.clear();
    t.PonerSumando(total);
    EXPECT_EQ(t.SumandoLbl().Caption, std::to_string(total));
    EXPECT_EQ(t.SumandoLbl().TextoTotal(), std::to_string(total));
    EXPECT_EQ(obs.cambios.size(), 1u) << total;
  }
  obs.cambios.clear();
  t.PonerSumando(100);
  EXPECT_TRUE(obs.cambios.empty());
  // The total alone: the caption keeps the old one.
  t.PonerSumandoTotal(12);
  EXPECT_EQ(t.SumandoLbl().Caption, "100");
  EXPECT_EQ(t.SumandoLbl().Total, 12);
  t.PonerSumando(4);
  obs.cambios.clear();
  t.VaciaSumando();
  t.VaciaSumando();
  EXPECT_EQ(t.SumandoLbl().Caption, "");
  EXPECT_EQ(t.SumandoLbl().TextoTotal(), "0");
  ASSERT_EQ(obs.cambios.size(), 1u);
  EXPECT_EQ(obs.cambios[0].first, Elemento::Sumando);
}

TEST(Tablero, TheMessageChangesWithItsValues) {
  Tablero t;
  Registro obs;
  t.Observar(&obs);
  t.PonerCartel({IdMensaje::Juega, {"Ana"}});
  t.PonerCartel({IdMensaje::Juega, {"Ana"}});
  EXPECT_EQ(obs.cambios.size(), 1u);
  t.PonerCartel({IdMensaje::Juega, {"Eva"}});
  t.PonerCartel({IdMensaje::ReparteJuegaCpu, {"Eva"}});
  t.PonerCartel(IdMensaje::JuegaCpu);
  EXPECT_EQ(obs.cambios.size(), 4u);
  EXPECT_EQ(t.Cartel(), Mensaje(IdMensaje::JuegaCpu));
}

}  // namespace
}  // namespace quelva
