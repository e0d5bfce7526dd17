#include "revisionmano.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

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
  setWindowTitle(QString::fromUtf8(kRevisarLaMano));
  setAccessibleName(QString::fromUtf8(kRevisarLaMano));
  auto* col = new QVBoxLayout(this);
  if (obs.empty()) {
    auto* l = new QLabel(QString::fromUtf8(niveles::kSinObservaciones), this);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(QStringLiteral("sinobservaciones"));
    col->addWidget(l);
  } else {
    auto* tabla = new QTableWidget(static_cast<int>(obs.size()), 4, this);
    tabla->setObjectName(QStringLiteral("revisiontabla"));
    tabla->setAccessibleName(QStringLiteral("Jugadas para revisar"));
    tabla->setHorizontalHeaderLabels({QStringLiteral("Jugada"), QStringLiteral("Jugaste"), QStringLiteral("Mejor"),
                                      QString::fromUtf8("Por qué")});
    tabla->verticalHeader()->hide();
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->setWordWrap(true);
    for (int i = 0; i < static_cast<int>(obs.size()); ++i) {
      const auto& o = obs[static_cast<std::size_t>(i)];
      tabla->setItem(i, 0, Celda(QString::number(o.numero)));
      tabla->setItem(i, 1, Celda(QString::fromStdString(o.jugaste)));
      tabla->setItem(i, 2, Celda(QString::fromStdString(o.mejor)));
      tabla->setItem(i, 3, Celda(QString::fromStdString(o.porque)));
    }
    tabla->resizeColumnsToContents();
    tabla->horizontalHeader()->setStretchLastSection(true);
    tabla->resizeRowsToContents();
    tabla->setMinimumWidth(900);
    col->addWidget(tabla);
  }
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ACEPTAR"));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  col->addWidget(botones);
}
}  // namespace quelva::vista
