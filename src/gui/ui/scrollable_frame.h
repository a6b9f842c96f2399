#pragma once

// A vertically scrolling panel: owners build into inner(); the content always spans the
// visible width. The mouse wheel scrolls only the panel under the pointer, one notch =
// one tenth of the visible height, also when the pointer rests on a field or a list box.

#include <QColor>
#include <QScrollArea>

namespace orvan {

class ScrollableFrame : public QScrollArea {
  Q_OBJECT

 public:
  explicit ScrollableFrame(QWidget* parent = nullptr, const QColor& background = QColor());

  QWidget* inner() const { return inner_; }

  // Scrolls by whole units (one unit = a tenth of the visible height); negative = up.
  void scroll_units(int units);
  int unit_pixels() const;

  // What one wheel event does to this panel: -delta / 120 whole notches (toward zero),
  // remainders kept so that fine-grained wheels and touch pads add up to notches.
  void wheel(int angle_delta);

 private:
  QWidget* inner_;
  int pending_delta_ = 0;
};

}  // namespace orvan
