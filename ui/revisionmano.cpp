#include "revisionmano.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frases_revision.h"

namespace quelva::vista {

namespace {
QTableWidgetItem* Celda(const QString& texto) {
  auto* c = new QTableWidgetItem(texto);
  c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return c;
}
}  // namespace

RevisionMano::RevisionMano(const std::vector<niveles::Observacion>& obs, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("revisionfrm"));
  setWindowTitle(QCoreApplication::translate("Revision", kRevisarLaMano));
  setAccessibleName(QCoreApplication::translate("Revision", kRevisarLaMano));
  auto* col = new QVBoxLayout(this);
  if (obs.empty()) {
    auto* l = new QLabel(QString::fromStdString(textos::SinObservaciones()), this);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(QStringLiteral("sinobservaciones"));
    col->addWidget(l);
  } else {
    auto* tabla = new QTableWidget(static_cast<int>(obs.size()), 4, this);
    tabla->setObjectName(QStringLiteral("revisiontabla"));
    tabla->setAccessibleName(QCoreApplication::translate("Revision", "Jugadas para revisar"));
    tabla->setHorizontalHeaderLabels({QCoreApplication::translate("Revision", "Jugada"), QCoreApplication::translate("Revision", "Jugaste"), QCoreApplication::translate("Revision", "Mejor"),
                                      QCoreApplication::translate("Revision", "Por qué")});
    tabla->verticalHeader()->hide();
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->setWordWrap(true);
    for (int i = 0; i < static_cast<int>(obs.size()); ++i) {
      const auto& o = obs[static_cast<std::size_t>(i)];
      tabla->setItem(i, 0, Celda(QString::number(o.numero)));
      tabla->setItem(i, 1, Celda(QString::fromStdString(textos::Jugada(o.jugaste))));
      tabla->setItem(i, 2, Celda(QString::fromStdString(textos::Jugada(o.mejor))));
      tabla->setItem(i, 3, Celda(QString::fromStdString(textos::Porque(o.porque))));
    }
    // Every word in sight: the sentences wrap in their columns, and the rows
    // grow to hold them whenever the columns change width.
    QHeaderView* cabecera = tabla->horizontalHeader();
    cabecera->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    cabecera->setSectionResizeMode(1, QHeaderView::Interactive);
    cabecera->setSectionResizeMode(2, QHeaderView::Stretch);
    cabecera->setSectionResizeMode(3, QHeaderView::Stretch);
    tabla->setColumnWidth(1, 190);
    tabla->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabla->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabla->setMinimumSize(980, 320);
    col->addWidget(tabla);
  }
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  botones->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("Revision", "ACEPTAR"));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  col->addWidget(botones);
}
}  // namespace quelva::vista
