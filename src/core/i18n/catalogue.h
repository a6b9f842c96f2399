#pragma once

// English / Brazilian Portuguese texts. The texts themselves live in
// resources/i18n/*.tsv and are compiled into the program; this is the lookup side.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvan {

inline constexpr std::string_view LANGUAGE_EN = "en";
inline constexpr std::string_view LANGUAGE_PT = "pt";

using TextArgs = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Text of `key` in `language`, falling back to English and then to the key itself; a
// language other than "en" and "pt" reads English. Placeholders such as {name} and {path}
// are replaced from `args`; without args the braces stay, unused args are ignored.
std::string tr(std::string_view language, std::string_view key, TextArgs args = {});

// The stored text without fallback, or nullptr (also for a language other than "en"/"pt").
// The pointer stays valid for the whole run; only the very first call allocates.
const std::string* find_text(std::string_view language, std::string_view key);

// Tooltip text of `key` in `language` (English fallback, then empty).
std::string _tooltip_text(std::string_view language, std::string_view key);

// The special material characteristics (codes A-R, V and the bullet), in their order.
struct SpecialCharacteristic {
  std::string title;
  std::string description;
};
const std::vector<std::string>& special_characteristic_codes();
// (title, description) of `code`; an unknown code gives (code, code).
SpecialCharacteristic special_characteristic(std::string_view language, std::string_view code);

// Every key of the text catalogue in one language (English for an unknown code) / of the
// tooltip catalogue, in file order.
std::vector<std::string_view> catalogue_keys(std::string_view language);
std::vector<std::string_view> tooltip_keys();

}  // namespace orvan
