// Writes the seed corpus of the fuzzers: good files made by the game's own
// writers (the card index as it ships, properties saved by SaveProperty,
// games saved by GuardaJuego at several moments of a match).
//
//   quelva_fuzz_semillas DIR    -> DIR/naipe, DIR/propiedades, DIR/partida, DIR/abrir
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "arnes.h"
#include "azar.h"
#include "interaccion.h"
#include "partida.h"
#include "playing.h"
#include "propiedades.h"

using namespace quelva;

namespace {

void EscribeTexto(const std::string& ruta, const std::string& bytes) {
  fuzz::Escribe(ruta, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// One human move: the first own card with a take the engine accepts,
// otherwise a drop of the first card.
void MueveHumano(Playing& j) {
  const Tablero& t = j.tablero();
  for (int i = 0; i < 3; ++i) {
    if (!t.Visible(Humano(i))) continue;
    const int h = j.naipe().Mazo_Numero(j.IndiceDe(Humano(i)));
    for (int p = 0; p < t.CantMesa(); ++p) {
      if (!t.Visible(Mesa(p)) || h + j.naipe().Mazo_Numero(j.IndiceDe(Mesa(p))) != 15) continue;
      j.Verifica(Humano(i), "p");
      j.Verifica(Mesa(p), "m");
      j.Levanta(owner::kPlayer2);
      return;
    }
  }
  for (int i = 0; i < 3; ++i)
    if (t.Visible(Humano(i))) {
      j.Juega(Humano(i));
      return;
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  for (const char* sub : {"", "/naipe", "/propiedades", "/partida", "/abrir"})
    ::mkdir((dir + sub).c_str(), 0755);

  EscribeTexto(dir + "/naipe/naipe.dat", fuzz::NaipeBueno());

  fuzz::InteraccionMuda io;
  fuzz::AzarFijo azar(7);
  Playing juego(fuzz::CarpetaPrograma(), io, azar);
  Propiedades propiedades(juego);
  Partida partida(juego);
  juego.ConectaPropiedades(&propiedades);
  juego.Load();

  struct Ajustes {
    const char* nombre;
    const char* aplicacion;
    Color fondo;
    Color mesa;
    std::string reverso;
  };
  const Ajustes ajustes[] = {
      {"Humano", "C:\\Programas\\radio.exe", 32768, kColorSistema15, ""},
      {"", "", 0, 0x00FFFFFF, fuzz::CarpetaPrograma() + "/dibujo.jpg"},
      {"Ñandú Peña", "/usr/bin/xclock", 0x00123456, static_cast<Color>(0x80000005), "/no/existe.bmp"},
  };
  int n = 0;
  for (const Ajustes& a : ajustes) {
    juego.naipe().aNombrejugador(a.nombre);
    juego.tablero().PonerToolbar1Tag(a.aplicacion);
    juego.tablero().PonerBackColor(a.fondo);
    juego.tablero().PonerFrame1BackColor(a.mesa);
    juego.tablero().PonerReversoTag(a.reverso);
    juego.PonerRutaLastprop(dir + "/propiedades/lastprop-" + std::to_string(n++) + ".dat");
    if (!propiedades.SaveProperty()) return 1;
  }

  // Games saved at the start, in the middle and late in a match.
  juego.naipe().aNombrejugador("Humano");
  n = 0;
  for (int movidas : {0, 3, 7, 15, 40, 90}) {
    for (int m = 0; m < movidas; ++m) MueveHumano(juego);
    const std::string nombre = "partida-" + std::to_string(n++) + ".qlv";
    if (!partida.GuardaJuego(dir + "/partida/" + nombre)) return 1;
    if (!partida.GuardaJuego(dir + "/abrir/" + nombre)) return 1;
  }
  return 0;
}
