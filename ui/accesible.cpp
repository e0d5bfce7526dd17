#include "accesible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "cartawidget.h"

namespace quelva::vista {

namespace {

// A card: a toggle that is checked while selected. Its name is the card,
// nothing while its position is empty or its face is hidden.
class CartaAccesible : public QAccessibleWidget {
 public:
  explicit CartaAccesible(CartaWidget* w) : QAccessibleWidget(w, QAccessible::CheckBox) {}

  CartaWidget* Carta() const { return static_cast<CartaWidget*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (Carta()->isHidden() && (t == QAccessible::Name || t == QAccessible::Description)) return {};
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (Carta()->clase() == CartaWidget::Clase::Cara && Carta()->ranura().fila != Fila::Cpu) {
      s.checkable = true;
      s.checked = Carta()->marcada();
      s.selectable = true;
      s.selected = Carta()->marcada();
    }
    return s;
  }

  QStringList actionNames() const override {
    const CartaWidget* c = Carta();
    if (c->clase() != CartaWidget::Clase::Cara || c->ranura().fila == Fila::Cpu || !c->isVisible() ||
        !c->isEnabled())
      return {};
    QStringList a{toggleAction()};
    if (c->ranura().fila == Fila::Humano) a << QString::fromLatin1(kAccionJugar);
    a << QString::fromLatin1(kAccionTomar);
    return a;
  }

  QString localizedActionName(const QString& nombre) const override {
    if (nombre == toggleAction()) return QCoreApplication::translate("Tablero", "Seleccionar");
    return nombre;
  }
  QString localizedActionDescription(const QString& nombre) const override {
    if (nombre == toggleAction()) return QCoreApplication::translate("Tablero", "Selecciona la carta o la deja");
    if (nombre == QLatin1String(kAccionJugar)) return QCoreApplication::translate("Tablero", "Juega la carta a la mesa");
    if (nombre == QLatin1String(kAccionTomar)) return QCoreApplication::translate("Tablero", "Toma las cartas elegidas si suman 15");
    return {};
  }
  QStringList keyBindingsForAction(const QString& nombre) const override {
    if (nombre == toggleAction()) return {QStringLiteral("Space")};
    return {};
  }

  void doAction(const QString& nombre) override {
    CartaWidget* c = Carta();
    if (!actionNames().contains(nombre)) return;
    if (nombre == toggleAction()) {
      emit c->clicada(c->ranura());
    } else if (nombre == QLatin1String(kAccionJugar)) {
      emit c->soltada(c->ranura());
    } else if (nombre == QLatin1String(kAccionTomar)) {
      if (auto* b = c->window()->findChild<QPushButton*>(QStringLiteral("LevantarBtn"))) b->click();
    }
  }
};

class AnunciadorAccesible : public QAccessibleWidget {
 public:
  explicit AnunciadorAccesible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

// The ring around the card in focus, drawn over it inside the selection's
// ring, which stays in sight around it.
class AnilloFoco : public QWidget {
 public:
  explicit AnilloFoco(QWidget* carta) : QWidget(carta) {
    setObjectName(QStringLiteral("FocoCarta"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal dentro = CartaWidget::GrosorSeleccion(width()) + 2.5;
    const QRectF r = QRectF(rect()).adjusted(dentro, dentro, -dentro, -dentro);
    p.setPen(QPen(Qt::black, 3));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.drawRoundedRect(r, 6, 6);
  }
};

// The ring a card wears, if it has been given one.
AnilloFoco* AnilloDe(const QWidget* carta) {
  return carta->findChild<AnilloFoco*>(QString(), Qt::FindDirectChildrenOnly);
}

QAccessibleInterface* Fabrica(const QString& clase, QObject* obj) {
  if (clase == QLatin1String("quelva::vista::CartaWidget"))
    return new CartaAccesible(static_cast<CartaWidget*>(obj));
  if (clase == QLatin1String("quelva::vista::Anunciador"))
    return new AnunciadorAccesible(static_cast<QWidget*>(obj));
  return nullptr;
}

}  // namespace

void InstalaAccesibilidad() {
  static const bool instalada = [] {
    QAccessible::installFactory(&Fabrica);
    return true;
  }();
  (void)instalada;
}

Anunciador::Anunciador(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Anuncios"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // In the window, so that it is showing for a screen reader, but of no size
  // worth seeing.
  setGeometry(0, 0, 1, 1);
  InstalaAccesibilidad();
}

void Anunciador::Anuncia(const QString& texto) {
  if (texto.isEmpty()) return;
  ultimo_ = texto;
  ++cuenta_;
  // Shown afresh: a screen reader speaks a notification as it appears, and
  // its name changes for those that follow the name instead.
  hide();
  setAccessibleName(texto);
  show();
  if (QAccessible::isActive()) {
    QAccessibleEvent alerta(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
  }
}

class NavegacionCartas::Modo : public QObject {
 public:
  explicit Modo(NavegacionCartas* n) : QObject(n), n_(n) { QCoreApplication::instance()->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override {
    const bool tecla = ev->type() == QEvent::KeyPress;
    if ((tecla || ev->type() == QEvent::MouseButtonPress) && obj->isWidgetType() &&
        static_cast<QWidget*>(obj)->window() == n_->fondo_->window())
      n_->Teclado(tecla);
    return false;
  }

 private:
  NavegacionCartas* n_;
};

NavegacionCartas::NavegacionCartas(QWidget* fondo) : QObject(fondo), fondo_(fondo) {
  InstalaAccesibilidad();
  new Modo(this);
}

bool NavegacionCartas::ConAnillo(const QWidget* carta) {
  const AnilloFoco* anillo = AnilloDe(carta);
  return anillo && anillo->isVisibleTo(carta);
}

void NavegacionCartas::PonAnillo(QWidget* carta, bool visible) {
  AnilloFoco* anillo = AnilloDe(carta);
  if (!anillo && !visible) return;
  if (!anillo) anillo = new AnilloFoco(carta);
  anillo->setGeometry(carta->rect());
  anillo->setVisible(visible);
  anillo->raise();
}

void NavegacionCartas::Teclado(bool teclado) {
  if (teclado == teclado_) return;
  teclado_ = teclado;
  QWidget* foco = QApplication::focusWidget();
  if (foco && foco->property("quelvaNavegable").toBool()) PonAnillo(foco, teclado_ && foco->hasFocus());
}

void NavegacionCartas::Agrega(QWidget* carta) {
  auto* c = qobject_cast<CartaWidget*>(carta);
  if (!c || c->clase() != CartaWidget::Clase::Cara || c->ranura().fila == Fila::Cpu) return;
  if (c->property("quelvaNavegable").toBool()) return;
  c->setProperty("quelvaNavegable", true);
  c->setFocusPolicy(Qt::StrongFocus);
  c->installEventFilter(this);
}

void NavegacionCartas::AgregaTodas() {
  for (CartaWidget* c : fondo_->findChildren<CartaWidget*>()) Agrega(c);
}

bool NavegacionCartas::eventFilter(QObject* obj, QEvent* ev) {
  auto* c = qobject_cast<CartaWidget*>(obj);
  if (!c) return false;
  if (ev->type() == QEvent::FocusIn || ev->type() == QEvent::FocusOut) {
    PonAnillo(c, ev->type() == QEvent::FocusIn && teclado_);
    return false;
  }
  // The ring follows the card's size as the board is laid out anew.
  if (ev->type() == QEvent::Resize) {
    if (AnilloFoco* anillo = AnilloDe(c)) anillo->setGeometry(c->rect());
    return false;
  }
  if (ev->type() != QEvent::KeyPress) return false;
  const auto* k = static_cast<QKeyEvent*>(ev);
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  switch (k->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!k->isAutoRepeat() && c->isEnabled()) emit c->clicada(c->ranura());
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: break;
    default: return false;
  }
  // The cards that can take the focus, by row and place on screen.
  std::vector<CartaWidget*> fila, otra;
  const Fila propia = c->ranura().fila;
  for (CartaWidget* w : fondo_->findChildren<CartaWidget*>()) {
    if (!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus) continue;
    if (w->ranura().fila == propia) fila.push_back(w);
    else if (w->ranura().fila != Fila::Cpu) otra.push_back(w);
  }
  auto x = [](const QWidget* w) { return w->mapTo(w->window(), QPoint(w->width() / 2, 0)).x(); };
  auto porX = [&](const CartaWidget* a, const CartaWidget* b) { return x(a) < x(b); };
  std::sort(fila.begin(), fila.end(), porX);
  std::sort(otra.begin(), otra.end(), porX);
  CartaWidget* destino = nullptr;
  if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right) {
    const auto it = std::find(fila.begin(), fila.end(), c);
    if (it != fila.end() && !fila.empty()) {
      const auto i = static_cast<std::ptrdiff_t>(it - fila.begin());
      const auto n = static_cast<std::ptrdiff_t>(fila.size());
      destino = fila[static_cast<std::size_t>((i + (k->key() == Qt::Key_Right ? 1 : n - 1)) % n)];
    }
  } else {
    // Up goes to the table from the hand, Down to the hand from the table.
    const bool haciaMesa = k->key() == Qt::Key_Up;
    if ((propia == Fila::Humano) == haciaMesa && !otra.empty()) {
      destino = *std::min_element(otra.begin(), otra.end(), [&](const CartaWidget* a, const CartaWidget* b) {
        return std::abs(x(a) - x(c)) < std::abs(x(b) - x(c));
      });
    }
  }
  if (destino) destino->setFocus(Qt::TabFocusReason);
  return true;
}

}  // namespace quelva::vista
