// The whole engine chain for one design, from plain inputs: Step 2 sizing of the eight
// standard diameters and selection, Step 3 power and motor, Step 4 joint torque, Step 5
// component table and engineering checks. Target: under 5 µs per design.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "core/steps/step2/step2_calculation.h"
#include "core/steps/step3/power_calculation.h"
#include "core/steps/step4/torque_calculation.h"
#include "core/steps/step5/step5_calculation.h"

namespace orvan {
namespace {

// The metric worked example: 10 t/h at 800 kg/m³, trough 30A, 10 m, level; a hot
// mildly abrasive duty with a nonstandard span for Step 5.
struct Design {
  // Also the source for the later steps: run_chain takes the length, trough, density and special
  // codes for Steps 3 to 5 from here, so each is set once.
  Step2Inputs step2;
  std::string component_bearing_series = "2B";
  std::optional<option::Abrasion> abrasion_code = option::Abrasion::class_ii;
  double material_factor = 1.0;
};

// Sets only the fields that make the case and leaves the rest at their defaults. 10,000 kg/h at
// 800 kg/m³ is 12.5 m³/h of material. A change here also changes the answers that
// chain_is_the_worked_example expects.
Design worked_design() {
  Design d;
  d.step2.design.internal_required_mass_kg_h = 10000.0;
  d.step2.design.internal_conveyor_length_m = 10.0;
  d.step2.step1.density_design_kg_m3 = 800.0;
  d.step2.step1.trough_code = option::Trough::c30A;
  d.step2.step1.trough_loading_percent = 30.0;
  d.step2.step1.special_codes = {"F"};
  return d;
}

struct ChainResult {
  Step2Result step2;
  PowerResult step3;
  TorqueResult step4;
  Step5Results step5;
};

// The order of the calls is fixed by the data: Step 3 needs the speed and volume from Step 2, Step
// 4 needs the motor from Step 3, and Step 5 needs the shaft and pipe inertia from Step 4.
ChainResult run_chain(const Design& d) {
  ChainResult c;
  c.step2 = calculate_step2(d.step2);
  // With no selected candidate, the diameter falls back to the one Step 2 reports by itself. Steps
  // 3 and 5 share this value.
  const int diameter = c.step2.selected_candidate ? c.step2.selected_candidate->diameter_in
                                                  : c.step2.selected_diameter_in;

  PowerInput p;
  p.required_volume_m3_h = c.step2.duty.volume_m3_h;
  p.design_factor = d.step2.design.design_factor;
  p.conveyor_length_m = d.step2.design.internal_conveyor_length_m;
  p.operating_rpm = c.step2.operating_rpm;
  p.diameter_in = diameter;
  p.flight_code = d.step2.design.flight_code;
  p.paddle_count = d.step2.design.paddle_count;
  p.inclination_deg = d.step2.design.inclination_deg;
  // The trough code and loading percent are inputs, but the speed class is a result of Step 2.
  p.loading = {d.step2.step1.trough_code, c.step2.speed_class_code,
               d.step2.step1.trough_loading_percent};
  p.material_factor = d.material_factor;
  p.power_density_kg_m3 = d.step2.step1.density_design_kg_m3;
  c.step3 = calculate_power(p);

  // Stays empty when Step 2 selected no candidate; the joint is then recommended with only the
  // selected diameter to go by.
  std::optional<CandidatePipe> pipe;
  if (c.step2.selected_candidate) {
    pipe = CandidatePipe{c.step2.selected_candidate->diameter_in,
                         c.step2.selected_candidate->pipe_od_in};
  }
  TorqueInput t;
  t.joint_code = recommended_joint_code(pipe, c.step2.selected_diameter_in);
  // The torque is worked out from the motor picked in Step 3, so a different motor choice carries
  // through to the shaft and to Step 5.
  t.motor_kw = c.step3.selected_motor_kw;
  t.operating_rpm = c.step2.operating_rpm;
  c.step4 = calculate_torque(t);

  Step5Input s;
  s.component_bearing_series = d.component_bearing_series;
  s.special_codes = d.step2.step1.special_codes;
  s.abrasion_code = d.abrasion_code;
  s.diameter_in = diameter;
  s.conveyor_length_m = d.step2.design.internal_conveyor_length_m;
  s.shaft_diameter_in = c.step4.shaft_diameter_in;
  s.pipe_inertia_in4 = c.step4.pipe_inertia_in4;
  s.component_series_code = option::ComponentSeries::b;
  s.deflection_mode_code = option::DeflectionMode::calculate;
  // The span, weight, temperature and allowance are constants of the benchmark, not results of the
  // earlier steps.
  s.unsupported_span_m = 3.0;
  s.screw_weight_kg = 150.0;
  s.upper_temp_c = 120.0;
  s.expansion_allowance_m = 0.02;
  c.step5 = calculate_step5(s);
  return c;
}

// Checks at least one result of every step. The exact comparison with 1.5 works because 1.5 has an
// exact binary form.
bool chain_is_the_worked_example(const ChainResult& c) {
  return c.step2.selected_diameter_in == 9 && c.step3.selected_motor_kw == 1.5 && c.step4.passes &&
         c.step5.component_available && c.step5.screw_number == "9H312*";
}

void BM_DesignChain(benchmark::State& state) {
  const Design d = worked_design();
  // Checked once, before the timed loop, so the check costs nothing in the figure and a wrong
  // chain reports an error instead of a time.
  if (!chain_is_the_worked_example(run_chain(d))) {
    state.SkipWithError("the chain no longer reproduces the worked example");
    return;
  }
  for (auto _ : state) {
    ChainResult c = run_chain(d);
    // Keeps the compiler from dropping a calculation whose result nobody reads.
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_DesignChain);

// As the model does it: the chain plus the three named results maps it stores.
void BM_DesignChainWithResultMaps(benchmark::State& state) {
  const Design d = worked_design();
  for (auto _ : state) {
    // The chain is run again inside the loop, so the cost of the maps is this figure less that of
    // BM_DesignChain.
    ChainResult c = run_chain(d);
    auto m3 = c.step3.to_map();
    auto m4 = c.step4.to_map();
    auto m5 = c.step5.to_map();
    benchmark::DoNotOptimize(m3);
    benchmark::DoNotOptimize(m4);
    benchmark::DoNotOptimize(m5);
  }
}
BENCHMARK(BM_DesignChainWithResultMaps);

void BM_Step5Only(benchmark::State& state) {
  // Run once outside the timing, only to supply the diameter, shaft and pipe inertia that Step 5
  // takes from earlier steps.
  const ChainResult base = run_chain(worked_design());
  Step5Input s;
  s.component_bearing_series = "2B";
  s.special_codes = {"F"};
  s.abrasion_code = option::Abrasion::class_ii;
  s.diameter_in = base.step2.selected_diameter_in;
  s.conveyor_length_m = 10.0;
  s.shaft_diameter_in = base.step4.shaft_diameter_in;
  s.pipe_inertia_in4 = base.step4.pipe_inertia_in4;
  s.deflection_mode_code = option::DeflectionMode::calculate;
  s.unsupported_span_m = 3.0;
  s.screw_weight_kg = 150.0;
  s.upper_temp_c = 120.0;
  for (auto _ : state) {
    Step5Results r = calculate_step5(s);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Step5Only);

}  // namespace
}  // namespace orvan

BENCHMARK_MAIN();
