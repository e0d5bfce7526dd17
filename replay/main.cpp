// quelva-replay: plays a scripted game through the real engine, with no
// window and no pauses, and prints what the player would have seen. Used by
// the tests and to reproduce a game exactly from a report.
//
//   u X              next number of the random source, X in [0, 1)
//   random N         after the u numbers, draws from a fixed generator seeded
//                    with N (a 64-bit Mersenne twister, top 53 bits)
//   start            the program starts (again, as a new run would)
//   hand I, table J  a click on that card
//   take             a click on the take button
//   drop I           hand card I dragged onto the table
//   key K, key shift+K   a key of the game
//   answer yes|no    the answer to the next question box
//   dump             the board and records as the lines of a saved game
//   open PATH        the menu "Abrir" with PATH chosen in the open dialog; its
//                    question takes a queued answer, and a re-run after a
//                    refused file finds the dialog cancelled
//   save PATH        the menu "Guardar" with PATH chosen in the save dialog;
//                    when PATH exists, the question whether to replace it
//                    takes a queued answer (no: the dialog is cancelled)
//   mark TEXT        prints "mark: TEXT", to find a place in the transcript
//   level NAME [SEED]  the computer's level from here on: clasico (the game's
//                    own search), intermedio or experto; SEED (0 when left
//                    out) seeds the level's own random source
//   undo             takes back the player's last move and the computer's
//                    reply, as the menu "Deshacer" does (nothing when there
//                    is nothing to undo)
//   hint             prints the move the expert would make in the player's
//                    place: "hint: take H T1 T2 ..." or "hint: drop H", in
//                    hand and table positions (nothing unless the player is
//                    to move)
//   review           prints the review of the last hand counted, one
//                    "review: " line for each remark
//
// Output is flushed after every command, so the driver can be fed through a
// pipe.
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "frases_revision.h"
#include "guion_replay.h"
#include "menu_partida.h"
#include "partida.h"
#include "playing.h"
#include "propiedades.h"
#include "tablateclas.h"

namespace quelva::replay {
namespace {

std::string CarpetaPrograma() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

struct Partida_ {
  Partida_(InteraccionScript& io, AzarScript& azar)
      : juego(CarpetaPrograma(), io, azar), prop(juego) {
    juego.ConectaPropiedades(&prop);
  }
  Playing juego;
  Propiedades prop;
};

// The virtual key code of a key name: letters in either case, digits of the
// main row.
int CodigoTecla(const std::string& k) {
  if (k.size() != 1) return -1;
  const unsigned char c = static_cast<unsigned char>(k[0]);
  if (std::isalpha(c)) return std::toupper(c);
  if (std::isdigit(c)) return c;
  return -1;
}

bool Entero(std::istringstream& in, int& v) { return static_cast<bool>(in >> v); }

// The rest of the line after the command and the blanks that follow it.
std::string Resto(std::istringstream& in) {
  std::string r;
  std::getline(in >> std::ws, r);
  return r;
}

// What the save dialog asks before it returns a path that names a file.
bool ReemplazaExistente(InteraccionScript& io, const std::string& ruta) {
  std::error_code ec;
  if (!std::filesystem::exists(ruta, ec)) return true;
  const std::string nombre = std::filesystem::path(ruta).filename().string();
  return io.MsgBox(nombre + " already exists. Do you want to replace it?", Botones::SiNo,
                   Icono::Exclamacion, "") == Respuesta::Si;
}

int Ejecuta(std::istream& script, std::ostream& out, std::ostream& err) {
  InteraccionScript io(out);
  AzarScript azar;
  std::unique_ptr<Partida_> p;
  // The level asked for, kept for every start that follows.
  niveles::Nombre nivel = niveles::Nombre::Clasico;
  std::uint64_t semillaNivel = 0;
  auto aplicaNivel = [&] {
    if (p) p->juego.PonerNivel(nivel == niveles::Nombre::Clasico ? nullptr : niveles::CreaNivel(nivel, semillaNivel));
  };
  std::string linea;
  int numero = 0;
  try {
    while (out.flush(), std::getline(script, linea)) {
      // Nothing of the script runs once the game has ended the program.
      if (p && p->juego.Terminado()) return 0;
      ++numero;
      std::istringstream in(linea);
      std::string cmd;
      if (!(in >> cmd) || cmd[0] == '#') continue;
      if (cmd == "mark") {
        out << "mark: " << Resto(in) << '\n';
        continue;
      }
      if (cmd == "u") {
        double x;
        if (!(in >> x) || x < 0 || x >= 1) {
          err << "line " << numero << ": u needs a number in [0, 1)\n";
          return 2;
        }
        azar.numeros.push_back(x);
      } else if (cmd == "random") {
        unsigned long long semilla;
        if (!(in >> semilla)) {
          err << "line " << numero << ": random needs a seed\n";
          return 2;
        }
        azar.generador.emplace(semilla);
      } else if (cmd == "answer") {
        std::string a;
        in >> a;
        io.respuestas.push_back(a == "yes" ? Respuesta::Si : Respuesta::No);
      } else if (cmd == "level") {
        std::string nombre;
        in >> nombre;
        const std::pair<const char*, niveles::Nombre> kNiveles[] = {
            {"clasico", niveles::Nombre::Clasico},
            {"intermedio", niveles::Nombre::Intermedio},
            {"experto", niveles::Nombre::Experto}};
        bool conocido = false;
        for (const auto& [texto, n] : kNiveles)
          if (nombre == texto) {
            nivel = n;
            conocido = true;
          }
        unsigned long long semilla = 0;
        std::string resto;
        if (!conocido || ((in >> resto) && !(std::istringstream(resto) >> semilla))) {
          err << "line " << numero << ": level needs clasico, intermedio or experto and an optional seed\n";
          return 2;
        }
        semillaNivel = semilla;
        aplicaNivel();
      } else if (cmd == "start") {
        p = std::make_unique<Partida_>(io, azar);
        aplicaNivel();
        p->juego.Load();
      } else if (!p) {
        continue;  // nothing but the random source and answers before the start
      } else if (cmd == "hand" || cmd == "table") {
        int i;
        if (!Entero(in, i)) continue;
        const Ranura r = cmd == "hand" ? Humano(i) : Mesa(i);
        const int max = cmd == "hand" ? Tablero::kMano : p->juego.tablero().CantMesa();
        if (i < 0 || i >= max) continue;
        if (p->juego.tablero().Visible(r) && p->juego.tablero().Enabled(r))
          p->juego.Verifica(r, cmd == "hand" ? "p" : "m");
      } else if (cmd == "take") {
        if (p->juego.tablero().LevantarBtnEnabled()) p->juego.Levanta(owner::kPlayer2);
      } else if (cmd == "drop") {
        int i;
        if (!Entero(in, i) || i < 0 || i >= Tablero::kMano) continue;
        if (p->juego.tablero().Visible(Humano(i)) && p->juego.tablero().Enabled(Humano(i)))
          p->juego.Juega(Humano(i));
      } else if (cmd == "key") {
        std::string k;
        in >> k;
        int mayus = 0;
        for (const auto& [prefijo, bit] : {std::pair{"shift+", 1}, {"ctrl+", 2}, {"alt+", 4}}) {
          const std::string pre = prefijo;
          while (k.size() > pre.size() && k.compare(0, pre.size(), pre) == 0) {
            mayus |= bit;
            k.erase(0, pre.size());
          }
        }
        const int codigo = CodigoTecla(k);
        if (codigo < 0) continue;
        if (const auto orden = vista::SensordeTeclas(codigo, mayus)) p->juego.Ordena(*orden);
      } else if (cmd == "undo") {
        p->juego.Deshacer();
      } else if (cmd == "hint") {
        if (const auto j = p->juego.Pista()) {
          if (j->tipo == reglas::Jugada::Tipo::Tira) {
            out << "hint: drop " << int{j->mano} << '\n';
          } else {
            out << "hint: take " << int{j->mano};
            for (int t = 0; t < 64; ++t)
              if ((j->mesa >> t) & 1) out << ' ' << t;
            out << '\n';
          }
        }
      } else if (cmd == "review") {
        const auto obs = RevisaMano(p->juego.UltimaMano());
        if (p->juego.UltimaMano().empty())
          out << "review: " << textos::SinManoRevisada() << '\n';
        else if (obs.empty())
          out << "review: " << textos::SinObservaciones() << '\n';
        for (const auto& o : obs) out << "review: " << textos::Linea(o) << '\n';
      } else if (cmd == "dump") {
        for (const auto& l : LineasPartida(p->juego)) out << l << '\n';
      } else if (cmd == "open") {
        std::string ruta = Resto(in);
        Partida partida(p->juego);
        // The dialog gives the path once; a re-run of the command after a
        // refused file finds it cancelled.
        AbrirPartida(
            io, [&ruta] { return std::exchange(ruta, std::string()); },
            [&partida](const std::string& f) { return partida.CargarJuego(f); });
      } else if (cmd == "save") {
        const std::string ruta = Resto(in);
        Partida partida(p->juego);
        GuardarPartida(
            [&] { return !ruta.empty() && ReemplazaExistente(io, ruta) ? ruta : std::string(); },
            [&partida](const std::string& f) { return partida.GuardaJuego(f); });
      } else {
        err << "line " << numero << ": unknown command '" << cmd << "'\n";
        return 2;
      }
    }
  } catch (const SinNumeros& e) {
    out.flush();
    err << "line " << numero << ": " << e.what() << '\n';
    return 3;
  }
  return 0;
}

}  // namespace
}  // namespace quelva::replay

int main() {
  std::ios::sync_with_stdio(false);
  return quelva::replay::Ejecuta(std::cin, std::cout, std::cerr);
}
