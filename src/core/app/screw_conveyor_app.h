#pragma once

// The one application object: state record, field models of the five screens, and the
// operations of start-up, gating, unit and language switching and Step 1. Operations
// are spread over one source file per concern (app_startup.cpp, gating.cpp, ...).

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/app/base/paths.h"
#include "core/app/base/result_value.h"
#include "core/app/base/units.h"
#include "core/app/fields.h"
#include "core/app/prompts.h"
#include "core/i18n/options.h"
#include "core/materials/material_database.h"

namespace orvan {

// The process's working folder, empty when it cannot be told.
std::filesystem::path working_directory();

// Where the program looks for things. The defaults are the running program's own
// folders; tests build one around temporary folders.
struct StartupOptions {
  Environment environment = Environment::from_process();
  std::optional<std::filesystem::path> resource_dir;        // packaged distribution's folder
  std::filesystem::path program_dir = program_directory();  // SCRIPT_DIR
  std::filesystem::path working_dir = working_directory();
  // Defaults to the real per-user folder of `environment` when empty.
  std::optional<std::filesystem::path> user_data_dir;
};

using ResultsMap = std::map<std::string, double>;  // step3_results: named reals

// One validation row: caption key plus the rendered status.
struct ValidationRow {
  std::string key;
  TextField status;  // "—" / "✓ Complete" / "● Required" / "Not required"
};

// ---- field models of the Step 1 screen ----
struct Step1Screen {
  ComboField material_combo;     // editable; entries = filtered display names + custom entry
  TextField material_code;       // editable text field
  TextField reference_particle;  // read-only
  ComboField particle_mode_combo;
  SpinField particle_spin{0, 100000, 3};
  TextField particle_unit;  // "mm" / "in"
  CheckField contains_lumps_check;
  ComboField lump_behavior_combo;
  ComboField lump_class_combo;
  TextField lump_ratio;
  SpinField density_min_spin{0, 10000, 1};
  SpinField density_max_spin{0, 10000, 1};
  SpinField density_design_spin{0, 10000, 1};
  TextField density_unit;  // "kg/m³" / "lb/ft³" (shown after each density field)
  ComboField density_source_combo;
  ComboField flow_combo;
  SpinField angle_repose_spin{0, 90, 1};
  ComboField abrasion_combo;
  ComboField corrosion_combo;
  ComboField trough_combo;
  SpinField trough_percent_spin{1, 100, 1};
  TextField mf_recommended;
  SpinField mf_selected_spin{0, 20, 2};
  ComboField mf_source_combo;
  // Special tags: one row per assigned code, cells {code, title, description}, tag
  // "danger" for the bullet code. No rows: the gui shows the `no_special` note.
  ListField special_tags;
  CheckField special_review_check;
  // Recommendation rows, keyed component_series ... data_status.
  TextField component_series;
  TextField component_duty;
  TextField bearing_series;
  TextField vertical_suitability;
  TextField consult_manufacturer;
  TextField data_status;
  std::vector<ValidationRow> validation_rows;  // the eight checks, in display order
  TextField summary;
  ButtonField reset_button;
  ButtonField save_custom_button;
  ButtonField view_table_button;
  ButtonField next_button;

  TextField* validation_status(const std::string& key);
};

// The seven numeric fields of Step 1.
inline std::array<SpinField*, 7> step1_spins_of(Step1Screen& s) {
  return {&s.particle_spin,     &s.density_min_spin,    &s.density_max_spin, &s.density_design_spin,
          &s.angle_repose_spin, &s.trough_percent_spin, &s.mf_selected_spin};
}

// Steps 2 to 5: what gating needs today (review box, forward button, validation rows);
// their calculations and inputs plug in here.
struct LaterStepScreen {
  bool built = true;
  CheckField review_check;
  ButtonField next_button;
  std::vector<ValidationRow> validation_rows;
};

struct HeaderFields {
  ComboField unit_combo;  // entries: metric, imperial texts
};

// One row of the material table window.
struct MaterialTableRow {
  std::string display_name;  // identifies the row
  std::array<std::string, 9> cells;
};

class ScrewConveyorApp {
 public:
  explicit ScrewConveyorApp(StartupOptions options = {}, Prompts* prompts = nullptr);
  ScrewConveyorApp(const ScrewConveyorApp&) = delete;
  ScrewConveyorApp& operator=(const ScrewConveyorApp&) = delete;

  void set_prompts(Prompts* prompts);
  Prompts& prompts() { return *prompts_; }

  // ---- text lookup in the current language ----
  std::string tr(std::string_view key) const;
  std::string tr(std::string_view key, std::string_view name, std::string_view value) const;
  std::string _tooltip_text(std::string_view key) const;
  void set_status(const std::string& text, const std::string& colour = "#D3D3D3");

  // ---- formatters that depend on the state ----
  std::string _format_particle_both_units() const;
  std::string _diameter_display(int diameter_in) const;
  std::string _pipe_display(double pipe_in) const;

  // ---- language ----
  void set_language(const std::string& code);
  void apply_language();

  // ---- units ----
  void on_unit_changed();
  void _capture_numeric_displays_to_internal();
  void _update_numeric_displays();
  static void _set_spinbox_config(SpinField& spin, double from, double to, int decimals);

  // ---- material data ----
  void _load_material_database();
  void _activate_manual_entry_mode();
  void _synchronize_material_entry_mode();
  const MaterialRecord* find_material(std::string_view text) const;

  // ---- material table window and custom materials ----
  std::vector<MaterialTableRow> material_table_rows(std::string_view search) const;
  static std::array<std::string, 9> material_table_headings(std::string_view language);
  // "Use selected material" / double click; true when a record was applied.
  bool use_selected_material(const std::string& display_name);
  void save_custom_material();
  std::string _format_particle_for_database(bool metric) const;

  // ---- Step 1 ----
  void filter_material_list();
  void load_selected_material();
  void _set_custom_material(const std::string& name);
  void _apply_material_record(const MaterialRecord& record);
  void _reset_step1(bool clear_material);
  void on_particle_value_changed();
  void on_density_value_changed();
  void on_trough_percent_changed();
  void on_mf_value_changed();
  void on_angle_repose_changed();
  void on_material_code_changed(const std::string& text);
  void on_particle_mode_selected(const std::string& text);
  void on_lump_behavior_selected(const std::string& text);
  void on_lump_class_selected(const std::string& text);
  void on_density_source_selected(const std::string& text);
  void on_flow_selected(const std::string& text);
  void on_abrasion_selected(const std::string& text);
  void on_corrosion_selected(const std::string& text);
  void on_trough_selected(const std::string& text);
  void on_mf_source_selected(const std::string& text);
  void on_contains_lumps_changed(bool checked);
  void on_special_review_changed(bool checked);
  // A number field refused what Return confirmed and shows its previous value again.
  void _report_rejected_number(const std::string& text);
  std::array<SpinField*, 7> step1_spins() { return step1_spins_of(step1); }
  void _set_lump_controls_state();
  void _update_lump_ratio();
  void _refresh_special_tags();
  void _remove_special_code(const std::string& code);
  // The special-characteristics dialog: rows (code, title, description, ticked) in the
  // table's order; Apply replaces the codes with the ticked ones. Cancel changes nothing.
  struct SpecialDialogRow {
    std::string code, title, description;
    bool checked = false;
  };
  std::vector<SpecialDialogRow> special_dialog_rows() const;
  void apply_special_dialog(const std::set<std::string>& ticked);
  void _refresh_recommendations();
  std::pair<std::string, std::string> _component_description(std::string_view series) const;
  void _set_validation_status(std::vector<ValidationRow>& rows, const std::string& key, bool passes,
                              bool not_required = false);
  bool validate_step1();
  void _update_summary(bool complete);
  void _configure_combo(ComboField& combo, OptionList list, const std::string& code);
  // A user pick in a coded list: shows the text and stores its code (empty when unmatched).
  void _pick_code(ComboField& combo, OptionList list, std::string& code, const std::string& text);
  void _render_all_combo_values();
  void _render_later_combo_values();

  // ---- gating ----
  void go_to_step2();
  void go_to_step3();
  void go_to_step4();
  void go_to_step5();
  void complete_step5();
  void go_back(int to_index);  // back buttons: select a tab, nothing else
  void mark_step1_dirty();
  void mark_step2_dirty(bool recalculate = true);
  void mark_step3_dirty();
  void mark_step4_dirty();
  void mark_step5_dirty();
  void _lock_later_steps();
  void _lock_steps_after_step2();
  void _lock_steps_after_step3();
  void _lock_steps_after_step4();
  void on_step2_review_toggled(bool checked);
  void on_step3_review_toggled(bool checked);
  void on_step4_review_toggled(bool checked);
  void on_step5_review_toggled(bool checked);
  void _refresh_tab_captions();

  // Steps 2 to 5 plug in here (synchronise / recalculate / validate / capture / update).
  void _sync_step2_from_step1();
  void recalculate_step2(bool reset_operating_speed, bool capture);
  bool validate_step2();
  void _sync_step3_from_previous(bool reset_power_density);
  void recalculate_step3(bool capture, bool keep_motor);
  bool validate_step3();
  void _sync_step4_from_previous(bool reset_joint);
  void recalculate_step4();
  bool validate_step4();
  void _sync_step5_from_previous(bool reset_defaults);
  void recalculate_step5(bool capture);
  bool validate_step5();
  void _capture_step2_displays_to_internal();
  void _update_step2_numeric_displays();
  void _capture_step3_displays_to_internal();
  void _update_step3_numeric_displays();
  void _capture_step5_displays_to_internal();
  void _update_step5_numeric_displays();
  void _recalculate_steps3_to_5_keeping_entries();

  // ================= state record =================
  std::string language = "en";
  std::string unit_system = "metric";
  bool _loading = false;
  bool step1_completed = false;
  bool step2_completed = false;
  bool step3_completed = false;
  bool step4_completed = false;
  bool step5_completed = false;

  std::filesystem::path USER_DATA_DIR;
  std::filesystem::path SCRIPT_DIR;
  MaterialDatabase materials;  // material_records + material_by_name
  std::optional<std::filesystem::path> database_path;
  bool reference_database_available = false;
  std::filesystem::path custom_database_path;

  // Step 1
  std::optional<MaterialRecord> current_record;
  bool custom_material_mode = false;
  bool user_modified = false;
  std::optional<double> internal_particle_mm;
  double internal_density_min_kg_m3 = 0.0;
  double internal_density_max_kg_m3 = 0.0;
  double internal_density_design_kg_m3 = 0.0;
  std::string particle_mode_code = "not_specified";
  std::string lump_behavior_code = "not_applicable";
  std::string lump_class_code;
  std::string density_source_code = "table";
  std::string flow_code;
  std::string abrasion_code;
  std::string corrosion_code;
  std::string trough_code;
  std::string mf_source_code = "table";
  std::set<std::string> special_codes;

  // Step 2
  std::string capacity_basis_code = "mass";
  std::string conveyor_type_code = "shafted";
  std::string housing_code = "u";
  std::string pitch_code = "standard";
  std::string flight_code = "standard";
  std::string selection_mode_code = "auto";
  std::string speed_class_code;
  int paddle_count = 0;
  int selected_diameter_in = 0;
  double internal_required_mass_kg_h = 0.0;
  double internal_required_volume_m3_h = 0.0;
  double internal_conveyor_length_m = 0.0;
  double internal_tip_clearance_mm = 0.0;

  // Step 3
  std::string bearing_code = "none";
  std::string efficiency_mode_code = "mechanisms";
  std::string drive_mechanism_code = "vbelt";
  std::vector<std::string> drive_mechanisms;
  std::string motor_mode_code = "auto";
  double internal_power_density_kg_m3 = 0.0;
  double internal_selected_motor_kw = 0.0;
  ResultsMap step3_results;

  // Step 4
  std::string joint_code = "j1_5";
  std::string bolt_grade_code = "A307";
  int bolt_count = 2;
  std::string removable_key_code = "no";
  std::string shaft_material_code = "C1018";
  int section_count = 1;
  ResultMap step4_results;

  // Step 5
  std::string component_series_code = "A";
  std::string screw_construction_code = "helicoid";
  std::string deflection_mode_code = "standard";
  double internal_unsupported_span_m = 0.0;
  double internal_screw_weight_kg = 0.0;
  double internal_elastic_modulus_pa = 200000000000.0;
  double internal_lower_temp_c = 20.0;
  double internal_upper_temp_c = 20.0;
  double internal_expansion_allowance_m = 0.0;
  std::string screw_material_code = "carbon";
  std::string trough_material_code = "carbon";
  std::string fixed_end_code = "drive";
  std::string enclosure_code = "IE";
  std::string seal_code = "lip";
  ResultMap step5_results;

  // ================= field models =================
  HeaderFields header;
  std::array<TabField, 5> step_tabs;
  int selected_tab = 0;
  std::uint64_t selected_tab_revision = 0;
  TextField status;
  bool status_bar_ready = false;
  Step1Screen step1;
  bool step1_built = false;
  std::array<LaterStepScreen, 4> later_steps;  // Steps 2..5 at index 0..3
  LaterStepScreen& step_screen(int step) { return later_steps[static_cast<std::size_t>(step - 2)]; }

  void select_tab(int index);
  bool* completed_flag(int step);

 private:
  // Every display name and the custom entry, in the current language: what the
  // material list holds whenever it is not filtered. Kept until the list or the
  // language changes, so an empty filter costs nothing even for a huge table.
  std::shared_ptr<const ComboField::Entries> all_material_entries();
  void build_step1_fields();
  void lock_from(int changed_step);
  void go_forward(int step);

  std::shared_ptr<const ComboField::Entries> all_material_entries_;
  std::string all_material_entries_language_;
  Prompts* prompts_;
  SilentPrompts silent_prompts_;
  StartupOptions options_;
};

}  // namespace orvan
