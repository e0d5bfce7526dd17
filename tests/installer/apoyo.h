// Helpers for the delivery tests: running programs with a chosen
// environment, small files, a generated setup program and a virtual display.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace quelva::instalacion {

struct Resultado {
  int codigo = -1;  // -1 when it did not end normally in time
  QByteArray salida;
  QByteArray errores;
};

Resultado Ejecuta(const QString& programa, const QStringList& argumentos,
                  const QProcessEnvironment& entorno, int milisegundos = 120000);

// Only PATH and HOME: no display, no XDG folders, so nothing leaks from the
// machine running the tests.
QProcessEnvironment EntornoCon(const QString& home);

QByteArray Lee(const QString& ruta);
void Escribe(const QString& ruta, const QByteArray& bytes, bool ejecutable = false);
bool EsEjecutable(const QString& ruta);

// Writes the setup program into carpeta for the given data file names, the
// same way the build does.
QString GeneraSetup(const QString& carpeta, const QStringList& archivos);

// Every file under raiz, as paths relative to it, symlinks included.
QStringList ArchivosBajo(const QString& raiz);

// The arguments of a desktop entry's Exec value, unquoted and with %%
// turned into %; empty when the value breaks the entry's quoting rules or
// holds a field code.
QStringList ArgumentosDeExec(QString valor);
// The single argument of a desktop entry's Exec value; empty when the value
// is not one argument.
QString ArgumentoDeExec(QString valor);
// The arguments the game's desktop entry starts the program at `programa`
// with: the program alone, or, when its path holds a %, through the shell
// (some launchers look for a program under its path as written, %% and all).
QStringList ComandoDeExec(const QString& programa);
// The value of a key of a desktop entry.
QString Clave(const QByteArray& entrada, const QString& clave);

// An X server of its own for the tests that need to see windows.
class PantallaVirtual {
 public:
  PantallaVirtual();
  ~PantallaVirtual();
  PantallaVirtual(const PantallaVirtual&) = delete;
  PantallaVirtual& operator=(const PantallaVirtual&) = delete;

  bool Lista() const { return !display_.isEmpty(); }
  QString Display() const { return display_; }
  // Ids of the visible windows whose title matches the pattern.
  QStringList Ventanas(const QString& patron) const;

 private:
  QProcess servidor_;
  QString display_;
};

}  // namespace quelva::instalacion
