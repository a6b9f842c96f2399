/*
 * Holds the values behind the input widgets and reports their changes through `touch()`. A
 * SpinField keeps its text as the source of truth: the number is read from the text on demand, and
 * a number set by the program is first formatted into text. Typing changes the text at once, but
 * only validation clamps it, records it as accepted and runs the command. The simpler fields
 * return early when nothing changes, so they signal real changes only. Number and check fields can
 * also be bound to a variable elsewhere, which they keep up to date.
 */
#include "core/state/fields.h"

#include "core/base/units.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvan {

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Accepts a whole decimal number with a point or a comma and returns nothing for anything else.
// "12,5" gives 12.5, and ".5" and "5." are fine. A comma is never a thousands separator: "1,234"
// reads as 1.234, and "1,234.5" is refused because it ends up with two points.
std::optional<double> read_number_text(std::string_view raw) {
  std::string text(trim(raw));
  std::replace(text.begin(), text.end(), ',', '.');
  // Shape check first: from_chars alone would accept "inf" and "nan".
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && is_digit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && is_digit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < n && is_digit(text[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  const char* first = text.data();
  if (*first == '+') ++first;  // from_chars takes no plus sign
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(first, text.data() + n, value);
  // The shape can be right and the number still too large for a double, as with "1e400"; that is
  // refused too.
  if (ec != std::errc() || ptr != text.data() + n || !std::isfinite(value)) return std::nullopt;
  return value;
}

// ---- SpinField ----

SpinField::SpinField(double from, double to, int decimals, Callback command)
    : from_(from), to_(to), decimals_(std::max(decimals, 0)), command_(std::move(command)) {
  text_ = format_value(from_);
  accepted_text_ = text_;
}

// `home_` is left out on purpose: a copy must not write into the variable the original is bound
// to.
SpinField::SpinField(const SpinField& other)
    : Field(other),
      from_(other.from_),
      to_(other.to_),
      decimals_(other.decimals_),
      command_(other.command_),
      reject_command_(other.reject_command_),
      text_(other.text_),
      accepted_text_(other.accepted_text_),
      cursor_(other.cursor_),
      enabled_(other.enabled_),
      read_(other.read_) {}

// The target keeps its own binding and takes over the rest, so the bound variable has to be
// written again at the end.
SpinField& SpinField::operator=(const SpinField& other) {
  if (this == &other) return *this;
  Field::operator=(other);
  from_ = other.from_;
  to_ = other.to_;
  decimals_ = other.decimals_;
  command_ = other.command_;
  reject_command_ = other.reject_command_;
  text_ = other.text_;
  accepted_text_ = other.accepted_text_;
  cursor_ = other.cursor_;
  enabled_ = other.enabled_;
  read_ = other.read_;
  write_home();
  return *this;
}

void SpinField::bind_value(double* home) {
  home_ = home;
  write_home();
}

// Neither the text nor the accepted text is clamped or reformatted here; a readable value outside
// the new bounds stays until the next `set_value()`.
void SpinField::configure(double from, double to, int decimals) {
  from_ = from;
  to_ = to;
  decimals_ = std::max(decimals, 0);
  touch();  // the shown text stays; the bounds of the bound widget change
  write_home();  // unreadable text reads as the new lower bound
}

void SpinField::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  touch();
}

// Called while the user is typing, so half-finished text such as "-" must be allowed to stand.
// There is no clamping, no command and no change to the accepted text until `validate_and_call()`.
void SpinField::set_text_from_user(std::string text, std::size_t cursor) {
  text_ = std::move(text);
  read_.reset();
  cursor_ = std::min(cursor, text_.size());
  touch();
  write_home();
}

void SpinField::set_cursor(std::size_t cursor) { cursor_ = std::min(cursor, text_.size()); }

std::string SpinField::format_value(double value) const {
  // Rounded correctly from the binary value, ties to even (0.125 -> "0.12").
  std::string s = fixed(value, decimals_);
  if (s == "-0" ||
      (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)) {
    s.erase(0, 1);  // never show "-0.00"
  }
  return s;
}

double SpinField::get_value() const {
  // `read_` has two levels: the outer one is empty until the text has been read, the inner one is
  // empty when the text is not a number. Unreadable text is therefore parsed only once. Whoever
  // changes `text_` must reset `read_`, or the old number comes back.
  if (!read_) read_ = read_number_text(text_);
  return read_->value_or(from_);
}

// Changes the text without running the command or touching the accepted text. The cached reading
// has to go before `write_home()`, which would otherwise pass on the old number.
void SpinField::replace_text(std::string text) {
  text_ = std::move(text);
  read_.reset();
  cursor_ = std::min(cursor_, text_.size());
  touch();
  write_home();
}

void SpinField::set_value(double value) {
  if (std::isnan(value)) value = from_;
  // The bounds may be given in either order, and std::clamp is undefined when the lower one
  // exceeds the upper, hence the min and max.
  value = std::clamp(value, std::min(from_, to_), std::max(from_, to_));
  // The field keeps only the decimals it shows: with two decimals, 3.14159 is stored as "3.14" and
  // reads back as 3.14.
  replace_text(format_value(value));
  accepted_text_ = text_;
  // Runs last, so that the command finds the new text already accepted. It runs even when the
  // value is the same as before.
  if (command_) command_();
}

double SpinField::get_step_size() const { return get_step_size(cursor_); }

// The step is the place value of the digit left of the cursor. In "123.45" the point is at index
// 3: cursor 2 picks the "2" and gives 10, cursor 5 picks the "4" and gives 0.1. With the cursor
// just after the point, the search moves back to the "3" and gives 1.
double SpinField::get_step_size(std::size_t cursor) const {
  std::string text(trim(text_));
  std::replace(text.begin(), text.end(), ',', '.');
  if (text.empty()) return decimals_ > 0 ? std::pow(10.0, -decimals_) : 1.0;
  const long len = static_cast<long>(text.size());
  const long c = std::min<long>(static_cast<long>(cursor), len);
  const auto point = text.find('.');
  const long p = point == std::string::npos ? len : static_cast<long>(point);
  long d = c > 0 ? c - 1 : 0;
  while (d >= 0 && !is_digit(text[static_cast<std::size_t>(d)])) --d;
  // No digit lies to the left, as with the cursor behind the minus of "-5"; the first digit in the
  // text is used instead, here giving a step of 1.
  if (d < 0) {
    const auto first_digit = text.find_first_of("0123456789");
    d = first_digit == std::string::npos ? 0 : static_cast<long>(first_digit);
  }
  if (d < p) return std::pow(10.0, static_cast<double>(p - d - 1));
  return std::pow(10.0, -static_cast<double>(d - p));
}

// Starts from the lower bound `from_` when the text is unreadable, and `set_value()` stops the
// result at the bounds.
void SpinField::increment() { set_value(get_value() + get_step_size()); }

void SpinField::decrement() { set_value(get_value() - get_step_size()); }

void SpinField::validate_and_call() {
  if (auto v = read_number_text(text_)) {
    set_value(*v);
    return;
  }
  // Copied before the text is restored, because the reject command is told what the user had
  // typed. The normal command does not run on this path.
  std::string refused = text_;
  replace_text(accepted_text_);
  if (reject_command_) reject_command_(refused);
}

// Restores the accepted text without running either command and tells whether it had to. Readable
// text is left alone even when it is out of range.
bool SpinField::revert_unreadable() {
  if (read_number_text(text_)) return false;
  replace_text(accepted_text_);
  return true;
}

// ---- the simple fields ----

void ComboField::set_entries(Entries entries) {
  if (*entries_ == entries) return;
  // A new list is made instead of editing the old one, which other holders of the pointer may be
  // reading.
  entries_ = std::make_shared<const Entries>(std::move(entries));
  touch();
}

void ComboField::set_entries(std::shared_ptr<const Entries> entries) {
  // `entries_` is dereferenced without a check elsewhere, so null is turned into an empty list.
  if (!entries) entries = std::make_shared<const Entries>();
  if (entries_ == entries) return;
  const bool same = *entries_ == *entries;
  // The new pointer is taken even when the contents are equal, so the next call with it ends at
  // the cheap pointer comparison.
  entries_ = std::move(entries);
  if (!same) touch();
}

void ComboField::set_text(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  touch();
}

void ComboField::set_text(std::string&& text) {
  if (text_ == text) return;
  text_ = std::move(text);
  touch();
}

void ComboField::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  touch();
}

void ComboField::set_editable(bool editable) {
  if (editable_ == editable) return;
  editable_ = editable;
  touch();
}

// The text need not be one of the entries; then there is no index. Among duplicates the first one
// counts.
std::optional<std::size_t> ComboField::current_index() const {
  auto it = std::find(entries_->begin(), entries_->end(), text_);
  if (it == entries_->end()) return std::nullopt;
  return static_cast<std::size_t>(it - entries_->begin());
}

CheckField::CheckField(const CheckField& other)
    : Field(other), checked_(other.checked_), enabled_(other.enabled_), tone_(other.tone_) {}

CheckField& CheckField::operator=(const CheckField& other) {
  if (this == &other) return *this;
  Field::operator=(other);
  checked_ = other.checked_;
  enabled_ = other.enabled_;
  tone_ = other.tone_;
  // The binding stays with this field, so its variable must follow the value just taken over.
  if (home_) *home_ = checked_;
  return *this;
}

void CheckField::bind_value(bool* home) {
  home_ = home;
  if (home_) *home_ = checked_;
}

void CheckField::set_checked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  // Written before `touch()`, so that the bound variable is already current when the change is
  // signalled.
  if (home_) *home_ = checked_;
  touch();
}

void CheckField::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  touch();
}

void CheckField::set_tone(Tone tone) {
  if (tone_ == tone) return;
  tone_ = tone;
  touch();
}

void TextField::set_text(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  touch();
}

void TextField::set_tone(Tone tone) {
  if (tone_ == tone) return;
  tone_ = tone;
  touch();
}

void TextField::set(std::string text, Tone tone) {
  set_text(std::move(text));
  set_tone(tone);
}

void TextField::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  touch();
}

void ListField::set_rows(std::vector<ListRow> rows) {
  if (rows_ == rows) return;
  rows_ = std::move(rows);
  // A highlight beyond the end is dropped: going from five rows to three clears index 3 but keeps
  // index 2, whatever row now stands there.
  if (highlighted_ && *highlighted_ >= rows_.size()) highlighted_.reset();
  touch();
}

void ListField::set_highlighted(std::optional<std::size_t> row) {
  // An index out of range means no highlight. Doing this before the comparison avoids signalling a
  // change when nothing was highlighted anyway.
  if (row && *row >= rows_.size()) row.reset();
  if (highlighted_ == row) return;
  highlighted_ = row;
  touch();
}

void ListField::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  touch();
}

}  // namespace orvan
