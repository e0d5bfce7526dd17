// Texts that look like markup, to show that whatever the game shows is
// shown as it is. One of them asks for a picture at a FIFO: opening a FIFO
// for reading waits for a writer that never comes, so a widget that read
// that text as rich text would never return and the test would not end.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quelva::prueba {

class Marcado {
 public:
  Marcado() {
    fifo_ = dir_.filePath(QStringLiteral("tuberia"));
    EXPECT_EQ(::mkfifo(QFile::encodeName(fifo_).constData(), 0600), 0);
    png_ = dir_.filePath(QStringLiteral("dibujo.png"));
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    EXPECT_TRUE(img.save(png_));
  }

  QString Fifo() const { return fifo_; }

  // A picture at the FIFO, a real picture, formatting and an entity.
  QStringList Textos() const {
    return {QStringLiteral("<img src=\"%1\">").arg(fifo_),
            QStringLiteral("<img src=%1 width=300>").arg(png_),
            QStringLiteral("<b>Ana</b> &amp; <i>Eva</i>"), QStringLiteral("&lt;u&gt;Luz")};
  }

  // No one has the FIFO open for reading now: opening it for writing
  // without waiting succeeds only while a reader holds it.
  bool NadieLaLee() const {
    const int fd = ::open(QFile::encodeName(fifo_).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
      ::close(fd);
      return false;
    }
    return errno == ENXIO;
  }

 private:
  QTemporaryDir dir_;
  QString fifo_;
  QString png_;
};

// The label shows `texto` as it is, once painted.
inline ::testing::AssertionResult MuestraTalCual(QLabel* l, const QString& texto) {
  if (!l) return ::testing::AssertionFailure() << "no label";
  l->grab();  // lays the text out and paints it, as the screen would
  if (l->textFormat() != Qt::PlainText)
    return ::testing::AssertionFailure() << l->objectName().toStdString() << " is not plain text";
  if (l->text() != texto)
    return ::testing::AssertionFailure() << l->objectName().toStdString() << " shows "
                                         << l->text().toStdString() << ", not "
                                         << texto.toStdString();
  return ::testing::AssertionSuccess();
}

// The label shows `texto` as it is, or shortened: its start and its end
// around an ellipsis.
inline ::testing::AssertionResult MuestraAbreviado(QLabel* l, const QString& texto) {
  if (!l) return ::testing::AssertionFailure() << "no label";
  const QString visto = l->text();
  const qsizetype corte = visto.indexOf(QChar(0x2026));
  if (corte < 0 || visto.size() > texto.size() || !texto.startsWith(visto.left(corte)) ||
      !texto.endsWith(visto.mid(corte + 1)))
    return MuestraTalCual(l, texto);
  return MuestraTalCual(l, visto);
}

// The widget's tooltip, shown for real, reads `texto` as it is.
inline ::testing::AssertionResult AyudaTalCual(QWidget* w, const QString& texto) {
  const QString tip = w->toolTip();
  QToolTip::showText(w->mapToGlobal(w->rect().center()), tip, w);
  QToolTip::hideText();
  QString visto = tip;
  if (Qt::mightBeRichText(tip)) {
    QTextDocument doc;
    doc.setHtml(tip);
    visto = doc.toPlainText();
  }
  if (visto != texto)
    return ::testing::AssertionFailure() << "the tooltip " << tip.toStdString() << " reads "
                                         << visto.toStdString() << ", not " << texto.toStdString();
  return ::testing::AssertionSuccess();
}

}  // namespace quelva::prueba
