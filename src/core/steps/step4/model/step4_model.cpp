// Step 4 model: field set-up, the values taken over from the earlier steps, the joint
// recommendation and defaults, the option lists and the input handlers.

#include "core/steps/step4/model/step4_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/base/units.h"
#include "core/state/loading_scope.h"
#include "core/steps/step4/torque_calculation.h"

namespace orvan {

Step4Model::Step4Model(StepHost& host, const Step1Model& step1, const Step2Model& step2,
                       const Step3Model& step3)
    : host_(host), step1_(step1), step2_(step2), step3_(step3) {
  screen_.validation_rows =
      make_validation_rows({"check_upstream4", "check_torque4", "check_joint4", "check_bolts4",
                            "check_pipe4", "check_shaft4", "check_pass4", "check_review4"});
  // The review box only edits an input: it writes it into the step's inputs as it changes.
  screen_.review_check.bind_value(&host_.state().step4.review);
  // Start values before the handlers exist, so setting them reports no change.
  screen_.bolt_count_spin.set_value(2);
  screen_.section_count_spin.set_value(1);
  for (SpinField* spin : screen_.spins()) {
    // The handlers capture this, so the model must stay at one address while its fields live; the
    // header deletes copying for the class.
    spin->set_command([this] { on_numeric_changed(); });
    spin->set_reject_command(
        [this](const std::string& text) { host_.report_rejected_number(text); });
  }
  screen_.review_check.set_enabled(false);
  screen_.review_check.set_tone(Tone::error);
  screen_.next_button.set_enabled(false);
}

double Step4Model::motor_kw() const {
  // Without Step 3 results the power is 0.0, which also feeds the torque calculation, so callers
  // need no separate test.
  return state().step3_results ? state().step3_results->selected_motor_kw : 0.0;
}

double Step4Model::operating_rpm() const { return step2_.operating_speed_rpm(); }

// Passes on both the candidate's pipe, if one is selected, and the Step 2 diameter; pipe stays
// empty without a candidate.
option::Joint Step4Model::recommended_joint_code() const {
  std::optional<CandidatePipe> pipe;
  if (const auto& c = state().selected_candidate)
    pipe = CandidatePipe{c->diameter_in, c->pipe_od_in};
  // The orvan:: qualifier is needed: the member of the same name hides the free function, and an
  // unqualified call would find the member instead.
  return orvan::recommended_joint_code(pipe, state().step2.selected_diameter_in);
}

void Step4Model::refresh_imported_displays() {
  const std::string name = step1_.material_name();
  screen_.material.set_text(name.empty() ? "—" : name);
  screen_.motor_power.set_text(power_display(motor_kw()));
  const double rpm = operating_rpm();
  // Zero stands for a speed or diameter not yet known and is shown as a dash.
  screen_.operating_speed.set_text(rpm > 0 ? fmt::format("{} rpm", fixed(rpm, 3)) : "—");
  const int diameter = state().design_diameter_in();
  screen_.screw_diameter.set_text(diameter != 0 ? host_.diameter_display(diameter) : "—");
  screen_.component_series.set_text(step1_.component_series_text());
}

// With reset_joint false the engineer's choices survive, except a joint code that find_joint does
// not know. With true, the joint, bolts, key and shaft material return to their defaults, and the
// section count follows the conveyor length.
void Step4Model::sync_from_previous(bool reset_joint) {
  DesignState& s = state();
  refresh_imported_displays();
  if (reset_joint || find_joint(s.step4.joint_code) == nullptr) s.step4.joint_code = recommended_joint_code();
  if (reset_joint) {
    s.step4.bolt_grade_code = option::BoltGrade::a307;
    s.step4.bolt_count = 2;
    s.step4.removable_key_code = option::YesNo::no;
    s.step4.shaft_material_code = option::ShaftMaterial::c1018;
    // A zero length keeps the previous count; a long conveyor may exceed what the field
    // holds, and the field then shows its maximum.
    if (const auto sections = default_section_count(s.step2.internal_conveyor_length_m))
      s.step4.section_count = *sections;
    std::optional<LoadingScope> loading;
    // The spins' handlers ignore changes while loading is set, so writing the defaults does not
    // count as user input.
    if (!s.loading) loading.emplace(s.loading);
    screen_.bolt_count_spin.set_value(s.step4.bolt_count);
    screen_.section_count_spin.set_value(s.step4.section_count);
  }
  // Uses the current motor power and speed at once, while the section list keeps the torque of the
  // last stored results until recalculate runs.
  screen_.motor_torque.set_text(torque_display(full_motor_torque_nm(motor_kw(), operating_rpm())));
  // Comes last because the option lists and the section list read the codes and counts settled
  // above.
  render_combo_values();
}

void Step4Model::render_combo_values() {
  const DesignState& s = state();
  host_.configure_combo(screen_.joint_combo, s.step4.joint_code);
  host_.configure_combo(screen_.bolt_grade_combo, s.step4.bolt_grade_code);
  host_.configure_combo(screen_.removable_key_combo, s.step4.removable_key_code);
  host_.configure_combo(screen_.shaft_material_combo, s.step4.shaft_material_code);
  render_section_distribution();
}

// ---- input handlers ----

void Step4Model::on_joint_selected(option::Joint joint) {
  // The code is stored before the step is marked dirty, so whatever the host does in response sees
  // the new choice. The other three option handlers keep the same order.
  state().step4.joint_code = joint;
  host_.configure_combo(screen_.joint_combo, joint);
  mark_dirty();
}

void Step4Model::on_bolt_grade_selected(option::BoltGrade grade) {
  state().step4.bolt_grade_code = grade;
  host_.configure_combo(screen_.bolt_grade_combo, grade);
  mark_dirty();
}

void Step4Model::on_removable_key_selected(option::YesNo removable) {
  state().step4.removable_key_code = removable;
  host_.configure_combo(screen_.removable_key_combo, removable);
  mark_dirty();
}

void Step4Model::on_shaft_material_selected(option::ShaftMaterial material) {
  state().step4.shaft_material_code = material;
  host_.configure_combo(screen_.shaft_material_combo, material);
  mark_dirty();
}

void Step4Model::on_numeric_changed() {
  // apply, sync_from_previous and read_count write the spins with this flag raised; without the
  // return, opening a document would mark the step as changed.
  if (state().loading) return;
  mark_dirty();
}

// Unreadable text is reverted first, so it compares equal to the stored count below and leads to a
// plain recalculation. A readable but unconfirmed count, such as 3 typed over a stored 2, marks
// the step dirty instead.
void Step4Model::on_recalculate_requested() {
  // A typing slip is no change: it comes back as the last value.
  for (SpinField* spin : screen_.spins()) {
    const std::string typed = spin->text();
    if (spin->revert_unreadable()) host_.report_rejected_number(typed);
  }
  const DesignState& s = state();
  // The stored section count may exceed SECTION_COUNT_MAX, while the field shows only the maximum.
  // Limiting the stored count with min keeps an untouched field from looking edited each time.
  const bool typed = bolt_count_from_value(screen_.bolt_count_spin.get_value()) != s.step4.bolt_count ||
                     section_count_from_value(screen_.section_count_spin.get_value()) !=
                         std::min(s.step4.section_count, SECTION_COUNT_MAX);
  if (typed) {
    mark_dirty();
  } else {
    recalculate();
  }
}

void Step4Model::on_review_toggled(bool checked) {
  screen_.review_check.set_checked(checked);
  // The host hears of a withdrawn review before validate runs, so the checks work on the state it
  // leaves behind.
  if (!checked) host_.review_withdrawn(4);
  validate();
}

}  // namespace orvan
