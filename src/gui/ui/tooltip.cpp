/*
 * Shows help text beside a widget after a delay, driven by an event filter on that widget.
 * Entering starts a single-shot timer, its timeout builds a frameless label, and leaving, pressing
 * or hiding the widget stops the timer and closes the label. The label has no parent, so this
 * object must close or delete it; the guarded pointer empties once the label is gone.
 */
#include "gui/ui/tooltip.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "gui/ui/theme.h"

namespace orvan {

ToolTip::ToolTip(QWidget* widget, QString text, int delay_ms, int wraplength)
    : QObject(widget), widget_(widget), text_(std::move(text)), wraplength_(wraplength) {
  setObjectName(QStringLiteral("orvan_tooltip"));
  timer_.setSingleShot(true);
  timer_.setInterval(delay_ms);
  connect(&timer_, &QTimer::timeout, this, &ToolTip::show);
  widget_->installEventFilter(this);
  // A click on a part of the widget (the text field of a combo box) hides the tip too.
  for (QWidget* child : widget_->findChildren<QWidget*>()) child->installEventFilter(this);
}

ToolTip::~ToolTip() {
  if (tip_) delete tip_.data();
}

ToolTip* ToolTip::of(const QWidget* widget) {
  // Direct children only, or the tip of a widget nested inside this one could be returned.
  return widget ? widget->findChild<ToolTip*>(QStringLiteral("orvan_tooltip"),
                                              Qt::FindDirectChildrenOnly)
                : nullptr;
}

void ToolTip::schedule() {
  timer_.stop();
  timer_.start();
}

void ToolTip::cancel() { timer_.stop(); }

void ToolTip::show() {
  cancel();
  // An open tip is not built twice, and a widget hidden during the delay gets none.
  if (tip_ || text_.isEmpty() || !widget_->isVisible()) return;
  auto* label = new QLabel(text_, nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
  label->setObjectName(QStringLiteral("orvan_tooltip_window"));
  label->setAttribute(Qt::WA_ShowWithoutActivating);
  label->setAttribute(Qt::WA_DeleteOnClose);
  const QFont font = orvan_font(9);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral(
      "QLabel { background: #FFFACD; color: black; border: 1px solid black; padding: 6px 8px; }"));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  // Lines wrap at the wrap length; a short text keeps its own width.
  const int natural = QFontMetrics(font).boundingRect(text_).width() + 2;
  // The extra 18 px are the style sheet's 8 px padding and 1 px border on both sides: a natural
  // width of 102 gives 120, a long text with the default wrap gives 438.
  label->setFixedWidth(std::min(natural, wraplength_) + 2 * 8 + 2);
  label->adjustSize();
  label->move(widget_->mapToGlobal(QPoint(0, widget_->height())) + QPoint(24, 8));
  label->show();
  tip_ = label;
}

void ToolTip::hide() {
  cancel();
  if (tip_) {
    tip_->close();
    // Closing deletes the label only later, through the event loop, so the pointer is cleared here
    // to let show() open a new one at once.
    tip_ = nullptr;
  }
}

bool ToolTip::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_) {
    if (event->type() == QEvent::MouseButtonPress) hide();
  } else {
    switch (event->type()) {
      case QEvent::Enter:
        schedule();
        break;
      case QEvent::Leave:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Hide:
        hide();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orvan
