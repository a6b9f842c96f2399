/*
 * Turns a PowerInput into a PowerResult in one pass, without touching the model's state. The
 * factors are looked up first, friction and material power are then worked out in horsepower and
 * converted to kilowatts, and the subtotal runs through overload, efficiency and motor selection.
 * Nothing is thrown here for a missing factor: the power that needs it stays 0, and the step's
 * validation reads such zeros as failed checks. Factors are kept twice, as optionals for the
 * display and as plain numbers for the checks and the export.
 */
#include "core/steps/step3/power_calculation.h"

#include <cmath>

#include "core/steps/step3/drive_motor.h"

namespace orvan {

namespace {

// Finite and above zero; anything else leaves the dependent power at 0.
bool positive(double x) { return x > 0.0 && std::isfinite(x); }
// The null test has to come first, since the value is dereferenced for the other overload; an
// absent factor counts as not positive.
bool positive(const std::optional<double>& x) { return x && positive(*x); }

}  // namespace

std::array<std::pair<std::string_view, double>, STEP3_RESULT_COUNT> PowerResult::to_entries()
    const {
  // The order must match STEP3_RESULT_KEYS, because values and names are paired by index alone.
  // Two swapped doubles would still compile, and a forgotten one would leave a silent 0 at the
  // end.
  const std::array<double, STEP3_RESULT_COUNT> values{q_design_m3_h,
                                                      density_kg_m3,
                                                      fb,
                                                      fd,
                                                      ff,
                                                      fm,
                                                      fp,
                                                      fi,
                                                      efficiency,
                                                      pf_kw,
                                                      pm_kw,
                                                      pm_incline_kw,
                                                      subtotal_kw,
                                                      overload,
                                                      overload_power_kw,
                                                      required_kw,
                                                      selected_motor_kw,
                                                      motor_margin};
  std::array<std::pair<std::string_view, double>, STEP3_RESULT_COUNT> out{};
  for (std::size_t i = 0; i < STEP3_RESULT_COUNT; ++i) out[i] = {STEP3_RESULT_KEYS[i], values[i]};
  return out;
}

// The map sorts by key, so the table order is lost; use to_entries where order matters.
std::map<std::string, double> PowerResult::to_map() const {
  std::map<std::string, double> m;
  for (const auto& [key, value] : to_entries()) m.emplace(std::string(key), value);
  return m;
}

PowerResult calculate_power(const PowerInput& in) {
  PowerResult r;
  const double qd = in.required_volume_m3_h * in.design_factor;
  const double rho = in.power_density_kg_m3;
  const double length_ft = in.conveyor_length_m > 0.0 ? in.conveyor_length_m / M_PER_FT : 0.0;
  const double rpm = in.operating_rpm;

  PowerFactors& f = r.factors;
  // Needed before the flight factor, which is looked up by this loading.
  f.power_loading_percent = power_loading_percent(in.loading);
  f.fb = bearing_factor(in.bearing_code);
  // A diameter of 0 means none is chosen and leaves the factor absent, so friction power stays 0.
  if (in.diameter_in != 0) {
    const auto fd = screw_diameter_factor(in.diameter_in);
    f.fd = fd.fd;
    f.fd_source = fd.source;
    f.fd_regression = fd.regression;
  }
  f.ff = flight_power_factor(in.flight_code, f.power_loading_percent);
  f.fm = in.material_factor;
  f.fp = paddle_power_factor(in.paddle_count);
  f.fi = incline_power_factor(in.inclination_deg);
  f.efficiency =
      drive_efficiency(in.efficiency_mode_code, in.drive_mechanisms, in.manual_efficiency);

  // CEMA 350 Chapter 3 in US units: HPf = L N Fd Fb / 1e6, HPm = C L W Ff Fm Fp / 1e6.
  double pf_hp = 0.0;
  // The guard also protects the dereferences. With 100 ft, 50 rpm, Fd 18 and Fb 1 the result is
  // 0.09 hp, or about 0.067 kW.
  if (positive(f.fb) && positive(f.fd) && positive(length_ft) && positive(rpm)) {
    pf_hp = length_ft * rpm * *f.fd * *f.fb / 1000000.0;
  }
  double pm_hp = 0.0;
  double pm_incline_hp = 0.0;
  // 100 m³/h is about 3531 ft³/h; over 100 ft at 50 lb/ft³ with the three factors at 1 that gives
  // about 17.7 hp, and an incline factor of 1.5 raises it to about 26.5 hp.
  if (positive(f.ff) && positive(f.fp) && positive(f.fi) && positive(qd) && positive(rho) &&
      positive(length_ft) && positive(f.fm)) {
    const double c_ft3_h = qd * FT3_PER_M3;
    const double w_lb_ft3 = rho / KG_M3_PER_LB_FT3;
    pm_hp = c_ft3_h * length_ft * w_lb_ft3 * *f.ff * f.fm * *f.fp / 1000000.0;
    // The incline factor corrects the material power only, never the friction power.
    pm_incline_hp = pm_hp * *f.fi;
  }

  r.q_design_m3_h = qd;
  r.density_kg_m3 = rho;
  r.fb = f.fb.value_or(0.0);
  r.fd = f.fd.value_or(0.0);
  r.ff = f.ff.value_or(0.0);
  r.fm = f.fm;
  r.fp = f.fp.value_or(0.0);
  r.fi = f.fi.value_or(0.0);
  r.efficiency = f.efficiency;
  r.pf_kw = pf_hp * HP_TO_KW;
  r.pm_kw = pm_hp * HP_TO_KW;
  r.pm_incline_kw = pm_incline_hp * HP_TO_KW;
  // A part that could not be calculated adds 0, so the subtotal can be positive with one part
  // missing. That is why validate() tests the factors separately.
  r.subtotal_kw = r.pf_kw + r.pm_incline_kw;
  r.overload = overload_factor(r.subtotal_kw);
  r.overload_power_kw = r.overload > 0.0 ? r.subtotal_kw * r.overload : 0.0;
  const double e = f.efficiency;
  // The range test prevents a division by zero and an efficiency above 1. As an example, 4 kW at
  // 0.8 requires 5 kW.
  r.required_kw =
      (r.overload_power_kw > 0.0 && e > 0.0 && e <= 1.0) ? r.overload_power_kw / e : 0.0;

  const bool automatic = in.motor_mode_code != option::MotorMode::manual;
  r.selected_motor_kw = in.selected_motor_kw;
  // A preserved rating is not compared with the new requirement here; the motor check in
  // validate() does that.
  if (automatic && !(in.preserve_motor && in.selected_motor_kw > 0.0)) {
    r.selected_motor_kw = next_standard_motor_kw(r.required_kw, in.units);
  }
  // 5.5 kW against 5 kW gives 10 percent; a manual 4 kW gives -20.
  if (r.required_kw > 0.0 && r.selected_motor_kw > 0.0) {
    r.motor_margin = (r.selected_motor_kw / r.required_kw - 1.0) * 100.0;
  }

  if (in.efficiency_mode_code != option::EfficiencyMode::manual && in.drive_mechanisms.empty()) {
    r.note_keys.push_back(NOTE_DIRECT_DRIVE);
  }
  if (f.fd_regression) r.note_keys.push_back(NOTE_FD_REGRESSION);
  if (automatic && r.required_kw > 0.0 && !(r.selected_motor_kw > 0.0)) {
    r.note_keys.push_back(NOTE_NO_STANDARD_MOTOR);
  }
  return r;
}

}  // namespace orvan
