#pragma once

// Step 4 — torque verification: the tab page bound to Step4Model.

#include <QWidget>

namespace orvan {

class ViewContext;

class Step4Page : public QWidget {
  Q_OBJECT

 public:
  Step4Page(ViewContext& ctx, QWidget* parent = nullptr);

 private:
  [[maybe_unused]] ViewContext& ctx_;
};

}  // namespace orvan
