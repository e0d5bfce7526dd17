// The catalogue of messages: every identifier has its text, the texts are the
// ones players have always seen, byte for byte, and the values go in as they
// are.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogo.h"

namespace quelva::textos {
namespace {

TEST(Catalogo, EveryMessageHasATextOfItsOwn) {
  std::set<std::string> vistos;
  for (int i = static_cast<int>(IdMensaje::Ninguno) + 1; i < static_cast<int>(IdMensaje::Cantidad); ++i) {
    const auto id = static_cast<IdMensaje>(i);
    const std::string texto = Texto(id);
    EXPECT_FALSE(texto.empty()) << "identifier " << i;
    EXPECT_EQ(texto, Fuente(id)) << "identifier " << i;
    // Two identifiers with one text would be a copy's slip.
    EXPECT_TRUE(vistos.insert(Fuente(id)).second) << "identifier " << i << ": " << Fuente(id);
  }
}

TEST(Catalogo, NoMessageNoText) {
  EXPECT_EQ(Texto(IdMensaje::Ninguno), "");
  EXPECT_EQ(Texto(IdMensaje::Cantidad), "");
  EXPECT_TRUE(TextoQt(IdMensaje::Ninguno).isEmpty());
}

struct Caso {
  Mensaje mensaje;
  const char* texto;
};

TEST(Catalogo, TheTextsPlayersSee) {
  const Caso casos[] = {
      {IdMensaje::Quelva, "\xc2\xa1\xc2\xa1\xc2\xa1QUELVA!!!"},
      {IdMensaje::NaipeDaniado, "El archivo naipes.dat esta da\xc3\xb1" "ado o no existe"},
      {IdMensaje::HuboUnError, "Hubo un error"},
      {IdMensaje::HuboUnErrorPartida, "Hubo un Error"},
      {IdMensaje::JugarDeNuevo, "\xc2\xbfJugar de nuevo?"},
      {IdMensaje::TerminaJuego, "Esta accion terminara con el juego actual, continuar?"},
      {IdMensaje::TerminaJuegoBarra, "Esta accion terminara con el juego actual\r\n\xc2\xbf" "continuar?"},
      {IdMensaje::PreferenciasSinLugar,
       "No se pueden guardar las preferencias: ni la carpeta del juego ni la carpeta personal admiten "
       "escritura. Los cambios durar\xc3\xa1n hasta que cierre el juego."},
      {{IdMensaje::ReparteCpuJuega, {"Ana"}}, "Reparte Cpu - Juega Ana"},
      {{IdMensaje::ReparteJuegaCpu, {"Ana"}}, "Reparte Ana - Juega Cpu"},
      {{IdMensaje::Juega, {""}}, "Juega "},
      {{IdMensaje::Ganador, {"Mar\xc3\xad" "a"}}, "GANADOR Mar\xc3\xad" "a"},
      {{IdMensaje::PartidaNoGuardada, {"/home/ana/p.qlv"}}, "No se pudo guardar la partida:\n/home/ana/p.qlv"},
      {{IdMensaje::PropiedadesNoGuardadas, {"/x/lastprop.dat"}},
       "No se pudo guardar el archivo de propiedades:\n/x/lastprop.dat"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Texto(c.mensaje), c.texto);
    EXPECT_EQ(TextoQt(c.mensaje), QString::fromUtf8(c.texto));
  }
}

// A name or a path is the player's: whatever it holds reaches the text
// unchanged, marks and bytes that are not UTF-8 included.
TEST(Catalogo, ValuesGoInAsTheyAre) {
  const struct {
    const char* plantilla;
    std::vector<std::string> valores;
    std::string esperado;
  } casos[] = {
      {"Juega %1", {"%1"}, "Juega %1"},
      {"%1 y %2", {"%2", "b"}, "%2 y b"},
      {"%2 antes que %1", {"a", "b"}, "b antes que a"},
      {"Sin valor %1", {}, "Sin valor %1"},
      {"Falta %2", {"a"}, "Falta %2"},
      {"100% seguro %0", {"a"}, "100% seguro %0"},
      {"fin %", {"a"}, "fin %"},
      {"ruta: %1", {std::string("/p\xff\xfe/\0z", 7)}, std::string("ruta: /p\xff\xfe/\0z", 13)},
  };
  for (const auto& c : casos) EXPECT_EQ(Rellena(c.plantilla, c.valores), c.esperado) << c.plantilla;
  EXPECT_EQ(Texto({IdMensaje::PartidaNoGuardada, {"/p\xff.qlv"}}), "No se pudo guardar la partida:\n/p\xff.qlv");
}

}  // namespace
}  // namespace quelva::textos
