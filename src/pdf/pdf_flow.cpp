/*
 * Moves one cursor down the newest page and queues each block's drawing with its fixed top, so
 * draw_page can replay any page later.
 */
#include "pdf/pdf_flow.h"

namespace orvan::pdf {

Flow::Flow(double top, double bottom) : top_(top), bottom_(bottom), y_(top), pages_(1) {}

void Flow::new_page() {
  pages_.emplace_back();
  y_ = top_;
  if (on_new_page_) {
    // The heading it draws must not itself start another page.
    auto again = std::move(on_new_page_);
    again();
    on_new_page_ = std::move(again);
  }
}

void Flow::ensure(double height) {
  // At the top of a page no break is made even for a block too tall, since another page would
  // offer no more room.
  if (!fits(height) && !at_page_top()) new_page();
}

double Flow::put(double height, std::function<void(QPainter&, double y)> draw) {
  const double y = y_;
  pages_.back().push_back([draw = std::move(draw), y](QPainter& p) { draw(p, y); });
  y_ += height;
  return y;
}

void Flow::skip(double height) {
  y_ += height;
  if (y_ > bottom_) y_ = bottom_;
}

void Flow::draw_page(QPainter& p, int index) const {
  for (const Draw& d : pages_.at(static_cast<std::size_t>(index))) d(p);
}

}  // namespace orvan::pdf
