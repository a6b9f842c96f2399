#pragma once

// The frame every step tab shares: the introduction line over three titled scrolling
// columns of equal width. The page adds its action row below.

#include <array>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace orvan {

class ScrollableFrame;
class ViewContext;

// Lays `page` out and returns its column layout; `panels` receive the three scrolling
// panels, whose groups are named (and captioned) by `column_keys`.
QVBoxLayout* build_step_page_frame(ViewContext& ctx, QWidget* page, const char* intro_key,
                                   const std::array<const char*, 3>& column_keys,
                                   ScrollableFrame* (&panels)[3]);

// Marks `button` as a forward button: the theme draws it in the forward green.
void style_forward_button(QPushButton* button);

}  // namespace orvan
