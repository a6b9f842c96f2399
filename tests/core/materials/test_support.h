#pragma once

// Scratch folders and table texts for the material tests.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/materials/material_record.h"

#include "../support/material_csv.h"
#include "../support/temp_dir.h"

namespace orvan::test {

// A table with the standard header and rows given as name + particle mm + MF.
struct Row {
  std::string name;
  std::string particle_mm;
  std::string material_factor;
};

inline std::string table(const std::vector<Row>& rows, std::string_view eol = "\r\n") {
  std::string t = header_line();
  t += eol;
  for (const Row& r : rows) {
    t += r.name + ",," + r.particle_mm + ",,,,,," + r.material_factor + ",,,,,";
    t += eol;
  }
  return t;
}

}  // namespace orvan::test
