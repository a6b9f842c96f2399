#pragma once

// Step 5 — component selection: introduction, the three panels (imported design and
// component recommendation, deflection and thermal expansion, wear, construction and
// validation) and the action row with "Complete Preliminary Design".

#include <QWidget>

namespace orvan {

class ScrollableFrame;
class ViewContext;

class Step5Page : public QWidget {
  Q_OBJECT

 public:
  Step5Page(ViewContext& ctx, QWidget* parent = nullptr);

  ScrollableFrame* component_panel() const { return panels_[0]; }
  ScrollableFrame* checks_panel() const { return panels_[1]; }
  ScrollableFrame* construction_panel() const { return panels_[2]; }

 private:
  QWidget* build_action_row();

  ViewContext& ctx_;
  ScrollableFrame* panels_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace orvan
