#pragma once

// The Step 5 screen model (component selection): its fields, input handlers,
// synchronisation from the earlier steps, recalculation, validation and summary.

#include <vector>

#include "core/state/design_state.h"
#include "core/state/fields.h"
#include "core/state/step_host.h"
#include "core/steps/step1/model/step1_model.h"
#include "core/steps/step2/model/step2_model.h"
#include "core/steps/step3/model/step3_model.h"
#include "core/steps/step4/model/step4_model.h"

namespace orvan {

struct Step5Screen {
  CheckField review_check;
  ButtonField next_button;
  std::vector<ValidationRow> validation_rows;
};

class Step5Model {
 public:
  Step5Model(StepHost& host, const Step1Model& step1, const Step2Model& step2,
             const Step3Model& step3, const Step4Model& step4);
  Step5Model(const Step5Model&) = delete;
  Step5Model& operator=(const Step5Model&) = delete;

  Step5Screen screen;

  void sync_from_previous(bool reset_defaults);
  void recalculate(bool capture);
  void capture_displays_to_internal();
  void update_numeric_displays();
  bool validate();
  void render_combo_values();
  void on_review_toggled(bool checked);

 private:
  StepHost& host_;
  [[maybe_unused]] const Step1Model& step1_;
  [[maybe_unused]] const Step2Model& step2_;
  [[maybe_unused]] const Step3Model& step3_;
  [[maybe_unused]] const Step4Model& step4_;
};

}  // namespace orvan
