/*
 * Assembles the Step 1 page: a common frame supplies the introduction and three scrolling panels,
 * three builders fill the panels, and a row of buttons closes the page. The frame has to come
 * first, because it sets the panel pointers the builders use. Each button runs its action through
 * the view context and is also bound to a field of the Step 1 screen, so the application's state
 * reaches the buttons by that way.
 */
#include "gui/steps/step1/step1_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "gui/materials/material_table_window.h"
#include "gui/steps/step1/step1_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/step_page_frame.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

Step1Page::Step1Page(ViewContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("step1_page"));
  QVBoxLayout* column = build_step_page_frame(
      ctx, this, "step1_intro",
      {"material_definition", "conveying_characteristics", "recommendations"}, panels_);

  // The panel pointers start as null and are valid only after the frame has been built. The
  // indices follow the order of the three titles above.
  build_material_panel(ctx, panels_[0]->inner());
  build_characteristics_panel(ctx, panels_[1]->inner());
  build_recommendations_panel(ctx, panels_[2]->inner());

  column->addWidget(build_action_row());
}

QWidget* Step1Page::build_action_row() {
  ViewContext& ctx = ctx_;
  ScrewConveyorApp& app = ctx.app();
  auto* row = new QWidget(this);
  row->setObjectName(QStringLiteral("step1_actions"));
  auto* box = new QHBoxLayout(row);
  box->setContentsMargins(10, 2, 10, 8);
  box->setSpacing(3 + 3);
  Captions& captions = ctx.captions();

  QPushButton* reset = captions.button(
      row, "reset",
      [&ctx, &app] {
        ctx.run([&ctx, &app] {
          // The reset runs only if settle_changes() returns true; otherwise the page stays as it
          // is.
          if (ctx.settle_changes()) app.step1.reset(/*clear_material=*/true);
        });
      },
      16, QStringLiteral("reset_button"));
  QPushButton* save = captions.button(
      row, "save_custom", [&ctx, &app] { ctx.run([&app] { app.save_custom_material(); }); }, 19,
      QStringLiteral("save_custom_button"));
  QPushButton* table = captions.button(
      row, "view_table",
      [&ctx, &app] {
        ctx.run([&ctx, &app] {
          // The table window is handed a callback, so that it can have this view refreshed without
          // knowing the view context.
          show_material_table(ctx.main_window(), app, [&ctx] { ctx.refresh(); });
        });
      },
      18, QStringLiteral("view_table_button"));
  QPushButton* next = captions.button(
      row, "next", [&ctx, &app] { ctx.run([&app] { app.go_to_step2(); }); }, 34,
      QStringLiteral("next_button"));
  next->setFont(orvan_font(10, true));
  bind_button(ctx, reset, app.step1.view_fields().reset_button);
  bind_button(ctx, save, app.step1.view_fields().save_custom_button);
  bind_button(ctx, table, app.step1.view_fields().view_table_button);
  bind_button(ctx, next, app.step1.view_fields().next_button);

  box->addWidget(reset);
  box->addWidget(save);
  box->addWidget(table);
  // The stretch takes up the spare width and pushes the button for the next step to the right
  // edge.
  box->addStretch(1);
  box->addWidget(next);
  return row;
}

}  // namespace orvan
