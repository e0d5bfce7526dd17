// "Opciones": the window and table colours, the card-back picture and the
// background application, and the computer's level. The values being edited stay in the dialog until
// "Aceptar" hands them to the board; "Default" is the exception, it loads
// the defaults file straight into the game.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <functional>
#include <utility>

#include "nivel.h"
#include "tablero.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace quelva::vista {
class Ajustes;
}

namespace quelva {

class Playing;
class Propiedades;

class preferenciasfrm : public QDialog {
  Q_OBJECT

 public:
  // Returns the chosen colour, or an invalid QColor when the user cancels.
  using SelectorColor = std::function<QColor(QWidget* padre, const QColor& inicial)>;
  // Returns the chosen file's full path, or an empty text when cancelled.
  using SelectorArchivo =
      std::function<QString(QWidget* padre, const QString& carpeta, const QString& filtro)>;

  static const QString kFiltroReverso;
  static const QString kFiltroAplicacion;
  static const QString kAvisoReverso;

  preferenciasfrm(Playing& juego, Propiedades& prop, QWidget* parent = nullptr);

  // The platform's choosers are used unless a caller puts others in.
  void PonerSelectorColor(SelectorColor s) { selectorColor_ = std::move(s); }
  void PonerSelectorArchivo(SelectorArchivo s) { selectorArchivo_ = std::move(s); }

  // The player's settings offered on the page ("Avisos en el tablero",
  // "Animaciones"), written on "Aceptar".
  void PonerAjustes(vista::Ajustes* a);
  QCheckBox* Avisos() const { return avisos_; }
  QComboBox* Animaciones() const { return animaciones_; }

  // Copies the four values from the board into the dialog.
  void ValoresActuales();

  // The values as the dialog holds them.
  Color Fondo() const { return fondo_; }
  Color FondoRect() const { return fondoRect_; }
  const QString& Aplicacion() const { return aplicacion_; }
  const QString& Reverso() const { return reverso_; }
  // The computer's level as the dialog shows it; the caller keeps it.
  niveles::Nombre Nivel() const;
  void PonerNivel(niveles::Nombre n);

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  void ArmaPagina(QWidget* pagina);
  void ArmaJuego(QWidget* pagina);
  void EligeColor(QLabel* muestra, Color& valor);
  void EligeAplicacion();
  void EligeReverso();
  void Default();
  void Aceptar();
  void SiguientePestana();
  void PintaMuestra(QLabel* muestra, Color valor);
  void PonRuta(QLabel* etiqueta, const QString& ruta);
  void MuestraReverso();

  Playing& juego_;
  Propiedades& prop_;
  SelectorColor selectorColor_;
  SelectorArchivo selectorArchivo_;

  Color fondo_ = 0;
  Color fondoRect_ = 0;
  QString aplicacion_;
  QString reverso_;

  QTabWidget* tbsOptions_ = nullptr;
  QGroupBox* Frame3_ = nullptr;
  QLabel* Label1_ = nullptr;
  QLabel* Label6_ = nullptr;
  QLabel* Label5_ = nullptr;
  QLabel* Label8_ = nullptr;
  QLabel* reversoimg_ = nullptr;  // the chosen back, as it will look
  QPushButton* Command1_ = nullptr;
  QComboBox* cboNivel_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  vista::Ajustes* ajustes_ = nullptr;
  QCheckBox* avisos_ = nullptr;
  QComboBox* animaciones_ = nullptr;
};

}  // namespace quelva
