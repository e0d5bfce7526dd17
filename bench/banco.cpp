#include "banco.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace quelva::banco {

namespace {
void Escribe(const std::string& ruta, const std::string& bytes) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f << bytes;
  if (!f) throw std::runtime_error("no se puede escribir " + ruta);
}
}  // namespace

CarpetaBanco::CarpetaBanco() {
  std::string plantilla =
      (std::filesystem::temp_directory_path() / "quelva-banco-XXXXXX").string();
  if (!::mkdtemp(plantilla.data())) throw std::runtime_error("mkdtemp");
  ruta_ = plantilla;
  // Record k names the face of card k, as the shipped index does.
  std::string naipe;
  for (int k = 1; k <= 40; ++k) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "%02d%02d.BMP", (k - 1) / 10 + 1, (k - 1) % 10 + 1);
    std::string reg(16, '\0');
    const std::string n(nombre);
    reg[0] = static_cast<char>(n.size());
    reg.replace(2, n.size(), n);
    naipe += reg;
  }
  Escribe(ruta_ + "/naipe.dat", naipe);
  Escribe(ruta_ + "/dibujo.jpg", std::string("\xff\xd8\xff\xe0", 4) + std::string(28, '\0'));
}

CarpetaBanco::~CarpetaBanco() {
  std::error_code ec;
  std::filesystem::remove_all(ruta_, ec);
}

}  // namespace quelva::banco
