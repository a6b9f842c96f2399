#pragma once

// A design document: every input the engineer set, step by step, in SI values and option
// codes. Nothing computed is kept; opening a document replays it through the model.

#include <optional>
#include <string>
#include <vector>

#include "core/state/project_info.h"

namespace orvan {

inline constexpr const char* DESIGN_FORMAT_NAME = "orvan-screw-conveyor-design";
inline constexpr int DESIGN_FORMAT_VERSION = 1;
// Design documents are JSON; their own extension lets a desktop tell them from other JSON.
inline constexpr const char* DESIGN_FILE_EXTENSION = ".orvan";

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

struct DesignStep2 {
  std::string conveyor_type = "shafted";
  std::string capacity_basis = "mass";
  double required_mass_kg_h = 0.0;
  double required_volume_m3_h = 0.0;
  double design_factor = 1.0;
  double length_m = 0.0;
  double inclination_deg = 0.0;
  double tip_clearance_mm = 0.0;
  std::string housing = "u";
  std::string pitch = "standard";
  double pitch_ratio = 1.0;
  std::string flight = "standard";
  int paddles = 0;
  std::string speed_class;
  double user_rpm_limit = 0.0;
  std::string selection_mode = "auto";
  int diameter_in = 0;
  double operating_rpm = 0.0;
  bool incline_close_review = false;
  bool incline_hanger_review = false;
  bool incline_buildup_review = false;
  bool incline_manufacturer_review = false;
  bool review = false;
  bool operator==(const DesignStep2&) const = default;
};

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

// A later step is present only when the design had reached it. The project block is
// written only when something in it is filled in, so that documents without one stay as
// they were.
struct DesignDocument {
  std::string language = "en";
  std::string unit_system = "metric";
  ProjectInfo project;
  DesignStep1 step1;
  std::optional<DesignStep2> step2;
  std::optional<DesignStep3> step3;
  std::optional<DesignStep4> step4;
  std::optional<DesignStep5> step5;
  bool operator==(const DesignDocument&) const = default;
};

}  // namespace orvan
