/*
 * Compares the full motor torque with the weakest torsional rating of the chosen coupling joint,
 * and supplies the defaults and input limits around that check. Power and speed become a required
 * torque, the joint row and its options become four ratings in N-m, and the smallest positive one
 * sets utilization, margin and verdict. The functions keep no state, and unusable input yields
 * zeros, an empty optional or a clamped value instead of an exception.
 */
#include "core/steps/step4/torque_calculation.h"

#include <cmath>
#include <limits>

namespace orvan {

namespace {

bool positive(double x) { return x > 0.0 && std::isfinite(x); }

// Rounds half to even without depending on the floating-point rounding mode, then clamps.
// Unreadable values (NaN) take the lower bound.
int round_half_even_clamped(double value, int lo, int hi) {
  if (std::isnan(value)) return lo;
  // Clamping comes before the cast because converting a double outside the int range is undefined;
  // infinities also end at a bound here.
  if (value <= lo) return lo;
  if (value >= hi) return hi;
  const double lower = std::floor(value);
  const double rest = value - lower;
  double rounded = lower;
  // An exact half moves up only from an odd lower value: 1.5 becomes 2, while 2.5 stays at 2.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(lower, 2.0) != 0.0)) rounded = lower + 1.0;
  return static_cast<int>(rounded);
}

}  // namespace

double full_motor_torque_nm(double motor_kw, double operating_rpm) {
  // Guards the division. The 0 returned here also means "no torque" to calculate_torque, which
  // never passes a zero requirement.
  if (!positive(motor_kw) || !positive(operating_rpm)) return 0.0;
  return TORQUE_NM_PER_KW_RPM * motor_kw / operating_rpm;
}

// Tries the pipe outside diameter first, since the joint has to fit the pipe, and falls back to
// screw diameter only when no table row matches. The fallback uses the candidate's own diameter if
// there is one, so a 16-in candidate with an unlisted pipe gets j3_3_5.
option::Joint recommended_joint_code(const std::optional<CandidatePipe>& candidate,
                                     int selected_diameter_in) {
  using option::Joint;
  if (candidate) {
    std::vector<Joint> matches;
    for (const auto& entry : CEMA_JOINT_DATA) {
      // The tolerance absorbs rounding in the stored diameters, which may not compare exactly
      // equal.
      if (std::fabs(entry.data.pipe_od - candidate->pipe_od_in) < 1e-06) {
        matches.push_back(*from_code<Joint>(entry.code));
      }
    }
    if (matches.size() == 1) return matches.front();
    // Two joints share the 4.5-in pipe; the heavier shaft goes with the larger screws.
    if (candidate->pipe_od_in == 4.5)
      return candidate->diameter_in >= 18 ? Joint::j3_7_16 : Joint::j3_4;
    if (!matches.empty()) return matches.front();
  }
  const int d = candidate ? candidate->diameter_in : selected_diameter_in;
  if (d <= 9) return Joint::j1_5;
  if (d <= 12) return Joint::j2;
  if (d <= 14) return Joint::j2_7_16;
  if (d <= 20) return Joint::j3_3_5;
  return Joint::j3_7_16;
}

int bolt_count_from_value(double value) {
  return round_half_even_clamped(value, BOLT_COUNT_MIN, BOLT_COUNT_MAX);
}

int section_count_from_value(double value) {
  return round_half_even_clamped(value, SECTION_COUNT_MIN, SECTION_COUNT_MAX);
}

std::optional<int> default_section_count(double conveyor_length_m) {
  if (!positive(conveyor_length_m)) return std::nullopt;
  const double sections = std::ceil(conveyor_length_m / STANDARD_SECTION_LENGTH_M);
  // Tested before the cast, because a quotient beyond the int range cannot be converted. For
  // ordinary lengths the ceiling decides: 10 m over 3.6576 m is 2.73, giving 3 sections.
  if (sections >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  return sections < 1.0 ? 1 : static_cast<int>(sections);
}

std::vector<std::pair<std::string_view, Step4Value>> TorqueResult::to_entries() const {
  // Keys and fields are paired by position, so a change to the order of STEP4_RESULT_KEYS must be
  // made here as well or values appear under the wrong names.
  return {
      {STEP4_RESULT_KEYS[0], required_torque_nm},
      {STEP4_RESULT_KEYS[1], t1_nm},
      {STEP4_RESULT_KEYS[2], t2_nm},
      {STEP4_RESULT_KEYS[3], t3_nm},
      {STEP4_RESULT_KEYS[4], shaft_nm},
      {STEP4_RESULT_KEYS[5], allowable_nm},
      {STEP4_RESULT_KEYS[6], utilization},
      {STEP4_RESULT_KEYS[7], margin},
      {STEP4_RESULT_KEYS[8], passes},
      {STEP4_RESULT_KEYS[9], shaft_diameter_in},
      {STEP4_RESULT_KEYS[10], pipe_nominal_in},
      {STEP4_RESULT_KEYS[11], pipe_inertia_in4},
      {STEP4_RESULT_KEYS[12], limiting_key},
  };
}

ResultMap TorqueResult::to_map() const {
  ResultMap m;
  for (auto& [key, value] : to_entries()) m.emplace(std::string(key), std::move(value));
  return m;
}

TorqueResult calculate_torque(const TorqueInput& in) {
  TorqueResult r;
  r.required_torque_nm = full_motor_torque_nm(in.motor_kw, in.operating_rpm);

  // For a joint without a row all ratings stay 0, so no limiting component is named and the result
  // cannot pass.
  if (const JointData* joint = find_joint(in.joint_code)) {
    const bool column = in.bolt_count >= BOLT_COUNT_MIN && in.bolt_count <= BOLT_COUNT_MAX;
    // The rating columns start at one bolt, so two bolts read index 1. A count outside the range
    // gives zero bolt ratings and a harmless index of 0 that is not used.
    const auto i = static_cast<std::size_t>(column ? in.bolt_count - 1 : 0);
    double t1 = column ? joint->t1[i] : 0.0;
    // The grade raises bolt shear only; the bearing rating t2 is the same for both grades. A shear
    // rating of 1000 in-lb becomes 2500 with a325.
    if (in.bolt_grade_code == option::BoltGrade::a325) t1 *= A325_SHEAR_FACTOR;
    const double t2 = column ? joint->t2[i] : 0.0;
    const double t3 = in.removable_key_code == option::YesNo::yes ? joint->t3_key : joint->t3;
    const double shaft =
        in.shaft_material_code == option::ShaftMaterial::c1045 ? joint->t5 : joint->t4;
    r.t1_nm = t1 * NM_PER_IN_LB;
    r.t2_nm = t2 * NM_PER_IN_LB;
    r.t3_nm = t3 * NM_PER_IN_LB;
    r.shaft_nm = shaft * NM_PER_IN_LB;
    r.shaft_diameter_in = joint->shaft;
    r.pipe_nominal_in = joint->pipe_nominal;
    r.pipe_inertia_in4 = joint->I;
  }

  // Smallest positive rating governs; on a tie the earlier component is named.
  const std::array<std::pair<std::string_view, double>, 4> ratings{{
      {LIM_BOLT_SHEAR, r.t1_nm},
      {LIM_BOLT_BEARING, r.t2_nm},
      {LIM_PIPE, r.t3_nm},
      {LIM_SHAFT, r.shaft_nm},
  }};
  for (const auto& [key, value] : ratings) {
    // An empty limiting_key marks that no rating has been taken yet, which lets the first positive
    // one in although allowable_nm is still 0. The strict comparison keeps the earlier component
    // on a tie.
    if (value > 0.0 && (r.limiting_key.empty() || value < r.allowable_nm)) {
      r.limiting_key = std::string(key);
      r.allowable_nm = value;
    }
  }

  // Without any positive rating nothing carries the torque, however small it is.
  r.passes = r.required_torque_nm > 0.0 && r.allowable_nm > 0.0 &&
             r.allowable_nm + 1e-12 >= r.required_torque_nm;
  // Both values are divisors below. For 10 kW at 100 rpm the requirement is 955 N-m; against 1910
  // N-m allowable that is 50% utilization and 100% margin. The margin turns negative when the
  // requirement exceeds the rating.
  if (r.required_torque_nm > 0.0 && r.allowable_nm > 0.0) {
    r.utilization = r.required_torque_nm / r.allowable_nm * 100.0;
    r.margin = (r.allowable_nm / r.required_torque_nm - 1.0) * 100.0;
  }
  return r;
}

std::vector<SectionTorque> section_distribution(double full_torque_nm, int section_count) {
  const int n = section_count < 1 ? 1 : section_count;
  std::vector<SectionTorque> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    // The drive end carries everything and each later section one share less: 1000 N-m over four
    // sections gives 1000, 750, 500 and 250.
    const double fraction = static_cast<double>(n - i + 1) / n;
    out.push_back({i, fraction, full_torque_nm * fraction});
  }
  return out;
}

}  // namespace orvan
