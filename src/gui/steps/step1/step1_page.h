#pragma once

// Step 1 — bulk material characteristics: introduction, the three panels (material
// definition, conveying characteristics, recommendations and validation) and the action
// row with "Next Step".

#include <QWidget>

class QPushButton;

namespace orvan {

class ScrollableFrame;
class ViewContext;

class Step1Page : public QWidget {
  Q_OBJECT

 public:
  Step1Page(ViewContext& ctx, QWidget* parent = nullptr);

  ScrollableFrame* material_panel() const { return panels_[0]; }
  ScrollableFrame* characteristics_panel() const { return panels_[1]; }
  ScrollableFrame* recommendations_panel() const { return panels_[2]; }

 private:
  QWidget* build_action_row();

  ViewContext& ctx_;
  ScrollableFrame* panels_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace orvan
