#pragma once

// Step 5's inputs: every input of the components step, as the running model holds them and
// as a design document stores them (SI values; options by their codes once written out),
// and the description of each numeric input.

#include <array>
#include <string>

#include "core/base/input_number.h"
#include "core/i18n/options.h"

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
  option::ComponentSeries component_series_code = option::ComponentSeries::a;
  option::ScrewConstruction screw_construction_code = option::ScrewConstruction::helicoid;
  option::DeflectionMode deflection_mode_code = option::DeflectionMode::standard;
  double internal_unsupported_span_m = 0.0;
  double internal_screw_weight_kg = 0.0;
  double internal_elastic_modulus_pa = 2.0e11;
  double internal_lower_temp_c = 20.0;
  double internal_upper_temp_c = 20.0;
  option::ExpansionMaterial screw_material_code = option::ExpansionMaterial::carbon;
  option::ExpansionMaterial trough_material_code = option::ExpansionMaterial::carbon;
  option::FixedEnd fixed_end_code = option::FixedEnd::drive;
  double internal_expansion_allowance_m = 0.0;
  bool hardfacing = false;
  bool liner = false;
  bool wide_clearance = false;
  bool rider_bars = false;
  bool wear_review = false;
  option::Enclosure enclosure_code = option::Enclosure::ie;
  option::Seal seal_code = option::Seal::lip;
  bool review = false;
  bool completed = false;  // "Complete Preliminary Design" was pressed
  bool operator==(const DesignStep5&) const = default;
};

}  // namespace orvan
