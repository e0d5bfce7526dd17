// The parts of the statistics that bring in libraries the game needs only
// now and then (Qt SQL for the history, Qt Charts for its window) are
// modules of their own, shared libraries loaded from the program folder the
// first time they are needed: the game starts without mapping them.
#pragma once

#include <QString>
#include <string>

namespace quelva::estadisticas {

// The folder the modules are loaded from, as the bytes the system names it
// by: the running program's own folder unless another is set (a program
// built elsewhere, such as a test, names the one the modules are built in).
void PonerCarpetaModulos(std::string carpeta);
std::string CarpetaModulos();

// The address of `simbolo` in the module `archivo` of that folder, loading
// the module the first time. A loaded module stays for the whole run, since
// what it made may outlive any caller. Null when the module or the symbol
// cannot be had, with the reason in `error`.
void* SimboloDeModulo(const char* archivo, const char* simbolo, QString& error);

}  // namespace quelva::estadisticas
