#pragma once

// The Step 3 screen model (power requirements): its fields, input handlers,
// synchronisation from the earlier steps, recalculation, validation and summary.

#include <string>
#include <string_view>

#include "core/i18n/options.h"
#include "core/state/design_state.h"
#include "core/state/fields.h"
#include "core/state/step_host.h"
#include "core/steps/step1/model/step1_model.h"
#include "core/steps/step2/model/step2_model.h"
#include "core/steps/step3/model/step3_screen.h"

namespace orvan {

class Step3Model {
 public:
  Step3Model(StepHost& host, const Step1Model& step1, const Step2Model& step2);
  Step3Model(const Step3Model&) = delete;
  Step3Model& operator=(const Step3Model&) = delete;

  // What the step's screen shows; outside the step's model and view it is only read.
  const Step3Screen& screen() const { return screen_; }
  // The field models the step's view binds its widgets to, through which the user's input
  // arrives (tests stand in for the view). Nothing else writes them.
  Step3Screen& view_fields() { return screen_; }
  // Puts back fields kept from screen() (a saved session).
  void restore_screen(const Step3Screen& saved) { screen_ = saved; }

  // ---- synchronisation, calculation, validation ----
  void sync_from_previous(bool reset_power_density);
  void recalculate(bool capture, bool keep_motor);
  void capture_displays_to_internal();
  void update_numeric_displays();
  bool validate();
  void render_combo_values();

  // ---- input handlers ----
  void on_power_density_changed();
  void on_bearing_selected(option::Bearing bearing);
  void on_efficiency_mode_selected(option::EfficiencyMode mode);
  void on_manual_efficiency_changed();
  void on_motor_mode_selected(option::MotorMode mode);
  void on_motor_power_changed();
  // Picking a mechanism only shows it; Add takes it into the list.
  void on_drive_mechanism_selected(option::Drive drive);
  void on_review_toggled(bool checked);

  // ---- drive list ----
  void add_drive_mechanism();
  void clear_drive_mechanisms();
  void navigate_drive_list(int direction);  // +1 ▼, -1 ▲
  void on_drive_row_highlighted(int row);   // the user clicked a row (-1: none)

  // ---- manual motor rating ----
  // ▲ / ▼ of the motor field and its arrow keys: the next standard rating up or down.
  void step_standard_motor(int direction);

  // ---- design documents ----
  // The step's inputs as a design document holds them.
  DesignStep3 capture() const;
  // A document's inputs written as the program writes any field (the loading flag raised),
  // without recalculating: the caller recalculates once all are in.
  void apply(const DesignStep3& inputs);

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
  Step3Screen screen_;
  DesignState& state() { return host_.state(); }
  const DesignState& state() const { return host_.state(); }
  std::string tr(std::string_view key) const { return host_.tr(key); }
  bool imperial() const { return state().unit_system == "imperial"; }
  void render_drive_list();
  void update_control_states();
  void update_summary();
  void write_factor_displays(const PowerResult& r);
  void write_result_displays(const PowerResult& r);
  void mark_dirty() { host_.mark_step_dirty(3); }

  StepHost& host_;
  const Step1Model& step1_;
  const Step2Model& step2_;
};

}  // namespace orvan
