// Screenshots of the Step 4 tab: metric and imperial, English and Portuguese, a failing
// torque check, and the smallest window.

#include <QApplication>
#include <QTabWidget>

#include "core/app/screw_conveyor_app.h"
#include "core/i18n/options.h"
#include "core/state/loading_scope.h"
#include "core/steps/step2/step2_sizing.h"
#include "gui/ui/main_window.h"
#include "gui/ui/view_context.h"
#include "shots.h"

namespace orvan {

namespace {

// Step 1 completed on a reference material; Steps 2 and 3 stood in for by what Step 4
// reads of them (a 12-in candidate, 5.5 kW at 100 rpm, 14 m); Step 4 entered as going
// forward from Step 3 enters it.
bool enter_step4(ScrewConveyorApp& app) {
  app.step1.view_fields().material_combo.set_text("Cement, Portland");
  app.step1.load_selected_material();
  app.step1.on_special_review_changed(true);
  app.go_to_step2();
  if (!app.state().step1_completed) return false;

  DesignState& s = app.state();
  CandidateConditions conditions;
  conditions.equivalent_capacity_ft3_h = 1000.0;
  conditions.speed_class_code = option::SpeedClass::c30B;
  conditions.trough_loading_percent = 30.0;
  s.selected_candidate = evaluate_candidate(conditions, 12);
  s.step2.selected_diameter_in = 12;
  s.step2.internal_conveyor_length_m = 14.0;
  PowerResult power;
  power.selected_motor_kw = 5.5;
  s.step3_results = power;
  {
    LoadingScope loading(s.loading);
    app.step2.view_fields().operating_rpm_spin.set_value(100.0);
  }
  for (int step = 2; step <= 3; ++step) {
    s.completed(step) = true;
    app.step_tabs[static_cast<std::size_t>(step)].set_enabled(true);
  }
  app.refresh_tab_captions();
  app.step4.sync_from_previous(/*reset_joint=*/true);
  app.step4.recalculate();
  app.select_tab(3);
  return true;
}

// A resize lays the panels out in several passes (wrapped texts ask again for their
// height); let them settle as the event loop would before taking the picture.
bool shot(QWidget* window, const QDir& out, const QString& name) {
  window->show();
  for (int pass = 0; pass < 5; ++pass) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
  }
  return save_shot(window, out, name);
}

void set_units(ScrewConveyorApp& app, const char* key) {
  app.header.unit_combo.set_text(app.tr(key));
  app.on_unit_changed();
}

}  // namespace

bool shoot_step4(MainWindow& window, ScrewConveyorApp& app, const QDir& out) {
  ViewContext& ctx = window.context();
  bool entered = false;
  ctx.run([&] { entered = enter_step4(app); });
  if (!entered) return false;
  bool ok = shot(&window, out, QStringLiteral("step4_metric_en"));

  ctx.run([&] { app.step4.on_review_toggled(true); });
  ok &= shot(&window, out, QStringLiteral("step4_reviewed"));

  ctx.run([&] { set_units(app, "imperial"); });
  ok &= shot(&window, out, QStringLiteral("step4_imperial_en"));
  window.set_language("pt");
  ok &= shot(&window, out, QStringLiteral("step4_imperial_pt"));
  ctx.run([&] { set_units(app, "metric"); });
  ok &= shot(&window, out, QStringLiteral("step4_metric_pt"));
  window.set_language("en");

  // The smallest joint with one A307 bolt cannot carry the drive's torque.
  ctx.run([&] {
    app.step4.on_joint_selected(option::Joint::j1);
    app.step4.view_fields().bolt_count_spin.set_text_from_user("1", 1);
    app.step4.view_fields().bolt_count_spin.validate_and_call();
  });
  ok &= shot(&window, out, QStringLiteral("step4_fail"));

  const QSize size = window.size();
  window.resize(MainWindow::MIN_WIDTH, MainWindow::MIN_HEIGHT);
  ok &= shot(&window, out, QStringLiteral("step4_min_size"));
  window.set_language("pt");
  ok &= shot(&window, out, QStringLiteral("step4_min_size_pt"));
  window.set_language("en");
  window.resize(size);

  ctx.run([&] { app.select_tab(0); });
  return ok;
}

bool shoot_reset_notice(MainWindow& window, ScrewConveyorApp& app, const QDir& out) {
  ViewContext& ctx = window.context();
  const auto walk_to_step4 = [&app] {
    app.step1.on_special_review_changed(true);
    app.go_to_step2();
    app.step2.on_review_toggled(true);
    app.go_to_step3();
    app.step3.on_review_toggled(true);
    app.go_to_step4();
  };
  ctx.run([&] {
    app.step1.view_fields().material_combo.set_text("Cement, Portland");
    app.step1.load_selected_material();
    app.step1.on_special_review_changed(true);
    app.go_to_step2();
    app.step2.view_fields().required_capacity_spin.set_value(20.0);
    app.step2.view_fields().conveyor_length_spin.set_value(10.0);
    app.step2.view_fields().inclination_spin.set_value(0.0);  // the earlier pictures' 10° incline
    app.step2.on_review_toggled(true);
    app.go_to_step3();
    app.step3.on_motor_mode_selected(option::MotorMode::automatic);
    app.step3.on_review_toggled(true);
    app.go_to_step4();
    app.step4.on_bolt_grade_selected(option::BoltGrade::a325);
    app.step4.on_shaft_material_selected(option::ShaftMaterial::c1045);
    app.step1.view_fields().mf_selected_spin.set_value(app.step1.selected_material_factor() + 0.1);
    walk_to_step4();
  });
  bool ok = shot(&window, out, QStringLiteral("step4_reset_notice_en"));
  window.set_language("pt");
  ok &= shot(&window, out, QStringLiteral("step4_reset_notice_pt"));
  window.set_language("en");
  ctx.run([&] { app.select_tab(0); });
  return ok;
}

}  // namespace orvan
