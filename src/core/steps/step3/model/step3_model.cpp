// Step 3 as far as the workflow reaches today: until its calculation is wired, its
// validation fails and its forward button stays off.

#include "core/steps/step3/model/step3_model.h"

namespace orvan {

Step3Model::Step3Model(StepHost& host, const Step1Model& step1, const Step2Model& step2)
    : host_(host), step1_(step1), step2_(step2) {
  screen.next_button.set_enabled(false);
}

void Step3Model::sync_from_previous(bool) {}
void Step3Model::recalculate(bool, bool) { validate(); }
void Step3Model::capture_displays_to_internal() {}
void Step3Model::update_numeric_displays() {}

bool Step3Model::validate() {
  screen.next_button.set_enabled(false);
  return false;
}

void Step3Model::render_combo_values() {}

void Step3Model::on_review_toggled(bool checked) {
  screen.review_check.set_checked(checked);
  validate();
}

}  // namespace orvan
