#include "core/materials/material_database.h"

#include <fmt/format.h>

#include <algorithm>
#include <new>
#include <numeric>

#include "core/materials/material_table.h"
#include "core/materials/text.h"

namespace orvan {

namespace {

struct ViewHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::string_view qualifier_of(const MaterialRecord& r) {
  for (const std::string* s : {&r.particle_mm, &r.particle_in, &r.material_factor})
    if (!s->empty()) return *s;
  return "variant";
}

}  // namespace

MaterialDatabase::MaterialDatabase(std::vector<MaterialRecord> records) {
  const std::size_t n = records.size();
  std::vector<Keys> keys(n);
  std::unordered_map<std::string_view, std::size_t, ViewHash, std::equal_to<>> name_counts;
  name_counts.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    keys[i].name = fold_case(records[i].name);
    ++name_counts[keys[i].name];
  }

  // Folded display names taken so far, with the position of their record in file order.
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> taken;
  taken.reserve(n);
  // For a colliding candidate, the first suffix number not yet known to be taken: the
  // taken set only grows, so searching again from 2 would find the same number slower.
  std::unordered_map<std::string, unsigned long, Hash, std::equal_to<>> next_suffix;

  for (std::size_t i = 0; i < n; ++i) {
    MaterialRecord& r = records[i];
    std::string candidate = r.name;
    std::string folded = keys[i].name;
    if (name_counts[keys[i].name] > 1) {
      const std::string_view q = qualifier_of(r);
      candidate = fmt::format("{} [{}]", r.name, q);
      folded = fmt::format("{} [{}]", keys[i].name, fold_case(q));
    }
    if (taken.contains(folded)) {
      auto [it, fresh] = next_suffix.try_emplace(folded, 2);
      unsigned long& number = it->second;
      std::string suffixed;
      for (;; ++number) {
        suffixed = fmt::format("{} #{}", folded, number);
        if (!taken.contains(suffixed)) break;
      }
      candidate = fmt::format("{} #{}", candidate, number);
      folded = std::move(suffixed);
      ++number;
    }
    r.display_name = std::move(candidate);
    keys[i].display = folded;
    taken.emplace(std::move(folded), i);
  }

  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

  records_.reserve(n);
  keys_.reserve(n);
  std::vector<std::size_t> sorted_position(n);
  for (std::size_t pos = 0; pos < n; ++pos) {
    records_.push_back(std::move(records[order[pos]]));
    keys_.push_back(std::move(keys[order[pos]]));
    sorted_position[order[pos]] = pos;
  }
  // Reuse the table of taken names as the lookup; only the positions change.
  for (auto& [key, position] : taken) position = sorted_position[position];
  index_ = std::move(taken);
}

std::optional<std::size_t> MaterialDatabase::index_of_folded(
    std::string_view folded_display_name) const {
  if (auto it = index_.find(folded_display_name); it != index_.end()) return it->second;
  return std::nullopt;
}

std::optional<std::size_t> MaterialDatabase::index_of(std::string_view text) const {
  return index_of_folded(fold_case(trim_text(text)));
}

const MaterialRecord* MaterialDatabase::find(std::string_view text) const {
  const auto i = index_of(text);
  return i ? &records_[*i] : nullptr;
}

std::optional<std::size_t> MaterialDatabase::add_saved(MaterialRecord record) {
  if (trim_text(record.name).empty()) return std::nullopt;
  record.display_name = record.name;
  Keys key{fold_case(record.name), {}};
  key.display = key.name;

  if (auto it = index_.find(key.display); it != index_.end()) {
    const auto old = static_cast<std::ptrdiff_t>(it->second);
    records_.erase(records_.begin() + old);
    keys_.erase(keys_.begin() + old);
  }
  const auto pos = std::lower_bound(keys_.begin(), keys_.end(), key) - keys_.begin();
  records_.insert(records_.begin() + pos, std::move(record));
  keys_.insert(keys_.begin() + pos, std::move(key));
  rebuild_index();
  return static_cast<std::size_t>(pos);
}

void MaterialDatabase::rebuild_index() {
  index_.clear();
  index_.reserve(keys_.size());
  for (std::size_t i = 0; i < keys_.size(); ++i) index_.emplace(keys_[i].display, i);
}

MaterialLoadResult load_material_database(
    const std::optional<std::filesystem::path>& database_path,
    const std::optional<std::filesystem::path>& custom_database_path) {
  MaterialLoadResult result;
  try {
    std::vector<MaterialRecord> records;
    std::error_code ec;
    if (database_path && std::filesystem::exists(*database_path, ec)) {
      const TableReadResult r = read_material_table(*database_path, SOURCE_DATABASE, records);
      result.reference_database_available = r.ok;
      result.reference_error = r.error;
    } else {
      result.reference_error = "reference table not found";
    }
    if (custom_database_path && std::filesystem::exists(*custom_database_path, ec)) {
      const TableReadResult r = read_material_table(*custom_database_path, SOURCE_CUSTOM, records);
      result.custom_error = r.error;
    }
    result.database = MaterialDatabase(std::move(records));
  } catch (const std::bad_alloc&) {
    result.reference_database_available = false;
    result.reference_error = "out of memory";
  } catch (const std::exception& e) {
    result.reference_database_available = false;
    result.reference_error = e.what();
  }
  return result;
}

}  // namespace orvan
