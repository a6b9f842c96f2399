// Screenshots of the Step 5 tab: metric and imperial, English and Portuguese, a failing
// deflection, the completed design and the minimum window size.

#include <QScrollBar>
#include <QTabWidget>

#include "core/app/screw_conveyor_app.h"
#include "core/steps/step4/torque_calculation.h"
#include "gui/steps/step5/step5_page.h"
#include "gui/ui/main_window.h"
#include "gui/ui/scrollable_frame.h"
#include "gui/ui/view_context.h"
#include "shots.h"

namespace orvan {

namespace {

// Steps 2 to 4 as their completion leaves the state: a 12-in screw, the 2-7/16 in joint.
void reach_step5(ScrewConveyorApp& app) {
  // A Step 1 already completed by earlier pictures is kept as it is. Otherwise the special review
  // is ticked first, and then the application's own forward move is used.
  if (!app.state().step1_completed) {
    app.step1.on_special_review_changed(true);
    app.go_to_step2();
  }
  DesignState& s = app.state();
  // Only the diameter and the pass flag are filled in here; the candidate's other fields keep
  // their defaults.
  CandidateResult candidate;
  candidate.diameter_in = 12;
  candidate.passes = true;
  s.selected_candidate = candidate;
  s.step2.selected_diameter_in = 12;
  s.step2.internal_conveyor_length_m = 20.0;
  s.step4.joint_code = option::Joint::j2_7_16;
  TorqueInput torque;
  // The joint is read back from the state, so the torque results and the Step 4 choice agree. 5.5
  // kW at 80 rpm is about 656 N·m at the shaft before any factor.
  torque.joint_code = s.step4.joint_code;
  torque.motor_kw = 5.5;
  torque.operating_rpm = 80.0;
  s.step4_results = calculate_torque(torque);
  for (int step = 2; step <= 4; ++step) {
    s.completed(step) = true;
    // Tab indices count from zero, so index `step` is the tab after that step: completing Step 4
    // enables index 4, the Step 5 tab.
    app.step_tabs[static_cast<std::size_t>(step)].set_enabled(true);
  }
  app.refresh_tab_captions();
  // Comes after the state writes above, since Step 5 takes its starting point from the earlier
  // steps.
  app.step5.sync_from_previous(/*reset_defaults=*/true);
  app.step5.recalculate(/*capture=*/false);
  app.select_tab(4);
}

void set_units(ScrewConveyorApp& app, const char* system) {
  // The key is translated because the combo box is set by its caption in the current language. The
  // handler is then called explicitly to apply the choice.
  app.header.unit_combo.set_text(app.tr(system));
  app.on_unit_changed();
}

void scroll_to_end(Step5Page* page) {
  for (ScrollableFrame* panel :
       {page->component_panel(), page->checks_panel(), page->construction_panel()}) {
    // Each panel has its own maximum, which depends on its present content, so this is called
    // after the changes to be pictured.
    panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
  }
}

void scroll_to_top(Step5Page* page) {
  for (ScrollableFrame* panel :
       {page->component_panel(), page->checks_panel(), page->construction_panel()}) {
    panel->verticalScrollBar()->setValue(0);
  }
}

}  // namespace

// Settings carry over from one picture to the next, so the order of the blocks matters. A failed
// save makes the result false, but the remaining pictures are still taken.
bool shoot_step5(MainWindow& window, ScrewConveyorApp& app, const QDir& out) {
  ViewContext& ctx = window.context();
  auto* page = window.findChild<Step5Page*>(QStringLiteral("step5_page"));
  bool ok = page != nullptr;
  ctx.run([&] { reach_step5(app); });
  ok &= save_shot(&window, out, QStringLiteral("step5_metric_en"));

  // Wear provisions, an opposite fixed end and a hot stainless trough.
  ctx.run([&] {
    app.step5.on_hardfacing_toggled(true);
    app.step5.on_rider_bars_toggled(true);
    app.step5.on_fixed_end_selected(option::FixedEnd::opposite);
    app.step5.on_trough_material_selected(option::ExpansionMaterial::stainless);
    app.step5.view_fields().upper_temp_spin.set_value(120.0);
    app.step5.view_fields().allowance_spin.set_value(40.0);
  });
  ok &= save_shot(&window, out, QStringLiteral("step5_expansion_en"));
  scroll_to_end(page);
  ok &= save_shot(&window, out, QStringLiteral("step5_expansion_en_bottom"));
  scroll_to_top(page);

  ctx.run([&] { set_units(app, "imperial"); });
  ok &= save_shot(&window, out, QStringLiteral("step5_imperial_en"));
  window.set_language("pt");
  ok &= save_shot(&window, out, QStringLiteral("step5_imperial_pt"));
  ctx.run([&] { set_units(app, "metric"); });
  ok &= save_shot(&window, out, QStringLiteral("step5_metric_pt"));
  scroll_to_end(page);
  ok &= save_shot(&window, out, QStringLiteral("step5_metric_pt_bottom"));
  scroll_to_top(page);
  window.set_language("en");

  // The worked example that must be referred to the manufacturer.
  ctx.run([&] {
    app.step5.on_deflection_mode_selected(option::DeflectionMode::calculate);
    app.step5.view_fields().span_spin.set_value(4.0);
    app.step5.view_fields().weight_spin.set_value(500.0);
  });
  ok &= save_shot(&window, out, QStringLiteral("step5_deflection_fail"));

  // Back to a passing design, reviewed and completed.
  ctx.run([&] {
    // The 500 weight stays and only the span is halved. In beam theory deflection grows with the
    // cube of the span, so it falls to about one eighth.
    app.step5.view_fields().span_spin.set_value(2.0);
    app.step5.on_wear_review_toggled(true);
    app.step5.on_review_toggled(true);
    app.complete_step5();
  });
  scroll_to_end(page);
  ok &= save_shot(&window, out, QStringLiteral("step5_completed"));
  scroll_to_top(page);

  // The size on entry is kept so that it can be restored after the minimum-size pictures.
  const QSize size = window.size();
  window.resize(MainWindow::MIN_WIDTH, MainWindow::MIN_HEIGHT);
  ok &= save_shot(&window, out, QStringLiteral("step5_minimum_size"));
  window.set_language("pt");
  ok &= save_shot(&window, out, QStringLiteral("step5_minimum_size_pt"));
  window.set_language("en");
  window.resize(size);

  // Only the tab selection goes back; the completed design stays in the state.
  ctx.run([&] { app.select_tab(0); });
  return ok;
}

}  // namespace orvan
