// The end of a hand: the rest of the table, the count, the points and the
// end of the match.
#include <algorithm>
#include <string>

#include "lectura.h"
#include "playing.h"

namespace quelva {

namespace {
// Scores are 16-bit; a damaged saved game must not make them wrap around.
Entero Suma16(Entero a, int b) {
  // The sum is made in int, so it is exact before the clamp: 32767 + 1 stays 32767.
  return static_cast<Entero>(std::clamp(a + b, -32768, 32767));
}
}  // namespace

Paso<> Playing::AsignaRestoALUltimo(std::string duenio) {
  tablero_.PonerCartel(IdMensaje::UltimaMano);
  // The pause comes before the loop, so the cards stay on the table until it is answered.
  co_await Muestra(Pausa(std::nullopt));
  const Duenio codigo = DuenioDeTexto(duenio);
  for (int j = 0; j < tablero_.CantMesa(); ++j) {
    if (!tablero_.FilaMesa()[static_cast<std::size_t>(j)].Visible) continue;
    AsignoANaipe(IndiceDe(Mesa(j)), codigo, duenio);
    tablero_.Mostrar(Mesa(j), false);
  }
}

// In the matrix, column 0 is Player1, the computer, and column 1 the human. The rows hold cards,
// oros, sevens, the seven of oro and quelvas.
Paso<> Playing::CuentaPuntos() {
  Matriz matriz{};
  // Moves are never taken back across a count.
  cantTurnos_ = 0;
  ultimaMano_ = mano_;
  // Must end before the loop below, which reads the owners it assigns.
  co_await AsignaRestoALUltimo(quelva_->UltimoqLevanta());
  for (int k = 1; k <= classnaipe::kCantCartas; ++k) {
    // Whatever owner is not Player1 counts for the human, so row 0 adds up to the whole deck.
    const int col = naipe_->Mazo_DuenioCodigo(k) == Duenio::Player1 ? 0 : 1;
    ++matriz[0][col];
    const bool oro = Es(naipe_->Mazo_Palo(k), "oro");
    if (oro) ++matriz[1][col];
    if (naipe_->Mazo_Numero(k) == 7) {
      ++matriz[2][col];
      if (oro) ++matriz[3][col];
    }
  }
  matriz[4][0] = quelva_->QuelvaP1();
  matriz[4][1] = quelva_->QuelvaP2();
  // Told before the scores change: naipe_ still holds those from before this hand.
  if (avisos_.manoContada) avisos_.manoContada(matriz);
  Evento resultados;
  resultados.tipo = Evento::Tipo::Resultados;
  resultados.matriz = matriz;
  resultados.nombre = naipe_->Nombrejugador();
  co_await Muestra(std::move(resultados));

  Entero cpu = naipe_->Puntajecpu();
  Entero humano = naipe_->Puntajehumano();
  // Each of the first four rows gives one point to the larger side and none on a tie; quelvas then
  // add one point each. With cards 22-18, oros 5-5, sevens 3-1, the seven of oro 0-1 and quelvas
  // 1-2, both sides gain 3.
  for (int fila = 0; fila < 4; ++fila) {
    if (matriz[fila][0] > matriz[fila][1]) cpu = Suma16(cpu, 1);
    else if (matriz[fila][0] < matriz[fila][1]) humano = Suma16(humano, 1);
  }
  cpu = Suma16(cpu, quelva_->QuelvaP1());
  humano = Suma16(humano, quelva_->QuelvaP2());
  naipe_->aPuntajecpu(cpu);
  naipe_->aPuntajehumano(humano);
  tablero_.PonerPuntajeP1(std::to_string(cpu));
  tablero_.PonerPuntajeP2(std::to_string(humano));

  // Tested once everything is added, so both may have passed 15: at 16-15 the higher score wins.
  if (humano >= 15 || cpu >= 15) {
    co_await DefineGanador(cpu, humano);
    co_return;
  }
  naipe_->aPrimermano(true);
  naipe_->aRepartidas(0);
  // Already scored above; left standing, they would count again next hand.
  quelva_->aQuelvaP1(0);
  quelva_->aQuelvaP2(0);
  co_await SetnaipeOFatal();
  co_await DecideTurno();
}

Paso<> Playing::DefineGanador(Entero puntaje1, Entero puntaje2) {
  if (avisos_.partidaTerminada) avisos_.partidaTerminada(puntaje1, puntaje2);
  if (puntaje1 > puntaje2)
    co_await Muestra(Caja(IdMensaje::GanadorCpu, Botones::Aceptar, Icono::Exclamacion, IdMensaje::Final));
  else if (puntaje1 < puntaje2)
    co_await Muestra(Caja(Mensaje(IdMensaje::Ganador, std::vector<std::string>(1, naipe_->Nombrejugador())),
                          Botones::Aceptar, Icono::Exclamacion, IdMensaje::Final));
  else
    co_await Muestra(Caja(IdMensaje::Empate, Botones::Aceptar, Icono::Exclamacion));
  const Evento otra =
      co_await Muestra(Caja(IdMensaje::JugarDeNuevo, Botones::SiNo, Icono::Pregunta, IdMensaje::FinDeJuego));
  if (otra.respuesta == Respuesta::Si) {
    co_await ResetGame();
    // Without this return, the end of the new match's step would run on into Termina.
    co_return;
  }
  co_await Termina();
}

}  // namespace quelva
