#pragma once

// A one-line heading that gives way in a narrow window instead of being cut off: it draws
// its text in its own font while that fits, in a smaller one (down to a floor) when not, and
// ends it with "…" (whole text in the tooltip) only below the floor.

#include <QLabel>

namespace orvan {

class FittingLabel : public QLabel {
  Q_OBJECT

 public:
  FittingLabel(double floor_points, QWidget* parent = nullptr);
  QSize minimumSizeHint() const override;

  // The font the text is drawn in at the present width.
  QFont fitted_font() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double floor_points_;
};

}  // namespace orvan
