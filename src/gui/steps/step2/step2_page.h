#pragma once

// Step 2 — conveyor size and speed: introduction, the three panels (design duty, screw
// configuration, sizing results and validation) and the action row.

#include <QWidget>

namespace orvan {

class ScrollableFrame;
class ViewContext;

class Step2Page : public QWidget {
  Q_OBJECT

 public:
  Step2Page(ViewContext& ctx, QWidget* parent = nullptr);

  ScrollableFrame* duty_panel() const { return panels_[0]; }
  ScrollableFrame* configuration_panel() const { return panels_[1]; }
  ScrollableFrame* results_panel() const { return panels_[2]; }

 private:
  QWidget* build_action_row();

  ViewContext& ctx_;
  ScrollableFrame* panels_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace orvan
