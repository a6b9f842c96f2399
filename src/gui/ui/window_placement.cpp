/*
 * Centres a window on its owner, then shifts it to fit the screen's free area.
 */
#include "gui/ui/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace orvan {

void centre_over(QWidget* window, const QWidget* owner) {
  if (!window || !owner) return;
  // Until a window is shown or explicitly resized, its size() is only a default, so the size hint
  // stands in.
  const QSize size = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
  QPoint top_left = owner->geometry().center() - QPoint(size.width() / 2, size.height() / 2);
  if (const QScreen* screen = owner->screen()) {
    const QRect free = screen->availableGeometry();
    // A window wider than the screen would put the upper bound below the lower one, which
    // std::clamp forbids; it starts at the left edge instead.
    top_left.setX(
        std::clamp(top_left.x(), free.left(), std::max(free.left(), free.right() - size.width())));
    top_left.setY(
        std::clamp(top_left.y(), free.top(), std::max(free.top(), free.bottom() - size.height())));
  }
  window->move(top_left);
}

}  // namespace orvan
