// An installed translation reaches what the window shows: the engine names
// its messages and the catalogue looks each one up through Qt, so a
// translator changes the label over the table and the boxes alike.
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTranslator>

#include "cartel.h"
#include "catalogo.h"
#include "entorno.h"
#include "marcadores.h"
#include "qtinteraccion.h"

namespace quelva::prueba {
namespace {

// A few of the game's texts in English, installed for one test at a time.
class Ingles : public QTranslator {
 public:
  Ingles() { QCoreApplication::installTranslator(this); }
  ~Ingles() override { QCoreApplication::removeTranslator(this); }

  QString translate(const char* contexto, const char* fuente, const char*, int) const override {
    if (QByteArray(contexto) != textos::kContexto) return {};
    const QByteArray f(fuente);
    if (f == "Juega %1") return QStringLiteral("%1 to play");
    if (f == "La suma es mayor que 15") return QStringLiteral("The sum is over 15");
    if (f == "GANADOR %1") return QStringLiteral("%1 WINS");
    if (f == "Final") return QStringLiteral("The end");
    return {};
  }
  bool isEmpty() const override { return false; }
};

class Traduccion : public JuegoVentana {
 protected:
  QLabel* Cartel() { return ventana->vista()->marcadores()->cartellbl(); }
};

TEST_F(Traduccion, TheLabelOverTheTableIsTranslated) {
  Arranca();  // the computer deals, the player moves first
  juego->naipe().aNombrejugador("Ana");
  {
    const Ingles ingles;
    ventana->Soltada(Humano(0));  // the computer answers, then it is the player's turn
    EXPECT_EQ(TextoCartel(T()), "Ana to play");
    EXPECT_EQ(Cartel()->text(), QStringLiteral("Ana to play"));
  }
  // Without the translation the next turn reads as it always has.
  ventana->Soltada(Humano(1));
  EXPECT_EQ(Cartel()->text(), QStringLiteral("Juega Ana"));
}

TEST(TraduccionCajas, ABoxShowsTheTranslatedTextWithItsValues) {
  vista::QtInteraccion io;
  const Ingles ingles;
  struct {
    Mensaje texto;
    Mensaje titulo;
    QString esperado;
    QString tituloEsperado;
  } casos[] = {
      {IdMensaje::Mayor15, IdMensaje::Ninguno, "The sum is over 15", "Quelva"},
      {{IdMensaje::Ganador, {"Ana"}}, IdMensaje::Final, "Ana WINS", "The end"},
      // A text the translation does not hold stays the game's own.
      {IdMensaje::Empate, IdMensaje::Ninguno, "JUEGO EMPATADO", "Quelva"},
  };
  for (const auto& c : casos) {
    QString visto, tituloVisto;
    AlAbrirseModal([&](QWidget* w) {
      if (auto* caja = qobject_cast<QMessageBox*>(w)) {
        visto = caja->text();
        tituloVisto = caja->windowTitle();
      }
      w->close();
    });
    io.MsgBox(c.texto, Botones::Aceptar, Icono::Exclamacion, c.titulo);
    EXPECT_EQ(visto, c.esperado);
    EXPECT_EQ(tituloVisto, c.tituloEsperado);
  }
}

}  // namespace
}  // namespace quelva::prueba
