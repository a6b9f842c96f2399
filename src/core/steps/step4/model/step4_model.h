#pragma once

// The Step 4 screen model (torque verification): the values taken over from Steps 1 to 3,
// the joint configuration and its handlers, the torque calculation with the section
// distribution, the eight checks with the review gate, and the summary.

#include <string>
#include <string_view>

#include "core/i18n/options.h"
#include "core/state/design_state.h"
#include "core/state/fields.h"
#include "core/state/step_host.h"
#include "core/steps/step1/model/step1_model.h"
#include "core/steps/step2/model/step2_model.h"
#include "core/steps/step3/model/step3_model.h"
#include "core/steps/step4/model/step4_screen.h"

namespace orvan {

class Step4Model {
 public:
  Step4Model(StepHost& host, const Step1Model& step1, const Step2Model& step2,
             const Step3Model& step3);
  Step4Model(const Step4Model&) = delete;
  Step4Model& operator=(const Step4Model&) = delete;

  // What the step's screen shows; outside the step's model and view it is only read.
  const Step4Screen& screen() const { return screen_; }
  // The field models the step's view binds its widgets to, through which the user's input
  // arrives (tests stand in for the view). Nothing else writes them.
  Step4Screen& view_fields() { return screen_; }
  // Puts back fields kept from screen() (a saved session).
  void restore_screen(const Step4Screen& saved) { screen_ = saved; }

  // ---- synchronisation and calculation ----
  // Imported displays, the joint (re-recommended when asked or
  // unknown), the defaults when asked, the option lists and the section list.
  void sync_from_previous(bool reset_joint);
  void recalculate();  // ends in validate()
  bool validate();
  // The four option lists from their codes, then the
  // section list.
  void render_combo_values();
  void render_section_distribution();
  // The joint that fits the selected Step 2 candidate (or diameter).
  option::Joint recommended_joint_code() const;

  // ---- input handlers (the picked option) ----
  void on_joint_selected(option::Joint joint);
  void on_bolt_grade_selected(option::BoltGrade grade);
  void on_removable_key_selected(option::YesNo removable);
  void on_shaft_material_selected(option::ShaftMaterial material);
  void on_numeric_changed();
  // "Recalculate Step 4". Counts typed but never confirmed are an input change like any
  // other: they reopen the step (and lock Step 5) instead of slipping into a completed one.
  void on_recalculate_requested();
  void on_review_toggled(bool checked);

  // ---- design documents ----
  // The step's inputs as a design document holds them.
  DesignStep4 capture() const;
  // A document's inputs written as the program writes any field (the loading flag raised),
  // without recalculating: the caller recalculates once all are in.
  void apply(const DesignStep4& inputs);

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
  Step4Screen screen_;
  DesignState& state() { return host_.state(); }
  const DesignState& state() const { return host_.state(); }
  std::string tr(std::string_view key) const { return host_.tr(key); }
  double motor_kw() const;
  double operating_rpm() const;
  void refresh_imported_displays();
  // Spin text that is not a number comes back as the last accepted value (status bar
  // says so); the rounded, clamped count is what the field then shows.
  int read_count(SpinField& spin, int (*to_count)(double));
  void show_result(const TorqueResult& r);
  void update_summary(const TorqueResult& r);
  void mark_dirty() { host_.mark_step_dirty(4); }

  StepHost& host_;
  const Step1Model& step1_;
  const Step2Model& step2_;
  [[maybe_unused]] const Step3Model& step3_;
};

}  // namespace orvan
