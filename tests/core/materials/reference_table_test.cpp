// The shipped reference table must load cleanly and hold consistent values.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/base/units.h"
#include "core/materials/material_database.h"
#include "test_support.h"

namespace orvan {
namespace {

const std::filesystem::path TABLE = ORVAN_SOURCE_DIR "/resources/Bulk_Material_Table.csv";

TEST(ReferenceTable, IsUtf8WithMarkCrLfAndTheStandardHeader) {
  const std::string bytes = test::read_bytes(TABLE);
  ASSERT_TRUE(bytes.starts_with(std::string(test::BOM) + test::header_line() + "\r\n"));
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
    }
  }
}

TEST(ReferenceTable, LoadsWithConsistentValues) {
  const MaterialLoadResult r = load_material_database(TABLE, std::nullopt);
  ASSERT_TRUE(r.reference_database_available) << r.reference_error;
  ASSERT_GE(r.database.size(), 60u);

  const std::set<std::string> classes3 = {"I", "II", "III"};
  const std::set<std::string> flows = {"I", "II", "III", "IV"};
  const std::set<std::string> troughs = {"", "15", "30A", "30B", "45"};
  const std::set<std::string> codes = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                                       "K", "L", "M", "N", "O", "P", "Q", "R", "V", "\xE2\x80\xA2"};
  for (const MaterialRecord& m : r.database.records()) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(m.source, "database");
    EXPECT_TRUE(classes3.contains(m.abrasiveness));
    EXPECT_TRUE(classes3.contains(m.corrosiveness));
    EXPECT_TRUE(flows.contains(m.flowability));
    EXPECT_TRUE(troughs.contains(m.trough_loading));
    for (const std::string& code : split_special_codes(m.special_notes))
      EXPECT_TRUE(codes.contains(code)) << code;
    // kg/m³ columns are the lb/ft³ columns converted, to one decimal.
    EXPECT_NEAR(m.min_density_kg_m3, m.min_density_lb_ft3 * KG_M3_PER_LB_FT3, 0.05);
    EXPECT_NEAR(m.max_density_kg_m3, m.max_density_lb_ft3 * KG_M3_PER_LB_FT3, 0.05);
    EXPECT_LE(m.min_density_lb_ft3, m.max_density_lb_ft3);
    // The mm column reads as the inch designation's size; mesh sizes as a sieve opening.
    const auto mm = parse_particle_mm(m.particle_mm);
    if (m.particle_in.ends_with("M")) {
      ASSERT_TRUE(mm);
      EXPECT_LT(*mm, 0.5);
    } else if (m.particle_in == "Fibers" || m.particle_in == "Irregular") {
      EXPECT_EQ(m.particle_mm, m.particle_in);
      EXPECT_FALSE(mm);
    } else {
      ASSERT_TRUE(mm);
      const auto in = parse_particle_mm(m.particle_in);  // largest number: fine for whole inches
      const bool fraction = m.particle_in.find('/') != std::string::npos;
      if (!fraction) {
        EXPECT_NEAR(*mm, *in * MM_PER_IN, 0.05);
      }
      EXPECT_EQ(m.particle_in.front() == '+', m.particle_mm.front() == '+');
    }
  }
}

TEST(ReferenceTable, KnownRows) {
  const MaterialDatabase db = load_material_database(TABLE, std::nullopt).database;
  const struct {
    const char* display;
    const char* particle_mm;
    double min_kg, max_kg;
    const char* trough;
    const char* notes;
  } rows[] = {
      {"Alum, fine", "<3.2", 720.8, 800.9, "30A", "M, \xE2\x80\xA2"},
      {"Acetylenogen (Calcium Carbide)", "+12.7", 1121.3, 1441.7, "30A", "H"},
      {"Adipic Acid", "<0.15", 720.8, 720.8, "30A", "H, M, V"},
      {"Arsenate of Lead (Lead Arsenate)", "<0.4", 1153.3, 1153.3, "30A", "G, L"},
      {"Ashes, Coal, wet [<12.7]", "<12.7", 720.8, 800.9, "30B", ""},
      {"Ashes, Coal, wet [<76.2]", "<76.2", 640.7, 800.9, "15", ""},
      {"Cement, Portland", "<0.15", 1505.7, 1505.7, "", "G"},
      {"Meat, Ground", "Irregular", 800.9, 881.0, "", "C, K, P"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.display);
    const MaterialRecord* m = db.find(row.display);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->particle_mm, row.particle_mm);
    EXPECT_DOUBLE_EQ(m->min_density_kg_m3, row.min_kg);
    EXPECT_DOUBLE_EQ(m->max_density_kg_m3, row.max_kg);
    EXPECT_EQ(m->trough_loading, row.trough);
    EXPECT_EQ(m->special_notes, row.notes);
  }
  EXPECT_EQ(db.find("Meat, Ground")->corrosiveness, "II");  // CEMA letter T
}

}  // namespace
}  // namespace orvan
