#pragma once

// Step 3's part of a design document: every input of the power step, in SI values and
// option codes, and the description of each numeric input.

#include <array>
#include <string>
#include <vector>

#include "core/base/input_number.h"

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
  double power_density_kg_m3 = 0.0;
  std::string bearing = "none";
  std::string efficiency_mode = "mechanisms";
  double manual_efficiency = 1.0;
  std::string drive_mechanism = "vbelt";  // shown in the picker, not yet added
  std::vector<std::string> drive_mechanisms;
  std::string motor_mode = "auto";
  double motor_kw = 0.0;
  bool review = false;
  bool operator==(const DesignStep3&) const = default;
};

}  // namespace orvan
