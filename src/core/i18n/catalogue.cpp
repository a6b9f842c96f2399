#include "core/i18n/catalogue.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/i18n/catalogue_data.h"

namespace orvan {
namespace {

using catalogue_data::Entry;
using catalogue_data::SpecialTable;
using catalogue_data::Table;

// Every recalculation looks up dozens of texts, so a lookup is one hash and, as a rule,
// one comparison: an open-addressing index over each table, built on first use.
class KeyIndex {
 public:
  explicit KeyIndex(const Table& table) : table_(table) {
    std::size_t capacity = 16;
    while (capacity < table.size * 2) capacity *= 2;
    mask_ = capacity - 1;
    slots_.assign(capacity, EMPTY);
    for (std::size_t i = 0; i < table.size; ++i) {
      std::size_t slot = std::hash<std::string_view>{}(table.entries[i].key) & mask_;
      while (slots_[slot] != EMPTY) slot = (slot + 1) & mask_;
      slots_[slot] = static_cast<std::uint32_t>(i);
    }
  }

  const Entry* find(std::string_view key) const {
    std::size_t slot = std::hash<std::string_view>{}(key)&mask_;
    for (std::uint32_t i = slots_[slot]; i != EMPTY; i = slots_[slot]) {
      if (table_.entries[i].key == key) return &table_.entries[i];
      slot = (slot + 1) & mask_;
    }
    return nullptr;
  }

 private:
  static constexpr std::uint32_t EMPTY = 0xFFFFFFFF;
  const Table& table_;
  std::size_t mask_ = 0;
  std::vector<std::uint32_t> slots_;
};

const KeyIndex& index_of(const Table& table) {
  static const KeyIndex texts_en(catalogue_data::TEXTS_EN);
  static const KeyIndex texts_pt(catalogue_data::TEXTS_PT);
  static const KeyIndex tooltips_en(catalogue_data::TOOLTIPS_EN);
  static const KeyIndex tooltips_pt(catalogue_data::TOOLTIPS_PT);
  if (&table == &catalogue_data::TEXTS_EN) return texts_en;
  if (&table == &catalogue_data::TEXTS_PT) return texts_pt;
  if (&table == &catalogue_data::TOOLTIPS_EN) return tooltips_en;
  return tooltips_pt;
}

const Entry* find_entry(const Table& table, std::string_view key) {
  return index_of(table).find(key);
}

// Any code other than "pt" reads English: the catalogue has no other language.
bool is_portuguese(std::string_view language) { return language == LANGUAGE_PT; }

const Table& texts_of(std::string_view language) {
  return is_portuguese(language) ? catalogue_data::TEXTS_PT : catalogue_data::TEXTS_EN;
}

std::string_view lookup_text(std::string_view language, std::string_view key) {
  if (const Entry* e = find_entry(texts_of(language), key)) return e->text;
  if (const Entry* e = find_entry(catalogue_data::TEXTS_EN, key)) return e->text;
  return key;
}

// find_text hands out stable std::string objects; they are made once, on first use.
struct TextStrings {
  std::vector<std::string> en;
  std::vector<std::string> pt;

  static std::vector<std::string> copy(const Table& table) {
    std::vector<std::string> out;
    out.reserve(table.size);
    for (std::size_t i = 0; i < table.size; ++i) out.emplace_back(table.entries[i].text);
    return out;
  }
  static const TextStrings& get() {
    static const TextStrings strings{copy(catalogue_data::TEXTS_EN),
                                     copy(catalogue_data::TEXTS_PT)};
    return strings;
  }
};

// Hands `emit` the literal runs of `text` and the argument of each placeholder, in order.
// A placeholder without an argument stays as written.
template <class Emit>
void walk_placeholders(std::string_view text, TextArgs args, Emit emit) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('{', i);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
    if (close == std::string_view::npos) break;
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const auto arg =
        std::find_if(args.begin(), args.end(), [&](const auto& a) { return a.first == name; });
    emit(text.substr(i, open - i));
    emit(arg != args.end() ? arg->second : text.substr(open, close - open + 1));
    i = close + 1;
  }
  if (i < text.size()) emit(text.substr(i));
}

std::string fill_placeholders(std::string_view text, TextArgs args) {
  // Measure first so that the result is allocated once.
  std::size_t size = 0;
  walk_placeholders(text, args, [&](std::string_view piece) { size += piece.size(); });
  std::string out;
  out.reserve(size);
  walk_placeholders(text, args, [&](std::string_view piece) { out.append(piece); });
  return out;
}

const SpecialTable& special_of(std::string_view language) {
  return is_portuguese(language) ? catalogue_data::SPECIAL_PT : catalogue_data::SPECIAL_EN;
}

std::vector<std::string_view> keys_of(const Table& table) {
  std::vector<std::string_view> keys;
  keys.reserve(table.size);
  for (std::size_t i = 0; i < table.size; ++i) keys.push_back(table.entries[i].key);
  return keys;
}

}  // namespace

std::string tr(std::string_view language, std::string_view key, TextArgs args) {
  const std::string_view text = lookup_text(language, key);
  if (args.size() == 0 || text.find('{') == std::string_view::npos) return std::string(text);
  return fill_placeholders(text, args);
}

const std::string* find_text(std::string_view language, std::string_view key) {
  if (language != LANGUAGE_EN && language != LANGUAGE_PT) return nullptr;
  const Table& table = texts_of(language);
  const Entry* e = find_entry(table, key);
  if (e == nullptr) return nullptr;
  const TextStrings& strings = TextStrings::get();
  const auto index = static_cast<std::size_t>(e - table.entries);
  return is_portuguese(language) ? &strings.pt[index] : &strings.en[index];
}

std::string _tooltip_text(std::string_view language, std::string_view key) {
  if (is_portuguese(language)) {
    if (const Entry* e = find_entry(catalogue_data::TOOLTIPS_PT, key)) return std::string(e->text);
  }
  if (const Entry* e = find_entry(catalogue_data::TOOLTIPS_EN, key)) return std::string(e->text);
  return {};
}

const std::vector<std::string>& special_characteristic_codes() {
  static const std::vector<std::string> codes = [] {
    const SpecialTable& table = catalogue_data::SPECIAL_EN;
    std::vector<std::string> out;
    out.reserve(table.size);
    for (std::size_t i = 0; i < table.size; ++i) out.emplace_back(table.entries[i].code);
    return out;
  }();
  return codes;
}

SpecialCharacteristic special_characteristic(std::string_view language, std::string_view code) {
  const SpecialTable& table = special_of(language);
  for (std::size_t i = 0; i < table.size; ++i) {
    const catalogue_data::SpecialEntry& e = table.entries[i];
    if (e.code == code) return {std::string(e.title), std::string(e.description)};
  }
  return {std::string(code), std::string(code)};
}

std::vector<std::string_view> catalogue_keys(std::string_view language) {
  return keys_of(texts_of(language));
}

std::vector<std::string_view> tooltip_keys() { return keys_of(catalogue_data::TOOLTIPS_EN); }

}  // namespace orvan
