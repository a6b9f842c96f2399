#pragma once

// The loaded material list: every record of both tables, sorted, each with a display
// name that is unique after case folding, and the lookup by that folded name.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/materials/material_record.h"

namespace orvan {

class MaterialDatabase {
 public:
  MaterialDatabase() = default;

  // Gives every record its display name (qualifier in brackets for names that occur
  // more than once after folding, " #2", " #3" ... for what still collides, in list
  // order) and sorts by folded name, then folded display name.
  explicit MaterialDatabase(std::vector<MaterialRecord> records_in_file_order);

  // Sorted records (material_records).
  const std::vector<MaterialRecord>& records() const { return records_; }
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }

  // Folded name and folded display name of records()[i], for filtering without
  // folding every record again.
  const std::string& folded_name(std::size_t i) const { return keys_[i].name; }
  const std::string& folded_display_name(std::size_t i) const { return keys_[i].display; }

  // Lookup by already-folded display name (material_by_name).
  std::optional<std::size_t> index_of_folded(std::string_view folded_display_name) const;
  // Lookup of text as typed: trimmed and folded first.
  std::optional<std::size_t> index_of(std::string_view text) const;
  const MaterialRecord* find(std::string_view text) const;

  // A custom material just saved: its display name is its name; it replaces a record
  // whose display name folds to the same text and takes its sorted place. Returns its
  // index (absent when the name is empty). Indices and pointers obtained before are
  // invalid afterwards.
  std::optional<std::size_t> add_saved(MaterialRecord record);

 private:
  struct Keys {
    std::string name;
    std::string display;
    bool operator<(const Keys& o) const {
      return name != o.name ? name < o.name : display < o.display;
    }
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  void rebuild_index();

  std::vector<MaterialRecord> records_;
  std::vector<Keys> keys_;  // parallel to records_
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

struct MaterialLoadResult {
  MaterialDatabase database;
  bool reference_database_available = false;  // the reference table was found and read
  std::string reference_error;                // why it was not, when it was not
  std::string custom_error;                   // a failure of the custom table (ignored)
};

// Reads the reference table (when a path is given and the file exists) and then the
// custom table (when it exists). A failure keeps the records read so far. Never throws.
MaterialLoadResult load_material_database(
    const std::optional<std::filesystem::path>& database_path,
    const std::optional<std::filesystem::path>& custom_database_path);

}  // namespace orvan
