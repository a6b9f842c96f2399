#include "gui/steps/step3/step3_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "core/state/palette.h"
#include "gui/steps/step3/step3_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/step_page_frame.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

Step3Page::Step3Page(ViewContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("step3_page"));
  QVBoxLayout* column = build_step_page_frame(
      ctx, this, "step3_intro", {"power_inputs", "power_factors", "power_results"}, panels_);

  build_power_inputs_panel(ctx, panels_[0]->inner());
  build_power_factors_panel(ctx, panels_[1]->inner());
  build_power_results_panel(ctx, panels_[2]->inner());

  column->addWidget(build_action_row());
}

QWidget* Step3Page::build_action_row() {
  ViewContext& ctx = ctx_;
  ScrewConveyorApp& app = ctx.app();
  auto* row = new QWidget(this);
  row->setObjectName(QStringLiteral("step3_actions"));
  auto* box = new QHBoxLayout(row);
  box->setContentsMargins(10, 2, 10, 8);
  box->setSpacing(3 + 3);
  Captions& captions = ctx.captions();

  QPushButton* back = captions._button(
      row, "back_step2", [&ctx, &app] { ctx.run([&app] { app.go_back(1); }); }, 17,
      QStringLiteral("back_step2_button"));
  QPushButton* recalculate = captions._button(
      row, "recalculate_step3",
      [&ctx, &app] {
        ctx.run([&app] { app.step3.recalculate(/*capture=*/true, /*keep_motor=*/false); });
      },
      20, QStringLiteral("recalculate_step3_button"));
  // Named for this step (tests find widgets by name across the window), so the green of
  // the forward buttons is set here rather than by the theme's name rule.
  QPushButton* next = captions._button(
      row, "next_torque", [&ctx, &app] { ctx.run([&app] { app.go_to_step4(); }); }, 31,
      QStringLiteral("next_torque_button"));
  next->setFont(orvan_font(10, true));
  style_forward_button(next);
  bind_button(ctx, next, app.step3.screen.next_button);

  box->addWidget(back);
  box->addWidget(recalculate);
  box->addStretch(1);
  box->addWidget(next);
  return row;
}

}  // namespace orvan
