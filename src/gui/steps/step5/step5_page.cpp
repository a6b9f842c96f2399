#include "gui/steps/step5/step5_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "core/state/palette.h"
#include "gui/steps/step5/step5_panels.h"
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
  fill_background(this, colour(BACKGROUND_COLOR));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  QLabel* intro = ctx.captions()._label(this, "step5_intro", QStringLiteral("step5_intro"));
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
      titled_column(ctx, this, "component_inputs", QStringLiteral("component_inputs"), panels_[0]);
  QGroupBox* middle =
      titled_column(ctx, this, "component_checks", QStringLiteral("component_checks"), panels_[1]);
  QGroupBox* right = titled_column(ctx, this, "construction_results",
                                   QStringLiteral("construction_results"), panels_[2]);
  body->addSpacing(3);
  body->addWidget(left, 1);
  body->addSpacing(4 + 4);
  body->addWidget(middle, 1);
  body->addSpacing(4 + 4);
  body->addWidget(right, 1);
  body->addSpacing(3);
  column->addLayout(body, 1);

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
  // The forward colours of the theme belong to the name "next_button", which Step 1 holds.
  finish->setStyleSheet(
      QStringLiteral("QPushButton { background: %1; font: bold 10pt \"Arial\"; }"
                     "QPushButton:pressed { background: %2; }")
          .arg(QLatin1String(FORWARD_COLOR), QLatin1String(FORWARD_PRESSED_COLOR)));
  bind_button(ctx, finish, app.step5.screen.finish_button);

  box->addWidget(back);
  box->addWidget(recalculate);
  box->addStretch(1);
  box->addWidget(finish);
  return row;
}

}  // namespace orvan
