#pragma once

// Step 4 — torque verification: introduction, the three panels (imported torque duty,
// joint configuration and ratings, torque results and validation) and the action row.

#include <QWidget>

namespace orvan {

class ScrollableFrame;
class ViewContext;

class Step4Page : public QWidget {
  Q_OBJECT

 public:
  Step4Page(ViewContext& ctx, QWidget* parent = nullptr);

  ScrollableFrame* inputs_panel() const { return panels_[0]; }
  ScrollableFrame* components_panel() const { return panels_[1]; }
  ScrollableFrame* results_panel() const { return panels_[2]; }

 private:
  QWidget* build_action_row();

  ViewContext& ctx_;
  ScrollableFrame* panels_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace orvan
