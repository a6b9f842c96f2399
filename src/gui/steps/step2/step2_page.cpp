#include "gui/steps/step2/step2_page.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "core/app/screw_conveyor_app.h"
#include "gui/explorer/explorer_window.h"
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
      ctx, this, "step2_intro", {"design_duty", "screw_configuration", "sizing_results"}, panels_,
      &ctx.app().step2.view_fields().reset_notice);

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
  ScrewConveyorApp& app = ctx_.app();
  QWidget* row = build_step_action_row(
      ctx_, this, QStringLiteral("step2_actions"),
      {"back_step1", QStringLiteral("step2_back_button"),
       [](ScrewConveyorApp& a) { a.go_back(0); }},
      {"recalculate", QStringLiteral("step2_recalculate_button"),
       [](ScrewConveyorApp& a) { a.on_recalculate_requested(2); },
       &app.step2.view_fields().recalculate_button},
      {"next_power", QStringLiteral("step2_next_button"),
       [](ScrewConveyorApp& a) { a.go_to_step3(); }, &app.step2.view_fields().next_button});
  // "Explore designs…" beside the recalculation: every alternative of this duty at once.
  QPushButton* explore = ctx_.captions().button(
      row, "explore_designs", [this] { ctx_.run([this] { show_explorer(ctx_); }); }, 20,
      QStringLiteral("explore_designs_button"));
  static_cast<QHBoxLayout*>(row->layout())->insertWidget(2, explore);
  return row;
}

}  // namespace orvan
