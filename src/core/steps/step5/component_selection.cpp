/*
 * Holds the Step 5 selection rules that turn material data and a component-table entry into
 * recommended options and a usable screw construction. For the construction, the offered list is
 * derived from the entry first, the current choice is then corrected against that list, and the
 * screw number is read for the outcome. The functions depend on their arguments alone and change
 * no state.
 */
#include "core/steps/step5/component_selection.h"

#include <algorithm>

#include "core/base/units.h"

namespace orvan {

std::optional<option::ComponentSeries> recommended_component_series(
    std::string_view component_bearing_series) {
  // Scans from the left and stops at the first character that is a series code, so text with
  // several letters yields the first one and digits are passed over.
  for (char c : component_bearing_series) {
    // ASCII upper-casing is enough: only A..D can match.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (const auto series = from_code<option::ComponentSeries>(std::string_view(&c, 1)))
      return series;
  }
  return std::nullopt;
}

option::Enclosure recommended_enclosure_code(const std::set<std::string>& special_codes) {
  const auto has = [&](const char* code) { return special_codes.count(code) > 0; };
  // The order sets the priority: a material with both H and F gets iiie, the stricter result,
  // because this test runs first.
  if (has("H") || has("L")) return option::Enclosure::iiie;
  if (has("F") || has("G")) return option::Enclosure::iie;
  return option::Enclosure::ie;
}

option::Seal recommended_seal_code(std::optional<option::Abrasion> abrasion_code) {
  if (!abrasion_code) return option::Seal::lip;
  switch (*abrasion_code) {
    case option::Abrasion::class_iii:
      return option::Seal::waste;
    case option::Abrasion::class_ii:
      return option::Seal::felt;
    case option::Abrasion::class_i:
      return option::Seal::lip;
  }
  // Reached only by a value outside the listed enumerators; it gets the same seal as a missing
  // class.
  return option::Seal::lip;
}

bool series_ok(option::ComponentSeries selected,
               std::optional<option::ComponentSeries> recommended) {
  // The series list runs from the lightest duty to the heaviest.
  return !recommended || selected >= *recommended;
}

std::vector<option::ScrewConstruction> offered_screw_constructions(
    const std::optional<ComponentSeriesEntry>& entry) {
  using option::ScrewConstruction;
  std::vector<ScrewConstruction> offered;
  offered.reserve(2);
  if (entry) {
    if (entry->helicoid != NOT_OFFERED) offered.push_back(ScrewConstruction::helicoid);
    if (entry->sectional != NOT_OFFERED) offered.push_back(ScrewConstruction::sectional);
  }
  // Keeps the list from ever being empty, so a missing table row does not leave the user without a
  // choice.
  if (offered.empty()) offered = {ScrewConstruction::helicoid, ScrewConstruction::sectional};
  return offered;
}

option::ScrewConstruction corrected_screw_construction(
    option::ScrewConstruction current, option::ComponentSeries series,
    const std::vector<option::ScrewConstruction>& offered) {
  using option::ScrewConstruction;
  const auto is_offered = [&](ScrewConstruction construction) {
    return std::find(offered.begin(), offered.end(), construction) != offered.end();
  };
  // A current choice that is still offered is kept, even where the series would prefer the other
  // construction.
  if (is_offered(current)) return current;
  ScrewConstruction preferred = ScrewConstruction::helicoid;
  switch (series) {
    case option::ComponentSeries::a:
    case option::ComponentSeries::b:
      preferred = ScrewConstruction::helicoid;
      break;
    case option::ComponentSeries::c:
    case option::ComponentSeries::d:
      preferred = ScrewConstruction::sectional;
      break;
  }
  // The empty test must come before front(), which is undefined on an empty vector. For an 18-in
  // row with series a, helicoid is preferred but not offered, so the result is sectional, the only
  // entry in the list.
  if (is_offered(preferred) || offered.empty()) return preferred;
  return offered.front();
}

std::string_view screw_number_for(const ComponentSeriesEntry& entry,
                                  option::ScrewConstruction construction) {
  switch (construction) {
    case option::ScrewConstruction::helicoid:
      return entry.helicoid;
    case option::ScrewConstruction::sectional:
      return entry.sectional;
  }
  return entry.sectional;
}

std::string component_configuration_text(int diameter_in, double shaft_in,
                                         option::ComponentSeries series) {
  std::string text = "D=";
  text += std::to_string(diameter_in);
  text += " in; shaft=";
  text += general(shaft_in);
  text += " in; Series ";
  text += to_code(series);
  return text;
}

}  // namespace orvan
