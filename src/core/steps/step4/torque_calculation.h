#pragma once

// Torque verification: the full motor torque against the four torsional ratings of the
// standard coupling joint (CEMA 350 Table 3-5), plus the supplementary section distribution.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/base/result_value.h"
#include "core/base/units.h"
#include "core/i18n/options.h"
#include "core/steps/step4/joint_data.h"

namespace orvan {

// Full motor torque T = 9550 P / N (N-m, kW, rpm).
inline constexpr double TORQUE_NM_PER_KW_RPM = 9550.0;
// ASTM A325 bolts carry 2.5 times the A307 shear rating.
inline constexpr double A325_SHEAR_FACTOR = 2.5;
// CEMA standard screw section: 12 ft.
inline constexpr double STANDARD_SECTION_LENGTH_M = 12.0 * M_PER_FT;

inline constexpr int BOLT_COUNT_MIN = 1;
inline constexpr int BOLT_COUNT_MAX = 3;
inline constexpr int SECTION_COUNT_MIN = 1;
inline constexpr int SECTION_COUNT_MAX = 50;

// Limiting-component keys, in tie-break order.
inline constexpr std::string_view LIM_BOLT_SHEAR = "lim_bolt_shear";
inline constexpr std::string_view LIM_BOLT_BEARING = "lim_bolt_bearing";
inline constexpr std::string_view LIM_PIPE = "lim_pipe";
inline constexpr std::string_view LIM_SHAFT = "lim_shaft";

// The selected Step 2 candidate as far as the joint recommendation needs it.
struct CandidatePipe {
  int diameter_in = 0;
  double pipe_od_in = 0.0;
};

// Full motor torque in N-m; 0 unless power and speed are positive.
double full_motor_torque_nm(double motor_kw, double operating_rpm);

// Joint whose pipe fits the candidate, else one by screw diameter (selected_diameter_in is
// used when there is no candidate). Never "j1".
option::Joint recommended_joint_code(const std::optional<CandidatePipe>& candidate,
                                     int selected_diameter_in);

// The joint row of an option, or nullptr for a joint without standard ratings.
constexpr const JointData* find_joint(option::Joint joint) { return find_joint(to_code(joint)); }

// Spin-box value rounded half to even and clamped to the field's range.
int bolt_count_from_value(double value);
int section_count_from_value(double value);

// Number of 12-ft standard sections, rounded up, at least 1 and not limited to the spin-box
// range; absent when the length is not positive (the previous count stays).
std::optional<int> default_section_count(double conveyor_length_m);

struct TorqueInput {
  option::Joint joint_code = option::Joint::j1_5;
  option::BoltGrade bolt_grade_code = option::BoltGrade::a307;
  int bolt_count = 2;
  option::YesNo removable_key_code = option::YesNo::no;
  option::ShaftMaterial shaft_material_code = option::ShaftMaterial::c1018;
  double motor_kw = 0.0;       // selected_motor_kw of step3_results (0 when absent)
  double operating_rpm = 0.0;  // Step 2 operating speed
};

using Step4Value = ResultValue;

inline constexpr std::size_t STEP4_RESULT_COUNT = 13;

// Names of the step4_results entries, in table order.
inline constexpr std::array<std::string_view, STEP4_RESULT_COUNT> STEP4_RESULT_KEYS{
    "required_torque_nm",
    "t1_nm",
    "t2_nm",
    "t3_nm",
    "shaft_nm",
    "allowable_nm",
    "utilization",
    "margin",
    "passes",
    "shaft_diameter_in",
    "pipe_nominal_in",
    "pipe_inertia_in4",
    "limiting_key"};

struct TorqueResult {
  double required_torque_nm = 0.0;
  double t1_nm = 0.0;
  double t2_nm = 0.0;
  double t3_nm = 0.0;
  double shaft_nm = 0.0;
  double allowable_nm = 0.0;
  double utilization = 0.0;  // percent
  double margin = 0.0;       // percent
  bool passes = false;
  double shaft_diameter_in = 0.0;
  double pipe_nominal_in = 0.0;
  double pipe_inertia_in4 = 0.0;
  std::string limiting_key;  // one of the LIM_ keys, empty when no rating is positive

  // step4_results: the 13 named values, in table order.
  std::vector<std::pair<std::string_view, Step4Value>> to_entries() const;
  ResultMap to_map() const;

  bool operator==(const TorqueResult&) const = default;
};

TorqueResult calculate_torque(const TorqueInput& in);

struct SectionTorque {
  int section;      // 1 is the drive end
  double fraction;  // (n - i + 1) / n
  double torque_nm;
};

// Linear distribution of the full torque over the sections (supplementary only).
std::vector<SectionTorque> section_distribution(double full_torque_nm, int section_count);

}  // namespace orvan
