#include "core/steps/step5/component_selection.h"

#include <algorithm>

#include "core/base/units.h"

namespace orvan {

std::string recommended_series_letter(std::string_view component_bearing_series) {
  for (char c : component_bearing_series) {
    // ASCII upper-casing is enough: only A..D can match.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'D') return std::string(1, c);
  }
  return {};
}

option::Enclosure recommended_enclosure_code(const std::set<std::string>& special_codes) {
  const auto has = [&](const char* code) { return special_codes.count(code) > 0; };
  if (has("H") || has("L")) return option::Enclosure::iiie;
  if (has("F") || has("G")) return option::Enclosure::iie;
  return option::Enclosure::ie;
}

option::Seal recommended_seal_code(std::string_view abrasion_code) {
  if (abrasion_code == "III") return option::Seal::waste;
  if (abrasion_code == "II") return option::Seal::felt;
  return option::Seal::lip;
}

bool series_ok(std::string_view selected_series_code, std::string_view recommended_letter) {
  if (recommended_letter.empty()) return true;
  return series_rank(selected_series_code) >= series_rank(recommended_letter);
}

std::vector<std::string> offered_screw_constructions(
    const std::optional<ComponentSeriesEntry>& entry) {
  std::vector<std::string> offered;
  offered.reserve(2);
  if (entry) {
    if (entry->helicoid != NOT_OFFERED) offered.emplace_back(CONSTRUCTION_HELICOID);
    if (entry->sectional != NOT_OFFERED) offered.emplace_back(CONSTRUCTION_SECTIONAL);
  }
  if (offered.empty()) {
    offered = {std::string(CONSTRUCTION_HELICOID), std::string(CONSTRUCTION_SECTIONAL)};
  }
  return offered;
}

std::string corrected_screw_construction(std::string_view current_code,
                                         std::string_view series_code,
                                         const std::vector<std::string>& offered) {
  const auto is_offered = [&](std::string_view code) {
    return std::find(offered.begin(), offered.end(), code) != offered.end();
  };
  if (is_offered(current_code)) return std::string(current_code);
  const std::string_view preferred =
      (series_code == "C" || series_code == "D") ? CONSTRUCTION_SECTIONAL : CONSTRUCTION_HELICOID;
  if (is_offered(preferred) || offered.empty()) return std::string(preferred);
  return offered.front();
}

std::string_view screw_number_for(const ComponentSeriesEntry& entry,
                                  std::string_view construction_code) {
  return construction_code == CONSTRUCTION_HELICOID ? entry.helicoid : entry.sectional;
}

std::string component_configuration_text(int diameter_in, double shaft_in,
                                         std::string_view series_code) {
  std::string text = "D=";
  text += std::to_string(diameter_in);
  text += " in; shaft=";
  text += general(shaft_in);
  text += " in; Series ";
  text += series_code;
  return text;
}

}  // namespace orvan
