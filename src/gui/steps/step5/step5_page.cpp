/*
 * Assembles the Step 5 page from a common frame, three panels and a row of buttons. The frame
 * builder fills the panel array first, then each panel builder fills the inner widget of its own
 * panel, and the action row goes in last, below them. Also holds the wrapping label helper that
 * the panel builders share.
 */
#include "gui/steps/step5/step5_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "gui/steps/step5/step5_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/step_page_frame.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

QLabel* wrapping_value(ViewContext& ctx, QWidget* parent, const TextField& field,
                       const QString& name) {
  QLabel* label = bound_label(ctx, parent, field, name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setMargin(3);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Ignoring the width hint keeps a long sentence from widening the panel: the label takes the
  // width the layout gives it and wraps within that.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  fill_background(label, colour(BG_DARK));
  return label;
}

Step5Page::Step5Page(ViewContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("step5_page"));
  // Must run before the panel builders, because panels_ holds null pointers until this call fills
  // it.
  QVBoxLayout* column = build_step_page_frame(
      ctx, this, "step5_intro", {"component_inputs", "component_checks", "construction_results"},
      panels_, &ctx.app().step5.view_fields().reset_notice);

  build_component_panel(ctx, panels_[0]->inner());
  build_checks_panel(ctx, panels_[1]->inner());
  build_construction_panel(ctx, panels_[2]->inner());

  column->addWidget(build_action_row());
}

QWidget* Step5Page::build_action_row() {
  // The two numbers count differently: go_back(3) leads to Step 4, counting from zero, while the
  // recalculation takes the step number 5. Only the last button is given a button field of the
  // model.
  return build_step_action_row(ctx_, this, QStringLiteral("step5_actions"),
                               {"back_step4", QStringLiteral("back_step4_button"),
                                [](ScrewConveyorApp& a) { a.go_back(3); }},
                               {"recalculate_step5", QStringLiteral("recalculate_step5_button"),
                                [](ScrewConveyorApp& a) { a.on_recalculate_requested(5); }},
                               {"complete_workflow", QStringLiteral("finish_button"),
                                [](ScrewConveyorApp& a) { a.complete_step5(); },
                                &ctx_.app().step5.view_fields().finish_button});
}

}  // namespace orvan
