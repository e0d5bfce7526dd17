// The four board operations: putting a card into a slot, preparing the
// board for a deal, tidying it at every turn and loading the card backs.
#include <bit>
#include <cstdint>
#include <string>

#include "imagen_archivo.h"
#include "playing.h"
#include "ruta.h"

namespace quelva {

void Playing::UpdateImagenDesktop(int i, const std::string& Imagen, int subind) {
  Ranura r;
  if (Imagen.empty() || !RanuraDeNumero(i, r)) return;
  tablero_.PonerPicture(r, Imagen);
  tablero_.PonerIndice(r, subind);
}

void Playing::UpdateImagenDesktop(int i, int subind) {
  Ranura r;
  const std::string& imagen = naipe_->Mazo_Imagen(subind);
  if (imagen.empty() || !RanuraDeNumero(i, r)) return;
  tablero_.PonerPictureDeCarta(r, subind, naipe_->LecturaImagenes(), imagen);
  tablero_.PonerIndice(r, subind);
}

void Playing::SetPantalla() {
  for (int i = 0; i < Tablero::kMano; ++i) {
    tablero_.Mostrar(Cpu(i), true);
    tablero_.Mostrar(Humano(i), true);
    tablero_.MostrarReverso(i, true);
  }
  if (naipe_->Primermano()) {
    for (int j = 0; j < tablero_.CantMesa(); ++j) tablero_.Mostrar(Mesa(j), j < 4);
    tablero_.RecortaMesa();
  }
}

void Playing::EmprolijaDesktop() {
  // Runs several times a turn: only the slots the board knows to be raised
  // or marked are looked at, in slot order, and only what differs is written.
  const auto& mesa = tablero_.FilaMesa();
  const auto& humano = tablero_.FilaHumano();
  const auto& cpu = tablero_.FilaCpu();
  for (std::uint64_t f = tablero_.FueraMesa(); f != 0; f &= f - 1) {
    const int j = std::countr_zero(f);
    if (mesa[static_cast<std::size_t>(j)].Top != top::kMesaReposo)
      tablero_.PonerTop(Mesa(j), top::kMesaReposo);
    if (mesa[static_cast<std::size_t>(j)].Marca != 0) tablero_.PonerMarca(Mesa(j), 0);
  }
  // The hands, slot by slot; a back over a slot without its card goes.
  const unsigned manos = tablero_.FueraManos();
  const unsigned reversos = tablero_.ReversosSinCarta();
  if (manos == 0) {
    for (unsigned f = reversos; f != 0; f &= f - 1) tablero_.MostrarReverso(std::countr_zero(f), false);
  } else {
    for (int i = 0; i < Tablero::kMano; ++i) {
      const auto u = static_cast<std::size_t>(i);
      if (manos & (1u << i)) {
        if (humano[u].Top != top::kHumanoReposo) tablero_.PonerTop(Humano(i), top::kHumanoReposo);
        if (humano[u].Marca != 0) tablero_.PonerMarca(Humano(i), 0);
      }
      if (manos & (1u << (Tablero::kMano + i)) && cpu[u].Marca != 0) tablero_.PonerMarca(Cpu(i), 0);
      if (reversos & (1u << i)) tablero_.MostrarReverso(i, false);
    }
  }
  const Etiqueta& s = tablero_.SumandoLbl();
  if (!s.Caption.empty() || !s.ConTotal || s.Total != 0) tablero_.VaciaSumando();
}

void Playing::CargaReverso() {
  const std::string defecto = UnirRuta(carpeta_, "dibujo.jpg");
  std::string ruta = tablero_.ReversoTag().empty() ? defecto : tablero_.ReversoTag();
  // The three backs show one picture: the file is looked at once per path.
  int cargable = -1;  // unknown yet
  auto Cargable = [&] {
    if (cargable < 0) cargable = ReversoCargable(ruta) ? 1 : 0;
    return cargable == 1;
  };
  bool fallo = false;
  for (int i = 0; i < Tablero::kMano; ++i) {
    if (Cargable()) {
      tablero_.PonerReversoPicture(i, ruta);
      continue;
    }
    // Fall back to the shipped back once; if that fails too the backs keep
    // what they showed, and nothing is retried.
    if (fallo) continue;
    fallo = true;
    if (ruta != defecto) cargable = -1;
    ruta = defecto;
    tablero_.PonerReversoTag(defecto);
    if (Cargable()) tablero_.PonerReversoPicture(i, ruta);
  }
}

bool Playing::ReversoCargable(const std::string& ruta) {
  // Every match loads the backs again. While the file stays the one looked
  // at last, its signature is all that is read; a changed, replaced or
  // freshly written file gets the full check.
  FirmaArchivo firma;
  if (!firma.DeRuta(ruta)) return false;
  ReversoVisto& v = reversoVisto_;
  if (v.valido && v.asentado && v.firma == firma && v.ruta == ruta) return v.cargable;
  const timespec inicio = AhoraArchivos();
  v.valido = false;
  v.cargable = ImagenCargable(ruta);
  v.ruta = ruta;
  v.firma = firma;
  v.asentado = firma.Asentada(inicio);
  v.valido = true;
  return v.cargable;
}

}  // namespace quelva
