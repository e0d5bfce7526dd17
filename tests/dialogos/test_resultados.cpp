#include <gtest/gtest.h>

#include "impresion_qt.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "marcado.h"
#include "resultadosfrm.h"

namespace quelva {
namespace {

const char* const kFilas[] = {"cartas", "oros", "sietes", "velo", "quelva"};
const char* const kAccesibles[] = {"Cartas", "Oros", "Sietes", "Velo", "Quelva"};

QLabel* Etiqueta(const QDialog& d, const QString& nombre) {
  auto* l = d.findChild<QLabel*>(nombre);
  EXPECT_NE(l, nullptr) << nombre.toStdString();
  return l;
}

TEST(Resultados, FillsTheTenCellsAndTheName) {
  struct Caso {
    Matriz m;
    QString nombre;
  };
  const Caso casos[] = {
      {{{{22, 18}, {4, 6}, {2, 2}, {0, 1}, {1, 0}}}, QStringLiteral("Humano")},
      {{{{20, 20}, {5, 5}, {1, 3}, {1, 0}, {0, 0}}}, QStringLiteral("Ana")},
      {{{{31, 9}, {10, 0}, {4, 0}, {1, 0}, {12, 3}}}, QStringLiteral("José")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre.toStdString());
    Resultadosfrm d;
    d.Resultados(c.m, c.nombre);
    EXPECT_EQ(Etiqueta(d, "Label2")->text(), c.nombre);
    EXPECT_EQ(Etiqueta(d, "Label1")->text(), "PLAYER CPU");
    const QString quien[2] = {"CPU", c.nombre};
    for (int f = 0; f < 5; ++f) {
      for (int col = 0; col < 2; ++col) {
        const QString nombre = QStringLiteral("%1p%2lbl").arg(kFilas[f]).arg(col + 1);
        QLabel* l = Etiqueta(d, nombre);
        ASSERT_NE(l, nullptr);
        const QString valor = QString::number(c.m[f][col]);
        EXPECT_EQ(l->text(), valor) << nombre.toStdString();
        EXPECT_EQ(l->accessibleName(), QStringLiteral("%1 %2: %3").arg(kAccesibles[f], quien[col], valor));
      }
    }
  }
}

TEST(Resultados, RowHeadersAndWindow) {
  Resultadosfrm d;
  EXPECT_EQ(d.windowTitle(), "Resultados");
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
  EXPECT_EQ(d.size(), QSize(422, 263));
  EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  const char* const cabeceras[] = {"CARTAS", "OROS", "SIETES", "VELO", "QUELVA"};
  for (int f = 0; f < 5; ++f)
    EXPECT_EQ(Etiqueta(d, QStringLiteral("Label%1").arg(13 + f))->text(), cabeceras[f]);
  EXPECT_EQ(d.palette().color(QPalette::Window), QColor(128, 128, 128));
  auto* b = d.findChild<QPushButton*>("Command1");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->text(), "ACEPTAR");
}

TEST(Resultados, ALongNameStaysInItsColumn) {
  Resultadosfrm d;
  const QString largo = QStringLiteral("Maximiliano Bartolome de las Mercedes");
  d.Resultados(Matriz{}, largo);
  QLabel* l = Etiqueta(d, "Label2");
  // Column rules at 3120 and 5520 twips.
  EXPECT_GE(l->geometry().left(), 208);
  EXPECT_LE(l->geometry().right(), 368);
  EXPECT_NE(l->text(), largo);
  EXPECT_EQ(l->toolTip(), largo);
  EXPECT_EQ(l->accessibleName(), largo);
}

TEST(Resultados, AceptarAndEnterClose) {
  for (bool conTecla : {false, true}) {
    SCOPED_TRACE(conTecla);
    Resultadosfrm d;
    d.Resultados(Matriz{}, "Humano");
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    if (conTecla) QTest::keyClick(&d, Qt::Key_Return);
    else QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
}

// A name that looks like markup is shown as it is, in the heading, its
// tooltip and what a screen reader says, and no file it names is read.
TEST(Resultados, ANameWithMarkupIsShownAsItIs) {
  prueba::Marcado m;
  for (const QString& nombre : m.Textos()) {
    SCOPED_TRACE(nombre.toStdString());
    Resultadosfrm d;
    d.Resultados(Matriz{}, nombre);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    for (QLabel* e : d.findChildren<QLabel*>())
      EXPECT_EQ(e->textFormat(), Qt::PlainText) << e->objectName().toStdString();
    QLabel* l = Etiqueta(d, "Label2");
    EXPECT_TRUE(prueba::MuestraAbreviado(l, nombre));
    EXPECT_TRUE(prueba::AyudaTalCual(l, nombre));
    EXPECT_EQ(l->accessibleName(), nombre);
    EXPECT_EQ(l->accessibleDescription(), nombre);
    EXPECT_EQ(Etiqueta(d, "cartasp2lbl")->accessibleName(), "Cartas " + nombre + ": 0");
  }
  EXPECT_TRUE(m.NadieLaLee());
}

}  // namespace
}  // namespace quelva
