/*
 * Draws a heading in the largest font size, between its own and a floor, at which the text fits.
 * The size is chosen afresh at each paint and font() is left alone, so size hints and layout do
 * not react to the shrinking.
 */
#include "gui/ui/fitting_label.h"

#include <QPainter>
#include <QStyle>

#include "gui/ui/elided_text.h"

namespace orvan {

FittingLabel::FittingLabel(double floor_points, QWidget* parent)
    : QLabel(parent), floor_points_(floor_points) {
  setWordWrap(false);
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize FittingLabel::minimumSizeHint() const {
  const QSize hint = sizeHint();
  return {std::min(hint.width(), fontMetrics().horizontalAdvance(QStringLiteral("MMM…"))),
          hint.height()};
}

// From 17 pt with a floor of 11 it tries 17, 16.5 and so on to 11.
QFont FittingLabel::fitted_font() const {
  QFont f = font();
  const int room = contentsRect().width() - 2 * margin();
  // Half-point steps from the label's own size down to the floor.
  for (double points = font().pointSizeF(); points >= floor_points_; points -= 0.5) {
    f.setPointSizeF(points);
    if (QFontMetrics(f).horizontalAdvance(text()) <= room) return f;
  }
  // Set outright because the steps can miss the floor: 12.3 goes to 11.3, then 10.8, which is
  // below 11.
  f.setPointSizeF(floor_points_);
  return f;
}

void FittingLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFont f = fitted_font();
  painter.setFont(f);
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const QString shown = QFontMetrics(f).elidedText(text(), Qt::ElideRight, area.width());
  set_elision_tooltip(this, text(), shown);
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                        shown, foregroundRole());
}

}  // namespace orvan
