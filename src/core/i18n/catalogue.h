#pragma once

// The program's texts in every language of the catalogue. The texts themselves live in
// resources/i18n/<block>.<language>.tsv and are compiled into the program; this is the
// lookup side.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvan {

// The default language, and the one every other falls back to.
inline constexpr std::string_view LANGUAGE_EN = "en";

// The codes of the catalogue's languages, one for each language code among the files:
// English first, then by code.
const std::vector<std::string_view>& languages();
// Whether `code` is one of them.
bool is_language(std::string_view code);
// The position of `code` in languages(); English's for a code the catalogue lacks.
std::size_t language_index(std::string_view code);

using TextArgs = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Text of `key` in `language`, falling back to English and then to the key itself; a
// language the catalogue lacks reads English. Placeholders such as {name} and {path}
// are replaced from `args`; without args the braces stay, unused args are ignored.
std::string tr(std::string_view language, std::string_view key, TextArgs args = {});

// The stored text without fallback, or nullptr (also for a language the catalogue lacks).
// The pointer stays valid for the whole run; only the very first call allocates.
const std::string* find_text(std::string_view language, std::string_view key);

// Tooltip text of `key` in `language` (English fallback, then empty).
std::string tooltip_text(std::string_view language, std::string_view key);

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
