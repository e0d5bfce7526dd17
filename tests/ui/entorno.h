// A game in its main window, with a scripted player's side, and helpers to
// lay out a position and to answer modal boxes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "carpeta.h"
#include "cartawidget.h"
#include "guion.h"
#include "playing.h"
#include "posicion.h"
#include "ventanaplaying.h"
#include "vistatablero.h"

namespace quelva::prueba {

class JuegoVentana : public ::testing::Test {
 protected:
  JuegoVentana()
      : juego(std::make_unique<Playing>(dir.ruta(), io, azar)),
        ventana(std::make_unique<vista::VentanaPlaying>(*juego)) {}

  // Starts the program; x decides who deals (below 0.5: the computer, so
  // the human moves first).
  void Arranca(double x = 0.1) { prueba::Arranca(*juego, azar, x); }
  void Vacia() { prueba::Vacia(*juego, azar, io); }
  void Pon(Ranura r, int idx) { prueba::Pon(*juego, r, idx); }
  // The player holds the as, 2 and 3 de espadas, the computer the 4 de copas
  // and the as de bastos, the rey de oros lies on the table: the player's
  // drop of the 2 leaves the computer nothing to take.
  void TresEspadasContraDos() {
    Vacia();
    Pon(Humano(0), Espada(1));
    Pon(Humano(1), Espada(2));
    Pon(Humano(2), Espada(3));
    Pon(Cpu(0), Copa(4));
    Pon(Cpu(1), Basto(1));
    Pon(Mesa(0), Oro(10));
  }

  Tablero& T() { return juego->tablero(); }
  vista::CartaWidget* Carta(Ranura r) { return ventana->vista()->Carta(r); }

  Guion io;
  AzarGuion azar;
  CarpetaPrueba dir;
  std::unique_ptr<Playing> juego;
  std::unique_ptr<vista::VentanaPlaying> ventana;
};

// Runs f on the next modal box to open, from inside its own event loop. A
// box that f leaves open (a failed check returns early) is closed, so that
// a failing test never hangs.
inline void AlAbrirseModal(std::function<void(QWidget*)> f, int intentos = 200) {
  QTimer::singleShot(10, [f = std::move(f), intentos]() mutable {
    if (QWidget* m = QApplication::activeModalWidget()) {
      f(m);
      if (QApplication::activeModalWidget() == m) m->close();
    } else if (intentos > 0) {
      AlAbrirseModal(std::move(f), intentos - 1);
    }
  });
}

// The same for a message box: f looks at it as one, and `vista`, if given,
// tells afterwards whether a box opened at all.
inline void AlAbrirseCaja(std::function<void(QMessageBox*)> f, bool* vista = nullptr) {
  AlAbrirseModal([f = std::move(f), vista](QWidget* w) {
    auto* caja = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(caja, nullptr);
    if (vista) *vista = true;
    f(caja);
  });
}

}  // namespace quelva::prueba
