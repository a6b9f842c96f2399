#pragma once

// A design that has reached Step 5: Step 1 completed through the application, Steps 2 to 4
// written into the state record the way their completion leaves it. Keep this the only
// place that knows how Step 5 is reached.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base/units.h"
#include "core/state/loading_scope.h"
#include "core/steps/step4/joint_data.h"
#include "core/steps/step4/torque_calculation.h"
#include "model_test_support.h"

namespace orvan::test {

struct Step5Design {
  int diameter_in = 12;
  option::Joint joint_code = option::Joint::j2_7_16;  // 2-7/16 in shaft, 3 in pipe, I = 3.02 in⁴
  double length_m = 20.0;
};

class Step5Test : public ::testing::Test {
 protected:
  void SetUp() override {
    f.write_reference({sand(),
                       {.name = "Clay",
                        .particle_in = "1/8",
                        .particle_mm = "3",
                        .min_lb = "60",
                        .max_lb = "60",
                        .min_kg = "961.1",
                        .max_kg = "961.1",
                        .trough = "45",
                        .mf = "1",
                        .series = "",
                        .abrasion = "I",
                        .corrosion = "I",
                        .flow = "II",
                        .notes = ""}});
    app = f.make_app(&prompts);
  }

  // Step 1 with `material`, then the later steps as their completion leaves them, then
  // Step 5 entered as the forward button of Step 4 does.
  void enter_step5(const Step5Design& design = {}, const std::string& material = "Sand") {
    app->step1.view_fields().material_combo.set_text(material);
    app->step1.load_selected_material();
    app->step1.on_special_review_changed(true);
    app->go_to_step2();
    ASSERT_TRUE(app->state().step1_completed);
    set_earlier_steps(design);
    app->step5.sync_from_previous(/*reset_defaults=*/true);
    app->step5.recalculate(/*capture=*/false);
  }

  // A language or unit switch recalculates the real Steps 2 to 4, which know nothing of the
  // stand-ins: put them back and let Step 5 follow without a reset, as the switch does.
  void restore_earlier_steps(const Step5Design& design = {}) {
    set_earlier_steps(design);
    app->step5.sync_from_previous(/*reset_defaults=*/false);
    app->step5.recalculate(/*capture=*/false);
  }
  void set_earlier_steps(const Step5Design& design) {
    DesignState& s = app->state();
    CandidateResult candidate;
    candidate.diameter_in = design.diameter_in;
    candidate.passes = true;
    s.selected_candidate = candidate;
    s.step2.selected_diameter_in = design.diameter_in;
    s.step2.internal_conveyor_length_m = design.length_m;
    s.step4.joint_code = design.joint_code;
    TorqueInput torque;
    torque.joint_code = design.joint_code;
    torque.motor_kw = 3.0;
    torque.operating_rpm = 60.0;
    s.step4_results = calculate_torque(torque);
    ASSERT_TRUE(s.step4_results->passes);
    for (int step = 2; step <= 4; ++step) {
      s.completed(step) = true;
      app->step_tabs[static_cast<std::size_t>(step)].set_enabled(true);
    }
  }

  Step5Screen& screen() { return app->step5.view_fields(); }
  DesignState& state() { return app->state(); }
  std::string tr(const char* key) { return app->tr(key); }
  std::string row(const std::string& key) {
    const StatusField* status = screen().validation_status(key);
    return status ? shown(*app, *status) : "(no row " + key + ")";
  }
  const Step5Results& results() { return *state().step5_results; }

  // Picks through the handlers, as the screen does.
  void pick_mode(option::DeflectionMode mode) { app->step5.on_deflection_mode_selected(mode); }
  void pick_series(option::ComponentSeries series) {
    app->step5.on_component_series_selected(series);
  }
  // Confirms a number in a field as Return does.
  static void enter(SpinField& spin, double value) { spin.set_value(value); }

  // Ticks the wear review and the final review; true when the finish button is on.
  bool review_all() {
    app->step5.on_wear_review_toggled(true);
    app->step5.on_review_toggled(true);
    return screen().finish_button.enabled();
  }

  static constexpr const char* COMPLETE = "✓ Complete";
  static constexpr const char* REQUIRED = "● Required";

  Folders f;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
};

}  // namespace orvan::test
