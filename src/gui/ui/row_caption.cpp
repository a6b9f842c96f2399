#include "gui/ui/row_caption.h"

#include <QFontMetrics>
#include <algorithm>

namespace orvan {

RowCaption::RowCaption(QWidget* parent, int wrap_width) : QLabel(parent), wrap_width_(wrap_width) {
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

QSize RowCaption::minimumSizeHint() const { return sizeHint(); }

}  // namespace orvan
