/*
 * Draws the picture for a J1939 message, a framed tile with an "M" badge and the word J1939, and
 * registers it by name together with the icon work area for frmObjQMX80.
 */
#include "modules/comms/ui/J1939Views.h"

#include <QPainter>

#include "base/ui/ViewRegistry.h"
#include "modules/textdisplays/ui/IconWorkAreaWidget.h"

namespace qmx::ui {

QPixmap J1939Views::MessagePicture() {
  // 1065 x 360 twips at 15 twips a pixel.
  QPixmap pixmap(71, 24);
  pixmap.fill(QColor(255, 244, 220));
  QPainter p(&pixmap);
  p.setPen(QColor(150, 80, 0));
  // The rectangle stops at 70 by 23 because Qt draws its outline one pixel outside width and
  // height, which fills the 71 by 24 pixmap exactly.
  p.drawRect(0, 0, 70, 23);
  p.fillRect(3, 4, 14, 16, QColor(210, 110, 0));
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(3, 4, 14, 16), Qt::AlignCenter, "M");
  p.setPen(QColor(120, 60, 0));
  p.drawText(QRect(20, 0, 50, 24), Qt::AlignCenter, "J1939");
  return pixmap;
}

void J1939Views::Register() {
  ViewRegistry::RegisterPicture("imgJ1939Message", MessagePicture());
  IconWorkAreaWidget::Register("frmObjQMX80");
}

}  // namespace qmx::ui
