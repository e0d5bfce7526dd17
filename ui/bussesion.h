// The session bus when no bus can be had.
//
// Qt's accessibility bridge asks for the session bus while the first window
// is built. With no address in the environment and no bus at its standard
// place, libdbus falls back to autolaunching one: it forks the whole program
// to run dbus-launch, and the window waits. Where dbus-launch is not
// installed that can only fail, yet the fork copies the page tables of a
// program that has loaded Qt, and every page written after it takes a
// copy-on-write fault: several milliseconds of start-up for nothing. In
// that case only, the bus is looked for at its standard address alone, the
// one libdbus tries first anyway; a bus that appears there later is still
// found, by the game and by the programs it starts.
#pragma once

#include <functional>
#include <string>

namespace quelva::vista {

struct EntornoBus {
  const char* direccion = nullptr;  // DBUS_SESSION_BUS_ADDRESS
  const char* runtime = nullptr;    // XDG_RUNTIME_DIR
  const char* path = nullptr;       // PATH
  // Nothing at all at this path (not even a broken link).
  std::function<bool(const std::string&)> ausente;
  // A file exec could run.
  std::function<bool(const std::string&)> ejecutable;
};

// The session bus address to set, or empty to leave the environment alone:
// only when no address is set, nothing lies at XDG_RUNTIME_DIR/bus and no
// dbus-launch is found where libdbus would run it from.
std::string DireccionBusSinAutolanzamiento(const EntornoBus& e);

// Applies the above to this process's environment. Call it before any
// thread starts.
void EvitaAutolanzamientoBus();

}  // namespace quelva::vista
