// The review of a hand in words: the move played, the better one and why.
#pragma once

#include <string>

#include "revision.h"  // the levels' judgement

namespace quelva::textos {

// "tirar el rey de oros", "levantar el as de bastos y el 5 de copas con el
// 9 de espadas (quelva)".
std::string Jugada(const niveles::JugadaDicha& j);
// One short sentence: "Con el 7 de copas hacías quelva."
std::string Porque(const niveles::Motivo& m);
// A whole remark on one line: "2. Jugaste ...; mejor .... Porque".
std::string Linea(const niveles::Observacion& o);
// Said when a hand had nothing to remark, and before any hand has ended.
std::string SinObservaciones();
std::string SinManoRevisada();

}  // namespace quelva::textos
