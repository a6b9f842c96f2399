#include "gui/steps/step4/step4_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "core/state/palette.h"
#include "gui/steps/step4/step4_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/step_page_frame.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

Step4Page::Step4Page(ViewContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("step4_page"));
  QVBoxLayout* column = build_step_page_frame(
      ctx, this, "step4_intro", {"torque_inputs", "torque_components", "torque_results"}, panels_);

  build_torque_inputs_panel(ctx, panels_[0]->inner());
  build_torque_components_panel(ctx, panels_[1]->inner());
  build_torque_results_panel(ctx, panels_[2]->inner());

  column->addWidget(build_action_row());
}

QWidget* Step4Page::build_action_row() {
  ViewContext& ctx = ctx_;
  ScrewConveyorApp& app = ctx.app();
  auto* row = new QWidget(this);
  row->setObjectName(QStringLiteral("step4_actions"));
  auto* box = new QHBoxLayout(row);
  box->setContentsMargins(10, 2, 10, 8);
  box->setSpacing(3 + 3);
  Captions& captions = ctx.captions();

  QPushButton* back = captions._button(
      row, "back_step3", [&ctx, &app] { ctx.run([&app] { app.go_back(2); }); }, 17,
      QStringLiteral("back_step3_button"));
  QPushButton* recalculate = captions._button(
      row, "recalculate_step4",
      [&ctx, &app] { ctx.run([&app] { app.step4.on_recalculate_requested(); }); }, 20,
      QStringLiteral("recalculate_step4_button"));
  QPushButton* next = captions._button(
      row, "next_components", [&ctx, &app] { ctx.run([&app] { app.go_to_step5(); }); }, 31,
      QStringLiteral("next4_button"));
  // The forward buttons' green; the theme names only Step 1's button.
  style_forward_button(next);
  bind_button(ctx, next, app.step4.screen.next_button);

  box->addWidget(back);
  box->addWidget(recalculate);
  box->addStretch(1);
  box->addWidget(next);
  return row;
}

}  // namespace orvan
