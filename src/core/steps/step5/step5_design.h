#pragma once

// Step 5's part of a design document: every input of the components step, in SI values and
// option codes, and the description of each numeric input.

#include <array>
#include <string>

#include "core/base/input_number.h"

namespace orvan {

namespace step5_input {
inline constexpr InputNumber span{"span_m", UnitKind::length, 0, 1000, 3};
inline constexpr InputNumber screw_weight{"screw_weight_kg", UnitKind::mass, 0, 1.0e6, 3};
inline constexpr InputNumber elastic_modulus{"elastic_modulus_pa", UnitKind::modulus, 1, 1000, 3};
inline constexpr InputNumber lower_temp{"lower_temp_c", UnitKind::temperature, -273.15, 2000, 1};
inline constexpr InputNumber upper_temp{"upper_temp_c", UnitKind::temperature, -273.15, 2000, 1};
inline constexpr InputNumber expansion_allowance{"expansion_allowance_m", UnitKind::allowance, 0,
                                                 100000, 3};
}  // namespace step5_input

inline constexpr std::array STEP5_NUMBERS{
    &step5_input::span,       &step5_input::screw_weight, &step5_input::elastic_modulus,
    &step5_input::lower_temp, &step5_input::upper_temp,   &step5_input::expansion_allowance};

struct DesignStep5 {
  std::string component_series = "A";
  std::string screw_construction = "helicoid";
  std::string deflection_mode = "standard";
  double span_m = 0.0;
  double screw_weight_kg = 0.0;
  double elastic_modulus_pa = 2.0e11;
  double lower_temp_c = 20.0;
  double upper_temp_c = 20.0;
  std::string screw_material = "carbon";
  std::string trough_material = "carbon";
  std::string fixed_end = "drive";
  double expansion_allowance_m = 0.0;
  bool hardfacing = false;
  bool liner = false;
  bool wide_clearance = false;
  bool rider_bars = false;
  bool wear_review = false;
  std::string enclosure = "IE";
  std::string seal = "lip";
  bool review = false;
  bool completed = false;  // "Complete Preliminary Design" was pressed
  bool operator==(const DesignStep5&) const = default;
};

}  // namespace orvan
