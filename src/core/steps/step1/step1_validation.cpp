// Step 1 recommendations, the eight checks with the review gate, and the summary.

#include <fmt/format.h>
#include <algorithm>

#include "core/app/palette.h"
#include "core/app/screw_conveyor_app.h"
#include "core/i18n/catalogue.h"
#include "core/materials/text.h"

namespace orvan {

namespace {

// Turns the codes and numbers the app object holds into Step 1's readable descriptions, check rows
// and summary. Validation captures the shown numbers first, works out seven conditions from them,
// opens or closes the review box accordingly, and only then sets the rows, the next button and the
// summary. The recommendations run separately, fed by the current record and the special codes.
// Both paths return early until the step's fields have been built. The word tables pair a
// one-character code with its English and Portuguese wording.
struct Word {
  char code;
  const char* en;
  const char* pt;
};
// Codes are upper case because the lookup raises each letter of the series before comparing it.
constexpr Word DUTY_WORDS[] = {{'A', "Light duty", "Leve"},
                               {'B', "Medium duty", "Média"},
                               {'C', "Heavy duty", "Pesada"},
                               {'D', "Extra heavy duty", "Extrapesada"}};
// Table order is also the order in which the bearing descriptions are joined.
constexpr Word BEARING_WORDS[] = {{'1', "non-abrasive", "não abrasivo"},
                                  {'2', "slightly abrasive", "levemente abrasivo"},
                                  {'3', "abrasive", "abrasivo"},
                                  {'4', "extremely abrasive", "extremamente abrasivo"}};

// An empty or unlisted code fails, so ticked lumps stay incomplete until one of these behaviours
// is chosen.
bool is_lump_behaviour(const std::string& code) {
  return code == "hard" || code == "degradable" || code == "easily_broken";
}

}  // namespace

// Reads the duty from the first letter A to D and the bearings from the digits 1 to 4, wherever
// they stand. "2b3" gives "B — Medium duty" and "2 — slightly abrasive, 3 — abrasive"; a part
// without a match reads as unknown.
std::pair<std::string, std::string> ScrewConveyorApp::_component_description(
    std::string_view series) const {
  const bool pt = language == "pt";
  const std::string text(trim_text(series));
  std::string duty = tr("unknown");
  for (char c : text) {
    // Raising only a to z by hand leaves digits and the bytes of accented characters as they are,
    // whatever the locale.
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    auto it = std::find_if(std::begin(DUTY_WORDS), std::end(DUTY_WORDS),
                           [upper](const Word& w) { return w.code == upper; });
    if (it != std::end(DUTY_WORDS)) {
      duty = fmt::format("{} — {}", it->code, pt ? it->pt : it->en);
      break;
    }
  }
  std::string bearing;
  // Looping over the table instead of the text lists a repeated digit once: "3-1-3" yields 1, then
  // 3.
  for (const Word& w : BEARING_WORDS) {
    if (text.find(w.code) == std::string::npos) continue;
    if (!bearing.empty()) bearing += ", ";
    bearing += fmt::format("{} — {}", w.code, pt ? w.pt : w.en);
  }
  if (bearing.empty()) bearing = tr("unknown");
  return {duty, bearing};
}

void ScrewConveyorApp::_refresh_recommendations() {
  if (!step1_built) return;
  // Without a record the series is empty, so series, duty and bearing all fall back to unknown.
  const std::string series = current_record ? current_record->component_bearing_series : "";
  const std::string trimmed(trim_text(series));
  step1.component_series.set_text(trimmed.empty() ? tr("unknown") : series);
  auto [duty, bearing] = _component_description(series);
  step1.component_duty.set_text(duty);
  step1.bearing_series.set_text(bearing);
  step1.vertical_suitability.set_text(tr(special_codes.count("V") ? "yes" : "no"));
  step1.consult_manufacturer.set_text(tr(special_codes.count("•") ? "yes" : "no"));
  std::string status;
  // The order decides: no record comes first, then an edit by the user, and the record's own
  // source counts only when neither applies.
  if (!current_record) {
    status = trim_text(step1.material_combo.text()).empty() ? "—" : tr("custom_material");
  } else if (user_modified) {
    status = tr("user_modified");
  } else {
    status = tr(current_record->source == "custom" ? "custom_material" : "database_value");
  }
  step1.data_status.set_text(status);
}

// A key that matches no row changes nothing. The not-required state outranks a pass, so unticked
// lumps show grey although they count as passed.
void ScrewConveyorApp::_set_validation_status(std::vector<ValidationRow>& rows,
                                              const std::string& key, bool passes,
                                              bool not_required) {
  for (auto& row : rows) {
    if (row.key != key) continue;
    if (not_required)
      row.status.set(tr("not_required"), LIGHT_GREY);
    else if (passes)
      row.status.set("✓ " + tr("complete"), LIGHT_GREEN);
    else
      row.status.set("● " + tr("required"), YELLOW);
  }
}

bool ScrewConveyorApp::validate_step1() {
  if (!step1_built) return false;
  _synchronize_material_entry_mode();
  _capture_numeric_displays_to_internal();

  const bool material = !trim_text(step1.material_combo.text()).empty();
  // The presence test must come first, because the size is dereferenced right after it.
  const bool size_ok = internal_particle_mm && *internal_particle_mm > 0;
  // Only the numeric mode needs a size; another chosen mode passes on its code alone.
  const bool particle = !particle_mode_code.empty() && (particle_mode_code != "numeric" || size_ok);
  const double dmin = internal_density_min_kg_m3, dmax = internal_density_max_kg_m3;
  // The design density need not lie within the range: 1000 with a range of 800 to 900 still
  // passes, and the summary carries a warning instead.
  const bool density = dmin > 0 && dmax >= dmin && internal_density_design_kg_m3 > 0;
  const bool classification =
      !flow_code.empty() && !abrasion_code.empty() && !corrosion_code.empty();
  const bool trough = !trough_code.empty() && step1.trough_percent_spin.get_value() > 0;
  const bool mf = step1.mf_selected_spin.get_value() > 0 && !mf_source_code.empty();
  const bool lumps_ticked = step1.contains_lumps_check.checked();
  // Ticked lumps need a numeric particle size above zero, a known behaviour and a class from 1 to
  // 3.
  const bool lumps =
      !lumps_ticked ||
      (particle_mode_code == "numeric" && size_ok && is_lump_behaviour(lump_behavior_code) &&
       (lump_class_code == "1" || lump_class_code == "2" || lump_class_code == "3"));

  // Review gate: the review box is only available once everything else passes.
  const bool others = material && particle && density && classification && trough && mf && lumps;
  if (others) {
    step1.special_review_check.set_enabled(true);
  } else {
    // Clearing the tick as well as disabling the box means the review must be given again once the
    // other checks pass.
    step1.special_review_check.set_checked(false);
    step1.special_review_check.set_enabled(false);
  }
  // Read after the gate, so a tick that was just cleared no longer counts.
  const bool special = others && step1.special_review_check.checked();
  step1.special_review_check.set_colour(special ? TEXT_COLOR : DANGER_COLOR);

  auto& rows = step1.validation_rows;
  _set_validation_status(rows, "check_material", material);
  _set_validation_status(rows, "check_particle", particle);
  _set_validation_status(rows, "check_density", density);
  _set_validation_status(rows, "check_classification", classification);
  _set_validation_status(rows, "check_trough", trough);
  _set_validation_status(rows, "check_mf", mf);
  _set_validation_status(rows, "check_special", special);
  _set_validation_status(rows, "check_lumps", lumps, /*not_required=*/!lumps_ticked);

  const bool complete = others && special;
  step1.next_button.set_enabled(complete);
  _update_summary(complete);
  return complete;
}

// Rebuilds the whole text on each call. Labels are English for "en" and Portuguese for any other
// language, and missing values show a dash.
void ScrewConveyorApp::_update_summary(bool complete) {
  const bool en = language == "en";
  const std::string name(trim_text(step1.material_combo.text()));
  std::string out = fmt::format("{} {}", complete ? "✓" : "●", name.empty() ? "—" : name);
  out += "\n" + std::string(en ? "Particle: " : "Partícula: ") + _format_particle_both_units();
  out += "\n" + std::string(en ? "Design density: " : "Densidade de projeto: ") +
         format_density_both_units(internal_density_design_kg_m3);
  const std::string flow = _option_display(language, FLOW_OPTIONS, flow_code);
  out += "\n" + std::string(en ? "Flowability: " : "Escoabilidade: ") + (flow.empty() ? "—" : flow);
  const std::string abrasion = _option_display(language, ABRASION_OPTIONS, abrasion_code);
  out += "\n" + std::string(en ? "Abrasiveness: " : "Abrasividade: ") +
         (abrasion.empty() ? "—" : abrasion);
  out += "\n" + std::string(en ? "Trough loading: " : "Carregamento: ") +
         (trough_code.empty() ? "—" : trough_code) +
         fmt::format(" ({:.1f}%)", step1.trough_percent_spin.get_value());
  out += fmt::format("\nMF: {:.2f}", step1.mf_selected_spin.get_value());
  std::string codes;
  for (const auto& c : special_codes) codes += (codes.empty() ? "" : ", ") + c;
  out += "\n" + std::string(en ? "Special codes: " : "Códigos especiais: ") +
         (codes.empty() ? "—" : codes);
  const double d = internal_density_design_kg_m3;
  // A design density of zero counts as not entered and raises no warning; the limits themselves
  // are inside the range.
  if (d > 0 && !(d >= internal_density_min_kg_m3 && d <= internal_density_max_kg_m3))
    out += "\n⚠ " + tr("design_outside");
  step1.summary.set_text(out);
}

std::string ScrewConveyorApp::_format_particle_both_units() const {
  const std::string designation =
      _option_display(language, PARTICLE_MODE_OPTIONS, particle_mode_code);
  return format_particle_both_units(particle_mode_code, internal_particle_mm,
                                    designation.empty() ? "—" : designation);
}

std::string ScrewConveyorApp::_diameter_display(int diameter_in) const {
  return diameter_display(diameter_in, unit_system_from_code(unit_system));
}

std::string ScrewConveyorApp::_pipe_display(double pipe_in) const {
  return pipe_display(pipe_in, unit_system_from_code(unit_system));
}

}  // namespace orvan
