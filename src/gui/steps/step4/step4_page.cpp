#include "gui/steps/step4/step4_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "core/state/palette.h"
#include "gui/steps/step4/step4_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

namespace {

// A titled column holding a scrolling panel.
QGroupBox* titled_column(ViewContext& ctx, QWidget* parent, const char* key, const QString& name,
                         ScrollableFrame*& panel) {
  auto* group = new QGroupBox(parent);
  group->setObjectName(name);
  group->setFont(orvan_font(10, true));
  set_text_colour(group, colour(TEXT_COLOR));
  ctx.captions()._register_text(group, key);
  auto* box = new QVBoxLayout(group);
  box->setContentsMargins(4, 4, 4, 4);
  panel = new ScrollableFrame(group);
  panel->setObjectName(name + QStringLiteral("_panel"));
  panel->inner()->setFont(orvan_font(10));  // the bold title is not for the content
  box->addWidget(panel);
  // Equal thirds whatever the content asks for.
  group->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  return group;
}

}  // namespace

Step4Page::Step4Page(ViewContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("step4_page"));
  fill_background(this, colour(BACKGROUND_COLOR));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  QLabel* intro = ctx.captions()._label(this, "step4_intro", QStringLiteral("step4_intro"));
  intro->setFont(orvan_font(10));
  intro->setWordWrap(true);
  set_text_colour(intro, colour(LIGHT_GREY));
  auto* intro_box = new QHBoxLayout;
  intro_box->setContentsMargins(10, 8, 10, 3);
  intro_box->addWidget(intro);
  column->addLayout(intro_box);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(7, 4, 7, 4);
  body->setSpacing(0);
  QGroupBox* left =
      titled_column(ctx, this, "torque_inputs", QStringLiteral("torque_inputs"), panels_[0]);
  QGroupBox* middle = titled_column(ctx, this, "torque_components",
                                    QStringLiteral("torque_components"), panels_[1]);
  QGroupBox* right =
      titled_column(ctx, this, "torque_results", QStringLiteral("torque_results"), panels_[2]);
  body->addSpacing(3);
  body->addWidget(left, 1);
  body->addSpacing(4 + 4);
  body->addWidget(middle, 1);
  body->addSpacing(4 + 4);
  body->addWidget(right, 1);
  body->addSpacing(3);
  column->addLayout(body, 1);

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
  next->setStyleSheet(QStringLiteral("QPushButton { background: %1; font: bold 10pt \"Arial\"; }"
                                     "QPushButton:pressed { background: %2; }")
                          .arg(QLatin1String(FORWARD_COLOR), QLatin1String(FORWARD_PRESSED_COLOR)));
  bind_button(ctx, next, app.step4.screen.next_button);

  box->addWidget(back);
  box->addWidget(recalculate);
  box->addStretch(1);
  box->addWidget(next);
  return row;
}

}  // namespace orvan
