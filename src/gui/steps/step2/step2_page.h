#pragma once

// Step 2 — conveyor size and speed: the tab page bound to Step2Model.

#include <QWidget>

namespace orvan {

class ViewContext;

class Step2Page : public QWidget {
  Q_OBJECT

 public:
  Step2Page(ViewContext& ctx, QWidget* parent = nullptr);

 private:
  [[maybe_unused]] ViewContext& ctx_;
};

}  // namespace orvan
