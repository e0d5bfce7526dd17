#include "classnaipe.h"

#include <atomic>
#include <cstdio>
#include <memory>

#include "cp1252.h"
#include "firma_archivo.h"
#include "ruta.h"

namespace quelva {

ErrorRango::ErrorRango(int i)
    : std::out_of_range("indice de carta fuera de rango: " + std::to_string(i)) {}

namespace {

struct CierraArchivo {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using Archivo = std::unique_ptr<std::FILE, CierraArchivo>;

Archivo AbreNaipe(const std::string& ruta) {
  Archivo f(std::fopen(ruta.c_str(), "rb"));
  if (!f) throw FalloNaipe("no se puede abrir " + ruta);
  return f;
}

// The picture paths of the last card-index file read, and the signature of
// that file. A new hand needs one look at the file instead of reading it
// again; a file that is gone, replaced, touched or changed, or that had
// changed too shortly before it was read to tell, is read afresh, so every
// failure is found exactly as before.
struct NaipeLeido {
  bool valido = false;
  bool asentado = false;
  std::uint64_t lectura = 0;  // which reading, unique in the program
  std::string ruta;
  std::string carpeta;
  FirmaArchivo firma;
  std::array<std::string, classnaipe::kCantCartas> imagenes;
};

thread_local NaipeLeido ultimoNaipe;
std::atomic<std::uint64_t> lecturas{0};

void LeeNaipe(NaipeLeido& leido, const std::string& ruta, const std::string& carpeta) {
  leido.valido = false;
  const timespec inicio = AhoraArchivos();
  // One read of the whole file instead of forty opens: the same records,
  // and any failure is still fatal before a single card is rebuilt.
  unsigned char datos[classnaipe::kLargoRegistro * classnaipe::kCantCartas];
  {
    Archivo f = AbreNaipe(ruta);
    if (!leido.firma.DeAbierto(::fileno(f.get()))) throw FalloNaipe("no se puede leer " + ruta);
    if (std::fread(datos, 1, sizeof datos, f.get()) != sizeof datos)
      throw FalloNaipe("archivo de naipes incompleto");
  }
  for (int i = 0; i < classnaipe::kCantCartas; ++i)
    leido.imagenes[static_cast<std::size_t>(i)] =
        UnirRuta(carpeta, NombreDeRegistro(datos + classnaipe::kLargoRegistro * i));
  leido.ruta = ruta;
  leido.carpeta = carpeta;
  leido.asentado = leido.firma.Asentada(inicio);
  leido.lectura = ++lecturas;
  leido.valido = true;
}

}  // namespace

const std::string& TextoDeDuenio(Duenio d) {
  static const std::string kTextos[] = {"", owner::kNinguno, owner::kLaMesa, owner::kPlayer1,
                                        owner::kPlayer2, ""};
  return kTextos[static_cast<std::size_t>(d)];
}

const char* PaloDeIndice(int i) {
  if (i <= 10) return "espada";
  if (i <= 20) return "basto";
  if (i <= 30) return "oro";
  return "copa";
}

std::string NombreDeRegistro(const unsigned char* registro) {
  const unsigned n = registro[0] | (unsigned{registro[1]} << 8);
  if (n > classnaipe::kLargoNombreMax) throw FalloNaipe("registro con largo " + std::to_string(n));
  return DesdeCp1252(std::string_view(reinterpret_cast<const char*>(registro + 2), n));
}

classnaipe::classnaipe(std::string rutaNaipe, std::string carpeta)
    : RutaNaipe_(std::move(rutaNaipe)), Carpeta_(std::move(carpeta)) {}

void classnaipe::FueraDeRango(int i) { throw ErrorRango(i); }

classnaipe::TextosMazo& classnaipe::TextosPropios() {
  if (textos_.use_count() != 1) textos_ = std::make_shared<TextosMazo>(*textos_);
  textos_->lectura = 0;
  return *textos_;
}

void classnaipe::aMazo_Palo(int i, std::string modifica) {
  const auto k = Lugar(i);
  TextosPropios().palo[k] = std::move(modifica);
}

void classnaipe::aMazo_Imagen(int i, std::string modifica) {
  const auto k = Lugar(i);
  TextosPropios().imagen[k] = std::move(modifica);
}

void classnaipe::aMazo_Duenio(int i, std::string_view modifica) {
  const auto k = Lugar(i);
  v_.duenio[k] = DuenioDeTexto(modifica);
  if (v_.duenio[k] != Duenio::Otro) return;
  if (v_.otros.empty()) v_.otros.resize(kCantCartas);
  v_.otros[k].assign(modifica);
}

std::string classnaipe::LoadImage(int i) const {
  if (i < 1 || i > kCantCartas) throw ErrorRango(i);
  Archivo f = AbreNaipe(RutaNaipe_);
  unsigned char registro[kLargoRegistro];
  if (std::fseek(f.get(), static_cast<long>(kLargoRegistro) * (i - 1), SEEK_SET) != 0 ||
      std::fread(registro, 1, kLargoRegistro, f.get()) != kLargoRegistro)
    throw FalloNaipe("no se puede leer el registro " + std::to_string(i));
  return NombreDeRegistro(registro);
}

void classnaipe::Setnaipe(Entero /*cant*/) {
  NaipeLeido& leido = ultimoNaipe;
  FirmaArchivo firma;
  if (!firma.DeRuta(RutaNaipe_)) throw FalloNaipe("no se puede abrir " + RutaNaipe_);
  if (!leido.valido || !leido.asentado || !(leido.firma == firma) || leido.ruta != RutaNaipe_ ||
      leido.carpeta != Carpeta_)
    LeeNaipe(leido, RutaNaipe_, Carpeta_);
  // Suits and pictures only change with the file or through a writer; the
  // forty paths are copied again only then.
  if (textos_->lectura != leido.lectura) {
    auto t = std::make_shared<TextosMazo>();
    for (int i = 1; i <= kCantCartas; ++i) {
      const auto k = static_cast<std::size_t>(i - 1);
      t->imagen[k] = leido.imagenes[k];
      t->palo[k] = PaloDeIndice(i);
    }
    t->lectura = leido.lectura;
    textos_ = std::move(t);
  }
  for (int i = 1; i <= kCantCartas; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    v_.numero[k] = static_cast<Entero>(((i - 1) % 10) + 1);
    v_.duenio[k] = Duenio::Ninguno;
  }
}

}  // namespace quelva
