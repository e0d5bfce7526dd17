/*
 * Feeds raw bytes to the readers of the deck, the properties and the saved game by way of a file,
 * and aborts when a check fails. The files go in a program folder that CarpetaPrograma fills on
 * its first call. The deck probe builds a new classnaipe for each input and compares it with its
 * own reading of the bytes; the other two share one Juego, so what one input leaves there meets
 * the next.
 */
#include "arnes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "azar.h"
#include "interaccion.h"
#include "partida.h"
#include "playing.h"
#include "propiedades.h"
#include "ruta.h"

namespace quelva::fuzz {

namespace {

void Falla(const char* que) {
  std::fprintf(stderr, "arnes: %s\n", que);
  std::abort();
}

// The 8-byte PNG signature and 24 zero bytes: it can be told by its first bytes but holds no
// picture to decode.
std::string PngMinimo() { return std::string("\x89PNG\r\n\x1a\n", 8) + std::string(24, '\0'); }

void EscribeTexto(const std::string& ruta, const std::string& bytes) {
  Escribe(ruta, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Each input goes to a file of its own name: a reader that remembers what it
// read by the file's identity must still see every input.
std::string RutaEntrada(const char* nombre) {
  static unsigned long n = 0;
  return UnirRuta(CarpetaPrograma(), std::string(nombre) + "-" + std::to_string(n++));
}

// The order of the members matters: juego is built from io and azar, and the last two from juego.
struct Juego {
  InteraccionMuda io;
  AzarFijo azar;
  Playing juego{CarpetaPrograma(), io, azar};
  Propiedades propiedades{juego};
  Partida partida{juego};
  Juego() {
    juego.ConectaPropiedades(&propiedades);
    juego.Load();
  }
};

Juego& ElJuego() {
  static Juego* j = new Juego();  // lives for the whole run
  return *j;
}

}  // namespace

void Escribe(const std::string& ruta, const std::uint8_t* datos, std::size_t n) {
  std::FILE* f = std::fopen(ruta.c_str(), "wb");
  if (!f) Falla("no se puede crear el archivo de entrada");
  if (n && std::fwrite(datos, 1, n, f) != n) Falla("no se puede escribir la entrada");
  // Buffered bytes may fail only at the close, so its result counts as much as fwrite's.
  if (std::fclose(f) != 0) Falla("no se puede cerrar la entrada");
}

std::string NaipeBueno() {
  std::string naipe;
  // Each record is 16 bytes: the name's length in bytes 0 and 1, low byte first, then up to 14
  // bytes of name. For c01.png that is 7, 0, the 7 characters and 7 zeros; 40 records make 640
  // bytes.
  for (int k = 1; k <= 40; ++k) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "c%02d.png", k);
    std::string reg(16, '\0');
    const std::string n(nombre);
    reg[0] = static_cast<char>(n.size());
    reg.replace(2, n.size(), n);
    naipe += reg;
  }
  return naipe;
}

const std::string& CarpetaPrograma() {
  static const std::string carpeta = [] {
    // The lambda works with c, since calling CarpetaPrograma here would enter its static again
    // during its own set-up. The folder may exist already, so mkdir's result is not read; if it
    // could not be made, the first write aborts.
    const std::string c = "/tmp/quelva-fuzz-programa";
    ::mkdir(c.c_str(), 0755);
    EscribeTexto(UnirRuta(c, "naipe.dat"), NaipeBueno());
    for (int k = 1; k <= 40; ++k) {
      char nombre[16];
      std::snprintf(nombre, sizeof nombre, "c%02d.png", k);
      EscribeTexto(UnirRuta(c, nombre), PngMinimo());
    }
    EscribeTexto(UnirRuta(c, "dibujo.jpg"), std::string("\xff\xd8\xff\xe0", 4) + std::string(28, '\0'));
    return c;
  }();
  return carpeta;
}

void ProbarNaipe(const std::uint8_t* datos, std::size_t n) {
  const std::string ruta = RutaEntrada("naipe");
  Escribe(ruta, datos, n);
  classnaipe naipe(ruta, CarpetaPrograma());
  bool leido = true;
  try {
    naipe.Setnaipe(classnaipe::kCantCartas);
  } catch (const FalloNaipe&) {
    leido = false;
  }
  // What Setnaipe built must be what a record names on its own: the first,
  // the last and two that the input picks (each look opens the file).
  const int elegidas[] = {1, classnaipe::kCantCartas, n ? datos[0] % 40 + 1 : 2,
                          n ? datos[n - 1] % 40 + 1 : 3};
  for (int i : elegidas) {
    std::string nombre;
    bool ok = true;
    try {
      nombre = naipe.LoadImage(i);
    } catch (const FalloNaipe&) {
      ok = false;
    }
    if (leido && !ok) Falla("un registro que Setnaipe leyo no se lee solo");
    // One bad record can fail Setnaipe while others still read alone, so nothing is compared after
    // a refusal.
    if (!leido) continue;
    if (naipe.Mazo_Imagen(i) != UnirRuta(CarpetaPrograma(), nombre)) Falla("imagen distinta");
  }
  // Numbers run 1 to 10 in each ten: card 11 gives 1 and card 40 gives 10.
  for (int i = 1; leido && i <= classnaipe::kCantCartas; ++i)
    if (naipe.Mazo_Numero(i) != (i - 1) % 10 + 1 || naipe.Mazo_Duenio(i) != owner::kNinguno ||
        naipe.Mazo_Palo(i) != PaloDeIndice(i))
      Falla("carta mal armada");
  // A file reads when it holds 40 records and no length field is over 14.
  bool esperado = n >= 16 * 40;
  // The size test comes first and keeps these reads inside datos. Bytes 14, 0 pass as 14; bytes 0,
  // 1 make 256 and fail.
  for (std::size_t r = 0; esperado && r < 40; ++r)
    esperado = (datos[r * 16] | (datos[r * 16 + 1] << 8)) <= 14;
  if (leido != esperado) Falla("Setnaipe acepta o rechaza lo que no debe");
  ::unlink(ruta.c_str());
}

void ProbarPropiedades(const std::uint8_t* datos, std::size_t n) {
  Juego& j = ElJuego();
  const std::string ruta = RutaEntrada("lastprop");
  Escribe(ruta, datos, n);
  // No result is checked: the bytes may be taken or refused, as long as the call returns.
  j.propiedades.LoadProperty(ruta);
  ::unlink(ruta.c_str());
}

void ProbarPartida(const std::uint8_t* datos, std::size_t n) {
  Juego& j = ElJuego();
  const std::string ruta = RutaEntrada("partida");
  Escribe(ruta, datos, n);
  // Either answer is allowed here; ProbarAbrir checks what a refusal must leave unchanged.
  j.partida.CargarJuego(ruta);
  if (j.juego.Terminado()) Falla("cargar una partida termino el programa");
  ::unlink(ruta.c_str());
}

}  // namespace quelva::fuzz
