/*
 * Checks how CSV bytes become MaterialRecord values, first from strings through
 * parse_material_table, then from disk through read_material_table. Both append to a vector owned
 * by the caller and return a TableReadResult, so records and a failure can arrive together. Tests
 * that expect a clean parse go through parse_ok, which starts from an empty vector. Tests of
 * failures or of earlier contents call the parser directly, because they need to see the vector
 * themselves.
 */
#include "core/materials/material_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "test_support.h"

namespace orvan {
namespace {

using test::BOM;
using test::header_line;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// parse the caller still gets the rows read so far, so check the size before indexing.
std::vector<MaterialRecord> parse_ok(std::string_view bytes, std::string_view source = "database") {
  std::vector<MaterialRecord> out;
  const TableReadResult r = parse_material_table(bytes, source, out);
  EXPECT_TRUE(r.ok) << r.error;
  return out;
}

std::vector<std::string> names(const std::vector<MaterialRecord>& recs) {
  std::vector<std::string> n;
  for (const auto& r : recs) n.push_back(r.name);
  return n;
}

TEST(MaterialTable, ReadsEveryColumnOfAFullRow) {
  // The quotes keep the comma in 881,0 from splitting the field, and the blanks around Alumina,
  // -1/8 and 15% must be trimmed away.
  const std::string text =
      header_line() +
      "\r\n  Alumina , -1/8 ,<3.2,55,65,\"881,0\",1041.2, 15% ,1.8,C4,III,I,II,"
      "\"G, Q\"\r\n";
  const auto recs = parse_ok(text, "custom");
  ASSERT_EQ(recs.size(), 1u);
  const MaterialRecord& r = recs[0];
  EXPECT_EQ(r.name, "Alumina");
  EXPECT_EQ(r.particle_in, "-1/8");
  EXPECT_EQ(r.particle_mm, "<3.2");
  EXPECT_DOUBLE_EQ(r.min_density_lb_ft3, 55.0);
  EXPECT_DOUBLE_EQ(r.max_density_lb_ft3, 65.0);
  EXPECT_DOUBLE_EQ(r.min_density_kg_m3, 881.0);  // a decimal comma reads as a point
  EXPECT_DOUBLE_EQ(r.max_density_kg_m3, 1041.2);
  EXPECT_EQ(r.trough_loading, "15%");
  EXPECT_EQ(r.material_factor, "1.8");
  EXPECT_EQ(r.component_bearing_series, "C4");
  EXPECT_EQ(r.abrasiveness, "III");
  EXPECT_EQ(r.corrosiveness, "I");
  EXPECT_EQ(r.flowability, "II");
  EXPECT_EQ(r.special_notes, "G, Q");
  EXPECT_EQ(r.source, "custom");
  // Parsing leaves display_name empty; records that come from load_material_database have it
  // filled.
  EXPECT_EQ(r.display_name, "");
}

TEST(MaterialTable, ByteOrderMarkAndLineEndingsDoNotMatter) {
  // table() cannot quote, so write the comma name by hand.
  const auto make = [](std::string_view eol) {
    return header_line() + std::string(eol) + "\"Alum, fine\",,,,,,,,,,,,," + std::string(eol) +
           "Zinc,,1,,,,,,,,,,," + std::string(eol);
  };
  for (std::string_view bom : {std::string_view(), BOM}) {
    for (std::string_view eol : {"\r\n", "\n", "\r"}) {
      // LF and a lone CR both have size 1, so the trace adds CR to tell them apart.
      SCOPED_TRACE(testing::Message() << "bom=" << !bom.empty() << " eol=" << eol.size()
                                      << (eol == "\r" ? " CR" : ""));
      const auto recs = parse_ok(std::string(bom) + make(eol));
      EXPECT_EQ(names(recs), (std::vector<std::string>{"Alum, fine", "Zinc"}));
    }
  }
}

TEST(MaterialTable, FindsColumnsByExactNameInAnyOrder) {
  // Here the name is at index 3 and the particle size at index 4. The Clay row has two surplus
  // fields, which are dropped; the Sand row ends at index 3, so its size reads empty.
  const std::string text =
      "Unused,Special Notes,Max Density (kg/m\xC2\xB3),Bulk Material,Maximum Particle Size (mm)\n"
      "x,V,1200,Clay,3,extra,fields\n"
      "x,A\n"         // short row: no name -> skipped
      "x,,,Sand\n"    // short row: missing columns read empty
      "x,,,   ,5\n";  // blank name -> skipped
  const auto recs = parse_ok(text);
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0].name, "Clay");
  EXPECT_EQ(recs[0].special_notes, "V");
  EXPECT_DOUBLE_EQ(recs[0].max_density_kg_m3, 1200.0);
  EXPECT_EQ(recs[0].particle_mm, "3");
  EXPECT_EQ(recs[0].particle_in, "");  // column absent from the file
  EXPECT_EQ(recs[1].name, "Sand");
  EXPECT_EQ(recs[1].particle_mm, "");
  EXPECT_DOUBLE_EQ(recs[1].max_density_kg_m3, 0.0);
}

TEST(MaterialTable, WrongCaseHeaderSkipsEveryRow) {
  std::string text = header_line();
  // Both spellings have the same length, so only the case changes. With no name column found, both
  // rows count as nameless and are skipped, yet parse_ok still requires success.
  text.replace(0, std::string_view("Bulk Material").size(), "bulk material");
  text += "\r\nCement,,,,,,,,,,,,,\r\nClay,,,,,,,,,,,,,\r\n";
  EXPECT_TRUE(parse_ok(text).empty());
}

TEST(MaterialTable, UnreadableNumbersReadAsZeroWithoutRejectingTheRow) {
  // The C++ number parsers accept "nan" as a value, so expecting 0 shows that it is filtered out.
  // "1.2.3" gives its leading number, 1.2.
  const std::string text = header_line() + "\nSand,,,nan,abc,,1.2.3,,,,,,,\n";
  const auto recs = parse_ok(text);
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_DOUBLE_EQ(recs[0].min_density_lb_ft3, 0.0);
  EXPECT_DOUBLE_EQ(recs[0].max_density_lb_ft3, 0.0);
  EXPECT_DOUBLE_EQ(recs[0].max_density_kg_m3, 1.2);
}

TEST(MaterialTable, HeaderAfterEmptyLinesAndDuplicateHeaderNames) {
  // The last column of a name wins when the row reaches it, an earlier one otherwise.
  const std::string text = "\r\n\r\nBulk Material,Abrasiveness,Abrasiveness\r\nA,I,III\r\nB,II\r\n";
  // If one of the two empty lines were taken as the header, no name column would be found and both
  // rows would be lost.
  const auto recs = parse_ok(text);
  ASSERT_EQ(recs.size(), 2u);
  // Row A reaches index 2, so III replaces I; row B ends at index 1, so II stands.
  EXPECT_EQ(recs[0].abrasiveness, "III");
  EXPECT_EQ(recs[1].abrasiveness, "II");
}

TEST(MaterialTable, FailuresKeepTheRowsReadBefore) {
  const std::string head = header_line() + "\r\nAlpha,,,,,,,,,,,,,\r\nBeta,,,,,,,,,,,,,\r\n";
  const struct {
    const char* label;
    std::string text;
    // Delta is never kept. An open quote swallows its line, and after an invalid byte it is well
    // formed but still missing, so reading stops at the first failure.
    std::vector<std::string> kept;
  } cases[] = {
      {"unterminated quote", head + "\"Gamma,,,\r\nDelta,,\r\n", {"Alpha", "Beta"}},
      {"invalid UTF-8 in a later row", head + "Gam\xFFma,,,\r\nDelta\r\n", {"Alpha", "Beta"}},
      {"truncated UTF-8 at the end", head + "Gamma\xC3", {"Alpha", "Beta"}},
      {"invalid UTF-8 in the header", "Bulk Material\xFF\r\nAlpha\r\n", {}},
      {"invalid UTF-8 before an open quote", head + "\xFF,\"open\r\n", {"Alpha", "Beta"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A new vector for each case, because the parser appends and would otherwise carry Alpha and
    // Beta into the next one.
    std::vector<MaterialRecord> out;
    const TableReadResult r = parse_material_table(c.text, "database", out);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(names(out), c.kept);
  }
}

TEST(MaterialTable, AppendsToRecordsAlreadyThere) {
  // One default record stands in front, so a parser that cleared or overwrote the vector would
  // lose "Earlier".
  std::vector<MaterialRecord> out(1);
  out[0].name = "Earlier";
  parse_material_table(test::table({{"Later", "", ""}}), "custom", out);
  EXPECT_EQ(names(out), (std::vector<std::string>{"Earlier", "Later"}));
}

TEST(MaterialTableFile, ReadsAFileAndReportsOnesThatCannotBeRead) {
  test::TempDir dir;
  test::write_bytes(dir / "t.csv", std::string(BOM) + test::table({{"Clay", "3", ""}}));
  std::vector<MaterialRecord> out;
  EXPECT_TRUE(read_material_table(dir / "t.csv", "database", out).ok);
  EXPECT_EQ(names(out), (std::vector<std::string>{"Clay"}));

  ASSERT_EQ(mkfifo((dir / "pipe.csv").c_str(), 0600), 0);  // would block a plain read
  // Opening a pipe for reading waits for a writer, and none ever comes here, so a reader without a
  // check for it would hang this test instead of failing it.
  for (const auto& path : {dir / "missing.csv", dir.path(), dir / "pipe.csv"}) {
    SCOPED_TRACE(path.string());
    const TableReadResult r = read_material_table(path, "database", out);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(path.string()), std::string::npos) << r.error;
  }
  // The vector still holds Clay from the first read, so none of the three failures added or
  // removed a record.
  EXPECT_EQ(out.size(), 1u);
}

}  // namespace
}  // namespace orvan
