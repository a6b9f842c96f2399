#pragma once

// The Step 5 screen model (component selection): its fields, input handlers,
// synchronisation from the earlier steps, recalculation, validation and summary.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/i18n/options.h"
#include "core/state/design_state.h"
#include "core/state/step_host.h"
#include "core/steps/step1/model/step1_model.h"
#include "core/steps/step2/model/step2_model.h"
#include "core/steps/step3/model/step3_model.h"
#include "core/steps/step4/model/step4_model.h"
#include "core/steps/step5/component_series_table.h"
#include "core/steps/step5/model/step5_screen.h"

namespace orvan {

class Step5Model {
 public:
  Step5Model(StepHost& host, const Step1Model& step1, const Step2Model& step2,
             const Step3Model& step3, const Step4Model& step4);
  Step5Model(const Step5Model&) = delete;
  Step5Model& operator=(const Step5Model&) = delete;

  // What the step's screen shows; outside the step's model and view it is only read.
  const Step5Screen& screen() const { return screen_; }
  // The field models the step's view binds its widgets to, through which the user's input
  // arrives (tests stand in for the view). Nothing else writes them.
  Step5Screen& view_fields() { return screen_; }
  // Puts back fields kept from screen() (a saved session).
  void restore_screen(const Step5Screen& saved) { screen_ = saved; }

  // ---- flow between the steps ----
  void sync_from_previous(bool reset_defaults);
  void recalculate(bool capture);
  bool validate();

  // ---- units and language ----
  void capture_displays_to_internal();
  void update_numeric_displays();
  void render_combo_values();

  // ---- input handlers ----
  void on_component_series_selected(option::ComponentSeries series);
  // The constructions on offer follow the diameter and series (offered_constructions()).
  void on_screw_construction_selected(option::ScrewConstruction construction);
  // The six other option boxes share one reaction: the pick is kept and shown, the
  // deflection inputs follow the mode, the step changes.
  void on_deflection_mode_selected(option::DeflectionMode mode);
  void on_screw_material_selected(option::ExpansionMaterial material);
  void on_trough_material_selected(option::ExpansionMaterial material);
  void on_fixed_end_selected(option::FixedEnd end);
  void on_enclosure_selected(option::Enclosure enclosure);
  void on_seal_selected(option::Seal seal);
  void on_numeric_changed();
  void on_hardfacing_toggled(bool checked);
  void on_liner_toggled(bool checked);
  void on_wide_clearance_toggled(bool checked);
  void on_rider_bars_toggled(bool checked);
  void on_wear_review_toggled(bool checked);
  void on_review_toggled(bool checked);
  // "Recalculate Step 5": numbers typed but never confirmed count as a change like any
  // other, so a completed design does not stay completed with other inputs.
  void on_recalculate_requested();

  // ---- what the selection rules see ----
  int screw_diameter_in() const;     // candidate's diameter, else the selected one
  double coupling_shaft_in() const;  // shaft of the Step 4 results, 0 without
  // The series the material's component/bearing series names, if it names one.
  std::optional<option::ComponentSeries> recommended_series() const;
  // The component-series table row of the selected diameter, shaft and series.
  ComponentTableEntry component_table_entry() const;
  // The constructions the construction list offers, in the order it shows them.
  const std::vector<option::ScrewConstruction>& offered_constructions() const {
    return offered_constructions_;
  }

  // ---- design documents ----
  // The step's inputs as a design document holds them.
  DesignStep5 capture() const;
  // A document's inputs written as the program writes any field (the loading flag raised),
  // without recalculating: the caller recalculates once all are in.
  void apply(const DesignStep5& inputs);

  // ---- asked by the application ----
  // Confirms numbers typed but not yet confirmed, as Return would.
  void commit_pending_edits() { commit_unconfirmed(screen_.spins()); }
  // An earlier step changed: this step's review must be given again.
  void untick_review() { screen_.review_check.set_checked(false); }
  // Which choices an earlier step's change put back to their recommendations (empty: none).
  void show_reset_notice(std::string text, Tone tone) {
    screen_.reset_notice.set(std::move(text), tone);
  }
  void clear_reset_notice() { screen_.reset_notice.set_text({}); }

 private:
  Step5Screen screen_;
  DesignState& state() { return host_.state(); }
  const DesignState& state() const { return host_.state(); }
  std::string tr(std::string_view key) const { return host_.tr(key); }
  void mark_dirty() { host_.mark_step_dirty(5); }
  void toggle(CheckField& check, bool checked);
  template <OptionEnum E>
  void pick(ComboField& combo, E& target, E value);
  // The constructions the selected diameter and series offer.
  void render_screw_construction_options();
  void update_control_states();
  void write_result_displays(const Step5Results& r);
  void update_construction_notes(const Step5Results& r);
  void update_summary();

  StepHost& host_;
  const Step1Model& step1_;
  [[maybe_unused]] const Step2Model& step2_;
  [[maybe_unused]] const Step3Model& step3_;
  [[maybe_unused]] const Step4Model& step4_;
  std::vector<option::ScrewConstruction> offered_constructions_;
};

}  // namespace orvan
