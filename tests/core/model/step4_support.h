#pragma once

// Brings a model to Step 4. Step 1 is completed through the application; Steps 2 and 3
// are stood in for by writing what Step 4 reads of them (the selected candidate from the
// Step 2 engine, the Step 3 power result, the operating-speed field) and opening the tab as
// going forward from Step 3 does.

#include <optional>

#include "core/state/loading_scope.h"
#include "core/steps/step2/step2_sizing.h"
#include "core/steps/step3/power_calculation.h"
#include "model_test_support.h"

namespace orvan::test {

struct EarlierSteps {
  int diameter_in = 12;  // 0: no candidate selected
  double motor_kw = 5.5;
  double rpm = 100.0;
  double length_m = 10.0;
};

// The Step 2 engine's candidate for one standard diameter.
inline std::optional<CandidateResult> candidate_of(int diameter_in) {
  CandidateConditions conditions;
  conditions.equivalent_capacity_ft3_h = 1000.0;
  conditions.speed_class_code = option::SpeedClass::c30A;
  conditions.trough_loading_percent = 30.0;
  return evaluate_candidate(conditions, diameter_in);
}

// What Steps 2 and 3 hand on, written without their screens.
inline void set_earlier_steps(ScrewConveyorApp& app, const EarlierSteps& e) {
  DesignState& s = app.state();
  s.selected_candidate = e.diameter_in > 0 ? candidate_of(e.diameter_in) : std::nullopt;
  s.step2.selected_diameter_in = e.diameter_in;
  s.step2.internal_conveyor_length_m = e.length_m;
  PowerResult power;
  power.selected_motor_kw = e.motor_kw;
  s.step3_results = power;
  LoadingScope loading(s.loading);
  app.step2.view_fields().operating_rpm_spin.set_value(e.rpm);
}

inline void complete_step1(ScrewConveyorApp& app) {
  app.step1.view_fields().material_combo.set_text("Sand");
  app.step1.load_selected_material();
  app.step1.on_special_review_changed(true);
  app.go_to_step2();
}

// Step 1 completed, Steps 2 and 3 stood in for and completed, Step 4 entered with its
// defaults as go_to_step4 enters it.
inline void enter_step4(ScrewConveyorApp& app, const EarlierSteps& e = {}) {
  complete_step1(app);
  set_earlier_steps(app, e);
  for (int step = 2; step <= 3; ++step) {
    app.state().completed(step) = true;
    app.step_tabs[static_cast<std::size_t>(step)].set_enabled(true);
  }
  app.refresh_tab_captions();
  app.step4.sync_from_previous(/*reset_joint=*/true);
  app.step4.recalculate();
  app.select_tab(3);
}

// A language or unit switch recalculates the real Steps 2 and 3, which know nothing of the
// stand-ins: put them back and let Step 4 follow without a reset, as the switch does.
inline void restore_earlier_steps(ScrewConveyorApp& app, const EarlierSteps& e = {}) {
  set_earlier_steps(app, e);
  for (int step = 2; step <= 3; ++step) app.state().completed(step) = true;
  app.step4.sync_from_previous(/*reset_joint=*/false);
  app.step4.recalculate();
}

// Types into a spin field without confirming, as a user who moves on to another field.
inline void type_unconfirmed(SpinField& spin, const std::string& text) {
  spin.set_text_from_user(text, text.size());
}

inline std::string step4_row(ScrewConveyorApp& app, const std::string& key) {
  const StatusField* f = app.step4.view_fields().validation_status(key);
  return f ? shown(app, *f) : "(no row " + key + ")";
}

}  // namespace orvan::test
