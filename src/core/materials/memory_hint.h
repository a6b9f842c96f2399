#pragma once

// Asks the system to back a large new array with huge pages. Filling a list of a
// hundred thousand records page by page costs one fault per 4 KiB, which on virtual
// machines takes longer than parsing the table; with 2 MiB pages it is a few dozen.
// A hint only: nothing happens where the system does not offer it.

#include <cstddef>

namespace orvan {

void advise_huge_pages(void* start, std::size_t bytes);

template <typename Vector>
void advise_huge_pages_for_capacity(Vector& v) {
  advise_huge_pages(v.data(), v.capacity() * sizeof(typename Vector::value_type));
}

}  // namespace orvan
