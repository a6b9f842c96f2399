/*
 * Assembles the Step 3 page from shared parts. The page frame creates the column and the three
 * scrolling panels, the panel builders fill them, and the action row closes the column. Button
 * presses go to the application object, which does the work.
 */
#include "gui/steps/step3/step3_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "gui/steps/step3/step3_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/step_page_frame.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

Step3Page::Step3Page(ViewContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("step3_page"));
  QVBoxLayout* column = build_step_page_frame(ctx, this, "step3_intro",
                                              {"power_inputs", "power_factors", "power_results"},
                                              panels_, &ctx.app().step3.view_fields().reset_notice);

  // The frame call above must come first: until it has filled panels_, the pointers are null and
  // inner() cannot be called.
  build_power_inputs_panel(ctx, panels_[0]->inner());
  build_power_factors_panel(ctx, panels_[1]->inner());
  build_power_results_panel(ctx, panels_[2]->inner());

  column->addWidget(build_action_row());
}

QWidget* Step3Page::build_action_row() {
  // go_back counts from zero, so 1 leads to Step 2.
  return build_step_action_row(
      ctx_, this, QStringLiteral("step3_actions"),
      {"back_step2", QStringLiteral("back_step2_button"),
       [](ScrewConveyorApp& a) { a.go_back(1); }},
      {"recalculate_step3", QStringLiteral("recalculate_step3_button"),
       [](ScrewConveyorApp& a) { a.step3.recalculate(/*capture=*/true, /*keep_motor=*/false); }},
      {"next_torque", QStringLiteral("next_torque_button"),
       [](ScrewConveyorApp& a) { a.go_to_step4(); }, &ctx_.app().step3.view_fields().next_button});
}

}  // namespace orvan
