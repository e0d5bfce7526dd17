#include "apoyo.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <stdexcept>

namespace quelva::instalacion {

Resultado Ejecuta(const QString& programa, const QStringList& argumentos,
                  const QProcessEnvironment& entorno, int milisegundos) {
  QProcess proceso;
  proceso.setProcessEnvironment(entorno);
  proceso.start(programa, argumentos);
  Resultado r;
  if (!proceso.waitForStarted(10000)) {
    r.errores = proceso.errorString().toUtf8();
    return r;
  }
  proceso.closeWriteChannel();
  if (!proceso.waitForFinished(milisegundos)) {
    proceso.kill();
    proceso.waitForFinished(5000);
    r.errores = "no termino a tiempo";
    return r;
  }
  r.salida = proceso.readAllStandardOutput();
  r.errores = proceso.readAllStandardError();
  if (proceso.exitStatus() == QProcess::NormalExit) r.codigo = proceso.exitCode();
  return r;
}

QProcessEnvironment EntornoCon(const QString& home) {
  QProcessEnvironment e;
  e.insert("PATH", qEnvironmentVariable("PATH", "/usr/bin:/bin"));
  e.insert("HOME", home);
  e.insert("LANG", "C.UTF-8");
  // A session bus address where no bus will ever be: the programs started
  // here connect to none and, unlike with no address at all, libdbus does
  // not fork them to look for dbus-launch. In a sanitized build such a child
  // of a threaded program can hang for good on the allocator's lock.
  const QByteArray socket = QFile::encodeName(home + "/sin-bus");
  e.insert("DBUS_SESSION_BUS_ADDRESS",
           "unix:path=" + QString::fromLatin1(socket.toPercentEncoding("/", "~")));
  return e;
}

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void Escribe(const QString& ruta, const QByteArray& bytes, bool ejecutable) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    throw std::runtime_error("no se pudo escribir " + ruta.toStdString());
  f.close();
  if (ejecutable) f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

bool EsEjecutable(const QString& ruta) {
  return QFileInfo(ruta).permissions().testFlag(QFile::ExeOwner);
}

QString GeneraSetup(const QString& carpeta, const QStringList& archivos) {
  QTemporaryDir tmp;
  const QString lista = tmp.filePath("lista.txt");
  Escribe(lista, archivos.join('\n').toUtf8() + '\n');
  const QString salida = QDir(carpeta).filePath("setup");
  const Resultado r = Ejecuta(QUELVA_CMAKE,
                              {"-DPLANTILLA=" QUELVA_PLANTILLA_SETUP, "-DLISTA=" + lista,
                               "-DSALIDA=" + salida, "-P", QUELVA_GENERA_SETUP},
                              QProcessEnvironment::systemEnvironment());
  if (r.codigo != 0) throw std::runtime_error("cmake -P fallo: " + r.errores.toStdString());
  return salida;
}

QStringList ArchivosBajo(const QString& raiz) {
  QStringList todos;
  QDirIterator it(raiz, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  const QDir base(raiz);
  while (it.hasNext()) todos << base.relativeFilePath(it.next());
  todos.sort();
  return todos;
}

// Undoes the quoting of a desktop entry's Exec key strictly: the string
// escapes of the value first, then the arguments, quoted or plain.
// Anything the format leaves undefined gives an empty result.
QStringList ArgumentosDeExec(QString valor) {
  QString sin;
  for (qsizetype i = 0; i < valor.size(); ++i) {
    if (valor[i] != '\\') {
      sin += valor[i];
      continue;
    }
    if (++i == valor.size()) return {};
    const QChar c = valor[i];
    if (c == '\\') sin += '\\';
    else if (c == 's') sin += ' ';
    else if (c == 't') sin += '\t';
    else if (c == 'n') sin += '\n';
    else if (c == 'r') sin += '\r';
    else return {};
  }
  const QString reservados = QStringLiteral("\t\n\"'\\><~|&;$*?#()`");
  QStringList args;
  const qsizetype n = sin.size();
  qsizetype i = 0;
  while (i < n) {
    if (sin[i] == ' ') {
      ++i;
      continue;
    }
    QString arg;
    if (sin[i] == '"') {
      for (++i;; ++i) {
        if (i == n) return {};  // never closed
        QChar c = sin[i];
        if (c == '"') break;
        if (c == '\\') {
          if (++i == n) return {};
          c = sin[i];
          if (c != '"' && c != '`' && c != '$' && c != '\\') return {};
        } else if (c == '`' || c == '$') {
          return {};  // must be escaped inside quotes
        } else if (c == '%') {
          if (++i == n || sin[i] != '%') return {};  // a field code
        }
        arg += c;
      }
      ++i;
      if (i < n && sin[i] != ' ') return {};
    } else {
      for (; i < n && sin[i] != ' '; ++i) {
        const QChar c = sin[i];
        if (reservados.contains(c)) return {};
        if (c == '%' && (++i == n || sin[i] != '%')) return {};
        arg += c;
      }
    }
    args << arg;
  }
  return args;
}

QString ArgumentoDeExec(QString valor) {
  const QStringList args = ArgumentosDeExec(std::move(valor));
  return args.size() == 1 ? args[0] : QString();
}

QStringList ComandoDeExec(const QString& programa) {
  if (!programa.contains('%')) return {programa};
  return {QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("exec \"$0\""), programa};
}

QString Clave(const QByteArray& entrada, const QString& clave) {
  for (const QString& linea : QString::fromUtf8(entrada).split('\n')) {
    if (linea.startsWith(clave + "=")) return linea.mid(clave.size() + 1);
  }
  return {};
}

PantallaVirtual::PantallaVirtual() {
  if (QString(QUELVA_XVFB).isEmpty()) return;
  QTemporaryDir tmp;
  const QString numero = tmp.filePath("display");
  // -displayfd picks a free display and tells it once the server listens.
  // -noreset: otherwise the server starts over each time its last client
  // leaves (every xdotool look-up), and a program connecting meanwhile is
  // refused.
  servidor_.start("sh", {"-c", "exec \"$0\" -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>\"$1\"",
                         QUELVA_XVFB, numero});
  if (!servidor_.waitForStarted(10000)) return;
  const QDeadlineTimer plazo(15000);
  while (!plazo.hasExpired() && servidor_.state() == QProcess::Running) {
    const QByteArray n = Lee(numero).trimmed();
    if (!n.isEmpty()) {
      display_ = ":" + QString::fromLatin1(n);
      return;
    }
    QThread::msleep(50);
  }
}

PantallaVirtual::~PantallaVirtual() {
  if (servidor_.state() != QProcess::NotRunning) {
    servidor_.terminate();
    if (!servidor_.waitForFinished(5000)) {
      servidor_.kill();
      servidor_.waitForFinished(5000);
    }
  }
}

QStringList PantallaVirtual::Ventanas(const QString& patron) const {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("DISPLAY", display_);
  const Resultado r = Ejecuta(QUELVA_XDOTOOL, {"search", "--onlyvisible", "--name", patron}, e, 10000);
  return QString::fromUtf8(r.salida).split('\n', Qt::SkipEmptyParts);
}

}  // namespace quelva::instalacion
