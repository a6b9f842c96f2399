#pragma once

// Everything one Step 2 calculation reads: the step's inputs and the Step 1 values taken
// over. Defaults are those of a fresh start.

#include <optional>
#include <set>
#include <string>

#include "core/i18n/options.h"
#include "core/steps/step2/step2_design.h"
#include "core/steps/step2/step2_factors.h"

namespace orvan {

struct Step2Step1Data {
  double density_design_kg_m3 = 0.0;
  std::optional<option::Trough> trough_code;
  double trough_loading_percent = 1.0;  // the Step 1 trough-percentage field
  LumpInputs lumps;
  std::set<std::string> special_codes;
};

struct Step2Inputs {
  DesignStep2 design;  // the step's own inputs
  // false on language and unit changes: the operating speed the user set survives
  bool reset_operating_speed = true;
  Step2Step1Data step1;
};

}  // namespace orvan
