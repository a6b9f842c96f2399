// Step 1 recommendations, the eight checks with the review gate, and the summary.

#include <algorithm>
#include <utility>

#include "core/base/units.h"
#include "core/i18n/catalogue.h"
#include "core/materials/text.h"
#include "core/steps/step1/model/step1_model.h"

namespace orvan {

namespace {

// Letters of the component series and digits of the bearing series, with the catalogue
// keys of their words.
constexpr std::pair<char, const char*> DUTY_WORDS[] = {
    {'A', "series_duty_a"}, {'B', "series_duty_b"}, {'C', "series_duty_c"}, {'D', "series_duty_d"}};
// component_description() uses the entry it finds without testing for the end of the table. This
// table therefore needs an entry for each digit series_bearing_digits() can return, and DUTY_WORDS
// one for each letter series_duty_letter() can return.
constexpr std::pair<char, const char*> BEARING_WORDS[] = {{'1', "series_bearing_1"},
                                                          {'2', "series_bearing_2"},
                                                          {'3', "series_bearing_3"},
                                                          {'4', "series_bearing_4"}};

// A behaviour the lumps are declared with; "not applicable" declares none.
bool is_lump_behaviour(option::LumpBehavior behavior) {
  switch (behavior) {
    case option::LumpBehavior::hard:
    case option::LumpBehavior::degradable:
    case option::LumpBehavior::easily_broken:
      return true;
    case option::LumpBehavior::not_applicable:
      return false;
  }
  return false;
}

}  // namespace

// Returns the duty text, then the bearing text. For "3-2B" the duty is "B — " with its word, and
// the bearing is the entries for 2 and 3 in that order, joined by a comma. A half that finds
// nothing reads as unknown, independently of the other.
std::pair<std::string, std::string> Step1Model::component_description(
    std::string_view series) const {
  const std::string_view text = trim_text(series);
  std::string duty = tr("unknown");
  if (const std::optional<char> letter = series_duty_letter(text)) {
    const auto it = std::find_if(std::begin(DUTY_WORDS), std::end(DUTY_WORDS),
                                 [letter](const auto& w) { return w.first == *letter; });
    duty = std::string(1, *letter) + " — " + tr(it->second);
  }
  std::string bearing;
  for (const char digit : series_bearing_digits(text)) {
    const auto it = std::find_if(std::begin(BEARING_WORDS), std::end(BEARING_WORDS),
                                 [digit](const auto& w) { return w.first == digit; });
    if (!bearing.empty()) bearing += ", ";
    bearing += std::string(1, digit) + " — " + tr(it->second);
  }
  if (bearing.empty()) bearing = tr("unknown");
  return {duty, bearing};
}

void Step1Model::refresh_recommendations() {
  const std::string series =
      state().current_record ? state().current_record->component_bearing_series : "";
  const std::string trimmed(trim_text(series));
  // The trimmed copy just decides whether there is anything to show; the text shown is the
  // record's own.
  screen_.component_series.set_text(trimmed.empty() ? tr("unknown") : series);
  auto [duty, bearing] = component_description(series);
  screen_.component_duty.set_text(duty);
  screen_.bearing_series.set_text(bearing);
  screen_.vertical_suitability.set_text(tr(state().step1.special_codes.count("V") ? "yes" : "no"));
  screen_.consult_manufacturer.set_text(tr(state().step1.special_codes.count("•") ? "yes" : "no"));
  DataStatus status = DataStatus::none;
  // Without a record, a name in the material field means a custom material and a blank field means
  // no status. With a record, a change by the engineer outranks the table it came from, so an
  // edited custom record shows as user_modified.
  if (!state().current_record) {
    if (!trim_text(screen_.material_combo.text()).empty()) status = DataStatus::custom;
  } else if (state().step1.user_modified) {
    status = DataStatus::user_modified;
  } else {
    status = state().current_record->source == "custom" ? DataStatus::custom : DataStatus::database;
  }
  show_data_status(status);
}

void Step1Model::show_data_status(DataStatus status) {
  // The code is stored beside the text because results() reads it back; setting both here keeps
  // the label and the results in agreement.
  screen_.data_status_code = status;
  const std::string_view key = text_key(status);
  screen_.data_status.set_text(key.empty() ? std::string("—") : tr(key));
}

bool Step1Model::validate() {
  // These two calls come first because the checks below read mostly from the state, which has to
  // hold what the fields show before it is judged.
  synchronize_material_entry_mode();
  capture_displays_to_internal();

  const bool material = !trim_text(screen_.material_combo.text()).empty();
  const bool size_ok =
      state().step1.internal_particle_mm && *state().step1.internal_particle_mm > 0;
  const bool numeric = state().step1.particle_mode_code == option::ParticleMode::numeric;
  // A size is demanded of the numeric mode alone; a material designated fibrous or irregular
  // passes without one.
  const bool particle = !numeric || size_ok;
  const double dmin = state().step1.internal_density_min_kg_m3,
               dmax = state().step1.internal_density_max_kg_m3;
  // The maximum may equal the minimum, so a single density such as 600 to 600 passes. The design
  // density has to be positive but may lie outside the range: that adds a warning to the summary
  // and does not fail the check.
  const bool density = dmin > 0 && dmax >= dmin && state().step1.internal_density_design_kg_m3 > 0;
  const bool classification = state().step1.flow_code.has_value() &&
                              state().step1.abrasion_code.has_value() &&
                              state().step1.corrosion_code.has_value();
  const bool trough = state().step1.trough_code.has_value() && state().step1.trough_percent > 0;
  // The MF source always holds one of its options.
  const bool mf = state().step1.material_factor > 0;
  const bool lumps_ticked = state().step1.contains_lumps;
  // Ticked lumps need a numeric particle size above 0, a behaviour other than not_applicable and a
  // class. Unticked, the check passes whatever those fields hold.
  const bool lumps =
      !lumps_ticked || (numeric && size_ok && is_lump_behaviour(state().step1.lump_behavior_code) &&
                        state().step1.lump_class_code.has_value());

  // Review gate: the review box is only available once everything else passes.
  const bool others = material && particle && density && classification && trough && mf && lumps;
  // The gate's own result stays out of `others`, since the box's availability depends on `others`;
  // it joins the verdict further down, in `complete`.
  const bool special = apply_review_gate(screen_.special_review_check, others);

  auto& rows = screen_.validation_rows;
  host_.set_validation_status(rows, "check_material", material);
  host_.set_validation_status(rows, "check_particle", particle);
  host_.set_validation_status(rows, "check_density", density);
  host_.set_validation_status(rows, "check_classification", classification);
  host_.set_validation_status(rows, "check_trough", trough);
  host_.set_validation_status(rows, "check_mf", mf);
  host_.set_validation_status(rows, "check_special", special);
  // Without lumps the row is marked as not required, which sets it apart from a check that was
  // needed and met.
  host_.set_validation_status(rows, "check_lumps", lumps, /*not_required=*/!lumps_ticked);

  // One verdict drives the next button, the mark at the head of the summary and the return value,
  // so the three cannot disagree.
  const bool complete = others && special;
  screen_.next_button.set_enabled(complete);
  update_summary(complete);
  return complete;
}

void Step1Model::update_summary(bool complete) {
  const DesignState& s = state();
  // Each call starts a new line, so the heading needs no line break of its own, and an empty value
  // is shown as a dash.
  const auto line = [this](std::string& out, std::string_view key, std::string_view value) {
    out += '\n';
    out += tr(key);
    out += ": ";
    out += value.empty() ? std::string_view("—") : value;
  };
  const std::string name(trim_text(screen_.material_combo.text()));
  std::string out = complete ? "✓ " : "● ";
  out += name.empty() ? "—" : name;
  line(out, "summary_particle", format_particle_both_units());
  line(out, "summary_density", format_density_both_units(s.step1.internal_density_design_kg_m3));
  line(out, "summary_flowability", option_display(s.language, s.step1.flow_code));
  line(out, "summary_abrasiveness", option_display(s.language, s.step1.abrasion_code));
  line(out, "summary_trough", to_code(s.step1.trough_code));
  // Appended without a line break, so the percentage ends the trough line: code 30A at 30 reads
  // "30A (30.0%)".
  out += " (" + fixed(state().step1.trough_percent, 1) + "%)";
  out += "\nMF: " + fixed(state().step1.material_factor, 2);
  // The set hands the codes over in byte order, which puts the bullet after the plain letters.
  // With no codes the string stays empty and the line shows a dash.
  std::string codes;
  for (const auto& c : s.step1.special_codes) {
    if (!codes.empty()) codes += ", ";
    codes += c;
  }
  line(out, "summary_special_codes", codes);
  // This uses the same test as results(), so the warning and the flag in the results match.
  if (design_density_outside_range(s.step1)) out += "\n⚠ " + tr("design_outside");
  screen_.summary.set_text(std::move(out));
}

std::string Step1Model::format_particle_both_units() const {
  const std::string designation =
      option_display(state().language, state().step1.particle_mode_code);
  // The qualified name reaches the free function; unqualified, the call would look up this member
  // instead.
  return orvan::format_particle_both_units(state().step1.particle_mode_code,
                                           state().step1.internal_particle_mm,
                                           designation.empty() ? "—" : designation);
}

}  // namespace orvan
