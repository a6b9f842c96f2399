/*
 * Turns option codes into display texts and checks the option lists themselves. For the lists in
 * OPTION_LISTS, texts are built once for every catalogue language, and lookups find them by the
 * address and size of the list they are given. Other lists either read the catalogue on each call
 * or, when a shared vector is wanted, go through a mutex-guarded map. Drive lists with
 * efficiencies bypass both stores and use the templates directly. The validation functions read
 * the catalogue themselves, so they do not depend on any stored texts.
 */
#include "core/i18n/options.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "core/i18n/catalogue.h"

namespace orvan {

namespace {

// Position of `code` in `list`, if it is there.
std::optional<std::size_t> option_index(OptionList list, std::string_view code) {
  const auto it = std::find_if(list.begin(), list.end(),
                               [code](const OptionEntry& e) { return e.code == code; });
  if (it == list.end()) return std::nullopt;
  return static_cast<std::size_t>(it - list.begin());
}

// A row too many fails to compile, while a row too few leaves a nameless, empty entry at the end,
// which validation reports as "no entries". The drive row uses `drive_entries` because
// DRIVE_OPTIONS spans DriveOption and does not convert to OptionList.
constexpr std::array<NamedOptionList, 31> OPTION_LISTS{{
    {"PARTICLE_MODE_OPTIONS", PARTICLE_MODE_OPTIONS},
    {"LUMP_BEHAVIOR_OPTIONS", LUMP_BEHAVIOR_OPTIONS},
    {"LUMP_CLASS_OPTIONS", LUMP_CLASS_OPTIONS},
    {"DENSITY_SOURCE_OPTIONS", DENSITY_SOURCE_OPTIONS},
    {"FLOW_OPTIONS", FLOW_OPTIONS},
    {"ABRASION_OPTIONS", ABRASION_OPTIONS},
    {"CORROSION_OPTIONS", CORROSION_OPTIONS},
    {"TROUGH_OPTIONS", TROUGH_OPTIONS},
    {"MF_SOURCE_OPTIONS", MF_SOURCE_OPTIONS},
    {"CONVEYOR_TYPE_OPTIONS", CONVEYOR_TYPE_OPTIONS},
    {"CAPACITY_BASIS_OPTIONS", CAPACITY_BASIS_OPTIONS},
    {"HOUSING_OPTIONS", HOUSING_OPTIONS},
    {"PITCH_OPTIONS", PITCH_OPTIONS},
    {"FLIGHT_OPTIONS", FLIGHT_OPTIONS},
    {"SELECTION_MODE_OPTIONS", SELECTION_MODE_OPTIONS},
    {"SPEED_CLASS_OPTIONS", SPEED_CLASS_OPTIONS},
    {"BEARING_OPTIONS", BEARING_OPTIONS},
    {"EFFICIENCY_MODE_OPTIONS", EFFICIENCY_MODE_OPTIONS},
    {"MOTOR_MODE_OPTIONS", MOTOR_MODE_OPTIONS},
    {"DRIVE_OPTIONS", option_data::drive_entries},
    {"JOINT_OPTIONS", JOINT_OPTIONS},
    {"BOLT_GRADE_OPTIONS", BOLT_GRADE_OPTIONS},
    {"YES_NO_OPTIONS", YES_NO_OPTIONS},
    {"SHAFT_MATERIAL_OPTIONS", SHAFT_MATERIAL_OPTIONS},
    {"COMPONENT_SERIES_OPTIONS", COMPONENT_SERIES_OPTIONS},
    {"DEFLECTION_MODE_OPTIONS", DEFLECTION_MODE_OPTIONS},
    {"SCREW_CONSTRUCTION_OPTIONS", SCREW_CONSTRUCTION_OPTIONS},
    {"EXPANSION_MATERIAL_OPTIONS", EXPANSION_MATERIAL_OPTIONS},
    {"FIXED_END_OPTIONS", FIXED_END_OPTIONS},
    {"ENCLOSURE_OPTIONS", ENCLOSURE_OPTIONS},
    {"SEAL_OPTIONS", SEAL_OPTIONS},
}};

template <class Entry>
std::string display_of(std::string_view language, std::span<const Entry> list,
                       std::string_view code) {
  for (const Entry& e : list) {
    if (e.code == code) return tr(language, e.key);
  }
  return {};
}

// The result has one text per entry in list order, so a position found by option_index, or an enum
// value, also indexes this vector.
template <class Entry>
std::vector<std::string> texts_of(std::string_view language, std::span<const Entry> list) {
  std::vector<std::string> out;
  out.reserve(list.size());
  for (const Entry& e : list) out.push_back(tr(language, e.key));
  return out;
}

// The texts of the program's own lists in every catalogue language (a language the
// catalogue lacks reads English, as the catalogue does), made together on first use and
// then shared by every field and every lookup that shows them: the catalogue is fixed. Null
// for a list that is not one of them.
const std::shared_ptr<const std::vector<std::string>>* known_option_texts(std::string_view language,
                                                                          OptionList list) {
  // The slot indexes `texts` without a bounds check, so it has to follow the order of languages(),
  // in which the texts are pushed below.
  const std::size_t slot = language_index(language);
  using Texts = std::shared_ptr<const std::vector<std::string>>;
  struct Known {
    const OptionEntry* data;
    std::size_t size;
    std::vector<Texts> texts;  // in the order of languages()
  };
  // Ordered by the lists' addresses, for a binary search.
  static const std::array<Known, OPTION_LISTS.size()> known = [] {
    // Runs once, under the language's guarantee for static locals; afterwards the table is const,
    // so threads read it without a lock.
    std::array<Known, OPTION_LISTS.size()> out;
    for (std::size_t i = 0; i < OPTION_LISTS.size(); ++i) {
      const OptionList entries = OPTION_LISTS[i].entries;
      out[i] = {entries.data(), entries.size(), {}};
      for (std::string_view language : languages())
        out[i].texts.push_back(
            std::make_shared<const std::vector<std::string>>(texts_of(language, entries)));
    }
    // std::less gives a total order even for pointers into unrelated arrays, which the built-in <
    // does not promise. The search below must use the same order.
    std::sort(out.begin(), out.end(), [](const Known& a, const Known& b) {
      return std::less<const OptionEntry*>()(a.data, b.data);
    });
    return out;
  }();
  const auto it = std::lower_bound(known.begin(), known.end(), list.data(),
                                   [](const Known& k, const OptionEntry* data) {
                                     return std::less<const OptionEntry*>()(k.data, data);
                                   });
  // lower_bound may stop at a neighbouring list, hence the address check. The size check turns
  // away a part of a known list: the first two entries of FLOW_OPTIONS share its address, but must
  // not get all four texts.
  if (it == known.end() || it->data != list.data() || it->size != list.size()) return nullptr;
  return &it->texts[slot];
}

}  // namespace

std::span<const NamedOptionList> all_option_lists() { return OPTION_LISTS; }

std::string option_display(std::string_view language, OptionList list, std::string_view code) {
  // A code that is not in a known list gives an empty string, the same result display_of gives for
  // other lists.
  if (const auto* known = known_option_texts(language, list)) {
    const auto i = option_index(list, code);
    return i ? (**known)[*i] : std::string();
  }
  return display_of(language, list, code);
}
std::string option_display(std::string_view language, DriveOptionList list, std::string_view code) {
  return display_of(language, list, code);
}

std::vector<std::string> option_texts(std::string_view language, OptionList list) {
  return texts_of(language, list);
}

std::shared_ptr<const std::vector<std::string>> shared_option_texts(std::string_view language,
                                                                    OptionList list) {
  // Copies the shared pointer, not the texts, so repeated calls return the same vector.
  if (const auto* known = known_option_texts(language, list)) return *known;
  // Any other list: made once as well, kept by list and language.
  using Key = std::pair<const OptionEntry*, std::string>;
  static std::mutex mutex;
  static std::map<Key, std::shared_ptr<const std::vector<std::string>>> made;
  const std::lock_guard lock(mutex);
  auto& slot = made[Key(list.data(), std::string(language))];
  // A new slot starts null and is filled while the lock is held, so two threads cannot both build
  // it. If building throws, the slot stays null and the next call tries again.
  if (!slot) slot = std::make_shared<const std::vector<std::string>>(texts_of(language, list));
  return slot;
}
std::vector<std::string> option_texts(std::string_view language, DriveOptionList list) {
  return texts_of(language, list);
}

bool has_option_code(OptionList list, std::string_view code) {
  return option_index(list, code).has_value();
}

std::vector<std::string> validate_option_lists() { return validate_option_lists(OPTION_LISTS); }

// Collects every problem instead of stopping at the first, each prefixed with its list's name, as
// in "FLOW_OPTIONS: code 'I' repeats".
std::vector<std::string> validate_option_lists(std::span<const NamedOptionList> lists) {
  std::vector<std::string> problems;
  auto report = [&problems](std::string_view list, std::string message) {
    problems.push_back(std::string(list) + ": " + message);
  };
  for (const NamedOptionList& named : lists) {
    if (named.entries.empty()) report(named.name, "no entries");
    std::set<std::string_view> codes;
    for (const OptionEntry& e : named.entries) {
      // The empty code stands for an unset option, so an entry using it could not be told from no
      // choice.
      if (e.code.empty()) report(named.name, "an entry has an empty code");
      // Lookups by code stop at the first match, so a second entry with the same code would never
      // be found.
      if (!codes.insert(e.code).second)
        report(named.name, "code '" + std::string(e.code) + "' repeats");
    }
    for (std::string_view language : languages()) {
      // Starts afresh for each language, so the same text in two languages is no problem.
      std::set<std::string> texts;
      for (const OptionEntry& e : named.entries) {
        if (find_text(language, e.key) == nullptr) {
          report(named.name,
                 "key '" + std::string(e.key) + "' has no text in " + std::string(language));
          // Skips the text checks, so a missing key is reported once per language and not also as
          // empty or repeated.
          continue;
        }
        std::string text = tr(language, e.key);
        // Empty texts stay out of the set: two of them give two "empty text" problems and no
        // "repeats".
        if (text.empty()) {
          report(named.name,
                 "key '" + std::string(e.key) + "' has an empty text in " + std::string(language));
        } else if (!texts.insert(text).second) {
          report(named.name, "text '" + text + "' repeats in " + std::string(language));
        }
      }
    }
  }
  return problems;
}

}  // namespace orvan
