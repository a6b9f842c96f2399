// Step 1 inputs: the material list, loading a record or starting a manual material,
// the reset, and the reaction of every Step 1 field.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/app/loading_scope.h"
#include "core/app/palette.h"
#include "core/app/screw_conveyor_app.h"
#include "core/i18n/catalogue.h"
#include "core/materials/text.h"

namespace orvan {

namespace {

constexpr std::size_t MATERIAL_LIST_LIMIT = 150;

bool has_letter_or_mark(std::string_view text) {
  for (char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '%') return true;
  // The bullet takes several bytes in UTF-8, so it is searched for as a string and cannot be
  // compared with a single char in the loop.
  return text.find("•") != std::string_view::npos;
}

std::string lower_ascii(std::string_view text) {
  std::string out(text);
  // Only the bytes A to Z change, which leaves the bytes of accented UTF-8 letters intact.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Reference particle text: "<in> in | <mm> mm", words and marks kept as written.
std::string reference_particle_text(const MaterialRecord& r) {
  // A bare number gets its unit, while a text that already has a letter, a percent sign or a
  // bullet is kept as it is. "2" and "50" give "2 in | 50 mm"; an empty half is left out together
  // with its separator.
  std::string out;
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

// The percentage that belongs to a CEMA trough category; 0 for "custom" or none.
double trough_category_percent(std::string_view code) {
  if (code == "15") return 15;
  if (code == "30A" || code == "30B") return 30;
  if (code == "45") return 45;
  return 0;
}

std::string designation_from_text(std::string_view mm_text) {
  // The first match decides, so the order matters for a text that holds two of the words:
  // "irregular scrap" becomes scraps.
  const std::string t = lower_ascii(mm_text);
  if (t.find("fiber") != std::string::npos) return "fibrous";
  if (t.find("shredd") != std::string::npos) return "shredded";
  if (t.find("scrap") != std::string::npos) return "scraps";
  if (t.find("irregular") != std::string::npos) return "irregular";
  return "not_specified";
}

}  // namespace

void ScrewConveyorApp::filter_material_list() {
  // Trimming first makes a field of blanks behave like an empty one, which lists all the entries.
  const std::string text(trim_text(step1.material_combo.text()));
  if (text.empty()) {
    step1.material_combo.set_entries(all_material_entries());
    return;
  }
  const std::string term = fold_case(text);
  std::vector<std::string> names;
  const std::size_t n = materials.size();
  // The search stops at the limit, so a short term shows the first matches in table order. The
  // custom entry is added afterwards and does not count, which makes the longest filtered list 151
  // entries.
  for (std::size_t i = 0; i < n && names.size() < MATERIAL_LIST_LIMIT; ++i) {
    if (materials.folded_display_name(i).find(term) != std::string::npos)
      names.push_back(materials.record(i).display_name);
  }
  names.push_back(tr("custom_option"));
  step1.material_combo.set_entries(std::move(names));
}

void ScrewConveyorApp::load_selected_material() {
  const std::string text(trim_text(step1.material_combo.text()));
  if (text.empty()) {
    prompts().info(tr("material"), tr("select_record"));
    return;
  }
  // The program's own entry is tested before the lookup. A text that is neither this entry nor a
  // known record falls through to _set_custom_material() and becomes the name of a custom
  // material.
  if (text == tr("custom_option")) {
    // The reset has to come first: it clears user_modified and the code field, which are set again
    // below. Passing false leaves the material field and the custom mode alone.
    _reset_step1(/*clear_material=*/false);
    current_record.reset();
    custom_material_mode = true;
    user_modified = true;
    step1.material_combo.set_text(tr("custom_option"));
    step1.material_code.set_text(tr("material_code_unavailable"));
    validate_step1();
    set_status(tr("ready"), LIGHT_GREEN);
    return;
  }
  if (const MaterialRecord* record = find_material(text)) {
    // A copy is passed on, so the load does not depend on what the pointer refers to while
    // current_record is being replaced.
    const MaterialRecord copy = *record;
    _apply_material_record(copy);
  } else {
    _set_custom_material(text);
  }
}

void ScrewConveyorApp::_set_custom_material(const std::string& name) {
  // As for the custom entry, the reset runs before the flag and the code note are set, because it
  // clears both. The second validation then judges the finished state.
  _reset_step1(/*clear_material=*/false);
  current_record.reset();
  custom_material_mode = true;
  step1.material_combo.set_text(name);
  step1.material_code.set_text(tr("material_code_unavailable"));
  user_modified = true;
  validate_step1();
}

void ScrewConveyorApp::_apply_material_record(const MaterialRecord& record) {
  {
    // Setting the fields below must not count as an edit. The numeric handlers return at once
    // while _loading is set; otherwise writing the material factor would turn its source from
    // table to user. The block ends before validate_step1(), so validation runs after loading is
    // over.
    LoadingScope loading(_loading);
    current_record = record;
    custom_material_mode = false;
    user_modified = false;
    step1_completed = false;
    step1.material_combo.set_text(record.display_name.empty() ? record.name : record.display_name);
    step1.material_code.set_text(tr("material_code_unavailable"));
    step1.reference_particle.set_text(reference_particle_text(record));
    internal_particle_mm = parse_particle_mm(record.particle_mm);
    // A size that parses makes the mode numeric; failing that, the words of the same text choose
    // the designation.
    particle_mode_code =
        internal_particle_mm ? "numeric" : designation_from_text(record.particle_mm);

    // A metric density of 0 counts as not given and the imperial one is converted: 50 lb/ft³
    // becomes about 801 kg/m³. Each limit makes this choice for itself.
    double dmin = record.min_density_kg_m3 != 0.0 ? record.min_density_kg_m3
                                                  : record.min_density_lb_ft3 * KG_M3_PER_LB_FT3;
    double dmax = record.max_density_kg_m3 != 0.0 ? record.max_density_kg_m3
                                                  : record.max_density_lb_ft3 * KG_M3_PER_LB_FT3;
    // A record with a single density gets a range of no width: a minimum of 400 without a maximum
    // gives 400 to 400.
    if (dmax <= 0.0) dmax = dmin;
    internal_density_min_kg_m3 = dmin;
    internal_density_max_kg_m3 = dmax;
    // The design density starts at the lower limit, which lies inside the range.
    internal_density_design_kg_m3 = dmin;
    density_source_code = "table";

    flow_code = normalize_code(record.flowability);
    abrasion_code = normalize_code(record.abrasiveness);
    corrosion_code = normalize_code(record.corrosiveness);

    std::string trough_text = record.trough_loading;
    trough_text.erase(std::remove(trough_text.begin(), trough_text.end(), '%'), trough_text.end());
    trough_code = normalize_code(trough_text);
    // A loading outside the four categories is custom if the record gives any text at all, and
    // stays unset if it gives none. The original text is tested, before the percent sign was
    // removed.
    if (trough_code != "15" && trough_code != "30A" && trough_code != "30B" && trough_code != "45")
      trough_code = record.trough_loading.empty() ? "" : "custom";
    double trough_percent = trough_category_percent(trough_code);
    // A custom loading has no percentage of its own, so the number is read from the record's text.
    if (trough_percent == 0.0) trough_percent = parse_float(record.trough_loading);

    const auto [mf_low, mf_high] = parse_numeric_range(record.material_factor);
    step1.mf_recommended.set_text(record.material_factor.empty() ? "—" : record.material_factor);
    // The upper end of the recommended range is selected: 0.4 to 0.6 gives 0.6. The lower end
    // serves when no upper one was read.
    const double mf = mf_high > 0 ? mf_high : mf_low;
    mf_source_code = "table";

    special_codes = split_special_codes(record.special_notes);
    // The review belongs to the material it was ticked for, so a newly loaded one starts
    // unreviewed.
    step1.special_review_check.set_checked(false);

    const std::string mm_text(trim_text(record.particle_mm));
    // Lumps are assumed for a size that starts with a plus sign, for a range written with " to "
    // such as "6 to 25", or for a parsed size above 12.7 mm; exactly 12.7 does not count by
    // itself.
    const bool lumps = (!mm_text.empty() && mm_text.front() == '+') ||
                       lower_ascii(mm_text).find(" to ") != std::string::npos ||
                       (internal_particle_mm && *internal_particle_mm > 12.7);
    step1.contains_lumps_check.set_checked(lumps);
    lump_behavior_code = lumps ? "hard" : "not_applicable";
    // Nothing in the record is read for the class, so the previous material's is cleared and the
    // engineer picks a new one.
    lump_class_code.clear();

    _update_numeric_displays();
    // A loading without a usable percentage shows 1.0, the same value a reset leaves in the field.
    step1.trough_percent_spin.set_value(trough_percent > 0 ? trough_percent : 1.0);
    step1.mf_selected_spin.set_value(mf > 0 ? mf : 0.0);
    // No angle is taken from the record, so the field goes back to 0 and does not keep the
    // previous material's.
    step1.angle_repose_spin.set_value(0.0);

    // This has to follow the setting of the check box, since it enables the two lump lists by
    // reading that box.
    _set_lump_controls_state();
    _render_all_combo_values();
    _refresh_special_tags();
    _refresh_recommendations();
    _lock_later_steps();
  }
  validate_step1();
  set_status(tr("record_loaded", "name", record.name), LIGHT_GREEN);
}

void ScrewConveyorApp::_reset_step1(bool clear_material) {
  {
    LoadingScope loading(_loading);
    current_record.reset();
    user_modified = false;
    step1_completed = false;
    // Callers that start a custom material pass false and set the name and the mode themselves;
    // the material field keeps its text meanwhile.
    if (clear_material) {
      custom_material_mode = false;
      step1.material_combo.set_text("");
    }
    step1.material_code.set_text("");
    step1.reference_particle.set_text("");
    internal_particle_mm.reset();
    internal_density_min_kg_m3 = internal_density_max_kg_m3 = internal_density_design_kg_m3 = 0.0;
    particle_mode_code = "not_specified";
    lump_behavior_code = "not_applicable";
    lump_class_code.clear();
    flow_code.clear();
    abrasion_code.clear();
    corrosion_code.clear();
    trough_code.clear();
    density_source_code = "table";
    mf_source_code = "table";
    special_codes.clear();
    step1.contains_lumps_check.set_checked(false);
    step1.special_review_check.set_checked(false);
    step1.mf_recommended.set_text("");
    step1.angle_repose_spin.set_value(0.0);
    step1.trough_percent_spin.set_value(1.0);
    step1.mf_selected_spin.set_value(0.0);
    _update_numeric_displays();
    // The check box was cleared above, so this disables the lump lists and, with the class already
    // empty, shows a dash for the ratio.
    _set_lump_controls_state();
    _render_all_combo_values();
    _refresh_special_tags();
    _refresh_recommendations();
    _lock_later_steps();
  }
  // Without a reference database a reset leads straight into manual entry. The ready message is
  // then left out, so that it does not replace a status set there.
  if (!reference_database_available) _activate_manual_entry_mode();
  validate_step1();
  if (reference_database_available) set_status(tr("ready"), LIGHT_GREY);
}

// ---- numeric fields ----

void ScrewConveyorApp::on_particle_value_changed() {
  if (_loading) return;
  const double value = step1.particle_spin.get_value();
  // The spin holds the unit on display while the state is in millimetres: 2 in is stored as 50.8.
  internal_particle_mm = unit_system == "imperial" ? value * MM_PER_IN : value;
  // A size above 0 switches the mode to numeric. Going back to 0 leaves the mode as it was,
  // because 0 does not tell which designation would apply.
  if (value > 0) {
    particle_mode_code = "numeric";
    _configure_combo(step1.particle_mode_combo, PARTICLE_MODE_OPTIONS, particle_mode_code);
  }
  mark_step1_dirty();
}

void ScrewConveyorApp::on_density_value_changed() {
  if (_loading) return;
  _capture_numeric_displays_to_internal();
  mark_step1_dirty();
}

void ScrewConveyorApp::on_trough_percent_changed() {
  if (_loading) return;
  const double v = step1.trough_percent_spin.get_value();
  std::string code;
  // The comparison allows a tiny tolerance, as the value is a floating-point number. A percentage
  // that matches no category, such as 40, becomes custom.
  if (std::abs(v - 15.0) < 0.000001) {
    code = "15";
  } else if (std::abs(v - 30.0) < 0.000001) {
    // Two categories share 30 percent, so an existing 30B is kept and 30A is the choice when
    // coming from anything else.
    code = (trough_code == "30A" || trough_code == "30B") ? trough_code : "30A";
  } else if (std::abs(v - 45.0) < 0.000001) {
    code = "45";
  } else {
    code = "custom";
  }
  // The list is rewritten just when the category changes, so moving from 40 to 41 leaves it at
  // custom untouched.
  if (code != trough_code) {
    trough_code = code;
    _configure_combo(step1.trough_combo, TROUGH_OPTIONS, trough_code);
  }
  mark_step1_dirty();
}

void ScrewConveyorApp::on_mf_value_changed() {
  if (_loading) return;
  // A value the engineer enters is no longer the table's, so the source changes with it. A source
  // other than table is left as chosen.
  if (mf_source_code == "table") {
    mf_source_code = "user";
    _configure_combo(step1.mf_source_combo, MF_SOURCE_OPTIONS, mf_source_code);
  }
  mark_step1_dirty();
}

void ScrewConveyorApp::on_angle_repose_changed() {
  if (_loading) return;
  mark_step1_dirty();
}

void ScrewConveyorApp::_report_rejected_number(const std::string& text) {
  // Not a catalogue text: the catalogue has no key for it, so it carries its own two
  // languages like the summary labels.
  const std::string shown(trim_text(text));
  // Only the status line changes here; the fields and the step's state are not touched. Any
  // language other than "pt" gets the English text.
  set_status(language == "pt"
                 ? fmt::format("“{}” não é um número; o valor anterior foi mantido.", shown)
                 : fmt::format("“{}” is not a number; the previous value was kept.", shown),
             LIGHT_GREY);
}

void ScrewConveyorApp::on_material_code_changed(const std::string& text) {
  step1.material_code.set_text(text);
  mark_step1_dirty();
}

// ---- coded lists (started only by user picks) ----

void ScrewConveyorApp::_pick_code(ComboField& combo, OptionList list, std::string& code,
                                  const std::string& text) {
  // The code is looked up from the label in the current language, so `text` has to be a label of
  // `list` in that language. `code` is a reference to the caller's member, which is updated in
  // place.
  combo.set_text(text);
  code = std::string(_option_code(language, list, text));
}

void ScrewConveyorApp::on_particle_mode_selected(const std::string& text) {
  _pick_code(step1.particle_mode_combo, PARTICLE_MODE_OPTIONS, particle_mode_code, text);
  mark_step1_dirty();
}

void ScrewConveyorApp::on_lump_behavior_selected(const std::string& text) {
  _pick_code(step1.lump_behavior_combo, LUMP_BEHAVIOR_OPTIONS, lump_behavior_code, text);
  mark_step1_dirty();
}

void ScrewConveyorApp::on_lump_class_selected(const std::string& text) {
  _pick_code(step1.lump_class_combo, LUMP_CLASS_OPTIONS, lump_class_code, text);
  _update_lump_ratio();
  mark_step1_dirty();
}

void ScrewConveyorApp::on_density_source_selected(const std::string& text) {
  _pick_code(step1.density_source_combo, DENSITY_SOURCE_OPTIONS, density_source_code, text);
  mark_step1_dirty();
}

void ScrewConveyorApp::on_flow_selected(const std::string& text) {
  _pick_code(step1.flow_combo, FLOW_OPTIONS, flow_code, text);
  mark_step1_dirty();
}

void ScrewConveyorApp::on_abrasion_selected(const std::string& text) {
  _pick_code(step1.abrasion_combo, ABRASION_OPTIONS, abrasion_code, text);
  mark_step1_dirty();
}

void ScrewConveyorApp::on_corrosion_selected(const std::string& text) {
  _pick_code(step1.corrosion_combo, CORROSION_OPTIONS, corrosion_code, text);
  mark_step1_dirty();
}

void ScrewConveyorApp::on_trough_selected(const std::string& text) {
  _pick_code(step1.trough_combo, TROUGH_OPTIONS, trough_code, text);
  // Choosing a category also sets its percentage: 45 sets 45.0. Custom has none, so the number
  // already there stays.
  if (const double percent = trough_category_percent(trough_code); percent > 0) {
    // The scope stops on_trough_percent_changed() from reacting to this value, which would work
    // the category out again and mark the step a second time.
    LoadingScope loading(_loading);
    step1.trough_percent_spin.set_value(percent);
  }
  mark_step1_dirty();
}

void ScrewConveyorApp::on_mf_source_selected(const std::string& text) {
  _pick_code(step1.mf_source_combo, MF_SOURCE_OPTIONS, mf_source_code, text);
  mark_step1_dirty();
}

void ScrewConveyorApp::on_contains_lumps_changed(bool checked) {
  step1.contains_lumps_check.set_checked(checked);
  _set_lump_controls_state();
  // Unticking drops the behaviour and the class, so no hidden choice is left behind the disabled
  // lists. Ticking leaves the behaviour at not_applicable until the engineer picks one.
  if (!checked) {
    lump_behavior_code = "not_applicable";
    lump_class_code.clear();
    _configure_combo(step1.lump_behavior_combo, LUMP_BEHAVIOR_OPTIONS, lump_behavior_code);
    _configure_combo(step1.lump_class_combo, LUMP_CLASS_OPTIONS, lump_class_code);
    // The ratio was already refreshed by _set_lump_controls_state(), but before the class was
    // cleared, so it is refreshed once more.
    _update_lump_ratio();
  }
  mark_step1_dirty();
}

void ScrewConveyorApp::on_special_review_changed(bool checked) {
  step1.special_review_check.set_checked(checked);
  mark_step1_dirty();
}

void ScrewConveyorApp::_set_lump_controls_state() {
  const bool on = step1.contains_lumps_check.checked();
  step1.lump_behavior_combo.set_enabled(on);
  step1.lump_class_combo.set_enabled(on);
  _update_lump_ratio();
}

void ScrewConveyorApp::_update_lump_ratio() {
  // The dash remains when no class is set. The three figures have to match those of
  // lump_clearance_ratio(), which gives the results their number.
  const char* ratio = "—";
  if (lump_class_code == "1") ratio = "1.75";
  if (lump_class_code == "2") ratio = "2.50";
  if (lump_class_code == "3") ratio = "4.50";
  step1.lump_ratio.set_text(ratio);
}

// ---- special characteristics ----

namespace {
// Code-point order with the bullet always last.
std::vector<std::string> ordered_codes(const std::set<std::string>& codes) {
  std::vector<std::string> out;
  bool bullet = false;
  for (const auto& c : codes) {
    // Byte order already puts the bullet after the ASCII letters, but not after characters with a
    // higher code point, so it is held back and added at the end.
    if (c == "•")
      bullet = true;
    else
      out.push_back(c);  // std::set<std::string> orders by byte = code point for UTF-8
  }
  if (bullet) out.push_back("•");
  return out;
}
}  // namespace

void ScrewConveyorApp::_refresh_special_tags() {
  std::vector<ListRow> rows;
  for (const auto& code : ordered_codes(special_codes)) {
    const SpecialCharacteristic sc = special_characteristic(language, code);
    // The bullet's row gets the danger tone and the other codes the accent one.
    rows.push_back({{code, sc.title, sc.description}, code == "•" ? "danger" : "accent"});
  }
  step1.special_tags.set_rows(std::move(rows));
}

void ScrewConveyorApp::_remove_special_code(const std::string& code) {
  // Removing a code that is not assigned changes nothing, so the step is not marked as changed.
  if (special_codes.erase(code) == 0) return;
  _refresh_special_tags();
  mark_step1_dirty();
}

std::vector<ScrewConveyorApp::SpecialDialogRow> ScrewConveyorApp::special_dialog_rows() const {
  std::vector<SpecialDialogRow> rows;
  // The rows follow the characteristics table, so an assigned code the table does not know gets no
  // row. The last field says whether the box starts ticked.
  for (const auto& code : special_characteristic_codes()) {
    const SpecialCharacteristic sc = special_characteristic(language, code);
    rows.push_back({code, sc.title, sc.description, special_codes.count(code) > 0});
  }
  return rows;
}

void ScrewConveyorApp::apply_special_dialog(const std::set<std::string>& ticked) {
  // The ticked codes replace the old set, they are not added to it. `ticked` must not be
  // special_codes itself, since it would be emptied here before it is read.
  special_codes.clear();
  // Only codes of the table survive Apply; unknown codes read from a file are dropped.
  for (const auto& code : special_characteristic_codes())
    if (ticked.count(code)) special_codes.insert(code);
  _refresh_special_tags();
  mark_step1_dirty();
}

}  // namespace orvan
