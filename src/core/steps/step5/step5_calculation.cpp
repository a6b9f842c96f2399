/*
 * Turns one set of Step 5 inputs into one set of results, using nothing but its argument and the
 * selection, deflection and expansion rules it calls. The table row is looked up first, because
 * the offered constructions, the corrected construction and the screw number each depend on the
 * one before. Deflection and expansion are then judged independently of that row. The results can
 * be flattened into key and value pairs or a map, and the readers at the end fetch single values
 * from such a map with a fallback for a missing key or another type.
 */
#include "core/steps/step5/step5_calculation.h"

#include "core/steps/step5/component_selection.h"

namespace orvan {

Step5Results calculate_step5(const Step5Input& in) {
  Step5Results r;
  r.recommended_series = recommended_component_series(in.component_bearing_series);
  r.recommended_enclosure = recommended_enclosure_code(in.special_codes);
  r.recommended_seal = recommended_seal_code(in.abrasion_code);

  // The synchronisation corrects the construction before the table is read, so the
  // screw number always belongs to an offered construction.
  r.table_entry =
      component_table_entry(in.diameter_in, in.shaft_diameter_in, in.component_series_code);
  // This flag guards the row and entry pointers, which are dereferenced only inside the block
  // below.
  r.component_available = r.table_entry.available();
  r.offered_constructions = offered_screw_constructions(r.table_entry.entry);
  r.screw_construction_code = corrected_screw_construction(
      in.screw_construction_code, in.component_series_code, r.offered_constructions);
  // Without a row the texts and the offered flag keep the values of a new Step5Results.
  if (r.component_available) {
    r.configuration_text = component_configuration_text(in.diameter_in, in.shaft_diameter_in,
                                                        in.component_series_code);
    r.cover = std::string(r.table_entry.row->cover);
    r.trough = std::string(r.table_entry.entry->trough);
    const std::string_view number =
        screw_number_for(*r.table_entry.entry, r.screw_construction_code);
    r.screw_number = std::string(number);
    // A construction can be missing in two ways, as an empty number or as the NOT_OFFERED marker.
    // Both count as not offered, though the marker is still kept as the screw number.
    r.screw_offered = !number.empty() && number != NOT_OFFERED;
  }
  r.series_ok = series_ok(in.component_series_code, r.recommended_series);

  r.pipe_inertia_in4 = in.pipe_inertia_in4;
  r.deflection_calculated = in.deflection_mode_code == option::DeflectionMode::calculate;
  // The values are passed by position. Span, weight and modulus are metric while the inertia is in
  // in⁴, and the deflection comes back in inches.
  const DeflectionResult d =
      assess_deflection({r.deflection_calculated, in.unsupported_span_m, in.screw_weight_kg,
                         in.elastic_modulus_pa, in.pipe_inertia_in4});
  r.deflection_in = d.deflection_in;
  r.deflection_ok = d.acceptable;
  r.deflection_assessment_key = d.assessment_key;

  // Lengths go in and come out in metres, unlike the deflection above.
  const ExpansionResult e =
      assess_expansion({in.conveyor_length_m, in.lower_temp_c, in.upper_temp_c,
                        in.expansion_allowance_m, in.screw_material_code, in.trough_material_code});
  r.screw_expansion_m = e.screw_expansion_m;
  r.trough_expansion_m = e.trough_expansion_m;
  r.differential_m = e.differential_m;
  r.required_allowance_m = e.required_allowance_m;
  r.expansion_ok = e.acceptable;

  r.wear_recommendation_key = wear_recommendation_key(in.abrasion_code);
  r.wear_provision_keys = selected_wear_provision_keys(in.wear_provisions);
  // Any end other than the drive end raises the warning, which changes none of the pass flags.
  r.fixed_end_warning = in.fixed_end_code != option::FixedEnd::drive;
  return r;
}

// Values and STEP5_RESULT_KEYS are matched by position alone, so a new result must take the same
// place in both. With too few values the array would still compile, and the last keys would get
// default values.
std::vector<std::pair<std::string_view, Step5Value>> Step5Results::to_entries() const {
  const Step5Value values[STEP5_RESULT_COUNT] = {component_available,
                                                 series_ok,
                                                 screw_number,
                                                 cover,
                                                 trough,
                                                 deflection_in,
                                                 deflection_ok,
                                                 screw_expansion_m,
                                                 trough_expansion_m,
                                                 differential_m,
                                                 required_allowance_m,
                                                 expansion_ok,
                                                 std::string(to_code(recommended_enclosure))};
  std::vector<std::pair<std::string_view, Step5Value>> entries;
  entries.reserve(STEP5_RESULT_COUNT);
  for (std::size_t i = 0; i < STEP5_RESULT_COUNT; ++i) {
    entries.emplace_back(STEP5_RESULT_KEYS[i], values[i]);
  }
  return entries;
}

// The entries are a temporary list that lives until the loop ends, so the values can be moved out
// of it.
Step5ResultMap Step5Results::to_map() const {
  Step5ResultMap map;
  for (auto& [key, value] : to_entries()) map.emplace(std::string(key), std::move(value));
  return map;
}

// The pointer leads into the map and is valid only while that element exists. Null means that the
// key is absent.
const Step5Value* find_step5_value(const Step5ResultMap& map, std::string_view key) {
  const auto it = map.find(std::string(key));
  return it == map.end() ? nullptr : &it->second;
}

// False can mean a stored false, a missing key or a value that is no flag.
bool step5_flag(const Step5ResultMap& map, std::string_view key) {
  const Step5Value* v = find_step5_value(map, key);
  const bool* b = v ? std::get_if<bool>(v) : nullptr;
  return b != nullptr && *b;
}

// A missing key or another type reads as 0.0, just like a stored zero. Use find_step5_value()
// where the difference matters.
double step5_real(const Step5ResultMap& map, std::string_view key) {
  const Step5Value* v = find_step5_value(map, key);
  const double* d = v ? std::get_if<double>(v) : nullptr;
  return d != nullptr ? *d : 0.0;
}

// Returns a copy, so the text outlives the map. A stored empty text comes back as an empty string,
// not as nullopt.
std::optional<std::string> step5_text(const Step5ResultMap& map, std::string_view key) {
  const Step5Value* v = find_step5_value(map, key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  if (s == nullptr) return std::nullopt;
  return *s;
}

}  // namespace orvan
