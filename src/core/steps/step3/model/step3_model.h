#pragma once

// The Step 3 screen model (power requirements): its fields, input handlers,
// synchronisation from the earlier steps, recalculation, validation and summary.

#include <vector>

#include "core/state/design_state.h"
#include "core/state/fields.h"
#include "core/state/step_host.h"
#include "core/steps/step1/model/step1_model.h"
#include "core/steps/step2/model/step2_model.h"

namespace orvan {

struct Step3Screen {
  CheckField review_check;
  ButtonField next_button;
  std::vector<ValidationRow> validation_rows;
};

class Step3Model {
 public:
  Step3Model(StepHost& host, const Step1Model& step1, const Step2Model& step2);
  Step3Model(const Step3Model&) = delete;
  Step3Model& operator=(const Step3Model&) = delete;

  Step3Screen screen;

  void sync_from_previous(bool reset_power_density);
  void recalculate(bool capture, bool keep_motor);
  void capture_displays_to_internal();
  void update_numeric_displays();
  bool validate();
  void render_combo_values();
  void on_review_toggled(bool checked);

 private:
  StepHost& host_;
  [[maybe_unused]] const Step1Model& step1_;
  [[maybe_unused]] const Step2Model& step2_;
};

}  // namespace orvan
