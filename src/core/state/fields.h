#pragma once

// Field models: the state of one input or output widget, held by the application
// model so that the whole workflow runs (and is tested) without a display. The gui
// binds one widget to each field and redraws it when its revision moves.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/input_number.h"
#include "core/base/tone.h"

namespace orvan {

// Common part: a revision counter bumped by every visible change.
class Field {
 public:
  std::uint64_t revision() const { return revision_; }

 protected:
  void touch() { ++revision_; }

 private:
  std::uint64_t revision_ = 0;
};

// Numeric input with cursor-digit stepping. The value *is* the text: typed text that
// was never confirmed is read as typed whenever the owner asks for the value.
class SpinField : public Field {
 public:
  using Callback = std::function<void()>;

  SpinField(double from, double to, int decimals = 0, Callback command = {});
  // A described input, with the bounds it shows in metric units.
  explicit SpinField(const InputNumber& input)
      : SpinField(input.metric.min, input.metric.max, input.metric.decimals) {}
  // A copy shows the same text but keeps its own home (none for a new copy): a saved
  // screen never writes into the live design, and a restored one keeps writing into it.
  SpinField(const SpinField& other);
  SpinField& operator=(const SpinField& other);

  // The design member that holds this field's value, kept equal to get_value() through
  // every change of the text or the bounds: the model reads the member, the field is how
  // the engineer edits it.
  void bind_value(double* home);

  // Bounds and decimals take effect at the next formatting, clamping or step.
  void configure(double from, double to, int decimals);
  void configure(const NumberBounds& bounds) { configure(bounds.min, bounds.max, bounds.decimals); }
  double from() const { return from_; }
  double to() const { return to_; }
  int decimals() const { return decimals_; }
  void set_command(Callback command) { command_ = std::move(command); }

  const std::string& text() const { return text_; }
  std::size_t cursor() const { return cursor_; }
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);

  // What the gui pushes when the user types or moves the insertion cursor; no callback.
  void set_text_from_user(std::string text, std::size_t cursor);
  void set_cursor(std::size_t cursor);

  std::string format_value(double value) const;
  // Whether the field shows `value` as the program would write it. A capture keeps the
  // exact held value while this holds: the field rounds, and a unit switch there and back
  // must not round what the engineer entered to the shown decimals.
  bool shows(double value) const { return text_ == format_value(value); }
  // The held value `held` (in units of which one shown unit is `per_display_unit`) while
  // the field still shows it, else the shown value in those units.
  double held_or_shown(double held, double per_display_unit) const {
    return shows(held / per_display_unit) ? held : get_value() * per_display_unit;
  }
  // The text read as a number (comma as decimal point); unreadable text reads as the
  // lower bound. Not clamped.
  double get_value() const;
  // Clamps, shows formatted, then calls the callback (always, also for an equal value).
  void set_value(double value);
  double get_step_size() const;
  double get_step_size(std::size_t cursor) const;
  void increment();
  void decrement();
  // Return pressed: a number is set (clamped, callback). Anything else brings back the
  // last value the field accepted (the formatted lower bound for a field never set), so
  // a typing slip loses nothing; the main callback is not called, the reject callback
  // gets the refused text.
  void validate_and_call();
  // Called with text that Return refused, so the owner can say why it came back.
  using RejectCallback = std::function<void(const std::string&)>;
  void set_reject_command(RejectCallback command) { reject_command_ = std::move(command); }
  // Unreadable text (typed, never confirmed) is replaced by the last accepted value
  // without any callback; true when that happened.
  bool revert_unreadable();
  // Typed text that no Return, arrow or focus change has confirmed yet.
  bool has_unconfirmed_text() const { return text_ != accepted_text_; }

 private:
  void replace_text(std::string text);

  double from_;
  double to_;
  int decimals_;
  Callback command_;
  RejectCallback reject_command_;
  std::string text_;
  std::string accepted_text_;  // what the last set_value showed
  std::size_t cursor_ = 0;
  bool enabled_ = true;
  double* home_ = nullptr;
  // The text read as a number, kept until the text changes: the models read their fields
  // many times per recalculation.
  mutable std::optional<std::optional<double>> read_;

  void write_home() {
    if (home_) *home_ = get_value();
  }
};

// Reads a whole text as a decimal number (optional sign, digits, point, exponent;
// surrounding blanks allowed, commas count as points). Used by the spin fields.
std::optional<double> read_number_text(std::string_view text);

// Each enabled field whose typed text is not confirmed yet is confirmed as Return would.
template <class Spins>
void commit_unconfirmed(const Spins& spins) {
  for (SpinField* spin : spins)
    if (spin->enabled() && spin->has_unconfirmed_text()) spin->validate_and_call();
}

class ComboField : public Field {
 public:
  using Entries = std::vector<std::string>;
  const Entries& entries() const { return *entries_; }
  const std::string& text() const { return text_; }
  bool enabled() const { return enabled_; }
  bool editable() const { return editable_; }

  void set_entries(Entries entries);
  // A list the owner keeps and hands out again (the full material list): shared, not
  // copied, and a list already shown is recognised without comparing its entries.
  void set_entries(std::shared_ptr<const Entries> entries);
  // A text that is already shown is neither copied nor touched.
  void set_text(const std::string& text);
  void set_text(std::string&& text);
  void set_enabled(bool enabled);
  void set_editable(bool editable);
  // Index of the shown text among the entries, if it is one of them.
  std::optional<std::size_t> current_index() const;

 private:
  std::shared_ptr<const Entries> entries_ = std::make_shared<const Entries>();
  std::string text_;
  bool enabled_ = true;
  bool editable_ = false;
};

class CheckField : public Field {
 public:
  CheckField() = default;
  // As for SpinField: a copy keeps its own home.
  CheckField(const CheckField& other);
  CheckField& operator=(const CheckField& other);

  // The design member that holds whether the box is ticked, kept equal to checked().
  void bind_value(bool* home);

  bool checked() const { return checked_; }
  bool enabled() const { return enabled_; }
  Tone tone() const { return tone_; }

  void set_checked(bool checked);
  void set_enabled(bool enabled);
  void set_tone(Tone tone);

 private:
  bool checked_ = false;
  bool enabled_ = true;
  Tone tone_ = Tone::text;
  bool* home_ = nullptr;
};

class TextField : public Field {
 public:
  TextField() = default;
  explicit TextField(Tone tone) : tone_(tone) {}

  const std::string& text() const { return text_; }
  Tone tone() const { return tone_; }
  bool enabled() const { return enabled_; }

  void set_text(std::string text);
  void set_tone(Tone tone);
  void set(std::string text, Tone tone);
  void set_enabled(bool enabled);

 private:
  std::string text_;
  Tone tone_ = Tone::text;
  bool enabled_ = true;
};

// A list box or table: rows of cells and the tone of the row (a passing or failing
// candidate, a special characteristic that needs the manufacturer).
struct ListRow {
  std::vector<std::string> cells;
  Tone tone = Tone::text;
  bool operator==(const ListRow&) const = default;
};

class ListField : public Field {
 public:
  const std::vector<ListRow>& rows() const { return rows_; }
  std::optional<std::size_t> highlighted() const { return highlighted_; }
  bool enabled() const { return enabled_; }

  void set_rows(std::vector<ListRow> rows);
  void set_highlighted(std::optional<std::size_t> row);
  void set_enabled(bool enabled);

 private:
  std::vector<ListRow> rows_;
  std::optional<std::size_t> highlighted_;
  bool enabled_ = true;
};
using TableField = ListField;

// A push button: only its enabled state is model state (its caption is a catalogue key).
class ButtonField : public Field {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    touch();
  }

 private:
  bool enabled_ = true;
};

// One notebook tab: caption and enabled state.
class TabField : public Field {
 public:
  const std::string& caption() const { return caption_; }
  bool enabled() const { return enabled_; }
  void set_caption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    touch();
  }
  void set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    touch();
  }

 private:
  std::string caption_;
  bool enabled_ = true;
};

}  // namespace orvan
