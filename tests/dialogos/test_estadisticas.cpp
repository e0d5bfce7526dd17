// The statistics window over a small history: its tables, its chart, the
// export and the clearing, which asks first.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "csv.h"
#include "estadisticasfrm.h"
#include "guion.h"
#include "historial.h"

namespace quelva {
namespace {

using estadisticas::PartidaJugada;

Matriz Cuenta(std::initializer_list<int> v) {
  Matriz m{};
  auto it = v.begin();
  for (auto& fila : m)
    for (auto& x : fila) x = static_cast<Entero>(*it++);
  return m;
}

PartidaJugada Partida(int dia, const char* nivel, int favor, int contra, std::vector<Matriz> manos = {}) {
  PartidaJugada p;
  p.fecha = QDateTime(QDate(2026, 3, dia), QTime(21, 0), Qt::UTC);
  p.nivel = QString::fromUtf8(nivel);
  p.resultado = estadisticas::ResultadoDe(favor, contra);
  p.puntosFavor = favor;
  p.puntosContra = contra;
  p.manos = std::move(manos);
  p.numero = dia;
  return p;
}

class Ventana : public ::testing::Test {
 protected:
  Ventana() {
    partidas = {Partida(1, "Clásico", 15, 10, {Cuenta({22, 18, 4, 6, 2, 2, 0, 1, 1, 0})}),
                Partida(2, "Experto", 8, 15, {Cuenta({15, 25, 7, 3, 3, 1, 1, 0, 0, 2})}),
                Partida(3, "Clásico", 16, 16)};
    estadisticas::Historial h(Ruta());
    EXPECT_EQ(h.Registra(partidas), estadisticas::Estado::Bien);
  }
  QString Ruta() const { return dir.filePath(QStringLiteral("estadisticas.sqlite")); }
  std::size_t Guardadas() {
    estadisticas::Historial h(Ruta());
    std::vector<PartidaJugada> v;
    EXPECT_EQ(h.Lee(v), estadisticas::Estado::Bien);
    return v.size();
  }
  QString Celda(QTableWidget* t, int r, int c) {
    auto* item = t->item(r, c);
    return item ? item->text() : QStringLiteral("(nada)");
  }

  QTemporaryDir dir;
  std::vector<PartidaJugada> partidas;
  prueba::Guion io;
};

TEST_F(Ventana, ShowsEachLevelTheStreaksAndThePoints) {
  EstadisticasFrm w(partidas, Ruta(), io);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Estadísticas"));
  auto* niveles = w.findChild<QTableWidget*>(QStringLiteral("tablaNiveles"));
  ASSERT_NE(niveles, nullptr);
  ASSERT_EQ(niveles->rowCount(), 3);
  const QStringList clasico{"Clásico", "2", "1", "0", "1", "50,0 %"};
  const QStringList experto{"Experto", "1", "0", "1", "0", "0,0 %"};
  const QStringList total{"Total", "3", "1", "1", "1", "33,3 %"};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(Celda(niveles, 0, c), clasico[c]) << c;
    EXPECT_EQ(Celda(niveles, 1, c), experto[c]) << c;
    EXPECT_EQ(Celda(niveles, 2, c), total[c]) << c;
  }
  auto* rachas = w.findChild<QLabel*>(QStringLiteral("lblRachas"));
  ASSERT_NE(rachas, nullptr);
  EXPECT_EQ(rachas->textFormat(), Qt::PlainText);
  EXPECT_EQ(rachas->text(),
            QStringLiteral("Racha actual: 0 ganadas seguidas. Mejor racha: 1. Partidas con ayuda: 0."));

  auto* puntos = w.findChild<QTableWidget*>(QStringLiteral("tablaPuntos"));
  ASSERT_NE(puntos, nullptr);
  ASSERT_EQ(puntos->rowCount(), 5);
  // For: oros, the seven of oros, cards and two sweeps (5); against: cards,
  // a sweep, oros, sevens, the seven of oros (5).
  const QStringList filas[] = {{"Cartas", "1", "20,0 %", "1", "20,0 %"},
                               {"Oros", "1", "20,0 %", "1", "20,0 %"},
                               {"Sietes", "0", "0,0 %", "1", "20,0 %"},
                               {"7 de oros", "1", "20,0 %", "1", "20,0 %"},
                               {"Quelvas", "2", "40,0 %", "1", "20,0 %"}};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(Celda(puntos, r, c), filas[r][c]) << r << "," << c;
}

TEST_F(Ventana, ChartsTheWinRateAndThePointsOfEachMatch) {
  EstadisticasFrm w(partidas, Ruta(), io);
  auto* vista = w.findChild<QChartView*>(QStringLiteral("grafico"));
  ASSERT_NE(vista, nullptr);
  const auto series = vista->chart()->series();
  ASSERT_EQ(series.size(), 3);
  auto puntos = [&](int i) { return static_cast<QLineSeries*>(series[i])->points(); };
  const QList<QPointF> tasa{{1, 100}, {2, 50}, {3, 100.0 / 3}};
  ASSERT_EQ(puntos(0).size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(puntos(0)[i].x(), tasa[i].x());
    EXPECT_NEAR(puntos(0)[i].y(), tasa[i].y(), 1e-9);
  }
  EXPECT_EQ(puntos(1), (QList<QPointF>{{1, 15}, {2, 8}, {3, 16}}));
  EXPECT_EQ(puntos(2), (QList<QPointF>{{1, 10}, {2, 15}, {3, 16}}));
  EXPECT_FALSE(vista->accessibleName().isEmpty());
}

TEST_F(Ventana, ExportsTheHistoryAsCsv) {
  EstadisticasFrm w(partidas, Ruta(), io);
  const QString csv = dir.filePath(QStringLiteral("historial.csv"));
  w.archivoExportar = [&] { return csv; };
  w.findChild<QPushButton*>(QStringLiteral("cmdExportar"))->click();
  QFile f(csv);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), estadisticas::Csv(partidas));
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].icono, Icono::Informacion);

  // Cancelled: nothing; a place that cannot be written: said so.
  w.archivoExportar = [] { return QString(); };
  w.Exportar();
  EXPECT_EQ(io.cajas.size(), 1u);
  w.archivoExportar = [&] { return dir.filePath(QStringLiteral("no/existe/h.csv")); };
  w.Exportar();
  ASSERT_EQ(io.cajas.size(), 2u);
  EXPECT_EQ(io.cajas[1].icono, Icono::Critico);
  EXPECT_EQ(io.cajas[1].texto.rfind(msg::kNoSeExporto, 0), 0u);
}

TEST_F(Ventana, ClearingAsksFirstAndOnlyYesClears) {
  EstadisticasFrm w(partidas, Ruta(), io);
  auto* borrar = w.findChild<QPushButton*>(QStringLiteral("cmdBorrar"));
  ASSERT_NE(borrar, nullptr);
  io.respuestas.push_back(Respuesta::No);
  borrar->click();
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].texto, msg::kBorrarEstadisticas);
  EXPECT_EQ(io.cajas[0].botones, Botones::SiNo);
  EXPECT_EQ(Guardadas(), 3u);
  EXPECT_EQ(w.resumen().total.jugadas, 3);

  io.respuestas.push_back(Respuesta::Si);
  borrar->click();
  EXPECT_EQ(io.cajas.size(), 2u);
  EXPECT_EQ(Guardadas(), 0u);
  EXPECT_EQ(w.resumen().total.jugadas, 0);
  auto* niveles = w.findChild<QTableWidget*>(QStringLiteral("tablaNiveles"));
  ASSERT_EQ(niveles->rowCount(), 1);
  EXPECT_EQ(Celda(niveles, 0, 1), QStringLiteral("0"));
  EXPECT_FALSE(borrar->isEnabled());
}

TEST_F(Ventana, ClearingADamagedFileSaysSoAndKeepsIt) {
  EstadisticasFrm w(partidas, Ruta(), io);
  {
    QFile f(Ruta());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("ya no es una base de datos");
  }
  io.respuestas.push_back(Respuesta::Si);
  w.Borrar();
  ASSERT_EQ(io.cajas.size(), 2u);
  EXPECT_NE(io.cajas[1].texto.find("dañado"), std::string::npos);
  QFile f(Ruta());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("ya no es una base de datos"));
  EXPECT_EQ(w.resumen().total.jugadas, 3);
}

TEST_F(Ventana, EveryControlIsReachableByKeyboardAndNamed) {
  EstadisticasFrm w(partidas, Ruta(), io);
  for (const char* n : {"cmdExportar", "cmdBorrar", "cmdCerrar"}) {
    auto* b = w.findChild<QPushButton*>(QString::fromLatin1(n));
    ASSERT_NE(b, nullptr) << n;
    EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << n;
    EXPECT_FALSE(b->accessibleName().isEmpty()) << n;
  }
  for (const char* n : {"tablaNiveles", "tablaPuntos"}) {
    auto* t = w.findChild<QTableWidget*>(QString::fromLatin1(n));
    EXPECT_TRUE(t->focusPolicy() & Qt::TabFocus) << n;
    EXPECT_FALSE(t->accessibleName().isEmpty()) << n;
    EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers) << n;
  }
  for (QLabel* l : w.findChildren<QLabel*>()) EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->text().toStdString();
  EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("cmdCerrar"))->isDefault());
}

}  // namespace
}  // namespace quelva
