#pragma once

// Step 4's part of a design document: every input of the torque step, as option codes and
// counts, and the description of each numeric input.

#include <array>
#include <string>

#include "core/base/input_number.h"

namespace orvan {

namespace step4_input {
inline constexpr InputNumber bolt_count{"bolt_count", UnitKind::count, 1, 3, 0};
inline constexpr InputNumber section_count{"section_count", UnitKind::count, 1, 50, 0};
}  // namespace step4_input

inline constexpr std::array STEP4_NUMBERS{&step4_input::bolt_count, &step4_input::section_count};

struct DesignStep4 {
  std::string joint = "j1_5";
  std::string bolt_grade = "A307";
  int bolt_count = 2;
  std::string removable_key = "no";
  std::string shaft_material = "C1018";
  int section_count = 1;
  bool review = false;
  bool operator==(const DesignStep4&) const = default;
};

}  // namespace orvan
