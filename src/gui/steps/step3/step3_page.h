#pragma once

// Step 3 — power requirements: the tab page bound to Step3Model.

#include <QWidget>

namespace orvan {

class ViewContext;

class Step3Page : public QWidget {
  Q_OBJECT

 public:
  Step3Page(ViewContext& ctx, QWidget* parent = nullptr);

 private:
  [[maybe_unused]] ViewContext& ctx_;
};

}  // namespace orvan
