/*
 * Looks up the program's texts in static tables, one set per language. A key is hashed into an
 * index of its table, and a miss in the requested language is retried in English before the caller
 * gets the key itself or an empty string. The indexes, the lists of codes and the std::string
 * copies are each built on first use and then kept. They all follow the order of LANGUAGES, so one
 * position selects the same language in each of them.
 */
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
    // The capacity is a power of two so that `& mask_` can stand in for a modulo, and at least
    // twice the entry count so that empty slots remain to end every probe. A table of 100 entries
    // gets 256 slots, since 128 is less than 200.
    std::size_t capacity = 16;
    while (capacity < table.size * 2) capacity *= 2;
    mask_ = capacity - 1;
    slots_.assign(capacity, EMPTY);
    for (std::size_t i = 0; i < table.size; ++i) {
      std::size_t slot = std::hash<std::string_view>{}(table.entries[i].key) & mask_;
      while (slots_[slot] != EMPTY) slot = (slot + 1) & mask_;
      // Slots hold entry numbers, not keys. Of two entries with the same key, the earlier one
      // takes the earlier slot of the probe sequence, so `find` returns it.
      slots_[slot] = static_cast<std::uint32_t>(i);
    }
  }

  // Probes from the key's hash slot just as the constructor did, so both must keep the same hash
  // and step. Reaching an empty slot proves the key absent.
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

// Relies on English being the first entry of LANGUAGES.
const catalogue_data::Language& english() { return catalogue_data::LANGUAGES.entries[0]; }

// The language of `code`, or nullptr for a code the catalogue lacks.
const catalogue_data::Language* find_language(std::string_view code) {
  const catalogue_data::Languages& all = catalogue_data::LANGUAGES;
  for (std::size_t i = 0; i < all.size; ++i)
    if (all.entries[i].code == code) return &all.entries[i];
  return nullptr;
}

const catalogue_data::Language& language_or_english(std::string_view code) {
  const catalogue_data::Language* language = find_language(code);
  return language ? *language : english();
}

// Plain pointer arithmetic: `language` must be a reference into LANGUAGES.entries, never a copy.
std::size_t position(const catalogue_data::Language& language) {
  return static_cast<std::size_t>(&language - catalogue_data::LANGUAGES.entries);
}

// The indexes of every table, in the order of the languages.
struct Indexes {
  std::vector<KeyIndex> texts;
  std::vector<KeyIndex> tooltips;

  static const Indexes& get() {
    static const Indexes indexes = [] {
      Indexes out;
      const catalogue_data::Languages& all = catalogue_data::LANGUAGES;
      out.texts.reserve(all.size);
      out.tooltips.reserve(all.size);
      for (std::size_t i = 0; i < all.size; ++i) {
        out.texts.emplace_back(all.entries[i].texts);
        out.tooltips.emplace_back(all.entries[i].tooltips);
      }
      return out;
    }();
    return indexes;
  }
};

const Entry* find_text_entry(const catalogue_data::Language& language, std::string_view key) {
  return Indexes::get().texts[position(language)].find(key);
}

const Entry* find_tooltip_entry(const catalogue_data::Language& language, std::string_view key) {
  return Indexes::get().tooltips[position(language)].find(key);
}

// The last resort returns `key` itself, so the view may be only as long-lived as the caller's key.
std::string_view lookup_text(std::string_view language, std::string_view key) {
  if (const Entry* e = find_text_entry(language_or_english(language), key)) return e->text;
  if (const Entry* e = find_text_entry(english(), key)) return e->text;
  return key;
}

// find_text hands out stable std::string objects, a list per language in the order of the
// languages; they are made once, on first use.
const std::vector<std::vector<std::string>>& text_strings() {
  static const std::vector<std::vector<std::string>> strings = [] {
    std::vector<std::vector<std::string>> out;
    const catalogue_data::Languages& all = catalogue_data::LANGUAGES;
    for (std::size_t i = 0; i < all.size; ++i) {
      const Table& table = all.entries[i].texts;
      // The reference is good only until the next emplace_back on `out`, which comes after this
      // language's list is filled. Strings keep the table's order, which `find_text` depends on.
      std::vector<std::string>& copy = out.emplace_back();
      copy.reserve(table.size);
      for (std::size_t k = 0; k < table.size; ++k) copy.emplace_back(table.entries[k].text);
    }
    return out;
  }();
  return strings;
}

// Hands `emit` the literal runs of `text` and the argument of each placeholder, in order.
// A placeholder without an argument stays as written.
template <class Emit>
void walk_placeholders(std::string_view text, TextArgs args, Emit emit) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('{', i);
    // Without an opening brace `close` becomes npos too, so one test ends the loop for both cases
    // and the rest goes out as a literal. "Saved {path}." yields "Saved ", the argument, then ".";
    // inserted arguments are not scanned again.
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
  // Both passes must see the same text and arguments, or the reserved size would not match what is
  // appended.
  walk_placeholders(text, args, [&](std::string_view piece) { size += piece.size(); });
  std::string out;
  out.reserve(size);
  walk_placeholders(text, args, [&](std::string_view piece) { out.append(piece); });
  return out;
}

std::vector<std::string_view> keys_of(const Table& table) {
  std::vector<std::string_view> keys;
  keys.reserve(table.size);
  for (std::size_t i = 0; i < table.size; ++i) keys.push_back(table.entries[i].key);
  return keys;
}

}  // namespace

const std::vector<std::string_view>& languages() {
  static const std::vector<std::string_view> codes = [] {
    std::vector<std::string_view> out;
    const catalogue_data::Languages& all = catalogue_data::LANGUAGES;
    for (std::size_t i = 0; i < all.size; ++i) out.push_back(all.entries[i].code);
    return out;
  }();
  return codes;
}

bool is_language(std::string_view code) { return find_language(code) != nullptr; }

std::size_t language_index(std::string_view code) { return position(language_or_english(code)); }

std::string tr(std::string_view language, std::string_view key, TextArgs args) {
  const std::string_view text = lookup_text(language, key);
  if (args.size() == 0 || text.find('{') == std::string_view::npos) return std::string(text);
  return fill_placeholders(text, args);
}

const std::string* find_text(std::string_view language, std::string_view key) {
  const catalogue_data::Language* found = find_language(language);
  if (found == nullptr) return nullptr;
  const Entry* e = find_text_entry(*found, key);
  if (e == nullptr) return nullptr;
  // The entry's offset in its table is also its string's index in `text_strings`, as both lists
  // share one order.
  const auto index = static_cast<std::size_t>(e - found->texts.entries);
  return &text_strings()[position(*found)][index];
}

std::string tooltip_text(std::string_view language, std::string_view key) {
  if (const Entry* e = find_tooltip_entry(language_or_english(language), key))
    return std::string(e->text);
  // Unlike `tr`, a key missing from English too gives an empty string, not the key.
  if (const Entry* e = find_tooltip_entry(english(), key)) return std::string(e->text);
  return {};
}

const std::vector<std::string>& special_characteristic_codes() {
  static const std::vector<std::string> codes = [] {
    const SpecialTable& table = english().special;
    std::vector<std::string> out;
    out.reserve(table.size);
    for (std::size_t i = 0; i < table.size; ++i) out.emplace_back(table.entries[i].code);
    return out;
  }();
  return codes;
}

SpecialCharacteristic special_characteristic(std::string_view language, std::string_view code) {
  const SpecialTable& table = language_or_english(language).special;
  for (std::size_t i = 0; i < table.size; ++i) {
    const catalogue_data::SpecialEntry& e = table.entries[i];
    // The scan covers one language's table only: an unknown language reads English, but a code
    // missing from a known language goes straight to the (code, code) result.
    if (e.code == code) return {std::string(e.title), std::string(e.description)};
  }
  return {std::string(code), std::string(code)};
}

std::vector<std::string_view> catalogue_keys(std::string_view language) {
  return keys_of(language_or_english(language).texts);
}

std::vector<std::string_view> tooltip_keys() { return keys_of(english().tooltips); }

}  // namespace orvan
