// Step 2 as far as the workflow reaches today: until its calculation is wired, its
// validation fails and its forward button stays off.

#include "core/steps/step2/model/step2_model.h"

namespace orvan {

Step2Model::Step2Model(StepHost& host, const Step1Model& step1) : host_(host), step1_(step1) {
  screen.next_button.set_enabled(false);
  screen.design_factor_spin.set_value(1.0);
  screen.pitch_ratio_spin.set_value(1.0);
  for (SpinField* spin :
       {&screen.required_capacity_spin, &screen.conveyor_length_spin, &screen.inclination_spin,
        &screen.tip_clearance_spin, &screen.user_rpm_limit_spin, &screen.operating_rpm_spin})
    spin->set_value(0.0);
}

void Step2Model::sync_from_step1() {}
void Step2Model::recalculate(bool, bool) { validate(); }
void Step2Model::capture_displays_to_internal() {}
void Step2Model::update_numeric_displays() {}

double Step2Model::operating_speed_rpm() const { return screen.operating_rpm_spin.get_value(); }
double Step2Model::inclination_deg() const { return screen.inclination_spin.get_value(); }
double Step2Model::design_factor() const { return screen.design_factor_spin.get_value(); }

bool Step2Model::validate() {
  screen.next_button.set_enabled(false);
  return false;
}

void Step2Model::render_combo_values() {}

void Step2Model::on_review_toggled(bool checked) {
  screen.review_check.set_checked(checked);
  validate();
}

}  // namespace orvan
