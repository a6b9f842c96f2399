// Editable numeric fields follow the unit system; the state keeps SI values. A switch
// captures the shown values under the old system, then rewrites the fields.

#include "core/app/loading_scope.h"
#include "core/app/screw_conveyor_app.h"

namespace orvan {

void ScrewConveyorApp::_set_spinbox_config(SpinField& spin, double from, double to, int decimals) {
  spin.configure(from, to, decimals);
}

void ScrewConveyorApp::_capture_numeric_displays_to_internal() {
  if (!step1_built) return;
  const bool imperial = unit_system == "imperial";
  internal_particle_mm = step1.particle_spin.get_value() * (imperial ? MM_PER_IN : 1.0);
  const double f = imperial ? KG_M3_PER_LB_FT3 : 1.0;
  internal_density_min_kg_m3 = step1.density_min_spin.get_value() * f;
  internal_density_max_kg_m3 = step1.density_max_spin.get_value() * f;
  internal_density_design_kg_m3 = step1.density_design_spin.get_value() * f;
}

void ScrewConveyorApp::_update_numeric_displays() {
  if (!step1_built) return;
  const bool imperial = unit_system == "imperial";
  // Range, decimals and unit label of each field in the current unit system.
  struct Config {
    double to;
    int decimals;
    const char* unit;
  };
  const Config particle = imperial ? Config{4000, 4, "in"} : Config{100000, 3, "mm"};
  const Config density = imperial ? Config{625, 2, "lb/ft³"} : Config{10000, 1, "kg/m³"};
  _set_spinbox_config(step1.particle_spin, 0, particle.to, particle.decimals);
  step1.particle_unit.set_text(particle.unit);
  for (SpinField* s :
       {&step1.density_min_spin, &step1.density_max_spin, &step1.density_design_spin})
    _set_spinbox_config(*s, 0, density.to, density.decimals);
  step1.density_unit.set_text(density.unit);
  const double particle_mm = internal_particle_mm.value_or(0.0);
  step1.particle_spin.set_value(imperial ? particle_mm / MM_PER_IN : particle_mm);
  const double f = imperial ? KG_M3_PER_LB_FT3 : 1.0;
  step1.density_min_spin.set_value(internal_density_min_kg_m3 / f);
  step1.density_max_spin.set_value(internal_density_max_kg_m3 / f);
  step1.density_design_spin.set_value(internal_density_design_kg_m3 / f);
}

void ScrewConveyorApp::on_unit_changed() {
  const std::string new_system = header.unit_combo.text() == tr("metric") ? "metric" : "imperial";
  if (new_system == unit_system) return;
  // The fields are rewritten below; unreadable typed text would come back as 0 and take
  // the previous value with it.
  for (SpinField* spin : {&step1.particle_spin, &step1.density_min_spin, &step1.density_max_spin,
                          &step1.density_design_spin}) {
    const std::string typed = spin->text();
    if (spin->revert_unreadable()) _report_rejected_number(typed);
  }
  _capture_numeric_displays_to_internal();
  _capture_step2_displays_to_internal();
  _capture_step3_displays_to_internal();
  _capture_step5_displays_to_internal();
  unit_system = new_system;
  {
    LoadingScope loading(_loading);
    _update_numeric_displays();
    _update_step2_numeric_displays();
    _update_step3_numeric_displays();
    _update_step5_numeric_displays();
  }
  _render_later_combo_values();
  recalculate_step2(/*reset_operating_speed=*/false, /*capture=*/false);
  _recalculate_steps3_to_5_keeping_entries();
  validate_step1();
}

}  // namespace orvan
