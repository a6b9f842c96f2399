#pragma once

// Step 1's part of a design document: every input of the material step, in SI values and
// option codes, and the description of each numeric input.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/base/input_number.h"

namespace orvan {

namespace step1_input {
inline constexpr InputNumber particle_mm{
    "particle_mm", UnitKind::particle, {0, 100000, 3}, {0, 4000, 4}};
inline constexpr InputNumber density_min{
    "density_min_kg_m3", UnitKind::density, {0, 10000, 1}, {0, 625, 2}};
inline constexpr InputNumber density_max{
    "density_max_kg_m3", UnitKind::density, {0, 10000, 1}, {0, 625, 2}};
inline constexpr InputNumber density_design{
    "density_design_kg_m3", UnitKind::density, {0, 10000, 1}, {0, 625, 2}};
inline constexpr InputNumber angle_repose{"angle_repose_deg", UnitKind::angle, 0, 90, 1};
inline constexpr InputNumber trough_percent{"trough_percent", UnitKind::percent, 1, 100, 1};
inline constexpr InputNumber material_factor{"material_factor", UnitKind::none, 0, 20, 2};
}  // namespace step1_input

inline constexpr std::array STEP1_NUMBERS{
    &step1_input::particle_mm,    &step1_input::density_min,  &step1_input::density_max,
    &step1_input::density_design, &step1_input::angle_repose, &step1_input::trough_percent,
    &step1_input::material_factor};

struct DesignStep1 {
  std::string material_name;  // as shown in the material field
  std::string material_code;  // the code field as shown
  bool from_table = false;    // loaded from a material table record
  bool modified = false;      // changed after loading
  std::optional<double> particle_mm;
  std::string particle_mode = "not_specified";
  bool contains_lumps = false;
  std::string lump_behavior = "not_applicable";
  std::string lump_class;
  double density_min_kg_m3 = 0.0;
  double density_max_kg_m3 = 0.0;
  double density_design_kg_m3 = 0.0;
  std::string density_source = "table";
  std::string flow;
  double angle_repose_deg = 0.0;
  std::string abrasion;
  std::string corrosion;
  std::string trough;
  double trough_percent = 30.0;
  std::string mf_source = "table";
  double material_factor = 0.0;
  std::vector<std::string> special_codes;
  bool special_review = false;
  bool operator==(const DesignStep1&) const = default;
};

}  // namespace orvan
