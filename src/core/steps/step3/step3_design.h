#pragma once

// Step 3's inputs: every input of the power step, as the running model holds them and as a
// design document stores them (SI values; options by their codes once written out), and
// the description of each numeric input.

#include <array>
#include <string>
#include <vector>

#include "core/base/input_number.h"
#include "core/i18n/options.h"

namespace orvan {

namespace step3_input {
inline constexpr InputNumber power_density{
    "power_density_kg_m3", UnitKind::density, {0, 10000, 1}, {0, 625, 2}};
inline constexpr InputNumber manual_efficiency{"manual_efficiency", UnitKind::none, 0.01, 1.0, 4};
inline constexpr InputNumber motor{"motor_kw", UnitKind::power, {0, 100000, 3}, {0, 150000, 3}};
}  // namespace step3_input

inline constexpr std::array STEP3_NUMBERS{&step3_input::power_density,
                                          &step3_input::manual_efficiency, &step3_input::motor};

struct DesignStep3 {
  double internal_power_density_kg_m3 = 0.0;
  option::Bearing bearing_code = option::Bearing::none;
  option::EfficiencyMode efficiency_mode_code = option::EfficiencyMode::mechanisms;
  double manual_efficiency = 1.0;
  option::Drive drive_mechanism_code = option::Drive::vbelt;  // shown in the picker, not yet added
  // The added mechanisms, in the order added.
  std::vector<option::Drive> drive_mechanisms;
  option::MotorMode motor_mode_code = option::MotorMode::automatic;
  double internal_selected_motor_kw = 0.0;
  bool review = false;
  bool operator==(const DesignStep3&) const = default;
};

}  // namespace orvan
