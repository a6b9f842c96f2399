#include "gui/ui/scrollable_frame.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "gui/ui/theme.h"

namespace orvan {

namespace {

// One application-wide wheel filter for every panel: the innermost panel that contains
// the widget under the pointer takes the event, so fields inside a panel never swallow
// the wheel and a panel never scrolls for a wheel turned elsewhere.
class WheelRouter : public QObject {
 public:
  static void install() {
    static WheelRouter* router = nullptr;
    if (router) return;
    router = new WheelRouter;
    router->setParent(qApp);
    qApp->installEventFilter(router);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    // The receiver is the widget under the pointer. An open drop-down list is a window of
    // its own and is left alone by the window check below.
    auto* under = static_cast<QWidget*>(watched);
    for (QWidget* w = under; w; w = w->parentWidget()) {
      if (auto* panel = qobject_cast<ScrollableFrame*>(w)) {
        if (wheel->angleDelta().y() != 0) panel->wheel(wheel->angleDelta().y());
        return true;
      }
      if (w->isWindow()) break;
    }
    return false;
  }
};

}  // namespace

ScrollableFrame::ScrollableFrame(QWidget* parent, const QColor& background)
    : QScrollArea(parent), inner_(new QWidget) {
  const QColor bg = background.isValid() ? background : colour(BACKGROUND_COLOR);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The inner frame follows the viewport's width; only its height can exceed it.
  setWidgetResizable(true);
  fill_background(viewport(), bg);
  fill_background(inner_, bg);
  setWidget(inner_);
  WheelRouter::install();
}

int ScrollableFrame::unit_pixels() const { return std::max(1, viewport()->height() / 10); }

void ScrollableFrame::scroll_units(int units) {
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() + units * unit_pixels());
}

void ScrollableFrame::wheel(int angle_delta) {
  pending_delta_ += angle_delta;
  const int notches = pending_delta_ / 120;  // truncated toward zero
  pending_delta_ -= notches * 120;
  if (notches != 0) scroll_units(-notches);
}

}  // namespace orvan
