#pragma once

// Everything one Step 2 calculation reads: the Step 2 state, the values held only in
// the Step 2 fields, the incline review boxes and the Step 1 values taken over.
// Defaults are those of a fresh start.

#include <optional>
#include <set>
#include <string>

#include "core/i18n/options.h"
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
  // state options
  option::ConveyorType conveyor_type_code = option::ConveyorType::shafted;
  option::CapacityBasis capacity_basis_code = option::CapacityBasis::mass;
  option::Housing housing_code = option::Housing::u;
  option::Pitch pitch_code = option::Pitch::standard;
  option::Flight flight_code = option::Flight::standard;
  option::SelectionMode selection_mode_code = option::SelectionMode::automatic;
  std::optional<option::SpeedClass> speed_class_code;
  int paddle_count = 0;
  int selected_diameter_in = 0;

  // captured SI values
  double required_mass_kg_h = 0.0;
  double required_volume_m3_h = 0.0;
  double conveyor_length_m = 0.0;
  double tip_clearance_mm = 0.0;

  // values held only in their fields
  double design_factor = 1.0;
  double inclination_deg = 0.0;
  double pitch_ratio = 1.0;
  double user_rpm_limit = 0.0;  // 0: none
  double operating_rpm = 0.0;

  // incline review boxes
  bool incline_close_review = false;
  bool incline_hanger_review = false;
  bool incline_buildup_review = false;
  bool incline_manufacturer_review = false;

  // false on language and unit changes: the operating speed the user set survives
  bool reset_operating_speed = true;

  Step2Step1Data step1;
};

}  // namespace orvan
