// Step 1's results: what a material record gives, the component series read as duty and
// bearing codes, and the step's recommendations, data status and completion as values.

#include "core/steps/step1/model/step1_results.h"

#include <algorithm>
#include <tuple>

#include "core/base/units.h"
#include "core/materials/text.h"
#include "core/steps/step1/model/step1_model.h"
#include "core/steps/step2/step2_tables.h"

namespace orvan {

namespace {

// The trough category a table's loading text names; a loading that is no category is a
// custom one, and an empty text names none.
std::optional<option::Trough> trough_from_text(const std::string& loading_text) {
  std::string text = loading_text;
  // The percent sign is removed so that "45%" can match the code 45. loading_text itself stays
  // whole for the test for emptiness below.
  text.erase(std::remove(text.begin(), text.end(), '%'), text.end());
  // A text that reads as the custom category is passed over here; it is not empty, so the last
  // line returns custom for it all the same.
  if (const auto category = from_code<option::Trough>(normalize_code(text));
      category && *category != option::Trough::custom)
    return category;
  if (loading_text.empty()) return std::nullopt;
  return option::Trough::custom;
}

// The tests run in order and the first match wins, so "shredded scrap" is shredded. The stems
// leave the word's ending open, and a text with none of the four, an empty one included, gives
// not_specified.
option::ParticleMode designation_from_text(std::string_view mm_text) {
  const std::string t = to_lower_ascii(mm_text);
  if (t.find("fiber") != std::string::npos) return option::ParticleMode::fibrous;
  if (t.find("shredd") != std::string::npos) return option::ParticleMode::shredded;
  if (t.find("scrap") != std::string::npos) return option::ParticleMode::scraps;
  if (t.find("irregular") != std::string::npos) return option::ParticleMode::irregular;
  return option::ParticleMode::not_specified;
}

}  // namespace

std::string_view to_code(DataStatus status) {
  switch (status) {
    case DataStatus::none:
      return "";
    case DataStatus::database:
      return "database";
    case DataStatus::custom:
      return "custom";
    case DataStatus::user_modified:
      return "user_modified";
    case DataStatus::manual_entry:
      return "manual_entry";
  }
  return "";
}

std::string_view text_key(DataStatus status) {
  switch (status) {
    case DataStatus::none:
      return "";
    case DataStatus::database:
      return "database_value";
    case DataStatus::custom:
      return "custom_material";
    case DataStatus::user_modified:
      return "user_modified";
    case DataStatus::manual_entry:
      return "manual_entry_status";
  }
  return "";
}

RecordValues record_values(const MaterialRecord& record) {
  RecordValues v;
  v.particle_mm = parse_particle_mm(record.particle_mm);
  // The words are looked at when no size could be parsed, so a text with a readable size is
  // numeric whatever words stand beside it.
  v.particle_mode =
      v.particle_mm ? option::ParticleMode::numeric : designation_from_text(record.particle_mm);
  v.trough = trough_from_text(record.trough_loading);
  v.trough_percent = trough_category_percent(v.trough);
  // When the category gives no percentage, the number in the row's own text is used instead.
  if (v.trough_percent == 0.0) v.trough_percent = parse_float(record.trough_loading);
  const auto [low, high] = parse_numeric_range(record.material_factor);
  v.material_factor_min = low;
  v.material_factor_max = high;
  return v;
}

// The scan stops at the first letter from A to D and returns it in upper case: "2d-1B" gives D.
// Other characters are skipped, and a text without such a letter gives no value.
std::optional<char> series_duty_letter(std::string_view series) {
  for (char c : series) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper >= 'A' && upper <= 'D') return upper;
  }
  return std::nullopt;
}

std::string series_bearing_digits(std::string_view series) {
  std::string digits;
  // Looping over the digits rather than over the text puts the result in ascending order and drops
  // repeats: "3-1-3" gives "13".
  for (char digit : {'1', '2', '3', '4'})
    if (series.find(digit) != std::string_view::npos) digits += digit;
  return digits;
}

double lump_clearance_ratio(option::LumpClass lump_class) {
  switch (lump_class) {
    case option::LumpClass::class1:
      return 1.75;
    case option::LumpClass::class2:
      return 2.5;
    case option::LumpClass::class3:
      return 4.5;
  }
  return 0.0;
}

bool design_density_outside_range(const DesignStep1& inputs) {
  // A design density of 0 counts as not given. Both limits belong to the range: with 500 to 800, a
  // design of 500 or 800 is inside and 850 is outside. While both limits are still 0, a positive
  // design density is outside.
  const double d = inputs.internal_density_design_kg_m3;
  return d > 0 &&
         !(d >= inputs.internal_density_min_kg_m3 && d <= inputs.internal_density_max_kg_m3);
}

// Part of the answer comes from the state and part from the screen: the data status and the check
// rows are what refresh_recommendations() and validate() last left there, so both must have run
// after a change for the results to be current.
Step1Results Step1Model::results() const {
  const DesignStep1& in = state().step1;
  Step1Results r;
  std::tie(r.material_name, r.material_code) = document_material_names();
  r.from_table = state().current_record.has_value();
  Step1Recommendations& rec = r.recommendations;
  if (const std::optional<MaterialRecord>& record = state().current_record) {
    rec.record = record_values(*record);
    const std::string_view series = trim_text(record->component_bearing_series);
    rec.component_series = std::string(series);
    rec.component_duty = series_duty_letter(series);
    rec.bearing_series = series_bearing_digits(series);
  }
  if (in.trough_code) rec.speed_class = speed_class_of(*in.trough_code);
  // These two read the design's codes and not the record, so they also hold for a material without
  // one and follow the codes the engineer adds or removes.
  rec.vertical_conveyor = in.special_codes.count("V") > 0;
  rec.consult_manufacturer = in.special_codes.count("•") > 0;
  r.data_status = screen_.data_status_code;
  if (in.lump_class_code) r.lump_ratio = lump_clearance_ratio(*in.lump_class_code);
  r.design_density_outside_range = design_density_outside_range(in);
  // The rows have to be filled by validate() first, because all_of is true for an empty list.
  r.complete = std::all_of(screen_.validation_rows.begin(), screen_.validation_rows.end(),
                           [](const ValidationRow& row) { return passes(row.status.status()); });
  return r;
}

}  // namespace orvan
