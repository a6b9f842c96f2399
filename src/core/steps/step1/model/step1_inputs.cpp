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

constexpr std::size_t MATERIAL_LIST_LIMIT = 150;

bool has_letter_or_mark(std::string_view text) {
  for (char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '%') return true;
  return text.find("•") != std::string_view::npos;
}

std::string lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Reference particle text: "<in> in | <mm> mm", words and marks kept as written.
std::string reference_particle_text(const MaterialRecord& r) {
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
  const std::string t = lower_ascii(mm_text);
  if (t.find("fiber") != std::string::npos) return "fibrous";
  if (t.find("shredd") != std::string::npos) return "shredded";
  if (t.find("scrap") != std::string::npos) return "scraps";
  if (t.find("irregular") != std::string::npos) return "irregular";
  return "not_specified";
}

}  // namespace

void Step1Model::filter_material_list() {
  const std::string text(trim_text(screen.material_combo.text()));
  if (text.empty()) {
    screen.material_combo.set_entries(all_material_entries());
    return;
  }
  const std::string term = fold_case(text);
  std::vector<std::string> names;
  const MaterialDatabase& materials = host_.materials();
  const std::size_t n = materials.size();
  for (std::size_t i = 0; i < n && names.size() < MATERIAL_LIST_LIMIT; ++i) {
    if (materials.folded_display_name(i).find(term) != std::string::npos)
      names.push_back(materials.record(i).display_name);
  }
  names.push_back(tr("custom_option"));
  screen.material_combo.set_entries(std::move(names));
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
  const std::string text(trim_text(screen.material_combo.text()));
  if (text.empty()) {
    host_.prompts().info(tr("material"), tr("select_record"));
    return;
  }
  if (text == tr("custom_option")) {
    reset(/*clear_material=*/false);
    state().current_record.reset();
    state().custom_material_mode = true;
    state().user_modified = true;
    screen.material_combo.set_text(tr("custom_option"));
    screen.material_code.set_text(tr("material_code_unavailable"));
    validate_unless_deferred();
    host_.set_status(tr("ready"), Tone::success);
    return;
  }
  if (const MaterialRecord* record = host_.materials().find(text)) {
    const MaterialRecord copy = *record;
    apply_material_record(copy);
  } else {
    set_custom_material(text);
  }
}

void Step1Model::set_custom_material(const std::string& name) {
  reset(/*clear_material=*/false);
  state().current_record.reset();
  state().custom_material_mode = true;
  screen.material_combo.set_text(name);
  screen.material_code.set_text(tr("material_code_unavailable"));
  state().user_modified = true;
  validate_unless_deferred();
}

void Step1Model::apply_material_record(const MaterialRecord& record) {
  {
    LoadingScope loading(state().loading);
    state().current_record = record;
    state().custom_material_mode = false;
    state().user_modified = false;
    state().step1_completed = false;
    screen.material_combo.set_text(record.display_name.empty() ? record.name : record.display_name);
    screen.material_code.set_text(tr("material_code_unavailable"));
    screen.reference_particle.set_text(reference_particle_text(record));
    state().internal_particle_mm = parse_particle_mm(record.particle_mm);
    state().particle_mode_code =
        state().internal_particle_mm ? "numeric" : designation_from_text(record.particle_mm);

    double dmin = record.min_density_kg_m3 != 0.0 ? record.min_density_kg_m3
                                                  : record.min_density_lb_ft3 * KG_M3_PER_LB_FT3;
    double dmax = record.max_density_kg_m3 != 0.0 ? record.max_density_kg_m3
                                                  : record.max_density_lb_ft3 * KG_M3_PER_LB_FT3;
    if (dmax <= 0.0) dmax = dmin;
    state().internal_density_min_kg_m3 = dmin;
    state().internal_density_max_kg_m3 = dmax;
    state().internal_density_design_kg_m3 = dmin;
    state().density_source_code = "table";

    state().flow_code = normalize_code(record.flowability);
    state().abrasion_code = normalize_code(record.abrasiveness);
    state().corrosion_code = normalize_code(record.corrosiveness);

    std::string trough_text = record.trough_loading;
    trough_text.erase(std::remove(trough_text.begin(), trough_text.end(), '%'), trough_text.end());
    state().trough_code = normalize_code(trough_text);
    if (state().trough_code != "15" && state().trough_code != "30A" &&
        state().trough_code != "30B" && state().trough_code != "45")
      state().trough_code = record.trough_loading.empty() ? "" : "custom";
    double trough_percent = trough_category_percent(state().trough_code);
    if (trough_percent == 0.0) trough_percent = parse_float(record.trough_loading);

    const auto [mf_low, mf_high] = parse_numeric_range(record.material_factor);
    screen.mf_recommended.set_text(record.material_factor.empty() ? "—" : record.material_factor);
    const double mf = mf_high > 0 ? mf_high : mf_low;
    state().mf_source_code = "table";

    state().special_codes = split_special_codes(record.special_notes);
    screen.special_review_check.set_checked(false);

    const std::string mm_text(trim_text(record.particle_mm));
    const bool lumps = (!mm_text.empty() && mm_text.front() == '+') ||
                       lower_ascii(mm_text).find(" to ") != std::string::npos ||
                       (state().internal_particle_mm && *state().internal_particle_mm > 12.7);
    screen.contains_lumps_check.set_checked(lumps);
    state().lump_behavior_code = lumps ? "hard" : "not_applicable";
    state().lump_class_code.clear();

    update_numeric_displays();
    screen.trough_percent_spin.set_value(trough_percent > 0 ? trough_percent : 1.0);
    screen.mf_selected_spin.set_value(mf > 0 ? mf : 0.0);
    screen.angle_repose_spin.set_value(0.0);

    set_lump_controls_state();
    render_combo_values();
    refresh_special_tags();
    refresh_recommendations();
    host_.lock_steps_after(1);
  }
  validate_unless_deferred();
  host_.set_status(tr("record_loaded", "name", record.name), Tone::success);
}

void Step1Model::reset(bool clear_material) {
  {
    LoadingScope loading(state().loading);
    state().current_record.reset();
    state().user_modified = false;
    state().step1_completed = false;
    if (clear_material) {
      state().custom_material_mode = false;
      screen.material_combo.set_text("");
    }
    screen.material_code.set_text("");
    screen.reference_particle.set_text("");
    state().internal_particle_mm.reset();
    state().internal_density_min_kg_m3 = state().internal_density_max_kg_m3 =
        state().internal_density_design_kg_m3 = 0.0;
    state().particle_mode_code = "not_specified";
    state().lump_behavior_code = "not_applicable";
    state().lump_class_code.clear();
    state().flow_code.clear();
    state().abrasion_code.clear();
    state().corrosion_code.clear();
    state().trough_code.clear();
    state().density_source_code = "table";
    state().mf_source_code = "table";
    state().special_codes.clear();
    screen.contains_lumps_check.set_checked(false);
    screen.special_review_check.set_checked(false);
    screen.mf_recommended.set_text("");
    screen.angle_repose_spin.set_value(0.0);
    screen.trough_percent_spin.set_value(1.0);
    screen.mf_selected_spin.set_value(0.0);
    update_numeric_displays();
    set_lump_controls_state();
    render_combo_values();
    refresh_special_tags();
    refresh_recommendations();
    host_.lock_steps_after(1);
  }
  if (!host_.reference_database_available()) activate_manual_entry_mode();
  validate();
  if (host_.reference_database_available()) host_.set_status(tr("ready"), Tone::neutral);
}

// ---- numeric fields ----

void Step1Model::on_particle_value_changed() {
  if (state().loading) return;
  const double value = screen.particle_spin.get_value();
  state().internal_particle_mm = state().unit_system == "imperial" ? value * MM_PER_IN : value;
  if (value > 0) {
    state().particle_mode_code = "numeric";
    host_.configure_combo(screen.particle_mode_combo, PARTICLE_MODE_OPTIONS,
                          state().particle_mode_code);
  }
  mark_dirty();
}

void Step1Model::on_density_value_changed() {
  if (state().loading) return;
  capture_displays_to_internal();
  mark_dirty();
}

void Step1Model::on_trough_percent_changed() {
  if (state().loading) return;
  const double v = screen.trough_percent_spin.get_value();
  std::string code;
  if (std::abs(v - 15.0) < 0.000001) {
    code = "15";
  } else if (std::abs(v - 30.0) < 0.000001) {
    code = (state().trough_code == "30A" || state().trough_code == "30B") ? state().trough_code
                                                                          : "30A";
  } else if (std::abs(v - 45.0) < 0.000001) {
    code = "45";
  } else {
    code = "custom";
  }
  if (code != state().trough_code) {
    state().trough_code = code;
    host_.configure_combo(screen.trough_combo, TROUGH_OPTIONS, state().trough_code);
  }
  mark_dirty();
}

void Step1Model::on_mf_value_changed() {
  if (state().loading) return;
  if (state().mf_source_code == "table") {
    state().mf_source_code = "user";
    host_.configure_combo(screen.mf_source_combo, MF_SOURCE_OPTIONS, state().mf_source_code);
  }
  mark_dirty();
}

void Step1Model::on_angle_repose_changed() {
  if (state().loading) return;
  mark_dirty();
}

void Step1Model::on_material_code_changed(const std::string& text) {
  screen.material_code.set_text(text);
  mark_dirty();
}

// ---- coded lists (started only by user picks) ----

void Step1Model::pick_code(ComboField& combo, OptionList list, std::string& code,
                           const std::string& text) {
  combo.set_text(text);
  code = std::string(option_code(state().language, list, text));
}

void Step1Model::on_particle_mode_selected(const std::string& text) {
  pick_code(screen.particle_mode_combo, PARTICLE_MODE_OPTIONS, state().particle_mode_code, text);
  mark_dirty();
}

void Step1Model::on_lump_behavior_selected(const std::string& text) {
  pick_code(screen.lump_behavior_combo, LUMP_BEHAVIOR_OPTIONS, state().lump_behavior_code, text);
  mark_dirty();
}

void Step1Model::on_lump_class_selected(const std::string& text) {
  pick_code(screen.lump_class_combo, LUMP_CLASS_OPTIONS, state().lump_class_code, text);
  update_lump_ratio();
  mark_dirty();
}

void Step1Model::on_density_source_selected(const std::string& text) {
  pick_code(screen.density_source_combo, DENSITY_SOURCE_OPTIONS, state().density_source_code, text);
  mark_dirty();
}

void Step1Model::on_flow_selected(const std::string& text) {
  pick_code(screen.flow_combo, FLOW_OPTIONS, state().flow_code, text);
  mark_dirty();
}

void Step1Model::on_abrasion_selected(const std::string& text) {
  pick_code(screen.abrasion_combo, ABRASION_OPTIONS, state().abrasion_code, text);
  mark_dirty();
}

void Step1Model::on_corrosion_selected(const std::string& text) {
  pick_code(screen.corrosion_combo, CORROSION_OPTIONS, state().corrosion_code, text);
  mark_dirty();
}

void Step1Model::on_trough_selected(const std::string& text) {
  pick_code(screen.trough_combo, TROUGH_OPTIONS, state().trough_code, text);
  if (const double percent = trough_category_percent(state().trough_code); percent > 0) {
    LoadingScope loading(state().loading);
    screen.trough_percent_spin.set_value(percent);
  }
  mark_dirty();
}

void Step1Model::on_mf_source_selected(const std::string& text) {
  pick_code(screen.mf_source_combo, MF_SOURCE_OPTIONS, state().mf_source_code, text);
  mark_dirty();
}

void Step1Model::on_contains_lumps_changed(bool checked) {
  screen.contains_lumps_check.set_checked(checked);
  set_lump_controls_state();
  if (!checked) {
    state().lump_behavior_code = "not_applicable";
    state().lump_class_code.clear();
    host_.configure_combo(screen.lump_behavior_combo, LUMP_BEHAVIOR_OPTIONS,
                          state().lump_behavior_code);
    host_.configure_combo(screen.lump_class_combo, LUMP_CLASS_OPTIONS, state().lump_class_code);
    update_lump_ratio();
  }
  mark_dirty();
}

void Step1Model::on_special_review_changed(bool checked) {
  screen.special_review_check.set_checked(checked);
  mark_dirty();
}

void Step1Model::set_lump_controls_state() {
  const bool on = screen.contains_lumps_check.checked();
  screen.lump_behavior_combo.set_enabled(on);
  screen.lump_class_combo.set_enabled(on);
  update_lump_ratio();
}

void Step1Model::update_lump_ratio() {
  const char* ratio = "—";
  if (state().lump_class_code == "1") ratio = "1.75";
  if (state().lump_class_code == "2") ratio = "2.50";
  if (state().lump_class_code == "3") ratio = "4.50";
  screen.lump_ratio.set_text(ratio);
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
  for (const auto& code : ordered_codes(state().special_codes)) {
    const SpecialCharacteristic sc = special_characteristic(state().language, code);
    rows.push_back({{code, sc.title, sc.description}, code == "•" ? Tone::error : Tone::neutral});
  }
  screen.special_tags.set_rows(std::move(rows));
}

void Step1Model::remove_special_code(const std::string& code) {
  if (state().special_codes.erase(code) == 0) return;
  refresh_special_tags();
  mark_dirty();
}

std::vector<Step1Model::SpecialDialogRow> Step1Model::special_dialog_rows() const {
  std::vector<SpecialDialogRow> rows;
  for (const auto& code : special_characteristic_codes()) {
    const SpecialCharacteristic sc = special_characteristic(state().language, code);
    rows.push_back({code, sc.title, sc.description, state().special_codes.count(code) > 0});
  }
  return rows;
}

void Step1Model::apply_special_dialog(const std::set<std::string>& ticked) {
  state().special_codes.clear();
  // Only codes of the table survive Apply; unknown codes read from a file are dropped.
  for (const auto& code : special_characteristic_codes())
    if (ticked.count(code)) state().special_codes.insert(code);
  refresh_special_tags();
  mark_dirty();
}

}  // namespace orvan
