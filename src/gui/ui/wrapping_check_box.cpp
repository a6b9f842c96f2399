/*
 * Pairs a check box without text with a separate caption label, and forwards left clicks on the
 * label to the box through an event filter. Code that listens to the box therefore gets the same
 * signals from either half.
 */
#include "gui/ui/wrapping_check_box.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "gui/ui/elided_text.h"
#include "gui/ui/theme.h"
#include "gui/ui/wrap_label.h"

namespace orvan {

WrappingCheckBox::WrappingCheckBox(QWidget* parent, bool single_line) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(6);
  box_ = new QCheckBox(this);
  caption_ = single_line ? static_cast<QLabel*>(new ElidedLabel(this)) : new WrapLabel(this);
  caption_->setObjectName(QStringLiteral("check_caption"));
  caption_->setWordWrap(!single_line);
  // Plain text keeps a caption containing tags from being taken for rich text.
  caption_->setTextFormat(Qt::PlainText);
  caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  caption_->installEventFilter(this);
  // Beside a wrapped caption the box stays level with the top; beside a single line it is centred.
  row->addWidget(box_, 0, single_line ? Qt::AlignVCenter : Qt::AlignTop);
  row->addWidget(caption_, 1);
}

void WrappingCheckBox::set_caption_colour(const QColor& colour) {
  set_text_colour(caption_, colour);
}

void WrappingCheckBox::set_caption_font(const QFont& font) { caption_->setFont(font); }

bool WrappingCheckBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == caption_ && event->type() == QEvent::MouseButtonRelease && box_->isEnabled()) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The label still receives the release when the pointer was dragged off it, so the position is
    // checked: letting go outside cancels the click.
    if (mouse->button() == Qt::LeftButton &&
        caption_->rect().contains(mouse->position().toPoint())) {
      box_->click();  // a user click: emits clicked() like a press on the box
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orvan
