#include "gui/ui/row_caption.h"

#include <QFontMetrics>
#include <algorithm>

namespace orvan {

RowCaption::RowCaption(QWidget* parent, int wrap_width)
    : WrapLabel(parent), wrap_width_(wrap_width) {
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setMargin(2);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize RowCaption::sizeHint() const {
  const QFontMetrics fm(font());
  const int frame = 2 * margin() + contentsMargins().left() + contentsMargins().right();
  const int natural = fm.horizontalAdvance(text()) + 1;
  const int width = std::min(natural, wrap_width_) + frame;
  return {width, heightForWidth(width)};
}

// In a narrow window the caption column gives way before the fields do: captions then
// wrap more tightly, down to their longest word (and never below a readable width).
QSize RowCaption::minimumSizeHint() const {
  const QSize hint = sizeHint();
  const QFontMetrics fm(font());
  const int frame = 2 * margin() + contentsMargins().left() + contentsMargins().right();
  int longest_word = 0;
  for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    longest_word = std::max(longest_word, fm.horizontalAdvance(word) + 1);
  const int width = std::min(hint.width(), std::max(longest_word, MINIMUM_WIDTH) + frame);
  return {width, heightForWidth(width)};
}

}  // namespace orvan
