// Started from a copy of itself in a folder of the test's choosing, tells
// which folder it found itself in, what "naipe.dat" there holds, and where
// the player's properties would go, and writes them there.
#include <cstdio>
#include <string>

#include "archivo.h"
#include "arranque.h"
#include "ruta.h"

int main() {
  const std::string carpeta = quelva::vista::CarpetaPrograma();
  std::string naipe;
  if (!quelva::LeeArchivoRegular(quelva::UnirRuta(carpeta, "naipe.dat"), 4096, naipe))
    naipe = "(sin naipe.dat)";
  const quelva::vista::LugarPropiedades lugar =
      quelva::vista::DondeGuardarPropiedades(carpeta, std::string());
  const bool guardado = lugar.guardable && quelva::EscribeAtomico(lugar.ruta, "\"Ana\"\r\n");
  const std::string salida =
      carpeta + "\n" + naipe + "\n" + lugar.ruta + "\n" + (guardado ? "guardado" : "no guardado") + "\n";
  std::fwrite(salida.data(), 1, salida.size(), stdout);
  return 0;
}
