/*
 * Keeps the answers to QLabel's size queries for wrapped text. Each query first calls
 * check_measure, which compares the label's present properties with the last ones seen and drops
 * all kept sizes on a difference, so no setter needs to be intercepted.
 */
#include "gui/ui/wrap_label.h"

namespace orvan {

void WrapLabel::check_measure() const {
  Measure now{text(),   font(),   contentsMargins(), maximumSize(),
              margin(), indent(), alignment(),       textFormat()};
  if (now == measured_) return;
  measured_ = std::move(now);
  heights_.clear();
  size_hint_.reset();
  minimum_size_hint_.reset();
}

int WrapLabel::heightForWidth(int width) const {
  if (!wordWrap()) return QLabel::heightForWidth(width);
  check_measure();
  for (const auto& [w, h] : heights_)
    if (w == width) return h;
  const int height = QLabel::heightForWidth(width);
  // Eight widths are kept; a ninth pushes out the one stored first, even if it was asked for
  // recently.
  if (heights_.size() == 8) heights_.erase(heights_.begin());
  heights_.emplace_back(width, height);
  return height;
}

QSize WrapLabel::sizeHint() const {
  if (!wordWrap()) return QLabel::sizeHint();
  check_measure();
  if (!size_hint_) size_hint_ = QLabel::sizeHint();
  return *size_hint_;
}

QSize WrapLabel::minimumSizeHint() const {
  if (!wordWrap()) return QLabel::minimumSizeHint();
  check_measure();
  if (!minimum_size_hint_) minimum_size_hint_ = QLabel::minimumSizeHint();
  return *minimum_size_hint_;
}

}  // namespace orvan
