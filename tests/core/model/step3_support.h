#pragma once

// Step 3 set-up for the model tests: Step 1 completed through the application, Step 2's
// outcome written into the state record and the Step 2 fields, then Step 3 entered the way
// the application enters it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/state/loading_scope.h"
#include "core/steps/step2/step2_sizing.h"
#include "model_test_support.h"

namespace orvan::test {

// A free-flowing grain of 800 kg/m³ with Fm = 1.0 at 30A loading.
inline Mat grain() {
  return {"Grain", "1/8", "3",  "49.9424", "49.9424", "800", "800",
          "30A",   "1.0", "B1", "I",       "I",       "II",  ""};
}

// What Step 2 hands to Step 3.
struct Step2Outcome {
  double volume_m3_h = 12.5;
  double design_factor = 1.0;
  double length_m = 10.0;
  int diameter_in = 9;
  double operating_rpm = 81.0;
  double inclination_deg = 0.0;
  option::Flight flight_code = option::Flight::standard;
  int paddle_count = 0;
  option::SpeedClass speed_class_code = option::SpeedClass::c30A;
};

class Step3Test : public ::testing::Test {
 protected:
  void SetUp() override {
    f.write_reference({grain(), sand()});
    app = f.make_app(&prompts);
  }

  // Until Step 2 validates on its own, its result is written directly; everything after
  // that runs as go_to_step3 runs it.
  void enter_step3(const Step2Outcome& o = {}, const std::string& material = "Grain") {
    app->step1.view_fields().material_combo.set_text(material);
    app->step1.load_selected_material();
    app->step1.on_special_review_changed(true);
    app->go_to_step2();
    ASSERT_TRUE(app->state().step1_completed);
    // Step 2 as the engineer fills it: volume basis, the duty and geometry, the
    // diameter and speed chosen by hand, then its review and forward button.
    Step2Model& step2 = app->step2;
    step2.on_capacity_basis_selected(option::CapacityBasis::volume);
    step2.view_fields().required_capacity_spin.set_value(o.volume_m3_h);
    step2.view_fields().conveyor_length_spin.set_value(o.length_m);
    step2.view_fields().design_factor_spin.set_value(o.design_factor);
    step2.view_fields().inclination_spin.set_value(o.inclination_deg);
    step2.on_flight_selected(o.flight_code);
    step2.on_paddles_selected(o.paddle_count);
    step2.on_selection_mode_selected(option::SelectionMode::manual);
    step2.on_diameter_selected(o.diameter_in);
    step2.view_fields().operating_rpm_spin.set_value(o.operating_rpm);
    for (CheckField* box : step2.view_fields().incline_reviews()) box->set_checked(false);
    if (o.inclination_deg > 0) {
      step2.on_incline_review_toggled(InclineReview::close_clearance, true);
      step2.on_incline_review_toggled(InclineReview::hanger, true);
      step2.on_incline_review_toggled(InclineReview::buildup, true);
      step2.on_incline_review_toggled(InclineReview::manufacturer, true);
    }
    step2.on_review_toggled(true);
    app->go_to_step3();
    if (app->state().step2_completed && app->state().step2.selected_diameter_in == o.diameter_in) return;
    // Outcomes Step 2 itself never accepts (a 30 in screw, a duty beyond every standard
    // size) are still Step 3 inputs worth checking: they are written directly.
    prompts.messages.clear();
    DesignState& s = app->state();
    s.step2.internal_required_volume_m3_h = o.volume_m3_h;
    s.step2.internal_conveyor_length_m = o.length_m;
    s.step2.flight_code = o.flight_code;
    s.step2.paddle_count = o.paddle_count;
    s.step2.speed_class_code = o.speed_class_code;
    CandidateConditions conditions;
    conditions.equivalent_capacity_ft3_h = o.volume_m3_h * o.design_factor * FT3_PER_M3;
    conditions.speed_class_code = o.speed_class_code;
    conditions.trough_loading_percent = 30.0;
    const auto candidate = evaluate_candidate(conditions, o.diameter_in);
    ASSERT_TRUE(candidate.has_value());
    s.selected_candidate = candidate;
    s.step2.selected_diameter_in = o.diameter_in;
    {
      LoadingScope loading(s.loading);
      app->step2.view_fields().operating_rpm_spin.set_value(o.operating_rpm);
      app->step2.view_fields().inclination_spin.set_value(o.inclination_deg);
      app->step2.view_fields().design_factor_spin.set_value(o.design_factor);
    }
    s.step2_completed = true;
    app->step_tabs[2].set_enabled(true);
    app->step3.sync_from_previous(/*reset_power_density=*/true);
    app->step3.recalculate(/*capture=*/false, /*keep_motor=*/false);
  }

  Step3Screen& screen() { return app->step3.view_fields(); }
  const PowerResult& results() { return app->state().step3_results.value(); }
  std::string status3(const std::string& key) {
    const StatusField* t = screen().validation_status(key);
    return t ? shown(*app, *t) : "(no row " + key + ")";
  }
  bool passes(const std::string& key) { return status3(key) == "✓ Complete"; }
  void switch_units(const char* system) {
    app->header.unit_combo.set_text(app->tr(system));
    app->on_unit_changed();
  }
  void pick_motor_mode(std::string_view code) {
    app->step3.on_motor_mode_selected(*from_code<option::MotorMode>(code));
  }
  void pick_efficiency_mode(std::string_view code) {
    app->step3.on_efficiency_mode_selected(*from_code<option::EfficiencyMode>(code));
  }
  void add_drive(std::string_view code) {
    app->step3.on_drive_mechanism_selected(*from_code<option::Drive>(code));
    app->step3.add_drive_mechanism();
  }

  Folders f;
  RecordingPrompts prompts;
  std::unique_ptr<ScrewConveyorApp> app;
};

}  // namespace orvan::test
