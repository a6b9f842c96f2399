#pragma once

// Tables compiled from resources/i18n/*.tsv by the build (see catalogue_source.h).
// All of it is constant-initialised static data; nothing here allocates.

#include <cstddef>
#include <string_view>

namespace orvan::catalogue_data {

struct Entry {
  std::string_view key;
  std::string_view text;
};

// Entries in file order (blocks merged in their order); lookups go through a hash index
// built on first use (catalogue.cpp).
struct Table {
  const Entry* entries;
  std::size_t size;
};

struct SpecialEntry {
  std::string_view code;
  std::string_view title;
  std::string_view description;
};

struct SpecialTable {
  const SpecialEntry* entries;
  std::size_t size;
};

// One language of the catalogue, as its files name it.
struct Language {
  std::string_view code;
  Table texts;
  Table tooltips;
  SpecialTable special;
};

// Every language with a file in resources/i18n: English first, then by code.
struct Languages {
  const Language* entries;
  std::size_t size;
};

extern const Languages LANGUAGES;

}  // namespace orvan::catalogue_data
