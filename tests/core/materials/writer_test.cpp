/*
 * Runs append_material_row on real files in scratch folders and compares the bytes left on disk.
 * Most tests build their fields with row(), where only the name matters. The round trip at the end
 * starts from CustomMaterialValues, turns them into fields with build_custom_row, appends them and
 * reads them back as records. The order of appends matters, since the state of the file decides
 * whether a mark, a header or a line break goes in before the row.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/materials/custom_row.h"
#include "core/materials/material_table.h"
#include "test_support.h"

namespace orvan {
namespace {

using test::Fields;
using test::row;

// Passes the same source that the round trip gives to from_columns, so the source cannot make the
// two records differ.
std::vector<MaterialRecord> read_back(const std::filesystem::path& p) {
  std::vector<MaterialRecord> out;
  const TableReadResult r = read_material_table(p, SOURCE_CUSTOM, out);
  EXPECT_TRUE(r.ok) << r.error;
  return out;
}

TEST(AppendRow, FirstSaveCreatesFolderBomAndHeaderSecondOnlyAppends) {
  test::TempDir dir;
  // Neither a nor a/b exists yet, so the first append has to create both levels.
  const auto file = dir / "a/b/Custom_Bulk_Materials.csv";
  ASSERT_TRUE(append_material_row(file, row("My clay")).ok);
  EXPECT_EQ(test::read_bytes(file),
            std::string(test::BOM) + test::HEADER_CRLF + "My clay,,,,,,,,,,,,,\r\n");
  // The notes contain commas, so the writer must quote them or they would spread over several
  // columns.
  ASSERT_TRUE(append_material_row(file, row("Sand", "", "A, V, \xE2\x80\xA2")).ok);
  EXPECT_EQ(test::read_bytes(file), std::string(test::BOM) + test::HEADER_CRLF +
                                        "My clay,,,,,,,,,,,,,\r\n"
                                        "Sand,,,,,,,,,,,,,\"A, V, \xE2\x80\xA2\"\r\n");
}

// Bytes already in the file are never rewritten. A last line ending in LF counts as finished and
// keeps its LF, while the new row ends in CRLF. Without the break added after an unfinished line,
// "New" would run on into the last field of "Old".
TEST(AppendRow, ExistingFileShapes) {
  const struct {
    const char* label;
    std::string before;
    std::string after;  // what the file holds after appending "New"
  } cases[] = {
      {"empty file gets mark and header", "",
       std::string(test::BOM) + test::HEADER_CRLF + "New,,,,,,,,,,,,,\r\n"},
      {"file holding only the mark gets the header", std::string(test::BOM),
       std::string(test::BOM) + test::HEADER_CRLF + "New,,,,,,,,,,,,,\r\n"},
      {"last line without a break: the row starts on a new line",
       test::HEADER_CRLF + "Old,,,,,,,,,,,,,",
       test::HEADER_CRLF + "Old,,,,,,,,,,,,,\r\nNew,,,,,,,,,,,,,\r\n"},
      {"file ending in LF", test::HEADER_CRLF + "Old\n",
       test::HEADER_CRLF + "Old\nNew,,,,,,,,,,,,,\r\n"},
      {"file without mark gets none", test::HEADER_CRLF,
       test::HEADER_CRLF + "New,,,,,,,,,,,,,\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    const auto file = dir / "t.csv";
    test::write_bytes(file, c.before);
    ASSERT_TRUE(append_material_row(file, row("New")).ok);
    EXPECT_EQ(test::read_bytes(file), c.after);
  }
}

TEST(AppendRow, UnwritableTargetsReportTheSystemErrorAndChangeNothing) {
  test::TempDir dir;
  const auto blocker = dir / "plain_file";
  test::write_bytes(blocker, "keep me");
  const auto existing = dir / "table.csv";
  // No case targets this table; it shows that failed appends leave a neighbouring file alone.
  const std::string existing_bytes = test::HEADER_CRLF + "Old,,,,,,,,,,,,,\r\n";
  test::write_bytes(existing, existing_bytes);
  std::filesystem::create_directory(dir / "folder.csv");
  ASSERT_EQ(mkfifo((dir / "pipe.csv").c_str(), 0600), 0);  // opening it would block

  const struct {
    const char* label;
    std::filesystem::path target;
  } cases[] = {
      {"parent is a regular file", blocker / "Custom_Bulk_Materials.csv"},
      {"deeper below a regular file", blocker / "x" / "Custom_Bulk_Materials.csv"},
      {"target is a folder", dir / "folder.csv"},
      {"target is a pipe", dir / "pipe.csv"},
  };
  // Only the presence of an error text is checked here, as the cases fail for different reasons;
  // the next test checks the wording.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const WriteResult r = append_material_row(c.target, row("New"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
  }
  EXPECT_EQ(test::read_bytes(blocker), "keep me");
  EXPECT_EQ(test::read_bytes(existing), existing_bytes);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.csv"));
}

TEST(AppendRow, ErrorTextIsTheSystemDescription) {
  test::TempDir dir;
  test::write_bytes(dir / "f", "");
  const WriteResult r = append_material_row(dir / "f" / "t.csv", row("New"));
  ASSERT_FALSE(r.ok);
  // The expected text comes from the system, not from a literal, so it follows the platform's
  // wording. Searching for it lets the message hold more, such as a path.
  EXPECT_NE(r.error.find(std::make_error_code(std::errc::not_a_directory).message()),
            std::string::npos)
      << r.error;
}

TEST(AppendRow, SavedRowsReadBackAsTheSameRecords) {
  test::TempDir dir;
  const auto file = dir / "Custom_Bulk_Materials.csv";
  CustomMaterialValues v;
  // Outer blanks are to be trimmed, while the comma, quotes and line break inside must survive
  // quoting and parsing.
  v.name = "  Clay, \"wet\"\nlumps ";
  v.particle_mode_code = option::ParticleMode::numeric;
  v.particle_mm = 12.7;
  v.density_min_kg_m3 = 1000.0;
  v.density_max_kg_m3 = 1600.0;
  v.trough_code = option::Trough::custom;
  v.trough_percent = 25.0;
  v.material_factor = 1.4;
  v.component_bearing_series = "A1-A2";
  v.abrasion_code = option::Abrasion::class_ii;
  v.corrosion_code = option::Corrosion::class_i;
  v.flow_code = option::Flow::class_iii;
  // Given out of order on purpose: the saved notes read "A, V, •".
  v.special_codes = {"V", "\xE2\x80\xA2", "A"};
  const Fields fields = build_custom_row(v);
  ASSERT_TRUE(append_material_row(file, fields).ok);
  // A second row shows that the line break inside the first name does not end its record early.
  ASSERT_TRUE(append_material_row(file, row("Second")).ok);

  const auto back = read_back(file);
  ASSERT_EQ(back.size(), 2u);
  std::array<std::string_view, CSV_COLUMN_COUNT> views;
  // The views point into fields, which must outlive them.
  for (std::size_t i = 0; i < CSV_COLUMN_COUNT; ++i) views[i] = fields[i];
  // The expected record is built from the same fields without a file, so a difference comes from
  // writing or reading. A mistake in build_custom_row would show on both sides, hence the literal
  // values below.
  EXPECT_EQ(back[0], from_columns(views, SOURCE_CUSTOM));
  EXPECT_EQ(back[0].name, "Clay, \"wet\"\nlumps");
  EXPECT_EQ(back[0].special_notes, "A, V, \xE2\x80\xA2");
  EXPECT_NEAR(back[0].min_density_kg_m3, 1000.0, 1e-9);
  // 1000 kg/m³ is about 62.42796 lb/ft³. The tolerance is far smaller than the gap to 62.428, so
  // the value must have been rounded to three decimals.
  EXPECT_NEAR(back[0].min_density_lb_ft3, 62.428, 1e-9);
  EXPECT_EQ(back[1].name, "Second");
}

}  // namespace
}  // namespace orvan
