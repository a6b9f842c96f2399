#pragma once

// Everything the engineer entered or the program computed since start-up: the state
// record the application and the five step models share by reference. Plain data; the
// rules that change it live in the step models and the application.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/i18n/options.h"
#include "core/materials/material_record.h"
#include "core/state/project_info.h"
#include "core/steps/step2/step2_sizing.h"
#include "core/steps/step3/power_calculation.h"
#include "core/steps/step4/torque_calculation.h"
#include "core/steps/step5/step5_calculation.h"

namespace orvan {

struct DesignState {
  // ---- general ----
  std::string language = "en";
  std::string unit_system = "metric";
  bool loading = false;  // the program itself is writing into input fields
  bool step1_completed = false;
  bool step2_completed = false;
  bool step3_completed = false;
  bool step4_completed = false;
  bool step5_completed = false;

  // Project information for the title block; no step reads it.
  ProjectInfo project;

  // The completion flag of step 1..5.
  bool& completed(int step);
  bool completed(int step) const { return const_cast<DesignState*>(this)->completed(step); }

  // ---- Step 1 ----
  std::optional<MaterialRecord> current_record;
  bool custom_material_mode = false;
  bool user_modified = false;
  std::optional<double> internal_particle_mm;
  double internal_density_min_kg_m3 = 0.0;
  double internal_density_max_kg_m3 = 0.0;
  double internal_density_design_kg_m3 = 0.0;
  option::ParticleMode particle_mode_code = option::ParticleMode::not_specified;
  option::LumpBehavior lump_behavior_code = option::LumpBehavior::not_applicable;
  // The lump class, the three classifications and the trough category stay unset until a
  // material or the engineer gives them.
  std::optional<option::LumpClass> lump_class_code;
  option::DensitySource density_source_code = option::DensitySource::table;
  std::optional<option::Flow> flow_code;
  std::optional<option::Abrasion> abrasion_code;
  std::optional<option::Corrosion> corrosion_code;
  std::optional<option::Trough> trough_code;
  option::MfSource mf_source_code = option::MfSource::table;
  // The special characteristics are the letters of the characteristics table, which the
  // material tables' text names; they are no option list of the program's own.
  std::set<std::string> special_codes;

  // ---- Step 2 ----
  option::CapacityBasis capacity_basis_code = option::CapacityBasis::mass;
  option::ConveyorType conveyor_type_code = option::ConveyorType::shafted;
  option::Housing housing_code = option::Housing::u;
  option::Pitch pitch_code = option::Pitch::standard;
  option::Flight flight_code = option::Flight::standard;
  option::SelectionMode selection_mode_code = option::SelectionMode::automatic;
  // Unset until Step 2 first takes over Step 1's trough category.
  std::optional<option::SpeedClass> speed_class_code;
  int paddle_count = 0;
  int selected_diameter_in = 0;
  double internal_required_mass_kg_h = 0.0;
  double internal_required_volume_m3_h = 0.0;
  double internal_conveyor_length_m = 0.0;
  double internal_tip_clearance_mm = 0.0;
  std::vector<CandidateResult> step2_candidates;
  std::optional<CandidateResult> selected_candidate;
  // The screw diameter the later steps use: the selected candidate's, else the one
  // chosen by hand; 0 when there is none.
  int design_diameter_in() const {
    return selected_candidate ? selected_candidate->diameter_in : selected_diameter_in;
  }

  // ---- Step 3 ----
  option::Bearing bearing_code = option::Bearing::none;
  option::EfficiencyMode efficiency_mode_code = option::EfficiencyMode::mechanisms;
  option::Drive drive_mechanism_code = option::Drive::vbelt;
  // The added mechanisms, in the order added.
  std::vector<option::Drive> drive_mechanisms;
  option::MotorMode motor_mode_code = option::MotorMode::automatic;
  double internal_power_density_kg_m3 = 0.0;
  double internal_selected_motor_kw = 0.0;
  // step3_results: the last power calculation, absent before the first one (its
  // to_entries() gives the 18 named values).
  std::optional<PowerResult> step3_results;

  // ---- Step 4 ----
  option::Joint joint_code = option::Joint::j1_5;
  option::BoltGrade bolt_grade_code = option::BoltGrade::a307;
  int bolt_count = 2;
  option::YesNo removable_key_code = option::YesNo::no;
  option::ShaftMaterial shaft_material_code = option::ShaftMaterial::c1018;
  int section_count = 1;
  // step4_results: absent until Step 4 calculates, and again after a lock.
  std::optional<TorqueResult> step4_results;

  // ---- Step 5 ----
  option::ComponentSeries component_series_code = option::ComponentSeries::a;
  option::ScrewConstruction screw_construction_code = option::ScrewConstruction::helicoid;
  option::DeflectionMode deflection_mode_code = option::DeflectionMode::standard;
  double internal_unsupported_span_m = 0.0;
  double internal_screw_weight_kg = 0.0;
  double internal_elastic_modulus_pa = 200000000000.0;
  double internal_lower_temp_c = 20.0;
  double internal_upper_temp_c = 20.0;
  double internal_expansion_allowance_m = 0.0;
  option::ExpansionMaterial screw_material_code = option::ExpansionMaterial::carbon;
  option::ExpansionMaterial trough_material_code = option::ExpansionMaterial::carbon;
  option::FixedEnd fixed_end_code = option::FixedEnd::drive;
  option::Enclosure enclosure_code = option::Enclosure::ie;
  option::Seal seal_code = option::Seal::lip;
  // step5_results: absent until Step 5 calculates, and again after a lock.
  std::optional<Step5Results> step5_results;
};

}  // namespace orvan
