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
  AjustesPantalla& a = v.ajustes;
  if (!lector.Texto(a.aplicacion)) return 1;
  if (!LeeColor(lector, a.ventana)) return 2;
  if (!LeeColor(lector, a.mesa)) return 3;
  if (!lector.Texto(a.reverso)) return 4;
  return 5;
}

// The first n values, in the order of the file.
void Aplica(const ValoresPropiedades& v, int n, Playing& juego) {
  Tablero& t = juego.tablero();
  if (n >= 1) juego.naipe().aNombrejugador(v.nombre);
  const AjustesPantalla& a = v.ajustes;
  if (n >= 2) t.PonerToolbar1Tag(a.aplicacion);
  if (n >= 3) t.PonerBackColor(a.ventana);
  if (n >= 4) t.PonerFrame1BackColor(a.mesa);
  if (n >= 5) t.PonerReversoTag(a.reverso);
}

std::string Archivo(const ValoresPropiedades& v) {
  const AjustesPantalla& a = v.ajustes;
  return ArmaArchivo({LineaTexto(v.nombre), LineaTexto(a.aplicacion), LineaEntero(a.ventana),
                      LineaEntero(a.mesa), LineaTexto(a.reverso)});
}

// Takes the file's value where this copy kept the one it read.
template <typename T>
void Fusiona(T& escribe, const T& actual, const T& leido, const T& enDisco) {
  if (actual == leido) escribe = enDisco;
}

}  // namespace

ValoresPropiedades Propiedades::Actuales() const {
  const Playing& j = juego;
  return {j.naipe().Nombrejugador(), j.tablero().Ajustes()};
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
    AjustesPantalla& e = escribe.ajustes;
    const AjustesPantalla &a = actual.ajustes, &la = l.ajustes, &da = d.ajustes;
    if (n >= 2) Fusiona(e.aplicacion, a.aplicacion, la.aplicacion, da.aplicacion);
    if (n >= 3) Fusiona(e.ventana, a.ventana, la.ventana, da.ventana);
    if (n >= 4) Fusiona(e.mesa, a.mesa, la.mesa, da.mesa);
    if (n >= 5) Fusiona(e.reverso, a.reverso, la.reverso, da.reverso);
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
