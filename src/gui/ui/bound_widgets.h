#pragma once

// Widgets drawn from field models. Each factory creates the widget, binds it to its field
// through the view context and forwards the user's own actions (never programmatic
// changes) to the given handler.

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/i18n/options.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orvan {

class ButtonField;
class CheckField;
class ComboField;
class SpinField;
class StatusField;
class SmartSpinbox;
class TextField;
class ViewContext;
class WrappingCheckBox;

// Read-only drop-down list; `on_pick` gets the picked text. A text too long for the field
// ends in "…" and shows whole in the tooltip.
QComboBox* bound_combo(ViewContext& ctx, QWidget* parent, const ComboField& field,
                       std::function<void(const std::string&)> on_pick, const QString& name);
// The same for a list of options (its entries in list order): `on_pick` gets the row.
QComboBox* bound_indexed_combo(ViewContext& ctx, QWidget* parent, const ComboField& field,
                               std::function<void(std::size_t)> on_pick, const QString& name);
// The same for the list of option `E`: `on_pick` gets the picked option.
template <OptionEnum E>
QComboBox* bound_option_combo(ViewContext& ctx, QWidget* parent, const ComboField& field,
                              std::function<void(E)> on_pick, const QString& name) {
  return bound_indexed_combo(
      ctx, parent, field,
      [on_pick = std::move(on_pick)](std::size_t row) {
        if (const std::optional<E> picked = option_at<E>(row)) on_pick(*picked);
      },
      name);
}
// The same for a list showing some options of `E`: `offered`, the model's own list of them in
// the order shown, read when the user picks; `on_pick` gets the picked row's option.
template <OptionEnum E>
QComboBox* bound_offered_combo(ViewContext& ctx, QWidget* parent, const ComboField& field,
                               const std::vector<E>& offered, std::function<void(E)> on_pick,
                               const QString& name) {
  return bound_indexed_combo(
      ctx, parent, field,
      [&offered, on_pick = std::move(on_pick)](std::size_t row) {
        if (row < offered.size()) on_pick(offered[row]);
      },
      name);
}
// Redraws entries, shown text and enabled state (also used by the editable material list).
void draw_combo(QComboBox* box, const ComboField& field);

// One-line read-only field; shrinks with its column, a text too long ends in "…".
QLineEdit* bound_readonly_entry(ViewContext& ctx, QWidget* parent, const TextField& field,
                                const QString& name, int width_chars = 24);

// A label showing the field's text in the field's colour (validation rows, notes).
QLabel* bound_label(ViewContext& ctx, QWidget* parent, const TextField& field, const QString& name);
// A validation row's status: its text in the current language, coloured by its tone.
QLabel* bound_status_label(ViewContext& ctx, QWidget* parent, const StatusField& field,
                           const QString& name);

// A check box captioned by `key` (the box itself carries `name`); `on_toggle` gets the
// new state on a user click. The caption wraps when the panel is narrow, or with
// `single_line` stays on one line and ends in "…" when it cannot show all of it.
WrappingCheckBox* bound_check(ViewContext& ctx, QWidget* parent, const CheckField& field,
                              const std::string& key, std::function<void(bool)> on_toggle,
                              const QString& name, bool single_line = false);

// Enables and disables `button` with its field.
void bind_button(ViewContext& ctx, QPushButton* button, const ButtonField& field);

// A smart spin box whose commits run through the view context.
SmartSpinbox* bound_spinbox(ViewContext& ctx, QWidget* parent, SpinField& field,
                            const QString& name, int width_chars = 8);

}  // namespace orvan
