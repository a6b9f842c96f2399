#pragma once

// Step 4's inputs: every input of the torque step, as the running model holds them and as
// a design document stores them (options by their codes once written out), and the
// description of each numeric input.

#include <array>
#include <string>

#include "core/base/input_number.h"
#include "core/i18n/options.h"

namespace orvan {

namespace step4_input {
inline constexpr InputNumber bolt_count{"bolt_count", UnitKind::count, 1, 3, 0};
inline constexpr InputNumber section_count{"section_count", UnitKind::count, 1, 50, 0};
}  // namespace step4_input

inline constexpr std::array STEP4_NUMBERS{&step4_input::bolt_count, &step4_input::section_count};

struct DesignStep4 {
  option::Joint joint_code = option::Joint::j1_5;
  option::BoltGrade bolt_grade_code = option::BoltGrade::a307;
  int bolt_count = 2;
  option::YesNo removable_key_code = option::YesNo::no;
  option::ShaftMaterial shaft_material_code = option::ShaftMaterial::c1018;
  int section_count = 1;
  bool review = false;
  bool operator==(const DesignStep4&) const = default;
};

}  // namespace orvan
