// Screenshots of the Step 3 tab: a complete power calculation with two drive mechanisms,
// metric and imperial, English and Portuguese, and at the smallest window.

#include <QApplication>

#include "core/app/screw_conveyor_app.h"
#include "core/state/loading_scope.h"
#include "core/steps/step2/step2_sizing.h"
#include "gui/ui/main_window.h"
#include "gui/ui/view_context.h"
#include "shots.h"

namespace orvan {

namespace {

// Step 2's outcome written straight into the state (12.5 m³/h over 10 m in a 9 in screw at
// 81 rpm, 10° incline), then Step 3 entered as the application enters it.
void enter_step3(ScrewConveyorApp& app) {
  if (!app.state().step1_completed) {
    app.step1.on_special_review_changed(true);
    app.go_to_step2();
  }
  DesignState& s = app.state();
  s.step2.internal_required_volume_m3_h = 12.5;
  s.step2.internal_conveyor_length_m = 10.0;
  const std::optional<option::SpeedClass> category =
      s.step1.trough_code ? speed_class_of(*s.step1.trough_code) : std::nullopt;
  s.step2.speed_class_code = category.value_or(option::SpeedClass::c30A);
  CandidateConditions conditions;
  conditions.equivalent_capacity_ft3_h = 12.5 * FT3_PER_M3;
  conditions.speed_class_code = *s.step2.speed_class_code;
  conditions.trough_loading_percent = 30.0;
  s.selected_candidate = evaluate_candidate(conditions, 9);
  s.step2.selected_diameter_in = 9;
  {
    LoadingScope loading(s.loading);
    app.step2.view_fields().operating_rpm_spin.set_value(81.0);
    app.step2.view_fields().inclination_spin.set_value(10.0);
    app.step2.view_fields().design_factor_spin.set_value(1.0);
  }
  s.step2_completed = true;
  app.step_tabs[2].set_enabled(true);
  app.step3.sync_from_previous(/*reset_power_density=*/true);
  app.step3.recalculate(/*capture=*/false, /*keep_motor=*/false);
  app.select_tab(2);
}

// A language or unit switch grows texts; the panels need a few rounds of layout requests
// before the picture shows them settled.
bool shot(QWidget* window, const QDir& out, const QString& name) {
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
  }
  return save_shot(window, out, name);
}

void set_units(ScrewConveyorApp& app, const char* system) {
  app.header.unit_combo.set_text(app.tr(system));
  app.on_unit_changed();
}

}  // namespace

bool shoot_step3(MainWindow& window, ScrewConveyorApp& app, const QDir& out) {
  ViewContext& ctx = window.context();
  ctx.run([&] {
    enter_step3(app);
    app.step3.on_drive_mechanism_selected(option::Drive::vbelt);
    app.step3.add_drive_mechanism();
    app.step3.on_drive_mechanism_selected(option::Drive::helical_double);
    app.step3.add_drive_mechanism();
    app.step3.on_bearing_selected(option::Bearing::bronze);
    app.step3.on_review_toggled(true);
  });
  bool ok = shot(&window, out, QStringLiteral("step3_metric_en"));
  window.set_language("pt");
  ok &= shot(&window, out, QStringLiteral("step3_metric_pt"));
  ctx.run([&] { set_units(app, "imperial"); });
  ok &= shot(&window, out, QStringLiteral("step3_imperial_pt"));
  window.set_language("en");
  ctx.run([&] {
    app.step3.on_motor_mode_selected(option::MotorMode::manual);
    app.step3.step_standard_motor(+1);
  });
  ok &= shot(&window, out, QStringLiteral("step3_imperial_en_manual"));
  ctx.run([&] { set_units(app, "metric"); });
  const QSize size = window.size();
  window.resize(window.minimumSize());
  ok &= shot(&window, out, QStringLiteral("step3_minimum_en"));
  window.set_language("pt");
  ok &= shot(&window, out, QStringLiteral("step3_minimum_pt"));
  window.set_language("en");
  window.resize(size);
  // Leave the window as found: Step 1 selected, the later steps locked again.
  ctx.run([&] {
    app.lock_steps_after(1);
    app.select_tab(0);
  });
  return ok;
}

}  // namespace orvan
