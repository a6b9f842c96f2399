/*
 * Assembles the Step 4 page: a shared frame supplies the column and three scrolling panels,
 * separate builders fill them, and an action row goes underneath. The page holds no torque data
 * itself; widgets and buttons work on the application's Step 4 model.
 */
#include "gui/steps/step4/step4_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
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
      ctx, this, "step4_intro", {"torque_inputs", "torque_components", "torque_results"}, panels_,
      &ctx.app().step4.view_fields().reset_notice);

  // Needs panels_ already filled by build_step_page_frame, as the pointers start out null.
  build_torque_inputs_panel(ctx, panels_[0]->inner());
  build_torque_components_panel(ctx, panels_[1]->inner());
  build_torque_results_panel(ctx, panels_[2]->inner());

  column->addWidget(build_action_row());
}

QWidget* Step4Page::build_action_row() {
  // Mind the two ways of counting: go_back(2) leads to Step 3, counted from zero, while
  // on_recalculate_requested(4) means Step 4 itself.
  return build_step_action_row(
      ctx_, this, QStringLiteral("step4_actions"),
      {"back_step3", QStringLiteral("back_step3_button"),
       [](ScrewConveyorApp& a) { a.go_back(2); }},
      {"recalculate_step4", QStringLiteral("recalculate_step4_button"),
       [](ScrewConveyorApp& a) { a.on_recalculate_requested(4); }},
      {"next_components", QStringLiteral("next4_button"),
       [](ScrewConveyorApp& a) { a.go_to_step5(); }, &ctx_.app().step4.view_fields().next_button});
}

}  // namespace orvan
