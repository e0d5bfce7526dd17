#include "fixture.h"

#include <gtest/gtest.h>

#include <QFile>

namespace quelva::estadisticas::prueba {

Matriz Cuenta(int c0, int h0, int c1, int h1, int c2, int h2, int c3, int h3, int c4, int h4) {
  auto e = [](int x) { return static_cast<Entero>(x); };
  return Matriz{{{e(c0), e(h0)}, {e(c1), e(h1)}, {e(c2), e(h2)}, {e(c3), e(h3)}, {e(c4), e(h4)}}};
}

PartidaJugada Partida(int dia, const char* nivel, int favor, int contra, std::vector<Matriz> manos,
                      bool ayuda, int numero) {
  PartidaJugada p;
  p.fecha = QDateTime(QDate(2026, 3, dia), QTime(20, 15, 30), Qt::UTC);
  p.nivel = QString::fromUtf8(nivel);
  p.resultado = ResultadoDe(favor, contra);
  p.puntosFavor = favor;
  p.puntosContra = contra;
  p.manos = std::move(manos);
  p.conAyuda = ayuda;
  p.numero = numero;
  return p;
}

std::vector<PartidaJugada> Tres() {
  return {Partida(1, "Clásico", 15, 9, {Cuenta(22, 18, 4, 6, 2, 2, 0, 1, 1, 0)}, false, 48213),
          Partida(2, "Experto", 12, 16, {Cuenta(15, 25, 7, 3, 3, 1, 1, 0, 0, 2)}, true, 7),
          Partida(3, "Clásico", 15, 15, {}, false, 0)};
}

QByteArray Bytes(const QString& ruta) {
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
  return f.readAll();
}

void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace quelva::estadisticas::prueba
