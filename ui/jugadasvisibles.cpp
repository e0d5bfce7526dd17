#include "jugadasvisibles.h"

#include <QEvent>

#include "animacion.h"
#include "cartawidget.h"
#include "disposicion.h"
#include "panelmano.h"
#include "playing.h"
#include "seguimiento.h"
#include "textosjugada.h"
#include "ultimajugada.h"
#include "vistatablero.h"

namespace quelva::vista {

namespace {

std::vector<QString> Rutas(const Playing& juego, const std::vector<reglas::Carta>& cartas) {
  std::vector<QString> r;
  for (reglas::Carta c : cartas) r.push_back(QString::fromStdString(juego.naipe().Mazo_Imagen(c)));
  return r;
}

}  // namespace

JugadasVisibles::JugadasVisibles(Playing& juego, QWidget* fondo, VistaTablero* vista)
    : QObject(fondo), juego_(juego), fondo_(fondo), vista_(vista) {
  seguimiento_ = new Seguimiento(juego, this);
  cpu_ = new PanelMano(reglas::Lado::Cpu, fondo);
  humano_ = new PanelMano(reglas::Lado::Humano, fondo);
  ultima_ = new UltimaJugada(fondo);
  animacion_ = new Animacion(fondo);
  ultima_->PonerMano(1, reglas::kCartas);
  for (QWidget* w : {static_cast<QWidget*>(cpu_), static_cast<QWidget*>(humano_), static_cast<QWidget*>(ultima_)})
    w->show();
  connect(seguimiento_, &Seguimiento::sucesos, this, &JugadasVisibles::Sucesos);
  connect(seguimiento_, &Seguimiento::vuelta, this, &JugadasVisibles::Vuelta);
  fondo_->installEventFilter(this);
  Ubica();
}

bool JugadasVisibles::eventFilter(QObject* obj, QEvent* ev) {
  if (obj == fondo_ && ev->type() == QEvent::Resize) Ubica();
  return false;
}

void JugadasVisibles::Ubica() {
  const Disposicion d(fondo_->size());
  cpu_->setGeometry(d.Rect(lugar::kPanelCpu));
  ultima_->setGeometry(d.Rect(lugar::kUltimaJugada));
  humano_->setGeometry(d.Rect(lugar::kPanelHumano));
}

void JugadasVisibles::ActualizaPaneles(const reglas::Estado& e) {
  cpu_->Muestra(Resumen(e, reglas::Lado::Cpu));
  humano_->Muestra(Resumen(e, reglas::Lado::Humano));
  humano_->PonerNombre(QString::fromStdString(texto::Jugador(juego_.naipe().Nombrejugador())));
  // The count of cards dealt goes back to 0 as a hand ends, while its first
  // deal is behind it: the hand is over, not about to be dealt.
  const bool terminada = e.repartidas == 0 && !e.primermano;
  ultima_->PonerMano(seguimiento_->NumeroMano(), terminada ? -1 : reglas::kCartas - e.repartidas);
}

void JugadasVisibles::Marca(int pos) {
  if (contorno_) contorno_->PonerContorno(false);
  contorno_ = nullptr;
  marcada_ = -1;
  cartaMarcada_ = 0;
  if (pos < 0) return;
  const reglas::Estado& e = seguimiento_->Estado();
  if (pos >= e.cantMesa) return;
  CartaWidget* c = vista_->Carta(Mesa(pos));
  if (!c) return;
  marcada_ = pos;
  cartaMarcada_ = e.mesa[static_cast<std::size_t>(pos)].carta;
  contorno_ = c;
  c->PonerContorno(true);
}

QWidget* JugadasVisibles::WidgetDe(const Sitio& s) const {
  switch (s.zona) {
    case Sitio::Zona::Mano:
      if (s.lado == reglas::Lado::Cpu) {
        CartaWidget* rev = vista_->Reverso(s.pos);
        return rev->isVisible() ? rev : vista_->Carta(Cpu(s.pos));
      }
      return vista_->Carta(Humano(s.pos));
    case Sitio::Zona::Mesa: return s.pos < vista_->CantMesa() ? vista_->Carta(Mesa(s.pos)) : nullptr;
    case Sitio::Zona::Mazo:
    case Sitio::Zona::Pila: break;
  }
  return nullptr;
}

QRect JugadasVisibles::RectDe(const Sitio& s) const {
  if (QWidget* w = WidgetDe(s)) return QRect(w->mapTo(fondo_, QPoint()), w->size());
  if (s.zona == Sitio::Zona::Pila) {
    const PanelMano* p = s.lado == reglas::Lado::Cpu ? cpu_ : humano_;
    const QRect r = p->RectPila();
    return QRect(p->mapTo(fondo_, r.topLeft()), r.size());
  }
  // The deck: beside the count of cards left to deal.
  const QWidget* mano = vista_->Carta(Humano(0));
  return QRect(ultima_->geometry().topLeft(), mano->size());
}

void JugadasVisibles::Anima(const Suceso& s) {
  const int ms = duracionMs ? duracionMs() : 0;
  if (ms <= 0 || s.movimientos.empty() || !fondo_->isVisible()) return;
  std::vector<Animacion::Vuelo> vuelos;
  int retraso = 0;
  for (const Movimiento& m : s.movimientos) {
    Animacion::Vuelo v;
    v.desde = RectDe(m.desde);
    v.hasta = RectDe(m.hasta);
    QWidget* destino = WidgetDe(m.hasta);
    QWidget* cara = destino ? destino : WidgetDe(m.desde);
    // Read as the card comes into sight: the deal's later cards are read
    // while the first ones move, not all before the board is first painted.
    if (auto* c = qobject_cast<CartaWidget*>(cara)) v.cara = CaraEnVuelo(c->PixmapDiferido());
    v.destino = destino;
    v.retrasoMs = retraso;
    // A deal goes one card after another; the cards of a take go together.
    if (s.tipo == TipoSuceso::Reparto) retraso += ms / 4;
    vuelos.push_back(std::move(v));
  }
  animacion_->Vuela(std::move(vuelos), ms);
}

void JugadasVisibles::Sucesos(const std::vector<Suceso>& sucesos, const reglas::Estado&,
                              const reglas::Estado& despues) {
  const std::string nombre = juego_.naipe().Nombrejugador();
  for (const Suceso& s : sucesos) Anima(s);
  // The outline stays only while its card lies where it was dropped.
  if (marcada_ >= 0) {
    const bool sigue = marcada_ < despues.cantMesa &&
                       despues.mesa[static_cast<std::size_t>(marcada_)].ocupado &&
                       despues.mesa[static_cast<std::size_t>(marcada_)].carta == cartaMarcada_;
    if (!sigue) Marca(-1);
  }
  for (const Suceso& s : sucesos) {
    const QString frase = Frase(s);
    switch (s.tipo) {
      // A new hand, as a new match, starts with no moves told: those of the
      // hand counted stayed beside its count.
      case TipoSuceso::NuevaPartida:
      case TipoSuceso::NuevaMano:
        ultima_->PonerCpu({});
        ultima_->PonerHumano({});
        ultima_->PonerTomaCpu({}, {});
        ultima_->PonerResto({});
        Marca(-1);
        break;
      case TipoSuceso::Reparto: break;
      case TipoSuceso::Recogida:
        ultima_->PonerResto(frase);
        if (anunciar) anunciar(frase);
        break;
      case TipoSuceso::Jugada:
      case TipoSuceso::Toma:
        if (s.quelva)
          quienQuelva_ = s.lado == reglas::Lado::Cpu ? QString::fromStdString(texto::Cpu()) : QString::fromStdString(texto::Jugador(nombre));
        ultima_->PonerResto({});
        if (s.lado == reglas::Lado::Cpu) {
          PonerJugadaCpu(s, frase);
          if (anunciar) anunciar(frase);
        } else {
          ultima_->PonerHumano(frase);
          // The player has moved: the computer's drop is no longer news.
          Marca(-1);
        }
        break;
    }
  }
  ActualizaPaneles(despues);
}

QString JugadasVisibles::Frase(const Suceso& s) const {
  QStringList l;
  for (const std::string& x : Describe(s, juego_.naipe().Nombrejugador())) l << QString::fromStdString(x);
  return l.join(QStringLiteral(". "));
}

void JugadasVisibles::PonerJugadaCpu(const Suceso& s, const QString& frase) {
  ultima_->PonerCpu(frase);
  if (s.tipo == TipoSuceso::Toma) {
    std::vector<reglas::Carta> cartas{s.carta};
    cartas.insert(cartas.end(), s.tomadas.begin(), s.tomadas.end());
    ultima_->PonerTomaCpu(cartas, Rutas(juego_, cartas));
    Marca(-1);
  } else {
    ultima_->PonerTomaCpu({}, {});
    Marca(s.movimientos.empty() ? -1 : s.movimientos.front().hasta.pos);
  }
}

void JugadasVisibles::Retoma() {
  animacion_->Detiene();
  quienQuelva_.clear();
  seguimiento_->Retoma();
}

void JugadasVisibles::Vuelta(const reglas::Estado& ahora) {
  Marca(-1);
  ultima_->PonerResto({});
  const Suceso* cpu = seguimiento_->Ultimo(reglas::Lado::Cpu);
  const Suceso* humano = seguimiento_->Ultimo(reglas::Lado::Humano);
  if (cpu) {
    PonerJugadaCpu(*cpu, Frase(*cpu));
    // The outline stays only while the player has not moved since.
    if (seguimiento_->LadoUltimo() != reglas::Lado::Cpu) Marca(-1);
  } else {
    ultima_->PonerCpu({});
    ultima_->PonerTomaCpu({}, {});
  }
  ultima_->PonerHumano(humano ? Frase(*humano) : QString());
  ActualizaPaneles(ahora);
}

}  // namespace quelva::vista
