/*
 * Turns a validation status into its batch code, its display text and its colour tone. The codes
 * are fixed English, while the display texts depend on the language and are kept in a table
 * indexed first by language, then by status. That table is filled on the first request and only
 * read afterwards.
 */
#include "core/state/check_status.h"

#include <array>
#include <vector>

#include "core/i18n/catalogue.h"

namespace orvan {

namespace {

constexpr std::size_t STATUS_COUNT = std::size(CHECK_STATUSES);

// The texts of every status, made once per language: the screen redraws dozens of rows
// after every recalculation.
using StatusTexts = std::array<std::string, STATUS_COUNT>;

StatusTexts make_texts(std::string_view language) {
  StatusTexts texts;
  for (const CheckStatus status : CHECK_STATUSES) {
    // The enumerator's own number is the index, so CHECK_STATUSES must list each enumerator once
    // and their numbers must start at 0 without gaps. A status left out of that list would index
    // past the end.
    std::string& text = texts[static_cast<std::size_t>(status)];
    switch (status) {
      case CheckStatus::pending:
        text = "—";
        break;
      case CheckStatus::complete:
        text = "✓ " + tr(language, "complete");
        break;
      case CheckStatus::required:
        text = "● " + tr(language, "required");
        break;
      case CheckStatus::recommended:
        text = "● " + tr(language, "recommended");
        break;
      case CheckStatus::not_required:
        text = tr(language, "not_required");
        break;
    }
  }
  return texts;
}

}  // namespace

std::string_view to_code(CheckStatus status) {
  switch (status) {
    case CheckStatus::complete:
      return "complete";
    case CheckStatus::required:
      return "required";
    case CheckStatus::recommended:
      return "recommended";
    case CheckStatus::not_required:
      return "not_required";
    case CheckStatus::pending:
      break;
  }
  return "pending";
}

const std::string& check_status_text(std::string_view language, CheckStatus status) {
  // The table lives until the program ends, so the returned reference stays valid. Its rows follow
  // the order of `languages()`, which `language_index()` has to match.
  static const std::vector<StatusTexts> texts = [] {
    std::vector<StatusTexts> out;
    for (std::string_view code : languages()) out.push_back(make_texts(code));
    return out;
  }();
  return texts[language_index(language)][static_cast<std::size_t>(status)];
}

Tone tone_of(CheckStatus status) {
  switch (status) {
    case CheckStatus::complete:
      return Tone::success;
    case CheckStatus::required:
    case CheckStatus::recommended:
      return Tone::warning;
    case CheckStatus::pending:
    case CheckStatus::not_required:
      break;
  }
  return Tone::neutral;
}

}  // namespace orvan
