#pragma once

// The loaded material list: every record of both tables, sorted, each with a display
// name that is unique after case folding, and the lookup by that folded name.

#include <compare>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/materials/material_record.h"
#include "core/materials/material_table.h"
#include "core/materials/name_index.h"

namespace orvan {

class MaterialDatabase {
 public:
  class RecordList;

  MaterialDatabase() = default;

  // Gives every record its display name (qualifier in brackets for names that occur
  // more than once after folding, " #2", " #3" ... for what still collides, in list
  // order) and sorts by folded name, then folded display name.
  explicit MaterialDatabase(std::vector<MaterialRecord> records_in_file_order);

  // The sorted list (material_records); positions below are positions in it.
  RecordList records() const;
  const MaterialRecord& record(std::size_t position) const { return at_slot(order_[position]); }
  std::size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }

  // Folded name and folded display name of the record at a position, for filtering
  // without folding every record again.
  const std::string& folded_name(std::size_t position) const {
    return keys_[order_[position]].name;
  }
  const std::string& folded_display_name(std::size_t position) const {
    return keys_[order_[position]].folded_display();
  }

  // Lookup by already-folded display name (material_by_name): the position.
  std::optional<std::size_t> index_of_folded(std::string_view folded_display_name) const;
  // Lookup of text as typed: trimmed and folded first.
  std::optional<std::size_t> index_of(std::string_view text) const;
  // The record itself. Records never move: the pointer stays valid, and names the same
  // record, for the life of the database, custom saves included.
  const MaterialRecord* find(std::string_view text) const;

  // A custom material just saved: its display name is its name; it takes the place in
  // the list and the lookup of a record whose display name folds to the same text, and
  // its sorted position, which is returned (absent when the name is empty). Positions
  // obtained before may now name other records.
  std::optional<std::size_t> add_saved(MaterialRecord record);

 private:
  struct Keys {
    std::string name;
    std::string display;  // empty when it equals `name`, as for most records
    const std::string& folded_display() const { return display.empty() ? name : display; }
    bool operator<(const Keys& o) const {
      return name != o.name ? name < o.name : folded_display() < o.folded_display();
    }
  };

  // Records live in slots that never move: the tables' rows in one block, saved ones
  // after them. The list order is a permutation of the slots.
  const MaterialRecord& at_slot(std::size_t slot) const {
    return slot < loaded_.size() ? loaded_[slot] : saved_[slot - loaded_.size()];
  }
  std::string_view display_key(std::size_t slot) const { return keys_[slot].folded_display(); }

  std::vector<MaterialRecord> loaded_;
  std::deque<MaterialRecord> saved_;
  std::vector<Keys> keys_;                // per slot
  std::vector<std::size_t> order_;        // position -> slot
  std::vector<std::size_t> position_of_;  // slot -> position (NO_POSITION once replaced)
  NameIndex index_;                       // folded display name -> slot
  static constexpr std::size_t NO_POSITION = static_cast<std::size_t>(-1);
};

// The sorted records as a random-access range; `db.records()[i]`, range-for, algorithms.
class MaterialDatabase::RecordList {
 public:
  class iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = MaterialRecord;
    using difference_type = std::ptrdiff_t;
    using pointer = const MaterialRecord*;
    using reference = const MaterialRecord&;

    iterator() = default;
    iterator(const MaterialDatabase* db, std::size_t pos) : db_(db), pos_(pos) {}
    reference operator*() const { return db_->record(pos_); }
    pointer operator->() const { return &db_->record(pos_); }
    reference operator[](difference_type k) const { return *(*this + k); }
    iterator& operator++() { return *this += 1; }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    iterator& operator--() { return *this -= 1; }
    iterator operator--(int) {
      iterator old = *this;
      --*this;
      return old;
    }
    iterator& operator+=(difference_type k) {
      pos_ = static_cast<std::size_t>(static_cast<difference_type>(pos_) + k);
      return *this;
    }
    iterator& operator-=(difference_type k) { return *this += -k; }
    friend iterator operator+(iterator it, difference_type k) { return it += k; }
    friend iterator operator+(difference_type k, iterator it) { return it += k; }
    friend iterator operator-(iterator it, difference_type k) { return it -= k; }
    friend difference_type operator-(const iterator& a, const iterator& b) {
      return static_cast<difference_type>(a.pos_) - static_cast<difference_type>(b.pos_);
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.pos_ == b.pos_; }
    friend auto operator<=>(const iterator& a, const iterator& b) { return a.pos_ <=> b.pos_; }

   private:
    const MaterialDatabase* db_ = nullptr;
    std::size_t pos_ = 0;
  };

  explicit RecordList(const MaterialDatabase* db) : db_(db) {}
  iterator begin() const { return {db_, 0}; }
  iterator end() const { return {db_, db_->size()}; }
  std::size_t size() const { return db_->size(); }
  bool empty() const { return db_->empty(); }
  const MaterialRecord& operator[](std::size_t pos) const { return db_->record(pos); }
  const MaterialRecord& front() const { return db_->record(0); }
  const MaterialRecord& back() const { return db_->record(db_->size() - 1); }

 private:
  const MaterialDatabase* db_;
};

inline MaterialDatabase::RecordList MaterialDatabase::records() const { return RecordList(this); }

struct MaterialLoadResult {
  MaterialDatabase database;
  bool reference_database_available = false;  // the reference table was found and read
  std::string reference_error;                // why it was not, when it was not
  TableReadResult reference_read;             // the same with where the reading stopped
  std::string custom_error;                   // a failure of the custom table (ignored)
};

// Reads the reference table (when a path is given and the file exists) and then the
// custom table (when it exists). A failure keeps the records read so far. Never throws.
MaterialLoadResult load_material_database(
    const std::optional<std::filesystem::path>& database_path,
    const std::optional<std::filesystem::path>& custom_database_path);

}  // namespace orvan
