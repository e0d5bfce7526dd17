// The board on screen: builds the card images, the table area, the take
// button and the captions on the window's background, and repaints only the
// element the board model reports as changed. Every place is kept in twips
// and laid out again, scaled to the background, whenever it changes size.
#pragma once

#include <QObject>
#include <array>
#include <vector>

#include "disposicion.h"
#include "tablero.h"

class QPushButton;
class QWidget;

namespace quelva::vista {

class CartaWidget;
class MarcoMesa;
class Marcadores;

class VistaTablero : public QObject, public ObservadorTablero {
  Q_OBJECT

 public:
  // Observes `tablero` until destroyed. Placed `alMostrarse`, the board is
  // laid out only once the background is shown: a window that opens
  // maximized then lays it out at its final size alone.
  VistaTablero(QWidget* fondo, Tablero& tablero, bool alMostrarse = false);
  ~VistaTablero() override;

  void Cambio(Elemento e, Ranura r) override;
  // Brings every element in step with the board.
  void Sincroniza();

  CartaWidget* Carta(Ranura r) const;
  CartaWidget* Reverso(int i) const { return reversos_.at(static_cast<std::size_t>(i)); }
  MarcoMesa* Frame1() const { return frame1_; }
  QPushButton* LevantarBtn() const { return levantar_; }
  Marcadores* marcadores() const { return marcadores_; }
  int CantMesa() const { return static_cast<int>(mesa_.size()); }

  // How twips of the board map onto the background as it is now.
  const Disposicion& disposicion() const { return disp_; }
  // Logical pixels kept free along the bottom of the background (the status
  // bar shows there over it), so that showing it never moves the board.
  void PonerReservaInferior(int px);
  // Lays every element out again for the background's current size.
  void Reubica();
  // A slot's place in twips of the board (table places included, crowded
  // or not), as it is laid out now.
  QRect LugarTwips(Ranura r) const;

 signals:
  void clicada(Ranura r);
  void soltada(Ranura r);
  void levantar();
  void ventanaMostrada();
  void barraEstado(bool visible);
  // The board is about to be laid out again at disposicion(): what stands
  // on it may start reading its pictures.
  void disponiendo();
  // The board was laid out again: whatever stands on it follows.
  void dispuesto();

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  CartaWidget* NuevaCarta(Ranura r, QWidget* padre, const char* tip);
  void AjustaMesa();
  void UbicaMesa();
  void UbicaCarta(Ranura r);
  void SyncCarta(Ranura r);
  void SyncMarca(Ranura r);
  void SyncReverso(int i);
  void SyncColores();

  QWidget* fondo_;
  Tablero& tablero_;
  std::array<CartaWidget*, Tablero::kMano> cpu_{};
  std::array<CartaWidget*, Tablero::kMano> reversos_{};
  std::array<CartaWidget*, Tablero::kMano> humano_{};
  std::vector<CartaWidget*> mesa_;
  MarcoMesa* frame1_;
  QPushButton* levantar_;
  Marcadores* marcadores_;
  Disposicion disp_;
  int reserva_ = 0;
  bool alMostrarse_ = false;
  bool pendiente_ = false;  // laid out at the next show
};

}  // namespace quelva::vista
