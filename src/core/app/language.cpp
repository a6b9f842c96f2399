// Texts in the current language and the full re-rendering after a language switch.

#include "core/app/palette.h"
#include "core/app/screw_conveyor_app.h"
#include "core/i18n/catalogue.h"
#include "core/i18n/options.h"
#include "core/materials/text.h"

namespace orvan {

std::string ScrewConveyorApp::tr(std::string_view key) const { return orvan::tr(language, key); }

std::string ScrewConveyorApp::tr(std::string_view key, std::string_view name,
                                 std::string_view value) const {
  return orvan::tr(language, key, {{name, value}});
}

std::string ScrewConveyorApp::_tooltip_text(std::string_view key) const {
  return orvan::_tooltip_text(language, key);
}

void ScrewConveyorApp::set_language(const std::string& code) {
  if (code != LANGUAGE_EN && code != LANGUAGE_PT) return;
  const bool placeholder_shown =
      custom_material_mode && trim_text(step1.material_combo.text()) == tr("custom_option");
  // The code field's "no reference code" note was written by the program, not typed, so it
  // follows the language like the placeholder; a code the user typed is never touched.
  const bool code_note_shown = step1.material_code.text() == tr("material_code_unavailable");
  language = code;
  if (placeholder_shown) step1.material_combo.set_text(tr("custom_option"));
  if (code_note_shown) step1.material_code.set_text(tr("material_code_unavailable"));
  apply_language();
  set_status(tr(reference_database_available ? "ready" : "database_missing"), LIGHT_GREY);
}

void ScrewConveyorApp::apply_language() {
  // Captions of registered widgets and tooltips are re-applied by the front end, which
  // watches `language`; the model re-renders everything it composes itself.
  _refresh_tab_captions();
  header.unit_combo.set_entries({tr("metric"), tr("imperial")});
  header.unit_combo.set_text(unit_system == "metric" ? tr("metric") : tr("imperial"));
  _render_all_combo_values();
  _render_later_combo_values();
  _refresh_special_tags();
  _refresh_recommendations();
  _sync_step2_from_step1();
  recalculate_step2(/*reset_operating_speed=*/false, /*capture=*/false);
  _recalculate_steps3_to_5_keeping_entries();
  validate_step1();
}

void ScrewConveyorApp::_configure_combo(ComboField& combo, OptionList list,
                                        const std::string& code) {
  combo.set_entries(option_texts(language, list));
  combo.set_text(_option_display(language, list, code));
}

std::shared_ptr<const ComboField::Entries> ScrewConveyorApp::all_material_entries() {
  if (!all_material_entries_ || all_material_entries_language_ != language) {
    ComboField::Entries names;
    names.reserve(materials.size() + 1);
    for (const auto& r : materials.records())
      names.push_back(r.display_name.empty() ? r.name : r.display_name);
    names.push_back(tr("custom_option"));
    all_material_entries_ = std::make_shared<const ComboField::Entries>(std::move(names));
    all_material_entries_language_ = language;
  }
  return all_material_entries_;
}

void ScrewConveyorApp::_render_all_combo_values() {
  step1.material_combo.set_entries(all_material_entries());
  _configure_combo(step1.particle_mode_combo, PARTICLE_MODE_OPTIONS, particle_mode_code);
  _configure_combo(step1.lump_behavior_combo, LUMP_BEHAVIOR_OPTIONS, lump_behavior_code);
  _configure_combo(step1.lump_class_combo, LUMP_CLASS_OPTIONS, lump_class_code);
  _configure_combo(step1.density_source_combo, DENSITY_SOURCE_OPTIONS, density_source_code);
  _configure_combo(step1.flow_combo, FLOW_OPTIONS, flow_code);
  _configure_combo(step1.abrasion_combo, ABRASION_OPTIONS, abrasion_code);
  _configure_combo(step1.corrosion_combo, CORROSION_OPTIONS, corrosion_code);
  _configure_combo(step1.trough_combo, TROUGH_OPTIONS, trough_code);
  _configure_combo(step1.mf_source_combo, MF_SOURCE_OPTIONS, mf_source_code);
}

}  // namespace orvan
