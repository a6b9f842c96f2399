#include "gui/steps/step2/step2_page.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "core/state/palette.h"
#include "gui/steps/step2/step2_panels.h"
#include "gui/ui/bound_widgets.h"
#include "gui/ui/language_hub.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/step_page_frame.h"
#include "gui/ui/theme.h"
#include "gui/ui/view_context.h"

namespace orvan {

namespace {

// Re-sizes a panel's inner frame after its layout changed.
class PanelResync : public QObject {
 public:
  explicit PanelResync(ScrollableFrame* panel) : QObject(panel), panel_(panel) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest && !pending_) {
      pending_ = true;
      QTimer::singleShot(0, this, [this] {
        pending_ = false;
        panel_->inner()->layout()->activate();
        QResizeEvent resize(panel_->size(), panel_->size());
        QCoreApplication::sendEvent(panel_, &resize);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  ScrollableFrame* panel_;
  bool pending_ = false;
};

}  // namespace

QLabel* step2_text_box(ViewContext& ctx, QWidget* parent, const TextField& field,
                       const char* name) {
  QLabel* box = bound_label(ctx, parent, field, QString::fromLatin1(name));
  box->setWordWrap(true);
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  box->setLineWidth(1);
  box->setMargin(8);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fill_background(box, colour(BG_DARK));
  return box;
}

Step2Page::Step2Page(ViewContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("step2_page"));
  QVBoxLayout* column = build_step_page_frame(
      ctx, this, "step2_intro", {"design_duty", "screw_configuration", "sizing_results"}, panels_);

  build_duty_panel(ctx, panels_[0]->inner());
  build_configuration_panel(ctx, panels_[1]->inner());
  build_results_panel(ctx, panels_[2]->inner());

  column->addWidget(build_action_row());

  // New texts (language, units, notes) change the wrapped heights; the scroll area only
  // re-sizes its inner frame on a resize, so a narrow window would keep rows of the old
  // height. Each re-layout of a panel is followed by one deferred re-sizing.
  for (ScrollableFrame* panel : panels_) panel->inner()->installEventFilter(new PanelResync(panel));
  // A language switch re-sizes them at once: every caption changed together.
  connect(&LanguageHub::instance(), &LanguageHub::languageChanged, this, [this] {
    for (ScrollableFrame* panel : panels_) {
      panel->inner()->layout()->activate();
      QResizeEvent resize(panel->size(), panel->size());
      QCoreApplication::sendEvent(panel, &resize);
    }
  });
}

QWidget* Step2Page::build_action_row() {
  ViewContext& ctx = ctx_;
  ScrewConveyorApp& app = ctx.app();
  auto* row = new QWidget(this);
  row->setObjectName(QStringLiteral("step2_actions"));
  auto* box = new QHBoxLayout(row);
  box->setContentsMargins(10, 2, 10, 8);
  box->setSpacing(6);
  Captions& captions = ctx.captions();

  QPushButton* back = captions._button(
      row, "back_step1", [&ctx, &app] { ctx.run([&app] { app.go_back(0); }); }, 17,
      QStringLiteral("step2_back_button"));
  QPushButton* recalc = captions._button(
      row, "recalculate",
      [&ctx, &app] {
        ctx.run(
            [&app] { app.step2.recalculate(/*reset_operating_speed=*/true, /*capture=*/true); });
      },
      20, QStringLiteral("step2_recalculate_button"));
  QPushButton* next = captions._button(
      row, "next_power", [&ctx, &app] { ctx.run([&app] { app.go_to_step3(); }); }, 31,
      QStringLiteral("step2_next_button"));
  // The forward button's colours (the shared sheet keys them to Step 1's button name).
  style_forward_button(next);
  bind_button(ctx, recalc, app.step2.screen.recalculate_button);
  bind_button(ctx, next, app.step2.screen.next_button);

  box->addWidget(back);
  box->addWidget(recalc);
  box->addStretch(1);
  box->addWidget(next);
  return row;
}

}  // namespace orvan
