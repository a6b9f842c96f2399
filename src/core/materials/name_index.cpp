/*
 * Stores positions with their hashes in a power-of-two table, stepping to the next slot on a
 * collision. Sizing keeps at least half of the slots empty, and those empty slots end the probe
 * loops here and in the header's templates. An insert without a prior reset works, since insert
 * grows an empty table.
 */
#include "core/materials/name_index.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace orvan {

std::uint32_t NameIndex::hash(std::string_view key) {
  const std::size_t h = std::hash<std::string_view>{}(key);
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

void NameIndex::reset(std::size_t expected) {
  // At most half full, so that probe runs stay short.
  const std::size_t size = std::bit_ceil(std::max<std::size_t>(16, expected * 2));
  slots_.assign(size, Slot{});
  mask_ = size - 1;
  used_ = 0;
}

void NameIndex::check(std::size_t position) {
  if (position >= UINT32_MAX) throw std::length_error("too many names for the index");
}

void NameIndex::insert(std::size_t position, std::string_view key) {
  check(position);
  // With 16 slots, the ninth key gives 18 > 16, so the table doubles first.
  if (slots_.empty() || (used_ + 1) * 2 > slots_.size()) grow();
  const std::uint32_t h = hash(key);
  std::size_t i = h & mask_;
  while (slots_[i].position_plus_one != 0) i = (i + 1) & mask_;
  slots_[i] = Slot{static_cast<std::uint32_t>(position + 1), h};
  ++used_;
}

void NameIndex::grow() {
  std::vector<Slot> old = std::move(slots_);
  const std::size_t size = std::max<std::size_t>(16, old.size() * 2);
  slots_.assign(size, Slot{});
  mask_ = size - 1;
  for (const Slot& s : old) {
    if (s.position_plus_one == 0) continue;
    std::size_t i = s.hash & mask_;
    while (slots_[i].position_plus_one != 0) i = (i + 1) & mask_;
    slots_[i] = s;
  }
}

}  // namespace orvan
