// Step 2 sizing speed: all eight standard diameters evaluated and one selected, for the
// metric worked example on a 20° incline with declared lumps.
#include <benchmark/benchmark.h>

#include "core/steps/step2/step2_calculation.h"

namespace {

// The input for both benchmarks, built outside their timed loops. 10,000 kg/h at 800 kg/m3 makes
// 12.5 m3/h before the design factor.
orvan::Step2Inputs design() {
  orvan::Step2Inputs in;
  in.design.internal_required_mass_kg_h = 10000.0;
  in.design.design_factor = 1.2;
  in.design.inclination_deg = 20.0;
  in.design.internal_tip_clearance_mm = 5.0;
  in.design.internal_conveyor_length_m = 12.0;
  in.step1.density_design_kg_m3 = 800.0;
  in.step1.trough_code = orvan::option::Trough::c30A;
  in.step1.trough_loading_percent = 30.0;
  // Filled by position, so the values must follow the declared order of the members.
  in.step1.lumps = {true, orvan::option::LumpBehavior::hard, orvan::option::LumpClass::class2,
                    30.0};
  return in;
}

void BM_Step2CandidatesAndSelection(benchmark::State& state) {
  const orvan::Step2Inputs in = design();
  orvan::CandidateConditions cond;
  // Set by hand, not derived from design(): a change there must be carried over here, except for
  // the lumps, which are copied.
  cond.equivalent_capacity_ft3_h = 954.8;
  cond.speed_class_code = orvan::option::SpeedClass::c30A;
  cond.trough_loading_percent = 30.0;
  cond.lumps = in.step1.lumps;
  for (auto _ : state) {
    // Candidates are evaluated afresh on each pass, so the time covers evaluation plus selection.
    auto candidates = orvan::evaluate_candidates(cond);
    auto sel = orvan::select_candidate(candidates, orvan::option::SelectionMode::automatic, 0);
    benchmark::DoNotOptimize(sel);
  }
}
BENCHMARK(BM_Step2CandidatesAndSelection);

// Starts from the raw design inputs, where the benchmark above starts from prepared conditions.
void BM_Step2FullCalculation(benchmark::State& state) {
  const orvan::Step2Inputs in = design();
  for (auto _ : state) {
    auto r = orvan::calculate_step2(in);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Step2FullCalculation);

}  // namespace

BENCHMARK_MAIN();
