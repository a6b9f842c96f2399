#pragma once

// Step 1's inputs: every input of the material step, as the running model holds them and
// as a design document stores them (SI values; options by their codes once written out),
// and the description of each numeric input.

#include <array>
#include <optional>
#include <set>
#include <string>

#include "core/base/input_number.h"
#include "core/i18n/options.h"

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
  // What names the material. A document keeps them; while the program runs the material
  // is the one the step holds, and capture() writes them from it.
  std::string material_name;  // as shown in the material field
  std::string material_code;  // the code field as shown
  bool from_table = false;    // loaded from a material table record
  // The table record the material was loaded from, when the engineer has since renamed
  // it in the material field (empty: the record of `material_name`).
  std::string record_name;
  // A material entered by hand (not from a table), and whether the material field shows
  // the program's "custom material" entry (its name is then empty) and the code field the
  // program's "no code" note (the code is then empty): the program's words are written
  // again on opening, in the document's language.
  bool manual_entry = false;
  bool custom_entry = false;
  bool code_note = false;
  // What a material entered by hand shows of the record it was renamed from (empty
  // otherwise): the reference particle entry and the recommended MF.
  std::string reference_particle;
  std::string recommended_mf;
  bool user_modified = false;  // changed after loading
  std::optional<double> internal_particle_mm;
  option::ParticleMode particle_mode_code = option::ParticleMode::not_specified;
  bool contains_lumps = false;
  option::LumpBehavior lump_behavior_code = option::LumpBehavior::not_applicable;
  // The lump class, the three classifications and the trough category stay unset until a
  // material or the engineer gives them.
  std::optional<option::LumpClass> lump_class_code;
  double internal_density_min_kg_m3 = 0.0;
  double internal_density_max_kg_m3 = 0.0;
  double internal_density_design_kg_m3 = 0.0;
  option::DensitySource density_source_code = option::DensitySource::table;
  std::optional<option::Flow> flow_code;
  double angle_repose_deg = 0.0;
  std::optional<option::Abrasion> abrasion_code;
  std::optional<option::Corrosion> corrosion_code;
  std::optional<option::Trough> trough_code;
  double trough_percent = 30.0;
  option::MfSource mf_source_code = option::MfSource::table;
  double material_factor = 0.0;
  // The special characteristics are the letters of the characteristics table, which the
  // material tables' text names; they are no option list of the program's own.
  std::set<std::string> special_codes;
  bool special_review = false;
  bool operator==(const DesignStep1&) const = default;
};

}  // namespace orvan
