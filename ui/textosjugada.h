// The words the board uses to tell what happened: the sentences of the last
// moves and of the side panels, with the cards named as players say them
// ("as de bastos", "sota de copas", "rey de oros"). Every such text of the
// window comes from here, through the catalogue.
#pragma once

#include <string>
#include <vector>

#include "carta.h"

namespace quelva::vista::texto {

// The computer as the sentences name it: "CPU".
std::string Cpu();
// The player as the sentences name them: the name, or "Humano" when the
// player gave none.
std::string Jugador(const std::string& nombre);
// The panel of the last moves: "Última jugada".
std::string UltimaJugada();

// "as de bastos", "2 de oros", "sota de copas"; empty for what is no card.
std::string Carta(reglas::Carta c);
// With its article: "el 7 de oros", "la sota de copas".
std::string ConArticulo(reglas::Carta c);
// "el 7 de oros", "el 7 de oros y la sota de copas", "el as, el 2 y el 3 ...".
std::string Lista(const std::vector<reglas::Carta>& cartas);

// "CPU se llevó el 7 de oros y la sota de copas con el rey de bastos"
std::string Toma(const std::string& quien, reglas::Carta con, const std::vector<reglas::Carta>& tomadas);
// "CPU jugó el 4 de espadas"
std::string Juega(const std::string& quien, reglas::Carta c);
// "Humano hizo ¡¡¡QUELVA!!!"
std::string Quelva(const std::string& quien);
// "CPU se llevó lo que quedaba en la mesa: el 3 de oros y el rey de copas"
std::string Recoge(const std::string& quien, const std::vector<reglas::Carta>& cartas);
// Nobody had taken yet: the rest counts for the human all the same.
std::string RecogeNadie(const std::string& humano, const std::vector<reglas::Carta>& cartas);

// The side panels.
enum class Dato { Cartas, Oros, Sietes, Quelvas };
std::string Cuenta(Dato que, int n);      // "Cartas: 12"
std::string TieneSieteDeOros(bool tiene);  // "Tiene el 7 de oros" / "Sin el 7 de oros"
std::string NumeroMano(int n);             // "Mano 3"; empty while unknown
std::string PorRepartir(int n);            // "Quedan 24 cartas por repartir"
std::string ManoTerminada();               // "Mano terminada": counted, the next not yet dealt

// Beside the results of a hand.
std::string PuntosDeLaMano();  // "Puntos de esta mano"
std::string Partida();         // "Partida"
// "CPU: +3"
std::string PuntosGanados(const std::string& quien, int puntos);
// "CPU 8 · Humano 6"
std::string Marcador(const std::string& cpu, int a, const std::string& humano, int b);

}  // namespace quelva::vista::texto
