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

namespace orvan::test {

// A fresh folder under the system temp folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "orvan_mat_XXXXXX").string();
    if (char* made = mkdtemp(tmpl.data())) path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void write_bytes(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline constexpr std::string_view BOM = "\xEF\xBB\xBF";

// The 14 header names joined by commas, without line ending.
inline std::string header_line() {
  std::string h;
  for (std::string_view c : CSV_COLUMNS) {
    if (!h.empty()) h += ',';
    h += c;
  }
  return h;
}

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
