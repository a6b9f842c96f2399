// Step 4 checks with the review gate, and the summary.

#include "core/base/units.h"
#include "core/steps/step4/model/step4_model.h"
#include "core/steps/step4/torque_calculation.h"

namespace orvan {

// Builds one text block from a finished TorqueResult and sets it on the summary field. Utilization
// gets a dash when there is no positive allowable torque: calculate_torque leaves it at 0 then,
// and "0.00%" would read as an unloaded joint.
void Step4Model::update_summary(const TorqueResult& r) {
  std::string out = "Tmotor = " + torque_display(r.required_torque_nm);
  out += "\nTallow = " + torque_display(r.allowable_nm);
  out += "\n" + tr("limiting_component") + ": " +
         (r.limiting_key.empty() ? std::string("—") : tr(r.limiting_key));
  out +=
      "\n" + (r.allowable_nm > 0 ? tr("torque_utilization") + ": " + fixed(r.utilization, 2) + "%"
                                 : std::string("—"));
  out += "\n" + tr(r.passes ? "torque_pass" : "torque_fail");
  screen_.summary.set_text(out);
}

// Works from the stored step4_results and recalculates nothing, so the results must be current
// before the call. Without results the default TorqueResult stands in; its zeros and false fail
// every item that depends on torque, ratings or verdict.
bool Step4Model::validate() {
  const DesignState& s = state();
  const TorqueResult none;
  const TorqueResult& r = s.step4_results ? *s.step4_results : none;

  const bool torque = r.required_torque_nm > 0;
  const bool upstream = s.step3_completed && torque;
  const bool joint = find_joint(s.step4.joint_code) != nullptr;
  // Each rating is checked on its own because calculate_torque skips ratings that are not positive
  // when it picks the smallest, so passes alone can be true with a rating missing.
  const bool bolts = r.t1_nm > 0 && r.t2_nm > 0;
  const bool pipe = r.t3_nm > 0;
  const bool shaft = r.shaft_nm > 0;
  const bool passes = r.passes;

  // Review gate: the box is only available once everything else passes, and a stale tick
  // never survives a failing item.
  const bool others = upstream && torque && joint && bolts && pipe && shaft && passes;
  const bool review = apply_review_gate(screen_.review_check, others);

  auto& rows = screen_.validation_rows;
  host_.set_validation_status(rows, "check_upstream4", upstream);
  host_.set_validation_status(rows, "check_torque4", torque);
  host_.set_validation_status(rows, "check_joint4", joint);
  host_.set_validation_status(rows, "check_bolts4", bolts);
  host_.set_validation_status(rows, "check_pipe4", pipe);
  host_.set_validation_status(rows, "check_shaft4", shaft);
  host_.set_validation_status(rows, "check_pass4", passes);
  host_.set_validation_status(rows, "check_review4", review);

  screen_.next_button.set_enabled(review);
  return review;
}

}  // namespace orvan
