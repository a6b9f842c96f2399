#pragma once

// Step 3 — power requirements: introduction, the three panels (imported duty and geometry,
// power factors and drive selection, power results and validation) and the action row
// with "Next Step — Torque Verification".

#include <QWidget>

namespace orvan {

class ScrollableFrame;
class ViewContext;

class Step3Page : public QWidget {
  Q_OBJECT

 public:
  Step3Page(ViewContext& ctx, QWidget* parent = nullptr);

  ScrollableFrame* inputs_panel() const { return panels_[0]; }
  ScrollableFrame* factors_panel() const { return panels_[1]; }
  ScrollableFrame* results_panel() const { return panels_[2]; }

 private:
  QWidget* build_action_row();

  ViewContext& ctx_;
  ScrollableFrame* panels_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace orvan
