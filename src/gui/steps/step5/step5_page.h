#pragma once

// Step 5 — component selection: the tab page bound to Step5Model.

#include <QWidget>

namespace orvan {

class ViewContext;

class Step5Page : public QWidget {
  Q_OBJECT

 public:
  Step5Page(ViewContext& ctx, QWidget* parent = nullptr);

 private:
  [[maybe_unused]] ViewContext& ctx_;
};

}  // namespace orvan
