// Step 1 inputs: the material list, loading a record or starting a manual material,
// the reset, and the reaction of every Step 1 field.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/base/units.h"
#include "core/i18n/catalogue.h"
#include "core/materials/material_database.h"
#include "core/materials/text.h"
#include "core/state/loading_scope.h"
#include "core/steps/step1/model/step1_model.h"

namespace orvan {

namespace {

// Moves Step 1 data between the screen fields and state().step1. A material name leads either to a
// database record, whose values apply_material_record copies and converts, or to a hand-entered
// material, which starts from reset(). Sizes and densities are held in mm and kg/m³, and fields
// are redrawn from them, so the state must be written before update_numeric_displays() and
// render_combo_values() run. While the program fills fields it raises state().loading, which makes
// the numeric handlers return early. Handlers of user input change the state first and then mark
// the step dirty, except the special review tick.
constexpr std::size_t MATERIAL_LIST_LIMIT = 150;

// Tells whether a text already carries its own unit, word or mark. The bullet takes several bytes
// in UTF-8, so it is searched as a string and not in the char loop.
bool has_letter_or_mark(std::string_view text) {
  for (char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '%') return true;
  return text.find("•") != std::string_view::npos;
}

// Changes only A to Z, so the bytes of multi-byte UTF-8 characters pass through untouched.
std::string lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Reference particle text: "<in> in | <mm> mm", words and marks kept as written.
std::string reference_particle_text(const MaterialRecord& r) {
  std::string out;
  // Empty parts are skipped along with their separator, and the unit is added only to bare
  // numbers: "0.5" and "12.7" give "0.5 in | 12.7 mm", while "-100 mesh" stays as it is.
  auto add = [&out](const std::string& text, const char* unit) {
    if (text.empty()) return;
    if (!out.empty()) out += " | ";
    out += text;
    if (!has_letter_or_mark(text)) out += unit;
  };
  add(r.particle_in, " in");
  add(r.particle_mm, " mm");
  return out.empty() ? "—" : out;
}

}  // namespace

void Step1Model::on_material_text_edited(const std::string& text) {
  // Must be worked out before set_text(), because material_name() reads the same field. Both sides
  // are trimmed, so adding a trailing space does not make the step dirty.
  const bool renamed = trim_text(text) != material_name();
  screen_.material_combo.set_text(text);
  filter_material_list();
  if (renamed) mark_dirty();
}

void Step1Model::filter_material_list() {
  const std::string text(trim_text(screen_.material_combo.text()));
  // An empty filter takes the cached full list, which is not cut at MATERIAL_LIST_LIMIT.
  if (text.empty()) {
    screen_.material_combo.set_entries(all_material_entries());
    return;
  }
  const std::string term = fold_case(text);
  std::vector<std::string> names;
  const MaterialDatabase& materials = host_.materials();
  const std::size_t n = materials.size();
  // The scan ends at the 150th match. The custom entry is added afterwards, so a filtered list has
  // at most 151 rows and offers the manual way in even when nothing matches.
  for (std::size_t i = 0; i < n && names.size() < MATERIAL_LIST_LIMIT; ++i) {
    if (materials.folded_display_name(i).find(term) != std::string::npos)
      names.push_back(materials.record(i).display_name);
  }
  names.push_back(tr("custom_option"));
  screen_.material_combo.set_entries(std::move(names));
}

void Step1Model::load_selected_material_unchecked() {
  const LoadingScope defer(defer_validation_);  // a flag raised for the scope
  load_selected_material();
}

void Step1Model::load_manual_material_unchecked(const std::string& name) {
  const LoadingScope defer(defer_validation_);
  set_custom_material(name);
}

void Step1Model::load_selected_material() {
  const std::string text(trim_text(screen_.material_combo.text()));
  if (text.empty()) {
    host_.prompts().info(tr("material"), tr("select_record"));
    return;
  }
  // Tested before the database lookup, so a record with the same name as the custom entry cannot
  // be loaded in its place.
  if (text == tr("custom_option")) {
    // Has to come first: reset() clears user_modified and the material code, which are set again
    // below. Passing false keeps the material field's text.
    reset(/*clear_material=*/false);
    state().current_record.reset();
    state().custom_material_mode = true;
    state().step1.user_modified = true;
    screen_.material_combo.set_text(tr("custom_option"));
    screen_.material_code.set_text(tr("material_code_unavailable"));
    validate_unless_deferred();
    host_.set_status(tr("ready"), Tone::success);
    return;
  }
  if (const MaterialRecord* record = host_.materials().find(text)) {
    // The record is copied so that applying it does not depend on the pointer into the database
    // staying valid.
    const MaterialRecord copy = *record;
    apply_material_record(copy);
  } else {
    set_custom_material(text);
  }
}

// Uses the name as given without looking it up, so a record of that name is not loaded. The state
// and the code note are set after reset(), which would otherwise wipe them.
void Step1Model::set_custom_material(const std::string& name) {
  reset(/*clear_material=*/false);
  state().current_record.reset();
  state().custom_material_mode = true;
  screen_.material_combo.set_text(name);
  screen_.material_code.set_text(tr("material_code_unavailable"));
  state().step1.user_modified = true;
  validate_unless_deferred();
}

void Step1Model::apply_material_record(const MaterialRecord& record) {
  {
    // The scope closes before validation. Inside it, a numeric handler set off by these writes
    // returns at once; otherwise filling the MF field, for example, would turn its source from
    // table to user.
    LoadingScope loading(state().loading);
    state().current_record = record;
    state().custom_material_mode = false;
    state().step1.user_modified = false;
    state().step1_completed = false;
    screen_.material_combo.set_text(record.display_name.empty() ? record.name
                                                                : record.display_name);
    screen_.material_code.set_text(tr("material_code_unavailable"));
    screen_.reference_particle.set_text(reference_particle_text(record));
    const RecordValues values = record_values(record);
    state().step1.internal_particle_mm = values.particle_mm;
    state().step1.particle_mode_code = values.particle_mode;

    // A metric density wins; the lb/ft³ figure is converted only when the metric one is 0. For
    // instance 50 lb/ft³ becomes about 801 kg/m³.
    double dmin = record.min_density_kg_m3 != 0.0 ? record.min_density_kg_m3
                                                  : record.min_density_lb_ft3 * KG_M3_PER_LB_FT3;
    double dmax = record.max_density_kg_m3 != 0.0 ? record.max_density_kg_m3
                                                  : record.max_density_lb_ft3 * KG_M3_PER_LB_FT3;
    // A record with only a minimum gets a range of one value: 800 and 0 become 800 to 800. The
    // design density then starts at the minimum.
    if (dmax <= 0.0) dmax = dmin;
    state().step1.internal_density_min_kg_m3 = dmin;
    state().step1.internal_density_max_kg_m3 = dmax;
    state().step1.internal_density_design_kg_m3 = dmin;
    state().step1.density_source_code = option::DensitySource::table;

    // A class the tables write otherwise than the lists do leaves the choice open.
    state().step1.flow_code = from_code<option::Flow>(normalize_code(record.flowability));
    state().step1.abrasion_code = from_code<option::Abrasion>(normalize_code(record.abrasiveness));
    state().step1.corrosion_code =
        from_code<option::Corrosion>(normalize_code(record.corrosiveness));

    state().step1.trough_code = values.trough;
    const double trough_percent = values.trough_percent;

    screen_.mf_recommended.set_text(record.material_factor.empty() ? "—" : record.material_factor);
    // The upper end of a material factor range is preselected, so 1.4 to 1.6 gives 1.6; the lower
    // end serves only when there is no positive upper one.
    const double mf =
        values.material_factor_max > 0 ? values.material_factor_max : values.material_factor_min;
    state().step1.mf_source_code = option::MfSource::table;

    state().step1.special_codes = split_special_codes(record.special_notes);
    // A review ticked for the previous material must not count for this one.
    screen_.special_review_check.set_checked(false);

    const std::string mm_text(trim_text(record.particle_mm));
    // Lumps are assumed for an oversize mark such as "+25", for a range such as "6 to 50" in any
    // letter case, or for a size above 12.7 mm. Exactly 12.7 mm does not count.
    const bool lumps =
        (!mm_text.empty() && mm_text.front() == '+') ||
        lower_ascii(mm_text).find(" to ") != std::string::npos ||
        (state().step1.internal_particle_mm && *state().step1.internal_particle_mm > 12.7);
    screen_.contains_lumps_check.set_checked(lumps);
    state().step1.lump_behavior_code =
        lumps ? option::LumpBehavior::hard : option::LumpBehavior::not_applicable;
    // No lump class is derived from the record, so one chosen for the previous material is
    // dropped.
    state().step1.lump_class_code.reset();

    update_numeric_displays();
    // A record without a positive trough loading shows 1 %, the same value reset() uses.
    screen_.trough_percent_spin.set_value(trough_percent > 0 ? trough_percent : 1.0);
    screen_.mf_selected_spin.set_value(mf > 0 ? mf : 0.0);
    screen_.angle_repose_spin.set_value(0.0);

    // Reads contains_lumps, which the checkbox writes through its binding, so the box has to be
    // set before this call.
    set_lump_controls_state();
    // Also puts the full material list back in place of a filtered one.
    render_combo_values();
    refresh_special_tags();
    refresh_recommendations();
    host_.lock_steps_after(1);
  }
  validate_unless_deferred();
  host_.set_status(tr("record_loaded", "name", record.name), Tone::success);
}

// With clear_material false, the material field and custom_material_mode survive and everything
// else returns to its starting value. Callers that want user_modified or a code note must set them
// afterwards.
void Step1Model::reset(bool clear_material) {
  {
    LoadingScope loading(state().loading);
    state().current_record.reset();
    state().step1.user_modified = false;
    state().step1_completed = false;
    if (clear_material) {
      state().custom_material_mode = false;
      screen_.material_combo.set_text("");
    }
    screen_.material_code.set_text("");
    screen_.reference_particle.set_text("");
    state().step1.internal_particle_mm.reset();
    state().step1.internal_density_min_kg_m3 = state().step1.internal_density_max_kg_m3 =
        state().step1.internal_density_design_kg_m3 = 0.0;
    state().step1.particle_mode_code = option::ParticleMode::not_specified;
    state().step1.lump_behavior_code = option::LumpBehavior::not_applicable;
    state().step1.lump_class_code.reset();
    state().step1.flow_code.reset();
    state().step1.abrasion_code.reset();
    state().step1.corrosion_code.reset();
    state().step1.trough_code.reset();
    state().step1.density_source_code = option::DensitySource::table;
    state().step1.mf_source_code = option::MfSource::table;
    state().step1.special_codes.clear();
    screen_.contains_lumps_check.set_checked(false);
    screen_.special_review_check.set_checked(false);
    screen_.mf_recommended.set_text("");
    screen_.angle_repose_spin.set_value(0.0);
    screen_.trough_percent_spin.set_value(1.0);
    screen_.mf_selected_spin.set_value(0.0);
    update_numeric_displays();
    set_lump_controls_state();
    render_combo_values();
    refresh_special_tags();
    refresh_recommendations();
    host_.lock_steps_after(1);
  }
  // Comes after the clearing above because manual entry sets user_modified and the code note
  // again. It also writes its own status message, which is why "ready" is shown only when the
  // database is available.
  if (!host_.reference_database_available()) activate_manual_entry_mode();
  validate();
  if (host_.reference_database_available()) host_.set_status(tr("ready"), Tone::neutral);
}

// ---- numeric fields ----

void Step1Model::on_particle_value_changed() {
  if (state().loading) return;
  const double value = screen_.particle_spin.get_value();
  // The state is kept in mm whatever the screen shows: 0.5 in is stored as 12.7.
  state().step1.internal_particle_mm =
      state().unit_system == "imperial" ? value * MM_PER_IN : value;
  // A positive size implies the numeric mode. Going back to 0 leaves the mode alone, since it may
  // have been picked on purpose.
  if (value > 0) {
    state().step1.particle_mode_code = option::ParticleMode::numeric;
    host_.configure_combo(screen_.particle_mode_combo, state().step1.particle_mode_code);
  }
  mark_dirty();
}

void Step1Model::on_density_value_changed() {
  if (state().loading) return;
  // Reads the particle size and all three densities together. A field that still shows its held
  // value keeps it exactly, so editing one density does not round the others.
  capture_displays_to_internal();
  mark_dirty();
}

void Step1Model::on_trough_percent_changed() {
  if (state().loading) return;
  // The field is bound to this input, so the new percentage is already here.
  const double v = state().step1.trough_percent;
  const std::optional<option::Trough> current = state().step1.trough_code;
  option::Trough trough = option::Trough::custom;
  // Compared within a small tolerance because the loading is a floating-point value. Typing 45
  // selects c45, and 20 matches no category and becomes custom.
  if (std::abs(v - 15.0) < 0.000001) {
    trough = option::Trough::c15;
  } else if (std::abs(v - 30.0) < 0.000001) {
    // Both 30 % categories have this loading: the one chosen stays.
    trough = current == option::Trough::c30B ? option::Trough::c30B : option::Trough::c30A;
  } else if (std::abs(v - 45.0) < 0.000001) {
    trough = option::Trough::c45;
  }
  if (trough != current) {
    state().step1.trough_code = trough;
    host_.configure_combo(screen_.trough_combo, state().step1.trough_code);
  }
  mark_dirty();
}

void Step1Model::on_mf_value_changed() {
  if (state().loading) return;
  // Only a table value turns into a user value on editing; another source already picked is left
  // as it is.
  if (state().step1.mf_source_code == option::MfSource::table) {
    state().step1.mf_source_code = option::MfSource::user;
    host_.configure_combo(screen_.mf_source_combo, state().step1.mf_source_code);
  }
  mark_dirty();
}

void Step1Model::on_angle_repose_changed() {
  if (state().loading) return;
  mark_dirty();
}

void Step1Model::on_material_code_changed(const std::string& text) {
  screen_.material_code.set_text(text);
  mark_dirty();
}

// ---- coded lists (started only by user picks) ----

template <OptionEnum E, class Target>
void Step1Model::pick(ComboField& combo, Target& target, E value) {
  // Target is a type of its own, so an optional field such as lump_class_code accepts a bare
  // option.
  target = value;
  host_.configure_combo(combo, value);
}

void Step1Model::on_particle_mode_selected(option::ParticleMode mode) {
  pick(screen_.particle_mode_combo, state().step1.particle_mode_code, mode);
  mark_dirty();
}

void Step1Model::on_lump_behavior_selected(option::LumpBehavior behavior) {
  pick(screen_.lump_behavior_combo, state().step1.lump_behavior_code, behavior);
  mark_dirty();
}

void Step1Model::on_lump_class_selected(option::LumpClass lump_class) {
  pick(screen_.lump_class_combo, state().step1.lump_class_code, lump_class);
  // Must follow pick(), because the ratio is worked out from the stored class.
  update_lump_ratio();
  mark_dirty();
}

void Step1Model::on_density_source_selected(option::DensitySource source) {
  pick(screen_.density_source_combo, state().step1.density_source_code, source);
  mark_dirty();
}

void Step1Model::on_flow_selected(option::Flow flow) {
  pick(screen_.flow_combo, state().step1.flow_code, flow);
  mark_dirty();
}

void Step1Model::on_abrasion_selected(option::Abrasion abrasion) {
  pick(screen_.abrasion_combo, state().step1.abrasion_code, abrasion);
  mark_dirty();
}

void Step1Model::on_corrosion_selected(option::Corrosion corrosion) {
  pick(screen_.corrosion_combo, state().step1.corrosion_code, corrosion);
  mark_dirty();
}

void Step1Model::on_trough_selected(option::Trough trough) {
  pick(screen_.trough_combo, state().step1.trough_code, trough);
  if (const double percent = trough_category_percent(trough); percent > 0) {
    // The flag keeps on_trough_percent_changed from deriving a category back from the percentage
    // while it is being filled in. A category without a positive percentage leaves the field
    // unchanged.
    LoadingScope loading(state().loading);
    screen_.trough_percent_spin.set_value(percent);
  }
  mark_dirty();
}

void Step1Model::on_mf_source_selected(option::MfSource source) {
  pick(screen_.mf_source_combo, state().step1.mf_source_code, source);
  mark_dirty();
}

void Step1Model::on_contains_lumps_changed(bool checked) {
  screen_.contains_lumps_check.set_checked(checked);
  set_lump_controls_state();
  // Unticking discards the behaviour and class, while ticking only enables their lists. The ratio
  // is refreshed again here because set_lump_controls_state() worked it out before the class was
  // cleared.
  if (!checked) {
    state().step1.lump_behavior_code = option::LumpBehavior::not_applicable;
    state().step1.lump_class_code.reset();
    host_.configure_combo(screen_.lump_behavior_combo, state().step1.lump_behavior_code);
    host_.configure_combo(screen_.lump_class_combo, state().step1.lump_class_code);
    update_lump_ratio();
  }
  mark_dirty();
}

void Step1Model::on_special_review_changed(bool checked) {
  screen_.special_review_check.set_checked(checked);
  // Reported as a review and not through mark_dirty(), since no material input has changed.
  host_.mark_step1_reviewed();
}

void Step1Model::set_lump_controls_state() {
  const bool on = state().step1.contains_lumps;
  screen_.lump_behavior_combo.set_enabled(on);
  screen_.lump_class_combo.set_enabled(on);
  update_lump_ratio();
}

void Step1Model::update_lump_ratio() {
  const std::optional<option::LumpClass> lump_class = state().step1.lump_class_code;
  // Shows two decimals, or a dash while no class is chosen.
  screen_.lump_ratio.set_text(lump_class ? fixed(lump_clearance_ratio(*lump_class), 2) : "—");
}

// ---- special characteristics ----

namespace {
// Code-point order with the bullet always last.
std::vector<std::string> ordered_codes(const std::set<std::string>& codes) {
  std::vector<std::string> out;
  bool bullet = false;
  for (const auto& c : codes) {
    if (c == "•")
      bullet = true;
    else
      out.push_back(c);  // std::set<std::string> orders by byte = code point for UTF-8
  }
  if (bullet) out.push_back("•");
  return out;
}
}  // namespace

void Step1Model::refresh_special_tags() {
  std::vector<ListRow> rows;
  for (const auto& code : ordered_codes(state().step1.special_codes)) {
    const SpecialCharacteristic sc = special_characteristic(state().language, code);
    // The bullet code is the only one shown in the error tone.
    rows.push_back({{code, sc.title, sc.description}, code == "•" ? Tone::error : Tone::neutral});
  }
  screen_.special_tags.set_rows(std::move(rows));
}

void Step1Model::remove_special_code(const std::string& code) {
  // Removing a code that is not in the set changes nothing, so the step is not marked dirty.
  if (state().step1.special_codes.erase(code) == 0) return;
  refresh_special_tags();
  mark_dirty();
}

std::vector<Step1Model::SpecialDialogRow> Step1Model::special_dialog_rows() const {
  std::vector<SpecialDialogRow> rows;
  for (const auto& code : special_characteristic_codes()) {
    const SpecialCharacteristic sc = special_characteristic(state().language, code);
    // Ticks mirror the step's current codes. A held code that is absent from the table gets no
    // row.
    rows.push_back({code, sc.title, sc.description, state().step1.special_codes.count(code) > 0});
  }
  return rows;
}

void Step1Model::apply_special_dialog(const std::set<std::string>& ticked) {
  // The set is emptied before ticked is read, so the caller must not pass special_codes itself.
  state().step1.special_codes.clear();
  // Only codes of the table survive Apply; unknown codes read from a file are dropped.
  for (const auto& code : special_characteristic_codes())
    if (ticked.count(code)) state().step1.special_codes.insert(code);
  refresh_special_tags();
  mark_dirty();
}

}  // namespace orvan
