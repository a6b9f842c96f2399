#pragma once

// Caption of a form row: wraps at a fixed width but asks for no more than its text needs,
// so the caption column is as wide as its longest (wrapped) caption. When the window is
// too narrow for that, it wraps more tightly rather than pushing the fields out of sight.

#include "gui/ui/wrap_label.h"

namespace orvan {

class RowCaption : public WrapLabel {
  Q_OBJECT

 public:
  static constexpr int MINIMUM_WIDTH = 100;

  RowCaption(QWidget* parent, int wrap_width);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  int wrap_width_;
};

}  // namespace orvan
