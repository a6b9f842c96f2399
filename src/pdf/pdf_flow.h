#pragma once

// Blocks placed down the pages: each block is measured first and drawn later, once the
// number of pages is known (the title block says "page N of M").

#include <QPainter>
#include <functional>
#include <vector>

namespace orvan::pdf {

using Draw = std::function<void(QPainter&)>;

class Flow {
 public:
  // The body of every page runs from `top` to `bottom` (device units).
  Flow(double top, double bottom);

  double top() const { return top_; }
  double body_height() const { return bottom_ - top_; }
  double remaining() const { return bottom_ - y_; }
  bool fits(double height) const { return height <= remaining() + 1e-6; }
  bool at_page_top() const { return y_ <= top_ + 1e-6; }

  // Starts a new page; `on_new_page` (when set) runs first on every later page.
  void new_page();
  // A new page unless `height` still fits on this one.
  void ensure(double height);
  // Reserves `height` at the current position (no page break) and queues `draw` with its
  // top y; returns that y.
  double put(double height, std::function<void(QPainter&, double y)> draw);
  void skip(double height);

  // What each page starts with after a break (a continued table's heading).
  void set_on_new_page(std::function<void()> on_new_page) { on_new_page_ = std::move(on_new_page); }

  int page_count() const { return static_cast<int>(pages_.size()); }
  // Draws page `index`'s blocks.
  void draw_page(QPainter& p, int index) const;

 private:
  double top_, bottom_, y_;
  std::vector<std::vector<Draw>> pages_;
  std::function<void()> on_new_page_;
};

}  // namespace orvan::pdf
