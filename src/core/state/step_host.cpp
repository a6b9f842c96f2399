/*
 * Builds and updates validation rows, and supplies texts, option lists and dimensions to the step
 * models. Language and unit system are read from the shared state at each call, so a text already
 * placed in a field stays as it is until it is written again. Rows are found by key, and one
 * search position serves every row list passed to the same host.
 */
#include "core/state/step_host.h"

#include <algorithm>
#include <cassert>

#include "core/base/units.h"
#include "core/i18n/catalogue.h"
#include "core/materials/text.h"

namespace orvan {

std::vector<ValidationRow> make_validation_rows(std::initializer_list<const char*> keys) {
  std::vector<ValidationRow> rows;
  rows.reserve(keys.size());
  for (const char* key : keys) {
    // A key names one row: setting a status stops at the first row of that key.
    assert(std::none_of(rows.begin(), rows.end(), [key](const auto& r) { return r.key == key; }));
    ValidationRow row;
    row.key = key;
    rows.push_back(std::move(row));
  }
  return rows;
}

// The pointer refers into `rows`, so it is valid only until the vector reallocates or drops that
// row.
StatusField* find_validation_status(std::vector<ValidationRow>& rows, std::string_view key) {
  for (auto& row : rows)
    if (row.key == key) return &row.status;
  return nullptr;
}

bool apply_review_gate(CheckField& review, bool others) {
  if (others) {
    review.set_enabled(true);
  } else {
    // The tick is really removed, not just hidden: once the other items pass again, the engineer
    // has to tick anew.
    review.set_checked(false);
    review.set_enabled(false);
  }
  const bool given = others && review.checked();
  review.set_tone(given ? Tone::text : Tone::error);
  return given;
}

std::string StepHost::tr(std::string_view key) const { return orvan::tr(state().language, key); }

std::string StepHost::tr(std::string_view key, std::string_view name,
                         std::string_view value) const {
  return orvan::tr(state().language, key, {{name, value}});
}

std::string StepHost::tooltip_text(std::string_view key) const {
  return orvan::tooltip_text(state().language, key);
}

void StepHost::configure_combo_at(ComboField& combo, OptionList list,
                                  std::optional<std::size_t> index) const {
  // The shown text is taken from the shared list, so that an unchanged pick copies nothing.
  const auto texts = shared_option_texts(state().language, list);
  combo.set_entries(texts);
  // An unset or out-of-range index shows an empty text, while the list itself stays filled.
  if (index && *index < texts->size())
    combo.set_text((*texts)[*index]);
  else
    combo.set_text(std::string());
}

void StepHost::set_validation_status(std::vector<ValidationRow>& rows, std::string_view key,
                                     bool passes, bool not_required) const {
  const std::size_t count = rows.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The remainder keeps a position left by a longer list in range: after row 4 of 5, the search
    // starts at 5 % 5 = 0. Wrapping round tries every row once, so order affects only speed. An
    // empty list never gets here, so there is no division by zero.
    const std::size_t at = (next_row_ + i) % count;
    ValidationRow& row = rows[at];
    if (row.key != key) continue;
    next_row_ = at + 1;
    // `not_required` wins over `passes`.
    row.status.set(not_required ? CheckStatus::not_required
                   : passes     ? CheckStatus::complete
                                : CheckStatus::required);
    return;
  }
}

void StepHost::report_rejected_number(const std::string& text) {
  set_status(tr("number_refused", "name", trim_text(text)), Tone::neutral);
}

std::string StepHost::diameter_display(int diameter_in) const {
  return orvan::diameter_display(diameter_in, unit_system_from_code(state().unit_system));
}

std::string StepHost::pipe_display(double pipe_in) const {
  return orvan::pipe_display(pipe_in, unit_system_from_code(state().unit_system));
}

}  // namespace orvan
