// Screenshots of the Step 2 tab: metric and imperial, English and Portuguese, the design
// explorer, an inclined conveyor with its warnings, the lower part of the results panel,
// and the smallest window.

#include <QCoreApplication>
#include <QScrollBar>

#include "core/app/screw_conveyor_app.h"
#include "gui/explorer/explorer_window.h"
#include "gui/steps/step2/step2_page.h"
#include "gui/ui/main_window.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/view_context.h"
#include "shots.h"

namespace orvan {

namespace {

void scroll_panels(Step2Page* page, bool to_end) {
  for (ScrollableFrame* panel :
       {page->duty_panel(), page->configuration_panel(), page->results_panel()}) {
    QScrollBar* bar = panel->verticalScrollBar();
    bar->setValue(to_end ? bar->maximum() : 0);
  }
}

void choose_units(ViewContext& ctx, ScrewConveyorApp& app, const char* key) {
  ctx.run([&] {
    app.header.unit_combo.set_text(app.tr(key));
    app.on_unit_changed();
  });
}

}  // namespace

bool shoot_step2(MainWindow& window, ScrewConveyorApp& app, const QDir& out) {
  ViewContext& ctx = window.context();
  auto* page = window.findChild<Step2Page*>();
  if (!page) return false;
  Step2Screen& s = app.step2.view_fields();
  ctx.run([&] {
    app.step1.on_special_review_changed(true);
    app.go_to_step2();
    s.required_capacity_spin.set_value(10.0);
    s.conveyor_length_spin.set_value(12.0);
  });
  bool ok = save_shot(&window, out, QStringLiteral("main_step2_metric"));
  scroll_panels(page, true);
  ok &= save_shot(&window, out, QStringLiteral("main_step2_metric_lower"));
  scroll_panels(page, false);

  choose_units(ctx, app, "imperial");
  ok &= save_shot(&window, out, QStringLiteral("main_step2_imperial"));
  window.set_language("pt");
  ok &= save_shot(&window, out, QStringLiteral("main_step2_imperial_pt"));
  choose_units(ctx, app, "metric");
  ok &= save_shot(&window, out, QStringLiteral("main_step2_pt"));
  scroll_panels(page, true);
  ok &= save_shot(&window, out, QStringLiteral("main_step2_pt_lower"));
  scroll_panels(page, false);
  window.set_language("en");

  // The design explorer over this duty, in both languages and unit systems; one row
  // selected, so that the chart shows its highlight.
  ExplorerWindow* explorer = show_explorer(ctx);
  explorer->resize(1280, 720);
  for (std::size_t i = 0; i < explorer->rows().size(); ++i)
    if (explorer->rows()[i].frontier) {
      explorer->select_row(i);
      break;
    }
  ok &= save_shot(explorer, out, QStringLiteral("explorer_metric_en"));
  window.set_language("pt");
  ok &= save_shot(explorer, out, QStringLiteral("explorer_metric_pt"));
  choose_units(ctx, app, "imperial");
  ok &= save_shot(explorer, out, QStringLiteral("explorer_imperial_pt"));
  window.set_language("en");
  explorer->set_feasible_only(true);
  ok &= save_shot(explorer, out, QStringLiteral("explorer_imperial_en_feasible"));
  choose_units(ctx, app, "metric");
  explorer->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // 20° in a U-trough with standard pitch: warnings, advice and two boxes still open.
  ctx.run([&] {
    s.inclination_spin.set_value(20.0);
    s.tip_clearance_spin.set_value(6.0);
    app.step2.on_incline_review_toggled(InclineReview::close_clearance, true);
  });
  ok &= save_shot(&window, out, QStringLiteral("main_step2_inclined"));
  scroll_panels(page, true);
  ok &= save_shot(&window, out, QStringLiteral("main_step2_inclined_lower"));
  scroll_panels(page, false);

  window.resize(window.minimumSize());
  ok &= save_shot(&window, out, QStringLiteral("main_step2_minimum"));
  window.set_language("pt");
  ok &= save_shot(&window, out, QStringLiteral("main_step2_minimum_pt"));
  choose_units(ctx, app, "imperial");
  ok &= save_shot(&window, out, QStringLiteral("main_step2_minimum_imperial_pt"));
  choose_units(ctx, app, "metric");
  window.set_language("en");
  window.resize(MainWindow::START_WIDTH, MainWindow::START_HEIGHT);

  // Back on the level and on Step 1, as the other parts expect.
  ctx.run([&] {
    s.inclination_spin.set_value(0.0);
    app.go_back(0);
  });
  return ok;
}

}  // namespace orvan
