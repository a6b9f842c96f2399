// The shipped reference table must load cleanly and hold consistent values on every row.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "core/base/units.h"
#include "core/i18n/catalogue.h"
#include "core/i18n/options.h"
#include "core/materials/material_database.h"
#include "core/materials/text.h"
#include "test_support.h"

namespace orvan {
namespace {

const std::filesystem::path TABLE = ORVAN_SOURCE_DIR "/resources/Bulk_Material_Table.csv";

std::set<std::string> codes_of(OptionList options) {
  std::set<std::string> codes;
  for (const OptionEntry& o : options) codes.emplace(o.code);
  return codes;
}

// Fields a row may leave empty (besides the special notes), because no source gives them.
enum Gap : unsigned {
  NONE = 0,
  PARTICLE = 1,
  DENSITY = 2,
  TROUGH = 4,
  SERIES = 8,
  CLASSES = 16,  // abrasiveness, corrosiveness and flowability
};

// Every row with a gap, and exactly its gaps: a conversion that loses a value fails here.
const std::map<std::string, unsigned> GAPS = {
    {"Antimony Powder", DENSITY},
    {"Arsenic Oxide (Arsenolite)", SERIES},      // group "-" in Table B
    {"Soybean, Cake", SERIES},                   // group 2A,1B,1C mixes duties
    {"Monosodium Phosphate", TROUGH},            // only in CEMA Table 2-2
    {"Corn, Ear", PARTICLE | TROUGH | CLASSES},  // code and loading "-"
    {"Canola Meal (Rape Seed Meal)", PARTICLE | TROUGH | SERIES | CLASSES},  // "38", "?"
    {"Rape Seed Meal (Canola)", PARTICLE | TROUGH | SERIES | CLASSES},
    {"Carbon, Activated, Dry, Fine", PARTICLE | DENSITY | TROUGH | SERIES | CLASSES},
    {"Carbon, Black, Pelleted", PARTICLE | DENSITY | TROUGH | SERIES | CLASSES},
    {"Carbon, Black, Powder", PARTICLE | DENSITY | TROUGH | SERIES | CLASSES},
};

unsigned gaps_of(const MaterialRecord& m) {
  unsigned g = NONE;
  if (m.particle_in.empty() && m.particle_mm.empty()) g |= PARTICLE;
  if (m.min_density_lb_ft3 == 0 && m.max_density_lb_ft3 == 0 && m.min_density_kg_m3 == 0 &&
      m.max_density_kg_m3 == 0)
    g |= DENSITY;
  if (m.trough_loading.empty()) g |= TROUGH;
  if (m.component_bearing_series.empty()) g |= SERIES;
  if (m.abrasiveness.empty() && m.corrosiveness.empty() && m.flowability.empty()) g |= CLASSES;
  return g;
}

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

TEST(ReferenceTable, EveryRowIsConsistent) {
  const MaterialLoadResult r = load_material_database(TABLE, std::nullopt);
  ASSERT_TRUE(r.reference_database_available) << r.reference_error;
  ASSERT_GE(r.database.size(), 400u);

  const auto flows = codes_of(FLOW_OPTIONS);
  const auto abrasions = codes_of(ABRASION_OPTIONS);
  const auto corrosions = codes_of(CORROSION_OPTIONS);
  const auto troughs = codes_of(SPEED_CLASS_OPTIONS);  // the four categories
  const auto duties = codes_of(COMPONENT_SERIES_OPTIONS);
  const auto& specials = special_characteristic_codes();
  // Letter-first as the program reads it: one duty letter, a bearing digit per part.
  const std::regex series_form("([A-D])[1-4](-\\1[1-4])*");

  std::set<std::string> folded_names;
  std::set<std::string> gap_rows;
  for (const MaterialRecord& m : r.database.records()) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(m.source, "database");
    EXPECT_TRUE(folded_names.insert(fold_case(m.name)).second) << "name twice";
    EXPECT_EQ(m.display_name, m.name);  // no qualifier needed

    const unsigned gaps = gaps_of(m);
    const auto expected = GAPS.find(m.name);
    EXPECT_EQ(gaps, expected == GAPS.end() ? NONE : expected->second);
    if (gaps != NONE) gap_rows.insert(m.name);

    // Densities: positive, in order, and the kg/m³ columns are the lb/ft³ columns
    // converted and rounded to one decimal.
    if (!(gaps & DENSITY)) {
      EXPECT_GT(m.min_density_lb_ft3, 0);
      EXPECT_LE(m.min_density_lb_ft3, m.max_density_lb_ft3);
      EXPECT_LE(m.min_density_kg_m3, m.max_density_kg_m3);
      EXPECT_NEAR(m.min_density_kg_m3, m.min_density_lb_ft3 * KG_M3_PER_LB_FT3, 0.05 + 1e-9);
      EXPECT_NEAR(m.max_density_kg_m3, m.max_density_lb_ft3 * KG_M3_PER_LB_FT3, 0.05 + 1e-9);
    }
    if (!(gaps & TROUGH)) {
      EXPECT_TRUE(troughs.contains(m.trough_loading)) << m.trough_loading;
    }
    if (!(gaps & CLASSES)) {
      EXPECT_TRUE(flows.contains(m.flowability)) << m.flowability;
      EXPECT_TRUE(abrasions.contains(m.abrasiveness)) << m.abrasiveness;
      EXPECT_TRUE(corrosions.contains(m.corrosiveness)) << m.corrosiveness;
    }
    if (!(gaps & SERIES)) {
      EXPECT_TRUE(std::regex_match(m.component_bearing_series, series_form))
          << m.component_bearing_series;
      EXPECT_TRUE(duties.contains(m.component_bearing_series.substr(0, 1)));
    }
    const auto [mf_low, mf_high] = parse_numeric_range(m.material_factor);
    EXPECT_GT(mf_low, 0) << m.material_factor;
    EXPECT_GE(mf_high, mf_low);
    for (const std::string& code : split_special_codes(m.special_notes)) {
      EXPECT_TRUE(std::find(specials.begin(), specials.end(), code) != specials.end()) << code;
    }

    // The mm column reads as the inch designation's size; mesh sizes as a sieve opening.
    if (gaps & PARTICLE) continue;
    ASSERT_FALSE(m.particle_in.empty() || m.particle_mm.empty());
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
      ASSERT_TRUE(in);
      if (m.particle_in.find('/') == std::string::npos) {
        EXPECT_NEAR(*mm, *in * MM_PER_IN, 0.05);
      }
      EXPECT_EQ(m.particle_in.front() == '+', m.particle_mm.front() == '+');
    }
  }
  // Every listed gap belongs to a row of the table.
  EXPECT_EQ(gap_rows.size(), GAPS.size());
}

// One row for each way a value reaches the table.
TEST(ReferenceTable, KnownRows) {
  const MaterialDatabase db = load_material_database(TABLE, std::nullopt).database;
  const struct {
    const char* name;
    const char* particle_mm;
    double min_kg, max_kg;
    const char* trough;
    const char* series;
    const char* classes;  // abrasiveness corrosiveness flowability
    const char* notes;
  } rows[] = {
      // KWS table rows stay as they are, series included.
      {"Alum, fine", "<3.2", 720.8, 800.9, "30A", "A1-A2-A3", "I I III", "M, •"},
      {"Adipic Acid", "<0.15", 720.8, 720.8, "30A", "D3", "I I III", "H, M, V"},
      {"Antimony Powder", "<0.15", 0, 0, "30A", "B4", "II I II", "V, •"},  // no density anywhere
      // A partial KWS row: loading, MF, series and notes from KWS, classes from Table B.
      {"Arsenic, pulverized", "<0.15", 480.6, 480.6, "45", "B4", "I I II", "L, •"},
      // CEMA Table 2-2 codes: finer size class than Table B (B6, not C), "X" in the V column.
      {"Malt, Dry, Ground", "<3.2", 320.4, 480.6, "30A", "A1-A2-A3", "I I III", "H, J, V"},
      {"Manganese Ore", "+406.4", 2002.3, 2242.6, "15", "C4", "III I III", ""},           // DX
      {"Meat, Ground", "Irregular", 800.9, 881.0, "30A", "B1-B2", "I II IV", "C, K, P"},  // T
      // Table B codes: R V X Y -> L N P Q; S -> III; 2A,2B,2C -> B1-B2-B3.
      {"Bagasse", "Irregular", 112.1, 160.2, "30A", "B1-B2-B3", "I I IV", "L, N, P, Q"},
      {"Caustic Soda (Sodium Hydroxide)", "<3.2", 1409.6, 1409.6, "30A", "C4", "I III III", "L, M"},
      {"Coconut, Shredded", "Irregular", 320.4, 352.4, "30B", "B2", "I I IV", "V"},  // 2.1E+46
      {"Bran, Rice-Rye-Wheat", "<3.2", 256.3, 320.4, "30A", "A1-A2-A3", "I I III", "H, Q"},
      {"Hominy, Dry", "<12.7", 560.6, 800.9, "30A", "A1-A2-A3", "I I II", "V"},  // D dropped
      {"Soybean, Cake", "+12.7", 640.7, 688.8, "30A", "", "I I III", "O, V"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const MaterialRecord* m = db.find(row.name);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->particle_mm, row.particle_mm);
    EXPECT_DOUBLE_EQ(m->min_density_kg_m3, row.min_kg);
    EXPECT_DOUBLE_EQ(m->max_density_kg_m3, row.max_kg);
    EXPECT_EQ(m->trough_loading, row.trough);
    EXPECT_EQ(m->component_bearing_series, row.series);
    EXPECT_EQ(m->abrasiveness + " " + m->corrosiveness + " " + m->flowability, row.classes);
    EXPECT_EQ(m->special_notes, row.notes);
  }
}

}  // namespace
}  // namespace orvan
