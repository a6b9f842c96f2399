// Step 4 calculation: the full motor torque against the joint's four ratings, the screen
// texts of the result and the section distribution.

#include <optional>

#include "core/base/units.h"
#include "core/state/loading_scope.h"
#include "core/steps/step4/model/step4_model.h"
#include "core/steps/step4/torque_calculation.h"

namespace orvan {

namespace {

// Expects a value already in percent, so 87.5 is passed as 87.5; section fractions are scaled by
// 100 separately.
std::string percent_text(double value) { return fixed(value, 2) + "%"; }

}  // namespace

int Step4Model::read_count(SpinField& spin, int (*to_count)(double)) {
  // Copied before the revert replaces the field's text, so that the report can quote what was
  // typed.
  const std::string typed = spin.text();
  if (spin.revert_unreadable()) host_.report_rejected_number(typed);
  const int count = to_count(spin.get_value());
  // Typed text that was never confirmed may be out of range or fractional: the field shows
  // the count the calculation used, which is also what it brings back after a typing slip.
  std::optional<LoadingScope> loading;
  // With the flag up, on_numeric_changed ignores the set_value below and the step is not marked
  // dirty by its own calculation. If the flag is already raised, it is left to whoever raised it.
  if (!state().loading) loading.emplace(state().loading);
  spin.set_value(count);
  return count;
}

void Step4Model::recalculate() {
  // Runs first so that an unknown joint code is replaced before the torque input is filled.
  // Passing false also leaves both spins untouched, so read_count still sees the user's typed
  // counts.
  sync_from_previous(/*reset_joint=*/false);
  DesignState& s = state();
  s.step4.bolt_count = read_count(screen_.bolt_count_spin, bolt_count_from_value);
  s.step4.section_count = read_count(screen_.section_count_spin, section_count_from_value);

  TorqueInput in;
  in.joint_code = s.step4.joint_code;
  in.bolt_grade_code = s.step4.bolt_grade_code;
  in.bolt_count = s.step4.bolt_count;
  in.removable_key_code = s.step4.removable_key_code;
  in.shaft_material_code = s.step4.shaft_material_code;
  in.motor_kw = motor_kw();
  in.operating_rpm = operating_rpm();
  const TorqueResult r = calculate_torque(in);

  show_result(r);
  // Must precede render_section_distribution, which takes the full torque from the stored results
  // and would otherwise list the previous one.
  s.step4_results = r;
  render_section_distribution();
  update_summary(r);
  validate();
}

void Step4Model::show_result(const TorqueResult& r) {
  screen_.motor_torque.set_text(torque_display(r.required_torque_nm));
  screen_.t1.set_text(torque_display(r.t1_nm));
  screen_.t2.set_text(torque_display(r.t2_nm));
  screen_.t3.set_text(torque_display(r.t3_nm));
  screen_.shaft_rating.set_text(torque_display(r.shaft_nm));
  screen_.allowable_torque.set_text(torque_display(r.allowable_nm));
  screen_.limiting_component.set_text(r.limiting_key.empty() ? "—" : tr(r.limiting_key));
  // Without a positive allowable torque there is no meaningful percentage, so a dash is shown; the
  // margin needs a positive required torque as well.
  screen_.utilization.set_text(r.allowable_nm > 0 ? percent_text(r.utilization) : "—");
  screen_.margin.set_text(r.allowable_nm > 0 && r.required_torque_nm > 0 ? percent_text(r.margin)
                                                                         : "—");
  screen_.result.set(tr(r.passes ? "torque_pass" : "torque_fail"),
                     r.passes ? Tone::success : Tone::error);
}

void Step4Model::render_section_distribution() {
  const DesignState& s = state();
  // render_combo_values also calls this, possibly before the first calculation; the sections are
  // then distributed from a torque of 0.
  const double full = s.step4_results ? s.step4_results->required_torque_nm : 0.0;
  const std::string label = tr("section_word") + " ";
  std::vector<ListRow> rows;
  for (const SectionTorque& section : section_distribution(full, s.step4.section_count)) {
    std::string text = label;
    text += std::to_string(section.section);
    text += ": ";
    // A fraction of 0.5 is shown as 50.0%.
    text += fixed(section.fraction * 100.0, 1);
    text += "% — ";
    text += torque_display(section.torque_nm);
    rows.push_back({{std::move(text)}});
  }
  screen_.section_torque_list.set_rows(std::move(rows));
}

}  // namespace orvan
