// The statistics window over a small history, opened from its module as the
// game opens it: its tables, its chart, the export and the clearing, which
// asks first; and what the player is told when the module is missing.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "csv.h"
#include "guion.h"
#include "historial.h"
#include "modulo.h"
#include "ventanaestadisticas.h"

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
  // The window over `partidas`, exporting to `destino`.
  std::unique_ptr<QDialog> Abre() {
    QString error;
    auto w = VentanaEstadisticas(partidas, Ruta(), io, nullptr, error, [this] { return destino; });
    EXPECT_NE(w, nullptr) << error.toStdString();
    return w;
  }
  // The matches the window counts, from its Total row.
  QString Total(QDialog& w) {
    auto* niveles = w.findChild<QTableWidget*>(QStringLiteral("tablaNiveles"));
    return niveles ? Celda(niveles, niveles->rowCount() - 1, 1) : QStringLiteral("(sin tabla)");
  }

  QTemporaryDir dir;
  std::vector<PartidaJugada> partidas;
  prueba::Guion io;
  QString destino;
};

TEST_F(Ventana, ShowsEachLevelTheStreaksAndThePoints) {
  const auto w = Abre();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Estadísticas"));
  auto* niveles = w->findChild<QTableWidget*>(QStringLiteral("tablaNiveles"));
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
  auto* rachas = w->findChild<QLabel*>(QStringLiteral("lblRachas"));
  ASSERT_NE(rachas, nullptr);
  EXPECT_EQ(rachas->textFormat(), Qt::PlainText);
  EXPECT_EQ(rachas->text(),
            QStringLiteral("Racha actual: 0 ganadas seguidas. Mejor racha: 1. Partidas con ayuda: 0."));

  auto* puntos = w->findChild<QTableWidget*>(QStringLiteral("tablaPuntos"));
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
  const auto w = Abre();
  ASSERT_NE(w, nullptr);
  auto* vista = w->findChild<QChartView*>(QStringLiteral("grafico"));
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

// Until a match has been played there is nothing to chart: a sentence
// stands in the chart's place, and the chart comes back with the first match.
TEST_F(Ventana, WithNoMatchASentenceStandsInForTheChart) {
  const auto w = Abre();
  ASSERT_NE(w, nullptr);
  auto* vista = w->findChild<QChartView*>(QStringLiteral("grafico"));
  auto* frase = w->findChild<QLabel*>(QStringLiteral("lblSinPartidas"));
  ASSERT_NE(vista, nullptr);
  ASSERT_NE(frase, nullptr);
  EXPECT_FALSE(vista->isHidden());
  EXPECT_TRUE(frase->isHidden());

  io.respuestas.push_back(Respuesta::Si);
  w->findChild<QPushButton*>(QStringLiteral("cmdBorrar"))->click();
  ASSERT_EQ(Total(*w), QStringLiteral("0"));
  EXPECT_TRUE(vista->isHidden());
  EXPECT_FALSE(frase->isHidden());
  EXPECT_FALSE(frase->text().isEmpty());

  partidas.clear();
  const auto vacia = Abre();
  ASSERT_NE(vacia, nullptr);
  EXPECT_TRUE(vacia->findChild<QChartView*>(QStringLiteral("grafico"))->isHidden());
  EXPECT_FALSE(vacia->findChild<QLabel*>(QStringLiteral("lblSinPartidas"))->isHidden());
}

TEST_F(Ventana, ExportsTheHistoryAsCsv) {
  const auto w = Abre();
  ASSERT_NE(w, nullptr);
  const QString csv = dir.filePath(QStringLiteral("historial.csv"));
  auto* exportar = w->findChild<QPushButton*>(QStringLiteral("cmdExportar"));
  ASSERT_NE(exportar, nullptr);
  destino = csv;
  exportar->click();
  QFile f(csv);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), estadisticas::Csv(partidas));
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].icono, Icono::Informacion);

  // Cancelled: nothing; a place that cannot be written: said so.
  destino.clear();
  exportar->click();
  EXPECT_EQ(io.cajas.size(), 1u);
  destino = dir.filePath(QStringLiteral("no/existe/h.csv"));
  exportar->click();
  ASSERT_EQ(io.cajas.size(), 2u);
  EXPECT_EQ(io.cajas[1].icono, Icono::Critico);
  EXPECT_EQ(io.cajas[1].texto.rfind(msg::kNoSeExporto, 0), 0u);
}

TEST_F(Ventana, ClearingAsksFirstAndOnlyYesClears) {
  const auto w = Abre();
  ASSERT_NE(w, nullptr);
  auto* borrar = w->findChild<QPushButton*>(QStringLiteral("cmdBorrar"));
  ASSERT_NE(borrar, nullptr);
  io.respuestas.push_back(Respuesta::No);
  borrar->click();
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].texto, msg::kBorrarEstadisticas);
  EXPECT_EQ(io.cajas[0].botones, Botones::SiNo);
  EXPECT_EQ(Guardadas(), 3u);
  EXPECT_EQ(Total(*w), QStringLiteral("3"));

  io.respuestas.push_back(Respuesta::Si);
  borrar->click();
  EXPECT_EQ(io.cajas.size(), 2u);
  EXPECT_EQ(Guardadas(), 0u);
  EXPECT_EQ(Total(*w), QStringLiteral("0"));
  auto* niveles = w->findChild<QTableWidget*>(QStringLiteral("tablaNiveles"));
  ASSERT_EQ(niveles->rowCount(), 1);
  EXPECT_EQ(Celda(niveles, 0, 1), QStringLiteral("0"));
  EXPECT_FALSE(borrar->isEnabled());
}

TEST_F(Ventana, ClearingADamagedFileSaysSoAndKeepsIt) {
  const auto w = Abre();
  ASSERT_NE(w, nullptr);
  {
    QFile f(Ruta());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("ya no es una base de datos");
  }
  io.respuestas.push_back(Respuesta::Si);
  w->findChild<QPushButton*>(QStringLiteral("cmdBorrar"))->click();
  ASSERT_EQ(io.cajas.size(), 2u);
  EXPECT_NE(io.cajas[1].texto.find("dañado"), std::string::npos);
  QFile f(Ruta());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("ya no es una base de datos"));
  EXPECT_EQ(Total(*w), QStringLiteral("3"));
}

TEST_F(Ventana, EveryControlIsReachableByKeyboardAndNamed) {
  const auto w = Abre();
  ASSERT_NE(w, nullptr);
  for (const char* n : {"cmdExportar", "cmdBorrar", "cmdCerrar"}) {
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(n));
    ASSERT_NE(b, nullptr) << n;
    EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << n;
    EXPECT_FALSE(b->accessibleName().isEmpty()) << n;
  }
  for (const char* n : {"tablaNiveles", "tablaPuntos"}) {
    auto* t = w->findChild<QTableWidget*>(QString::fromLatin1(n));
    EXPECT_TRUE(t->focusPolicy() & Qt::TabFocus) << n;
    EXPECT_FALSE(t->accessibleName().isEmpty()) << n;
    EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers) << n;
  }
  for (QLabel* l : w->findChildren<QLabel*>()) EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->text().toStdString();
  EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("cmdCerrar"))->isDefault());
}

// Without the module beside the program there is no window, and the reason
// names the module that was looked for; the history is left alone.
TEST_F(Ventana, SinElModuloNoHayVentanaYSeDicePorQue) {
  const std::string carpeta = estadisticas::CarpetaModulos();
  estadisticas::PonerCarpetaModulos(dir.path().toStdString());
  QString error;
  const auto w = VentanaEstadisticas(partidas, Ruta(), io, nullptr, error);
  estadisticas::PonerCarpetaModulos(carpeta);
  EXPECT_EQ(w, nullptr);
  EXPECT_TRUE(error.contains(QLatin1String(kModuloEstadisticas))) << error.toStdString();
  EXPECT_EQ(Guardadas(), 3u);
}

}  // namespace
}  // namespace quelva
