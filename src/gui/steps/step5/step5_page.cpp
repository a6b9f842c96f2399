#include "gui/steps/step5/step5_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "core/state/palette.h"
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
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  fill_background(label, colour(BG_DARK));
  return label;
}

Step5Page::Step5Page(ViewContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("step5_page"));
  QVBoxLayout* column = build_step_page_frame(
      ctx, this, "step5_intro", {"component_inputs", "component_checks", "construction_results"},
      panels_);

  build_component_panel(ctx, panels_[0]->inner());
  build_checks_panel(ctx, panels_[1]->inner());
  build_construction_panel(ctx, panels_[2]->inner());

  column->addWidget(build_action_row());
}

QWidget* Step5Page::build_action_row() {
  ViewContext& ctx = ctx_;
  ScrewConveyorApp& app = ctx.app();
  auto* row = new QWidget(this);
  row->setObjectName(QStringLiteral("step5_actions"));
  auto* box = new QHBoxLayout(row);
  box->setContentsMargins(10, 2, 10, 8);
  box->setSpacing(3 + 3);
  Captions& captions = ctx.captions();

  QPushButton* back = captions._button(
      row, "back_step4", [&ctx, &app] { ctx.run([&app] { app.go_back(3); }); }, 17,
      QStringLiteral("back_step4_button"));
  QPushButton* recalculate = captions._button(
      row, "recalculate_step5",
      [&ctx, &app] { ctx.run([&app] { app.step5.on_recalculate_requested(); }); }, 20,
      QStringLiteral("recalculate_step5_button"));
  QPushButton* finish = captions._button(
      row, "complete_workflow", [&ctx, &app] { ctx.run([&app] { app.complete_step5(); }); }, 31,
      QStringLiteral("finish_button"));
  style_forward_button(finish);
  bind_button(ctx, finish, app.step5.screen.finish_button);

  box->addWidget(back);
  box->addWidget(recalculate);
  box->addStretch(1);
  box->addWidget(finish);
  return row;
}

}  // namespace orvan
