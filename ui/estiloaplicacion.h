// The application's style: the platform's own, except that the pictures of
// the toolbar and menu bar overflow buttons are read only if such a button
// is ever shown. Qt builds them with every menu bar, and reading them loads
// every image plugin on the system, which the board never needs.
#pragma once

#include <QProxyStyle>

namespace quelva::vista {

class EstiloAplicacion : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap cual, const QStyleOption* opcion = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace quelva::vista
