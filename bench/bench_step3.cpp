// Power and torque speed: one Step 3 power calculation and one Step 4 torque calculation for
// the worked example (12.5 m3/h, 9 in at 81 rpm, two drive mechanisms), then the torque of
// the selected motor on the recommended joint.
#include <benchmark/benchmark.h>

#include "core/steps/step3/power_calculation.h"
#include "core/steps/step4/torque_calculation.h"

namespace {

orvan::PowerInput power_input() {
  orvan::PowerInput in;
  in.required_volume_m3_h = 12.5;
  in.design_factor = 1.0;
  in.conveyor_length_m = 10.0;
  in.operating_rpm = 81.0;
  in.diameter_in = 9;
  in.inclination_deg = 15.0;
  in.loading = {orvan::option::Trough::c30A, orvan::option::SpeedClass::c30A, 30.0};
  in.material_factor = 1.0;
  in.power_density_kg_m3 = 800.0;
  in.drive_mechanisms = {orvan::option::Drive::vbelt, orvan::option::Drive::helical_double};
  return in;
}

orvan::TorqueInput torque_input(double motor_kw) {
  orvan::TorqueInput in;
  in.joint_code = orvan::recommended_joint_code(orvan::CandidatePipe{9, 2.375}, 0);
  in.motor_kw = motor_kw;
  in.operating_rpm = 81.0;
  return in;
}

void BM_PowerCalculation(benchmark::State& state) {
  const orvan::PowerInput in = power_input();
  for (auto _ : state) {
    auto r = orvan::calculate_power(in);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_PowerCalculation);

void BM_TorqueCalculation(benchmark::State& state) {
  const orvan::TorqueInput in = torque_input(1.5);
  for (auto _ : state) {
    auto r = orvan::calculate_torque(in);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_TorqueCalculation);

// What one Step 3 change costs the engines: the power, the results map, then the torque.
void BM_PowerThenTorque(benchmark::State& state) {
  const orvan::PowerInput in = power_input();
  for (auto _ : state) {
    const auto power = orvan::calculate_power(in);
    auto results = power.to_map();
    auto torque = orvan::calculate_torque(torque_input(results.at("selected_motor_kw")));
    auto entries = torque.to_map();
    benchmark::DoNotOptimize(entries);
  }
}
BENCHMARK(BM_PowerThenTorque);

}  // namespace

BENCHMARK_MAIN();
