#include <gtest/gtest.h>

#include "impresion_qt.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "aboutboxfrm.h"

namespace quelva {
namespace {

TEST(AcercaDe, CaptionAndContents) {
  Aboutboxfrm d(QString{});
  EXPECT_EQ(d.windowTitle(), "Acerca de Quelva");
  auto* nombre = d.findChild<QLabel*>("lblProductName");
  auto* version = d.findChild<QLabel*>("lblVersion");
  auto* ok = d.findChild<QPushButton*>("cmdOK");
  ASSERT_TRUE(nombre && version && ok);
  EXPECT_EQ(nombre->text(), "Quelva Game");
  EXPECT_TRUE(nombre->font().bold());
  EXPECT_EQ(version->text(), "1.0");
  EXPECT_EQ(version->palette().color(QPalette::Window), QColor(255, 255, 192));
  EXPECT_EQ(ok->text(), "Aceptar");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(d.palette().color(QPalette::Window), QColor(192, 64, 0));
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
  EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // The name must fit the box it is drawn in.
  EXPECT_LE(nombre->geometry().right(), d.width());
  EXPECT_LE(version->geometry().right(), d.width());
}

TEST(AcercaDe, EveryLabelIsPlainText) {
  Aboutboxfrm d(QString{});
  const auto etiquetas = d.findChildren<QLabel*>();
  EXPECT_EQ(etiquetas.size(), 3);
  for (QLabel* l : etiquetas) EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
}

TEST(AcercaDe, IconFromTheFileOrTheWindowIcon) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString png = tmp.filePath("quelva.png");
  QImage img(96, 96, QImage::Format_RGB32);
  img.fill(QColor(0, 0, 255));
  ASSERT_TRUE(img.save(png));
  QPixmap reserva(16, 16);
  reserva.fill(QColor(0, 255, 0));
  QApplication::setWindowIcon(QIcon(reserva));

  struct Caso {
    QString ruta;
    QColor esperado;
  };
  const Caso casos[] = {
      {png, QColor(0, 0, 255)},
      {tmp.filePath("falta.png"), QColor(0, 255, 0)},
      {QString(), QColor(0, 255, 0)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta.toStdString());
    Aboutboxfrm d(c.ruta);
    auto* pic = d.findChild<QLabel*>("picIcon");
    ASSERT_NE(pic, nullptr);
    const QPixmap p = pic->pixmap();
    ASSERT_FALSE(p.isNull());
    EXPECT_LE(p.width(), 48);
    EXPECT_EQ(p.toImage().pixelColor(p.width() / 2, p.height() / 2), c.esperado);
  }
  QApplication::setWindowIcon(QIcon());
}

TEST(AcercaDe, EnterAndEscapeClose) {
  for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    SCOPED_TRACE(k);
    Aboutboxfrm d(QString{});
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::keyClick(&d, k);
    EXPECT_FALSE(d.isVisible());
  }
}

TEST(AcercaDe, AceptarCloses) {
  Aboutboxfrm d(QString{});
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QTest::mouseClick(d.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace quelva
