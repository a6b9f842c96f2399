#pragma once

// A lookup from a string to a record position, for tables of a few hundred thousand
// names: open addressing over a flat array, so building it allocates once and a lookup
// touches one or two cache lines. The strings themselves stay with the caller, who
// passes a function that gives the key of a stored position.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace orvan {

class NameIndex {
 public:
  // Empties the index and sizes it for `expected` keys.
  void reset(std::size_t expected);
  std::size_t size() const { return used_; }

  template <typename KeyOf>
  std::optional<std::size_t> find(std::string_view key, const KeyOf& key_of) const {
    if (slots_.empty()) return std::nullopt;
    const std::uint32_t h = hash(key);
    for (std::size_t i = h & mask_;; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.position_plus_one == 0) return std::nullopt;
      if (s.hash == h && key_of(s.position_plus_one - 1) == key) return s.position_plus_one - 1;
    }
  }

  // Adds a position under `key`, which must not be in the index yet. Positions must
  // stay below 2^32 - 1 (std::length_error otherwise).
  void insert(std::size_t position, std::string_view key);

  // Points `key`, which must be in the index, at another position.
  template <typename KeyOf>
  void reassign(std::string_view key, std::size_t position, const KeyOf& key_of) {
    check(position);
    const std::uint32_t h = hash(key);
    for (std::size_t i = h & mask_;; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.position_plus_one == 0) return;
      if (s.hash == h && key_of(s.position_plus_one - 1) == key) {
        s.position_plus_one = static_cast<std::uint32_t>(position + 1);
        return;
      }
    }
  }

 private:
  struct Slot {
    std::uint32_t position_plus_one = 0;  // 0: empty
    std::uint32_t hash = 0;
  };
  static std::uint32_t hash(std::string_view key);
  static void check(std::size_t position);
  void grow();

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t used_ = 0;
};

}  // namespace orvan
