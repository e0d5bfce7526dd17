#include "partida.h"

#include "archivo.h"
#include "campos.h"

namespace quelva {

std::vector<std::string> LineasPartida(const Playing& juego) {
  std::vector<std::string> l;
  if (!juego.HayRegistros()) return l;
  const Tablero& t = juego.tablero();
  const classnaipe& naipe = juego.naipe();
  const classquelva& quelva = juego.quelva();
  l.reserve(kLineasPartida);

  l.push_back(LineaTexto(t.puntajeP1Lbl()));
  l.push_back(LineaTexto(t.puntajeP2Lbl()));
  l.push_back(LineaTexto(t.SumandoLbl().Caption));

  for (int i = 0; i < Tablero::kMesaBase; ++i) {
    if (i < Tablero::kMano) {
      l.push_back(LineaTexto(t.Tag(Cpu(i))));
      l.push_back(LineaTexto(t.Tag(Humano(i))));
      l.push_back(LineaVerdad(t.Visible(Cpu(i))));
      l.push_back(LineaVerdad(t.Visible(Humano(i))));
    }
    l.push_back(LineaTexto(t.Tag(Mesa(i))));
    l.push_back(LineaVerdad(t.Visible(Mesa(i))));
  }

  l.push_back(LineaTexto(naipe.Nombrejugador()));
  l.push_back(LineaTexto(quelva.UltimoqLevanta()));
  l.push_back(LineaEntero(naipe.Repartidas()));
  l.push_back(LineaEntero(quelva.QuelvaP1()));
  l.push_back(LineaEntero(quelva.QuelvaP2()));
  l.push_back(LineaEntero(naipe.LaMano()));
  l.push_back(LineaEntero(naipe.Puntajecpu()));
  l.push_back(LineaEntero(naipe.Puntajehumano()));
  l.push_back(LineaVerdad(false));  // the first deal is always behind a saved match
  l.push_back(LineaEntero(quelva.Turno()));

  for (int k = 1; k <= classnaipe::kCantCartas; ++k) {
    l.push_back(LineaTexto(naipe.Mazo_Duenio(k)));
    l.push_back(LineaTexto(naipe.Mazo_Imagen(k)));
    l.push_back(LineaEntero(naipe.Mazo_Numero(k)));
    l.push_back(LineaTexto(naipe.Mazo_Palo(k)));
  }

  // A crowded table goes after the fixed lines, so the file of an ordinary
  // match stays exactly what every copy of the game reads.
  int ultima = -1;
  for (int p = Tablero::kMesaBase; p < t.CantMesa(); ++p)
    if (t.Visible(Mesa(p))) ultima = p;
  for (int p = Tablero::kMesaBase; p <= ultima; ++p) {
    l.push_back(LineaTexto(t.Tag(Mesa(p))));
    l.push_back(LineaVerdad(t.Visible(Mesa(p))));
  }
  return l;
}

bool Partida::GuardaJuego(const std::string& filename) {
  const std::vector<std::string> lineas = LineasPartida(juego);
  if (!lineas.empty() && EscribeAtomico(filename, ArmaArchivo(lineas))) return true;
  juego.io().MsgBox({IdMensaje::PartidaNoGuardada, {filename}}, Botones::Aceptar, Icono::Critico,
                    IdMensaje::HuboUnErrorPartida);
  return false;
}

bool Partida::Falla() {
  juego.io().MsgBox(IdMensaje::PartidaDaniada, Botones::Aceptar, Icono::Critico,
                    IdMensaje::HuboUnErrorPartida);
  return false;
}

}  // namespace quelva
