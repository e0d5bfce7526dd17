// Selecting cards for a take and dropping a card onto the table.
#include <bit>
#include <string>

#include "estado_juego.h"
#include "playing.h"

namespace quelva {

namespace {

int TopReposo(Fila f) { return f == Fila::Mesa ? top::kMesaReposo : top::kHumanoReposo; }
int TopAlzada(Fila f) { return f == Fila::Mesa ? top::kMesaAlzada : top::kHumanoAlzada; }

}  // namespace

// A plain call, unless the card is refused with a box: the rest of it is
// then a step that waits for the box.
Paso<> Playing::Verifica(Ranura carta, std::string_view tipo) {
  // Once the end of the program has been shown, input does nothing.
  if (terminado_) return {};
  tablero_.MostrarSumando(true);
  const ImagenCarta& img = tablero_.Img(carta);
  const int idx = img.Indice;
  const int numero = (idx >= 1 && idx <= classnaipe::kCantCartas) ? naipe_->Mazo_Numero(idx) : 0;
  const bool mueve = tipo == "m" || tipo == "p";
  const bool propia = tipo == "p";
  int total = Suma();

  const int marca = img.Marca;
  if (propia && marca == 0) {
    for (int i = 0; i < Tablero::kMano; ++i)
      if (tablero_.Marca(Humano(i)) == 1) return VerificaSoloUna();
  } else if (marca == 1) {
    tablero_.PonerMarca(carta, 0);
    total -= numero;
    if (mueve) tablero_.PonerTop(carta, TopReposo(carta.fila));
    tablero_.PonerSumando(total);
    return {};
  }

  tablero_.PonerMarca(carta, 1);
  total += numero;
  if (mueve) tablero_.PonerTop(carta, TopAlzada(carta.fila));
  if (total <= 15) {
    tablero_.HabilitarLevantar(true);
    tablero_.PonerSumando(total);
    return {};
  }

  tablero_.PonerMarca(carta, 0);
  total -= numero;
  if (quelva_->Turno() == 1) {
    // The total is already restored; the caption keeps the old one while
    // the box is open.
    tablero_.PonerSumandoTotal(total);
    return VerificaMayor15(carta, mueve, total);
  }
  tablero_.PonerSumando(total);
  return {};
}

Paso<> Playing::VerificaSoloUna() {
  co_await Muestra(Caja(IdMensaje::SoloUna, Botones::Aceptar, Icono::Exclamacion));
  // The caption still shows the total from before the click.
  tablero_.PonerSumandoCaption(tablero_.SumandoLbl().TextoTotal());
}

Paso<> Playing::VerificaMayor15(Ranura carta, bool mueve, int total) {
  co_await Muestra(Caja(IdMensaje::Mayor15, Botones::Aceptar, Icono::Informacion));
  if (mueve) tablero_.PonerTop(carta, TopReposo(carta.fila));
  tablero_.PonerSumando(total);
}

bool Playing::PuedeLevantar(Fila mano) const { return reglas::HayToma(CifrasDe(*this, mano)); }

int Playing::PosicionLibre(Fila mano) {
  // The first position without a card, in slot order.
  const int libre = std::countr_one(tablero_.OcupadasMesa());
  if (libre < Tablero::kMesaBase) return libre;
  // The eight places are taken: a player who can take must take; one who
  // cannot puts the card beside the others, as the table has no limit.
  if (PuedeLevantar(mano)) return -1;
  if (libre < tablero_.CantMesa()) return libre;
  const int nueva = tablero_.CantMesa();
  if (nueva >= Tablero::kMesaMax) return -1;
  tablero_.AseguraMesa(nueva);
  tablero_.Habilitar(Mesa(nueva), true);
  return nueva;
}

// A plain call: the drop shows nothing, and the turn that follows it is
// the step it ends with.
Paso<> Playing::Juega(Ranura Source) {
  // Once the end of the program has been shown, input does nothing.
  if (terminado_) return {};
  const int i = PosicionLibre(Source.fila);
  if (i < 0) return {};
  AnotaTirada(Source);
  const Ranura destino = Mesa(i);
  tablero_.CopiarCarta(destino, Source);
  tablero_.Mostrar(Source, false);
  tablero_.Mostrar(destino, true);
  AsignoANaipe(IndiceDe(destino), Duenio::LaMesa);
  return DecideTurno();
}

}  // namespace quelva
