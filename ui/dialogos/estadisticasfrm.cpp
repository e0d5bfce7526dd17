#include "estadisticasfrm.h"

#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "csv.h"

namespace quelva {

using namespace estadisticas;

namespace {

QTableWidget* Tabla(QWidget* padre, const char* nombre, const QString& accesible,
                    const QStringList& columnas) {
  auto* t = new QTableWidget(0, static_cast<int>(columnas.size()), padre);
  t->setObjectName(QString::fromLatin1(nombre));
  t->setHorizontalHeaderLabels(columnas);
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setFocusPolicy(Qt::StrongFocus);
  t->setTabKeyNavigation(false);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  t->setAccessibleName(accesible);
  return t;
}

// As tall as its rows, so that nothing scrolls.
void AjustaAlto(QTableWidget* t) {
  int alto = t->horizontalHeader()->sizeHint().height() + 2 * t->frameWidth();
  for (int r = 0; r < t->rowCount(); ++r) alto += t->rowHeight(r);
  t->setFixedHeight(alto);
}

// A text of the window in the player's language.
QString Tr(const char* texto) { return QCoreApplication::translate(msg::kContextoEstadisticas, texto); }

void Fila(QTableWidget* t, const QStringList& celdas) {
  const int r = t->rowCount();
  t->insertRow(r);
  for (int c = 0; c < celdas.size(); ++c) {
    auto* item = new QTableWidgetItem(celdas[c]);
    item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(r, c, item);
  }
}


}  // namespace

QString EstadisticasFrm::Porcentaje(double x) {
  return QLocale(QLocale::Spanish, QLocale::Spain).toString(x, 'f', 1) + QStringLiteral(" %");
}

EstadisticasFrm::EstadisticasFrm(DatosEstadisticas datos, QWidget* parent)
    : QDialog(parent),
      archivoExportar(std::move(datos.archivoExportar)),
      partidas_(std::move(datos.partidas)),
      borra_(std::move(datos.borra)),
      io_(*datos.io) {
  setObjectName(QStringLiteral("Estadisticasfrm"));
  setWindowTitle(QCoreApplication::translate(msg::kContextoEstadisticas, msg::kTituloEstadisticas));
  setAccessibleName(windowTitle());

  niveles_ = Tabla(this, "tablaNiveles", Tr(QT_TRANSLATE_NOOP("Estadisticas", "Partidas por nivel")),
                   {Tr(QT_TRANSLATE_NOOP("Estadisticas", "Nivel")), Tr(QT_TRANSLATE_NOOP("Estadisticas", "Jugadas")),
                    Tr(QT_TRANSLATE_NOOP("Estadisticas", "Ganadas")), Tr(QT_TRANSLATE_NOOP("Estadisticas", "Perdidas")),
                    Tr(QT_TRANSLATE_NOOP("Estadisticas", "Empatadas")),
                    Tr(QT_TRANSLATE_NOOP("Estadisticas", "Ganadas (%)"))});
  rachas_ = new QLabel(this);
  rachas_->setObjectName(QStringLiteral("lblRachas"));
  rachas_->setTextFormat(Qt::PlainText);
  puntos_ = Tabla(this, "tablaPuntos", Tr(QT_TRANSLATE_NOOP("Estadisticas", "Reparto de los puntos")),
                  {Tr(QT_TRANSLATE_NOOP("Estadisticas", "Punto")), Tr(QT_TRANSLATE_NOOP("Estadisticas", "A favor")),
                   Tr(QT_TRANSLATE_NOOP("Estadisticas", "A favor (%)")),
                   Tr(QT_TRANSLATE_NOOP("Estadisticas", "En contra")),
                   Tr(QT_TRANSLATE_NOOP("Estadisticas", "En contra (%)"))});

  grafico_ = new QChartView(this);
  grafico_->setObjectName(QStringLiteral("grafico"));
  grafico_->setRenderHint(QPainter::Antialiasing);
  grafico_->setMinimumSize(560, 260);
  grafico_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Estadisticas", "Gráfico de las partidas")));
  // Axes with no line on them tell nothing: until a match is over, a
  // sentence says what will be there.
  sinPartidas_ = new QLabel(
      Tr(QT_TRANSLATE_NOOP("Estadisticas", "Todavía no terminó ninguna partida. Al terminar la primera, aquí se "
                                           "verán las partidas ganadas y los puntos de cada una.")),
      this);
  sinPartidas_->setObjectName(QStringLiteral("lblSinPartidas"));
  sinPartidas_->setTextFormat(Qt::PlainText);
  sinPartidas_->setWordWrap(true);
  sinPartidas_->setAlignment(Qt::AlignCenter);
  sinPartidas_->setMinimumHeight(grafico_->minimumHeight());
  sinPartidas_->setFrameShape(QFrame::StyledPanel);

  exportar_ = new QPushButton(Tr(QT_TRANSLATE_NOOP("Estadisticas", "Exportar")), this);
  exportar_->setObjectName(QStringLiteral("cmdExportar"));
  borrar_ = new QPushButton(Tr(QT_TRANSLATE_NOOP("Estadisticas", "Borrar")), this);
  borrar_->setObjectName(QStringLiteral("cmdBorrar"));
  cerrar_ = new QPushButton(Tr(QT_TRANSLATE_NOOP("Estadisticas", "Cerrar")), this);
  cerrar_->setObjectName(QStringLiteral("cmdCerrar"));
  for (QPushButton* b : {exportar_, borrar_, cerrar_}) {
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAutoDefault(false);
    b->setAccessibleName(b->text());
  }
  cerrar_->setDefault(true);
  connect(exportar_, &QPushButton::clicked, this, &EstadisticasFrm::Exportar);
  connect(borrar_, &QPushButton::clicked, this, &EstadisticasFrm::Borrar);
  connect(cerrar_, &QPushButton::clicked, this, &QDialog::accept);

  auto titulo = [this](const char* texto, QWidget* para) {
    auto* l = new QLabel(Tr(texto), this);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setBuddy(para);
    return l;
  };

  auto* botones = new QHBoxLayout;
  botones->addWidget(exportar_);
  botones->addWidget(borrar_);
  botones->addStretch(1);
  botones->addWidget(cerrar_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(titulo(QT_TRANSLATE_NOOP("Estadisticas", "Partidas por nivel"), niveles_));
  todo->addWidget(niveles_);
  todo->addWidget(rachas_);
  todo->addWidget(titulo(QT_TRANSLATE_NOOP("Estadisticas", "Reparto de los puntos"), puntos_));
  todo->addWidget(puntos_);
  todo->addWidget(grafico_, 1);
  todo->addWidget(sinPartidas_, 1);
  todo->addLayout(botones);
  setTabOrder(niveles_, puntos_);
  setTabOrder(puntos_, grafico_);
  setTabOrder(grafico_, exportar_);
  setTabOrder(exportar_, borrar_);
  setTabOrder(borrar_, cerrar_);
  resize(760, 720);

  if (!archivoExportar) {
    archivoExportar = [this] {
      return QFileDialog::getSaveFileName(this, Tr(QT_TRANSLATE_NOOP("Estadisticas", "Exportar el historial")),
                                          QStringLiteral("estadisticas.csv"),
                                          Tr(QT_TRANSLATE_NOOP("Estadisticas", "CSV (*.csv)")));
    };
  }
  Muestra();
}

void EstadisticasFrm::Muestra() {
  resumen_ = Resume(partidas_);
  LlenaNiveles();
  rachas_->setText(Tr(QT_TRANSLATE_NOOP("Estadisticas", "Racha actual: %1 ganadas seguidas. Mejor racha: %2. "
                                                        "Partidas con ayuda: %3."))
                       .arg(resumen_.rachaActual)
                       .arg(resumen_.mejorRacha)
                       .arg(resumen_.conAyuda));
  rachas_->setAccessibleName(rachas_->text());
  LlenaPuntos();
  LlenaGrafico();
  grafico_->setVisible(!resumen_.serie.empty());
  sinPartidas_->setVisible(resumen_.serie.empty());
  borrar_->setEnabled(!partidas_.empty());
  exportar_->setEnabled(!partidas_.empty());
}

void EstadisticasFrm::LlenaNiveles() {
  niveles_->setRowCount(0);
  auto fila = [this](const QString& nombre, const Cuenta& c) {
    Fila(niveles_, {nombre, QString::number(c.jugadas), QString::number(c.ganadas),
                    QString::number(c.perdidas), QString::number(c.empatadas),
                    Porcentaje(c.PorcentajeGanadas())});
  };
  for (const Cuenta& c : resumen_.niveles) fila(c.nivel, c);
  fila(Tr(QT_TRANSLATE_NOOP("Estadisticas", "Total")), resumen_.total);
  AjustaAlto(niveles_);
}

void EstadisticasFrm::LlenaPuntos() {
  puntos_->setRowCount(0);
  const Reparto& r = resumen_.puntos;
  for (int k = 0; k < kPuntos; ++k) {
    Fila(puntos_, {NombrePunto(k), QString::number(r.favor[static_cast<std::size_t>(k)]),
                   Porcentaje(r.ParteFavor(k)), QString::number(r.contra[static_cast<std::size_t>(k)]),
                   Porcentaje(r.ParteContra(k))});
  }
  AjustaAlto(puntos_);
}

void EstadisticasFrm::LlenaGrafico() {
  auto* chart = new QChart;
  chart->setTitle(Tr(QT_TRANSLATE_NOOP("Estadisticas", "Partidas ganadas y puntos por partida")));
  auto* tasa = new QLineSeries(chart);
  tasa->setName(Tr(QT_TRANSLATE_NOOP("Estadisticas", "Ganadas hasta esa partida (%)")));
  auto* favor = new QLineSeries(chart);
  favor->setName(Tr(QT_TRANSLATE_NOOP("Estadisticas", "Puntos a favor")));
  auto* contra = new QLineSeries(chart);
  contra->setName(Tr(QT_TRANSLATE_NOOP("Estadisticas", "Puntos en contra")));
  int maxPuntos = 15;
  for (const PuntoSerie& p : resumen_.serie) {
    tasa->append(p.partida, p.porcentaje);
    favor->append(p.partida, p.puntosFavor);
    contra->append(p.partida, p.puntosContra);
    maxPuntos = std::max({maxPuntos, p.puntosFavor, p.puntosContra});
  }
  for (QLineSeries* s : {tasa, favor, contra}) {
    s->setPointsVisible(resumen_.serie.size() < 40);
    chart->addSeries(s);
  }

  auto* ejeX = new QValueAxis(chart);
  ejeX->setTitleText(Tr(QT_TRANSLATE_NOOP("Estadisticas", "Partida")));
  ejeX->setLabelFormat(QStringLiteral("%d"));
  ejeX->setRange(1, std::max<int>(2, static_cast<int>(resumen_.serie.size())));
  ejeX->setTickCount(std::min<int>(11, std::max<int>(2, static_cast<int>(resumen_.serie.size()))));
  auto* ejePorcentaje = new QValueAxis(chart);
  ejePorcentaje->setTitleText(Tr(QT_TRANSLATE_NOOP("Estadisticas", "Ganadas (%)")));
  ejePorcentaje->setRange(0, 100);
  ejePorcentaje->setLabelFormat(QStringLiteral("%d"));
  auto* ejePuntos = new QValueAxis(chart);
  ejePuntos->setTitleText(Tr(QT_TRANSLATE_NOOP("Estadisticas", "Puntos")));
  ejePuntos->setRange(0, maxPuntos + 1);
  ejePuntos->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(ejeX, Qt::AlignBottom);
  chart->addAxis(ejePorcentaje, Qt::AlignLeft);
  chart->addAxis(ejePuntos, Qt::AlignRight);
  for (QLineSeries* s : {tasa, favor, contra}) s->attachAxis(ejeX);
  tasa->attachAxis(ejePorcentaje);
  favor->attachAxis(ejePuntos);
  contra->attachAxis(ejePuntos);
  chart->legend()->setAlignment(Qt::AlignBottom);

  QChart* viejo = grafico_->chart();
  grafico_->setChart(chart);
  delete viejo;

  const PuntoSerie ultimo = resumen_.serie.empty() ? PuntoSerie{} : resumen_.serie.back();
  grafico_->setAccessibleDescription(
      Tr(QT_TRANSLATE_NOOP("Estadisticas",
                           "%1 partidas; ganadas hasta la última: %2; puntos de la última: %3 a %4."))
          .arg(resumen_.serie.size())
          .arg(Porcentaje(ultimo.porcentaje))
          .arg(ultimo.puntosFavor)
          .arg(ultimo.puntosContra));
}

void EstadisticasFrm::Exportar() {
  const QString ruta = archivoExportar ? archivoExportar() : QString();
  if (ruta.isEmpty()) return;
  QSaveFile f(ruta);
  const QByteArray csv = Csv(partidas_);
  if (!f.open(QIODevice::WriteOnly) || f.write(csv) != csv.size() || !f.commit()) {
    io_.MsgBox(msg::TextoEstadisticas(msg::kNoSeExporto) + "\r\n" + ruta.toStdString(), Botones::Aceptar,
               Icono::Critico, msg::TextoEstadisticas(msg::kTituloEstadisticas));
    return;
  }
  io_.MsgBox(msg::TextoEstadisticas(msg::kExportado) + "\r\n" + ruta.toStdString(), Botones::Aceptar,
             Icono::Informacion, msg::TextoEstadisticas(msg::kTituloEstadisticas));
}

void EstadisticasFrm::Borrar() {
  if (io_.MsgBox(msg::TextoEstadisticas(msg::kBorrarEstadisticas), Botones::SiNo, Icono::Pregunta,
                 msg::TextoEstadisticas(msg::kTituloEstadisticas)) !=
      Respuesta::Si)
    return;
  const QString fallo = borra_ ? borra_() : QString();
  if (!fallo.isEmpty()) {
    io_.MsgBox(fallo.toStdString(), Botones::Aceptar, Icono::Exclamacion,
               msg::TextoEstadisticas(msg::kTituloEstadisticas));
    return;
  }
  partidas_.clear();
  Muestra();
}

}  // namespace quelva

extern "C" Q_DECL_EXPORT QDialog* quelva_crea_ventana_estadisticas(quelva::DatosEstadisticas&& datos,
                                                                   QWidget* padre) {
  return new quelva::EstadisticasFrm(std::move(datos), padre);
}
