/*
 * Builds one sorted material list out of the reference and custom tables and answers lookups by
 * folded display name. A record is known internally by its slot, which never changes, while
 * callers see positions in the sorted order. The constructor fills the keys per slot, picks unique
 * display names, indexes them and then derives the order and its inverse. A lookup goes from
 * folded text to slot through the index and from slot to position. Saving a material has to update
 * the keys, index, order and positions together, since lookups rely on all of them agreeing.
 */
#include "core/materials/material_database.h"

#include <fmt/format.h>

#include <algorithm>
#include <new>
#include <numeric>
#include <unordered_map>

#include "core/materials/material_table.h"
#include "core/materials/memory_hint.h"
#include "core/materials/text.h"

namespace orvan {

namespace {

// The first non-empty of millimetre size, inch size and material factor. The view points into the
// record or at a literal, so it must not outlive a change to those fields.
std::string_view qualifier_of(const MaterialRecord& r) {
  for (const std::string* s : {&r.particle_mm, &r.particle_in, &r.material_factor})
    if (!s->empty()) return *s;
  return "variant";
}

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

MaterialDatabase::MaterialDatabase(std::vector<MaterialRecord> records)
    : loaded_(std::move(records)) {
  const std::size_t n = loaded_.size();
  // Reserving first allocates the block without filling it, so the hint is given before resize
  // writes the elements; resize then stays within that block.
  keys_.reserve(n);
  advise_huge_pages_for_capacity(keys_);
  keys_.resize(n);
  for (std::size_t i = 0; i < n; ++i) keys_[i].name = fold_case(loaded_[i].name);

  // Slots grouped by folded name, file order within a group: the group sizes say which
  // names are duplicated, and the groups are the final order up to sorting each group
  // by display name.
  order_.resize(n);
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  std::stable_sort(order_.begin(), order_.end(),
                   [&](std::size_t a, std::size_t b) { return keys_[a].name < keys_[b].name; });
  std::vector<bool> duplicated(n, false);
  std::vector<std::pair<std::size_t, std::size_t>> groups;  // [begin, end) in order_
  // Each pass takes one run of equal names: for sorted names ash, coal, coal, sand the runs are
  // [0,1), [1,3) and [3,4), and only [1,3) becomes a group.
  for (std::size_t b = 0, e; b < n; b = e) {
    for (e = b + 1; e < n && keys_[order_[e]].name == keys_[order_[b]].name; ++e) {
    }
    if (e - b > 1) {
      groups.emplace_back(b, e);
      for (std::size_t k = b; k < e; ++k) duplicated[order_[k]] = true;
    }
  }

  // Display names in file order; the index holds the folded ones taken so far.
  const auto display_of = [this](std::size_t slot) { return display_key(slot); };
  index_.reset(n);
  // For a colliding candidate, the first suffix number not yet known to be taken: names
  // are only ever added, so searching again from 2 would find the same number slower.
  std::unordered_map<std::string, unsigned long, StringHash, std::equal_to<>> next_suffix;
  for (std::size_t i = 0; i < n; ++i) {
    MaterialRecord& r = loaded_[i];
    // Three rows named Coal with the millimetre size 5 become "Coal [5]", "Coal [5] #2" and "Coal
    // [5] #3". The folded text is built alongside, because uniqueness is decided on it.
    std::string candidate;
    std::string folded;
    if (duplicated[i]) {
      const std::string_view q = qualifier_of(r);
      candidate = fmt::format("{} [{}]", r.name, q);
      folded = fmt::format("{} [{}]", keys_[i].name, fold_case(q));
    } else {
      candidate = r.name;
      folded = keys_[i].name;
    }
    // A name that occurs once can collide too, for instance a row literally called "Coal [5]"
    // after two Coal rows have been qualified. The map copies the unsuffixed text as its key, so
    // moving into the folded string below does not disturb it.
    if (index_.find(folded, display_of)) {
      auto [it, fresh] = next_suffix.try_emplace(folded, 2);
      unsigned long& number = it->second;
      std::string suffixed;
      // The loop is still needed with a remembered number, since a row's own name may already be
      // "Coal [5] #2".
      for (;; ++number) {
        suffixed = fmt::format("{} #{}", folded, number);
        if (!index_.find(suffixed, display_of)) break;
      }
      candidate = fmt::format("{} #{}", candidate, number);
      folded = std::move(suffixed);
      ++number;
    }
    r.display_name = std::move(candidate);
    // Stored before the insert below, because the index key is read back from this slot. An empty
    // display stands for "same as the name".
    if (folded != keys_[i].name) keys_[i].display = std::move(folded);
    index_.insert(i, display_key(i));
  }

  // Names are equal within a group, so sorting by display key alone completes the order that
  // Keys::operator< defines and that add_saved searches by.
  for (const auto& [b, e] : groups)
    std::sort(order_.begin() + static_cast<std::ptrdiff_t>(b),
              order_.begin() + static_cast<std::ptrdiff_t>(e),
              [&](std::size_t x, std::size_t y) { return display_key(x) < display_key(y); });
  position_of_.resize(n);
  for (std::size_t pos = 0; pos < n; ++pos) position_of_[order_[pos]] = pos;
}

std::optional<std::size_t> MaterialDatabase::index_of_folded(
    std::string_view folded_display_name) const {
  // The index yields a slot, which callers must not see as a position; the inverse permutation
  // converts it.
  const auto slot =
      index_.find(folded_display_name, [this](std::size_t s) { return display_key(s); });
  if (!slot) return std::nullopt;
  return position_of_[*slot];
}

std::optional<std::size_t> MaterialDatabase::index_of(std::string_view text) const {
  return index_of_folded(fold_case(trim_text(text)));
}

const MaterialRecord* MaterialDatabase::find(std::string_view text) const {
  const auto pos = index_of(text);
  return pos ? &record(*pos) : nullptr;
}

// No qualifier or suffix is added here. Saving "Coal" replaces a lone loaded "Coal", but when the
// loaded ones are "Coal [5]" and "Coal [8]" it replaces neither and joins them.
std::optional<std::size_t> MaterialDatabase::add_saved(MaterialRecord record) {
  if (trim_text(record.name).empty()) return std::nullopt;
  record.display_name = record.name;
  Keys key{fold_case(record.name), {}};

  // The new record gets a slot of its own; one it replaces keeps its slot (pointers to it
  // stay valid) but leaves the list and the lookup.
  const std::size_t slot = keys_.size();
  const auto display_of = [this](std::size_t s) { return display_key(s); };
  const auto replaced = index_.find(key.name, display_of);
  // These three grow together: a slot number is the loaded count plus an index into the saved
  // records. A deque keeps references to its elements valid when one is added at the end.
  saved_.push_back(std::move(record));
  keys_.push_back(std::move(key));
  position_of_.push_back(NO_POSITION);
  if (replaced) {
    // Uses the old position while it still matches the order; positions behind the gap are stale
    // until the loop at the end renumbers them.
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(position_of_[*replaced]));
    position_of_[*replaced] = NO_POSITION;
    index_.reassign(display_key(slot), slot, display_of);
  } else {
    index_.insert(slot, display_key(slot));
  }
  // The comparison reads the new record's keys by slot, so they must already be stored. The
  // replaced slot must already be gone, or the returned position could count it.
  const auto at =
      std::lower_bound(order_.begin(), order_.end(), slot,
                       [&](std::size_t a, std::size_t b) { return keys_[a] < keys_[b]; });
  const auto pos = static_cast<std::size_t>(at - order_.begin());
  order_.insert(at, slot);
  for (std::size_t p = 0; p < order_.size(); ++p) position_of_[order_[p]] = p;
  return pos;
}

// Reference rows are parsed first and so come first in file order: when a reference and a custom
// row would get the same display name, the custom one takes the number.
MaterialLoadResult load_material_database(
    const std::optional<std::filesystem::path>& database_path,
    const std::optional<std::filesystem::path>& custom_database_path) {
  MaterialLoadResult result;
  try {
    // Both files are read before parsing so that the list is reserved once for all rows.
    std::string reference_bytes, custom_bytes;
    bool reference_read = false;
    std::error_code ec;
    // The error_code overload reports a failed check as "does not exist" instead of throwing.
    if (database_path && std::filesystem::exists(*database_path, ec)) {
      reference_read = read_file_bytes(*database_path, reference_bytes, result.reference_error);
      if (!reference_read)
        result.reference_read = {false, result.reference_error, TableFault::system};
    } else {
      result.reference_error = "reference table not found";
    }
    bool custom_read = false;
    if (custom_database_path && std::filesystem::exists(*custom_database_path, ec))
      custom_read = read_file_bytes(*custom_database_path, custom_bytes, result.custom_error);

    std::vector<MaterialRecord> records;
    records.reserve(count_material_rows(reference_bytes) + count_material_rows(custom_bytes));
    advise_huge_pages_for_capacity(records);
    if (reference_read) {
      const TableReadResult r = parse_material_table(reference_bytes, SOURCE_DATABASE, records);
      // A malformed table counts as unavailable even though the rows before the fault stay in the
      // list.
      result.reference_database_available = r.ok;
      result.reference_error = r.error;
      result.reference_read = r;
    }
    if (custom_read) {
      const TableReadResult r = parse_material_table(custom_bytes, SOURCE_CUSTOM, records);
      result.custom_error = r.error;
    }
    result.database = MaterialDatabase(std::move(records));
  } catch (const std::bad_alloc&) {
    // An exception before the list is complete leaves the database empty, as it was
    // default-constructed.
    result.reference_database_available = false;
    result.reference_error = "out of memory";
  } catch (const std::exception& e) {
    result.reference_database_available = false;
    result.reference_error = e.what();
  }
  return result;
}

}  // namespace orvan
