#pragma once

// The Step 1 screen model: material list, loading a record or starting a manual material,
// the reset, every Step 1 input handler, the special characteristics, recommendations,
// the eight checks with the review gate, and the summary.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/i18n/options.h"
#include "core/materials/material_record.h"
#include "core/state/design_state.h"
#include "core/state/step_host.h"
#include "core/steps/step1/model/step1_screen.h"

namespace orvan {

class Step1Model {
 public:
  explicit Step1Model(StepHost& host);
  Step1Model(const Step1Model&) = delete;
  Step1Model& operator=(const Step1Model&) = delete;

  // What the step's screen shows; outside the step's model and view it is only read.
  const Step1Screen& screen() const { return screen_; }
  // The field models the step's view binds its widgets to, through which the user's input
  // arrives (tests stand in for the view). Nothing else writes them.
  Step1Screen& view_fields() { return screen_; }
  // Puts back fields kept from screen() (a saved session).
  void restore_screen(const Step1Screen& saved) { screen_ = saved; }

  // ---- material list and records ----
  void filter_material_list();
  // Text typed into the material field: the list follows it, and the text is the
  // material's name from now on (a change of Step 1 when it differs).
  void on_material_text_edited(const std::string& text);
  void load_selected_material();
  // As load_selected_material, without validating the step: for opening a design, which
  // writes the rest of the step next and validates it once at the end.
  void load_selected_material_unchecked();
  // A material entered by hand under `name`, whatever the tables hold under that name (a
  // custom material saved later must not take its place); not validated, as above.
  void load_manual_material_unchecked(const std::string& name);
  void apply_material_record(const MaterialRecord& record);
  void reset(bool clear_material);
  void activate_manual_entry_mode();
  void synchronize_material_entry_mode();
  // The material list changed (tables read again, a custom material saved).
  void invalidate_material_entries() { all_material_entries_.clear(); }

  // ---- input handlers ----
  void on_particle_value_changed();
  void on_density_value_changed();
  void on_trough_percent_changed();
  void on_mf_value_changed();
  void on_angle_repose_changed();
  void on_material_code_changed(const std::string& text);
  void on_particle_mode_selected(option::ParticleMode mode);
  void on_lump_behavior_selected(option::LumpBehavior behavior);
  void on_lump_class_selected(option::LumpClass lump_class);
  void on_density_source_selected(option::DensitySource source);
  void on_flow_selected(option::Flow flow);
  void on_abrasion_selected(option::Abrasion abrasion);
  void on_corrosion_selected(option::Corrosion corrosion);
  void on_trough_selected(option::Trough trough);
  void on_mf_source_selected(option::MfSource source);
  void on_contains_lumps_changed(bool checked);
  void on_special_review_changed(bool checked);

  // ---- special characteristics ----
  void refresh_special_tags();
  void remove_special_code(const std::string& code);
  // The special-characteristics dialog: rows (code, title, description, ticked) in the
  // table's order; Apply replaces the codes with the ticked ones. Cancel changes nothing.
  struct SpecialDialogRow {
    std::string code, title, description;
    bool checked = false;
  };
  std::vector<SpecialDialogRow> special_dialog_rows() const;
  void apply_special_dialog(const std::set<std::string>& ticked);

  // ---- units and language ----
  // The numeric fields read, in the shown unit system, into the SI state.
  void capture_displays_to_internal();
  void update_numeric_displays();
  // Typed text that is not a number comes back as the last accepted value before a unit
  // switch rewrites the fields; the status bar says so.
  void revert_unreadable_numbers();
  // Every drop-down drawn again from its option, in the current language, and the lump
  // ratio that follows the lump class.
  void render_combo_values();
  // Texts the program itself wrote into the material and code fields (the custom entry,
  // the "no reference code" note), so that a language switch can re-word them.
  struct ProgramNotes {
    bool placeholder = false;
    bool code_note = false;
  };
  ProgramNotes program_notes_shown() const;
  void reword_program_notes(ProgramNotes notes);

  // ---- recommendations, validation, summary ----
  void refresh_recommendations();
  std::pair<std::string, std::string> component_description(std::string_view series) const;
  bool validate();
  std::string format_particle_both_units() const;
  // The recommendations, data status and completion as values, for what writes them out.
  Step1Results results() const;

  // What later steps read of Step 1 beyond the state record.
  std::string material_name() const;        // trimmed text of the material field
  double selected_material_factor() const;  // the selected MF field
  double trough_loading_percent() const;    // the trough-loading field, %
  bool contains_lumps() const { return screen_.contains_lumps_check.checked(); }
  const std::string& component_series_text() const { return screen_.component_series.text(); }

  // ---- design documents ----
  // The step's inputs as a design document holds them.
  DesignStep1 capture() const;
  // A document's inputs written as the program writes any field (the loading flag raised),
  // without recalculating or validating: the caller does that once all are in.
  void apply(const DesignStep1& inputs);

  // ---- asked by the application ----
  // Confirms numbers typed but not yet confirmed, as Return would.
  void commit_pending_edits() { commit_unconfirmed(screen_.spins()); }
  // A material was saved: the list changed, and the table holds at least that one.
  void on_material_saved() {
    invalidate_material_entries();
    screen_.view_table_button.set_enabled(true);
  }

 private:
  Step1Screen screen_;
  DesignState& state() { return host_.state(); }
  const DesignState& state() const { return host_.state(); }
  std::string tr(std::string_view key) const { return host_.tr(key); }
  std::string tr(std::string_view key, std::string_view name, std::string_view value) const {
    return host_.tr(key, name, value);
  }
  void set_custom_material(const std::string& name);
  // Keeps and shows a picked option.
  template <OptionEnum E, class Target>
  void pick(ComboField& combo, Target& target, E value);
  void show_data_status(DataStatus status);
  // The material's name and code as a design document writes them.
  std::pair<std::string, std::string> document_material_names() const;
  void set_lump_controls_state();
  void update_lump_ratio();
  void update_summary(bool complete);
  void mark_dirty() { host_.mark_step_dirty(1); }
  void validate_unless_deferred() {
    if (!defer_validation_) validate();
  }
  // Every display name and the custom entry, in the current language: what the
  // material list holds whenever it is not filtered. Kept per language until the list
  // changes, so an empty filter costs nothing even for a huge table, nor does a design
  // in the other language.
  std::shared_ptr<const ComboField::Entries> all_material_entries();

  StepHost& host_;
  std::map<std::string, std::shared_ptr<const ComboField::Entries>, std::less<>>
      all_material_entries_;
  bool defer_validation_ = false;
};

}  // namespace orvan
