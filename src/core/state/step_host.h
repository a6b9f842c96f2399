#pragma once

// What a step's screen model may ask of the application: the shared state record, the
// change handling of a step (which locks the later ones), the status bar, message boxes
// and the material tables. Steps never see the whole application.

#include <string>
#include <string_view>
#include <vector>

#include "core/i18n/options.h"
#include "core/state/check_status.h"
#include "core/state/design_state.h"
#include "core/state/fields.h"
#include "core/state/prompts.h"

namespace orvan {

class MaterialDatabase;

// One validation row: caption key plus the row's status.
struct ValidationRow {
  std::string key;
  StatusField status;
};

// Pending rows for each key, before the first validation.
std::vector<ValidationRow> make_validation_rows(std::initializer_list<const char*> keys);
// The status of row `key`, nullptr when there is no such row.
StatusField* find_validation_status(std::vector<ValidationRow>& rows, std::string_view key);

// A step's review gate: the review box is only available once everything else passes
// (`others`), a stale tick never survives a failing item, and the box is red until it is
// ticked. True when the review is given.
bool apply_review_gate(CheckField& review, bool others);

class StepHost {
 public:
  virtual DesignState& state() = 0;
  virtual const DesignState& state() const = 0;
  virtual Prompts& prompts() = 0;
  virtual void set_status(const std::string& text, Tone tone = Tone::neutral) = 0;
  // The change handling of a step (mark_step1_dirty ... mark_step5_dirty). Step 2 can
  // ask for a validation instead of a recalculation.
  virtual void mark_step_dirty(int step) = 0;
  virtual void mark_step2_dirty_without_recalculation() = 0;
  // Step 1's review box: locks and validates as a change does, but the material data stay
  // as they were (a review is no edit of them).
  virtual void mark_step1_reviewed() = 0;
  // The engineer unticked the review of `step` (2 to 4): a completed step is open again
  // and the later steps lock, as a change of the step does.
  virtual void review_withdrawn(int step) = 0;
  // Locks every step after `step` whatever their state (a record load or reset).
  virtual void lock_steps_after(int step) = 0;
  // Rewrites the Step 5 numeric fields from the state (Step 3's synchronisation asks for
  // it), with change handling suppressed.
  virtual void update_step5_numeric_displays() = 0;
  virtual const MaterialDatabase& materials() const = 0;
  virtual bool reference_database_available() const = 0;

  // ---- texts in the current language ----
  std::string tr(std::string_view key) const;
  std::string tr(std::string_view key, std::string_view name, std::string_view value) const;
  std::string tooltip_text(std::string_view key) const;
  // The list of option `E` in the current language, showing `value`.
  template <OptionEnum E>
  void configure_combo(ComboField& combo, E value) const {
    configure_combo_at(combo, option_entries<E>, static_cast<std::size_t>(value));
  }
  // The same for an option that may be unset: the list shows no option then.
  template <OptionEnum E>
  void configure_combo(ComboField& combo, std::optional<E> value) const {
    configure_combo_at(
        combo, option_entries<E>,
        value ? std::optional<std::size_t>(static_cast<std::size_t>(*value)) : std::nullopt);
  }
  // Sets one validation row: complete, required or not required.
  void set_validation_status(std::vector<ValidationRow>& rows, std::string_view key, bool passes,
                             bool not_required = false) const;
  // A number field refused what Return confirmed and shows its previous value again.
  void report_rejected_number(const std::string& text);
  std::string diameter_display(int diameter_in) const;
  std::string pipe_display(double pipe_in) const;

 protected:
  ~StepHost() = default;

 private:
  void configure_combo_at(ComboField& combo, OptionList list,
                          std::optional<std::size_t> index) const;
  // Steps set their rows in order: the search for the next row starts after the last one.
  mutable std::size_t next_row_ = 0;
};

}  // namespace orvan
