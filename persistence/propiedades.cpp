#include "propiedades.h"

#include <cstdint>
#include <string_view>

#include "archivo.h"
#include "campos.h"

namespace quelva {
namespace {

constexpr std::uint32_t kBitSistema = 0x80000000u;
constexpr std::uint32_t kUltimoColorSistema = 30;  // the scheme's highest colour number

}  // namespace

bool ColorAceptable(Color c) {
  const auto u = static_cast<std::uint32_t>(c);
  if (u & kBitSistema) return (u & ~kBitSistema) <= kUltimoColorSistema;
  return u <= 0x00FFFFFFu;
}

namespace {

bool LeeColor(LectorCampos& lector, Color& c) { return lector.Entero32(c) && ColorAceptable(c); }

// The fields in turn, up to the first that fails; how many were good.
int LeeValores(std::string_view bytes, ValoresPropiedades& v) {
  LectorCampos lector(bytes);
  if (!lector.Texto(v.nombre)) return 0;
  if (!lector.Texto(v.aplicacion)) return 1;
  if (!LeeColor(lector, v.ventana)) return 2;
  if (!LeeColor(lector, v.mesa)) return 3;
  if (!lector.Texto(v.reverso)) return 4;
  return 5;
}

// The first n values, in the order of the file.
void Aplica(const ValoresPropiedades& v, int n, Playing& juego) {
  Tablero& t = juego.tablero();
  if (n >= 1) juego.naipe().aNombrejugador(v.nombre);
  if (n >= 2) t.PonerToolbar1Tag(v.aplicacion);
  if (n >= 3) t.PonerBackColor(v.ventana);
  if (n >= 4) t.PonerFrame1BackColor(v.mesa);
  if (n >= 5) t.PonerReversoTag(v.reverso);
}

std::string Archivo(const ValoresPropiedades& v) {
  return ArmaArchivo({LineaTexto(v.nombre), LineaTexto(v.aplicacion), LineaEntero(v.ventana),
                      LineaEntero(v.mesa), LineaTexto(v.reverso)});
}

// Takes the file's value where this copy kept the one it read.
template <typename T>
void Fusiona(T& escribe, const T& actual, const T& leido, const T& enDisco) {
  if (actual == leido) escribe = enDisco;
}

}  // namespace

ValoresPropiedades Propiedades::Actuales() const {
  const Playing& j = juego;
  const Tablero& t = j.tablero();
  return {j.naipe().Nombrejugador(), t.Toolbar1Tag(), t.BackColor(), t.Frame1BackColor(),
          t.ReversoTag()};
}

void Propiedades::AvisaSinLugar() {
  if (avisadoSinLugar_) return;
  avisadoSinLugar_ = true;
  juego.io().MsgBox(IdMensaje::PreferenciasSinLugar, Botones::Aceptar, Icono::Exclamacion);
}

void Propiedades::LoadProperty(const std::string& fichero) {
  const bool propio = fichero == juego.RutaLastprop();
  if (propio && !limpiado_) {
    // The first read of the run: what saves cut short left beside the file.
    limpiado_ = true;
    if (!sinLugar_) LimpiaTemporales(CarpetaDe(fichero));
  }
  if (propio && enMemoria_) {
    Aplica(*enMemoria_, 5, juego);
    leidos_ = enMemoria_;
    return;
  }
  const std::string& origen = propio && sinLugar_ ? semilla_ : fichero;
  std::string bytes;
  ValoresPropiedades v;
  const int n = LeeArchivoRegular(origen, kTamanioArchivoMax, bytes) ? LeeValores(bytes, v) : 0;
  Aplica(v, n, juego);
  if (n < 5)
    juego.io().MsgBox(IdMensaje::PropiedadesDaniado, Botones::Aceptar, Icono::Critico, IdMensaje::HuboUnError);
  if (!propio) return;
  leidos_ = Actuales();
  if (sinLugar_) {
    enMemoria_ = leidos_;
    AvisaSinLugar();
  }
}

bool Propiedades::SaveProperty() {
  const ValoresPropiedades actual = Actuales();
  if (sinLugar_) {
    enMemoria_ = actual;
    leidos_ = actual;
    AvisaSinLugar();
    return false;
  }
  const std::string& ruta = juego.RutaLastprop();
  // Read, merge and write as one step among the copies of the game.
  const BloqueoCarpeta bloqueo(CarpetaDe(ruta));
  ValoresPropiedades escribe = actual;
  if (leidos_) {
    std::string bytes;
    ValoresPropiedades d;
    const int n = LeeArchivoRegular(ruta, kTamanioArchivoMax, bytes) ? LeeValores(bytes, d) : 0;
    const ValoresPropiedades& l = *leidos_;
    if (n >= 1) Fusiona(escribe.nombre, actual.nombre, l.nombre, d.nombre);
    if (n >= 2) Fusiona(escribe.aplicacion, actual.aplicacion, l.aplicacion, d.aplicacion);
    if (n >= 3) Fusiona(escribe.ventana, actual.ventana, l.ventana, d.ventana);
    if (n >= 4) Fusiona(escribe.mesa, actual.mesa, l.mesa, d.mesa);
    if (n >= 5) Fusiona(escribe.reverso, actual.reverso, l.reverso, d.reverso);
  }
  if (EscribeAtomico(ruta, Archivo(escribe))) {
    leidos_ = actual;
    return true;
  }
  juego.io().MsgBox({IdMensaje::PropiedadesNoGuardadas, {ruta}}, Botones::Aceptar, Icono::Critico,
                    IdMensaje::HuboUnError);
  return false;
}

}  // namespace quelva
