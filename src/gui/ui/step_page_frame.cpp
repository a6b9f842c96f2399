/*
 * Builds the common skeleton of a step page: an introduction line, an optional notice and three
 * scrolling columns, plus a separate row of action buttons. build_step_page_frame() installs the
 * page's layout and returns it, so that the caller can add the widget from build_step_action_row()
 * beneath the columns. Captions are registered by key with the view context, and what follows the
 * model is bound through it, so the functions keep no state of their own.
 */
#include "gui/ui/step_page_frame.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "core/state/fields.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/captions.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

namespace {

// A titled column holding a scrolling panel.
QGroupBox* titled_column(ViewContext& ctx, QWidget* parent, const char* key,
                         ScrollableFrame*& panel) {
  // One key serves as caption key and object name, and the panel's name derives from it: "inputs"
  // gives a group "inputs" and a panel "inputs_panel".
  const QString name = QString::fromLatin1(key);
  auto* group = new QGroupBox(parent);
  group->setObjectName(name);
  group->setFont(orvan_font(10, true));
  set_text_colour(group, colour(TEXT_COLOR));
  ctx.captions().register_text(group, key);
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

// The page must not have a layout yet, because Qt does not replace an existing one.
QVBoxLayout* build_step_page_frame(ViewContext& ctx, QWidget* page, const char* intro_key,
                                   const std::array<const char*, 3>& column_keys,
                                   ScrollableFrame* (&panels)[3], const TextField* notice) {
  fill_background(page, colour(BACKGROUND_COLOR));
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  QLabel* intro = ctx.captions().label(page, intro_key, QString::fromLatin1(intro_key));
  intro->setFont(orvan_font(10));
  intro->setWordWrap(true);
  set_text_colour(intro, colour(LIGHT_GREY));
  auto* intro_box = new QHBoxLayout;
  intro_box->setContentsMargins(10, 8, 10, 3);
  intro_box->addWidget(intro);
  column->addLayout(intro_box);

  if (notice != nullptr) {
    QLabel* line = bound_label(ctx, page, *notice,
                               QString::fromLatin1(intro_key) + QStringLiteral("_reset_notice"));
    line->setFont(orvan_font(10, true));
    line->setContentsMargins(10, 0, 10, 3);
    // The callback keeps the bare pointers, so the notice must live as long as the binding. A
    // hidden label takes no room in the layout, so an empty notice leaves no gap.
    ctx.binders().bind(*notice, line,
                       [line, notice] { line->setVisible(!notice->text().empty()); });
    column->addWidget(line);
  }

  auto* body = new QHBoxLayout;
  body->setContentsMargins(7, 4, 7, 4);
  body->setSpacing(0);
  // Together with the margin of 7 this makes 10 pixels, in line with the introduction's side
  // margin.
  body->addSpacing(3);
  for (std::size_t i = 0; i < column_keys.size(); ++i) {
    if (i > 0) body->addSpacing(8);
    // Equal stretch shares out what the gaps leave: a page 1000 pixels wide loses 14 to margins, 6
    // to the outer spacing and 16 between the columns, so each column gets about 321.
    body->addWidget(titled_column(ctx, page, column_keys[i], panels[i]), 1);
  }
  body->addSpacing(3);
  // The columns take the spare height, so a row added below them without stretch keeps its own
  // height.
  column->addLayout(body, 1);
  return column;
}

void style_forward_button(QPushButton* button) {
  // The theme's rule for forward buttons matches this property; a button already polished
  // takes the rule only when polished again.
  button->setProperty("orvan_forward", true);
  button->style()->unpolish(button);
  button->style()->polish(button);
}

QWidget* build_step_action_row(ViewContext& ctx, QWidget* page, const QString& name,
                               const StepAction& back, const StepAction& recalculate,
                               const StepAction& forward) {
  auto* row = new QWidget(page);
  row->setObjectName(name);
  auto* box = new QHBoxLayout(row);
  box->setContentsMargins(10, 2, 10, 8);
  box->setSpacing(6);
  // The click handler owns a copy of action.run, since the StepAction may be gone by the time of a
  // click. The context is captured by reference and must outlive the button. The inner function
  // refers to that copy by reference, so it relies on ctx.run() calling it before returning.
  const auto make = [&ctx, row](const StepAction& action, int width) {
    QPushButton* button = ctx.captions().button(
        row, action.key, [&ctx, run = action.run] { ctx.run([&ctx, &run] { run(ctx.app()); }); },
        width, action.name);
    // Without a field no model state is bound to the button.
    if (action.field) bind_button(ctx, button, *action.field);
    return button;
  };
  box->addWidget(make(back, 17));
  box->addWidget(make(recalculate, 20));
  box->addStretch(1);
  QPushButton* next = make(forward, 31);
  style_forward_button(next);
  box->addWidget(next);
  return row;
}

}  // namespace orvan
