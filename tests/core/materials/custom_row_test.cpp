/*
 * Checks how a material entered by the user becomes the text columns of a custom table row.
 * Particle sizes are formatted for an inch and a millimetre column, and numeric ones are parsed
 * back to show that the size survives. Whole rows are then built from a set of values and compared
 * by column position, so a change in column order shows up here. Missing and non-finite numbers
 * have fixed outputs of their own.
 */
#include "core/materials/custom_row.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/units.h"

namespace orvan {
namespace {

using option::ParticleMode;

// Sizes are given in millimetres and divided by 25.4 for the inch text: 12.7 gives "<0.5" and 10
// gives "<0.3937". Up to four decimals are written and trailing zeros dropped, so 3.17504 becomes
// "<3.175". A size counts in numeric mode alone; the other modes write their word or the bullet
// even when a size is given.
TEST(ParticleForDatabase, NumericSizesAndDesignationWords) {
  const std::string bullet = "\xE2\x80\xA2";
  const ParticleMode numeric = ParticleMode::numeric;
  const struct {
    ParticleMode mode;
    std::optional<double> mm;
    std::string in_text, mm_text;
  } cases[] = {
      {numeric, 12.7, "<0.5", "<12.7"},
      {numeric, 10.0, "<0.3937", "<10"},
      {numeric, 25.4, "<1", "<25.4"},
      {numeric, 0.15, "<0.0059", "<0.15"},
      {numeric, 3.17504, "<0.125", "<3.175"},
      {numeric, 1000.0, "<39.3701", "<1000"},
      {numeric, 0.0, "<0", "<0"},
      {numeric, -0.0, "<0", "<0"},
      {numeric, std::nullopt, bullet, bullet},
      {numeric, NAN, bullet, bullet},
      {ParticleMode::irregular, 5.0, "Irregular", "Irregular"},
      {ParticleMode::fibrous, std::nullopt, "Fibers", "Fibers"},
      {ParticleMode::shredded, std::nullopt, "Shredded", "Shredded"},
      {ParticleMode::scraps, 3.0, "Scraps", "Scraps"},
      {ParticleMode::not_specified, 3.0, bullet, bullet},
  };
  for (const auto& c : cases) {
    // The -1 just marks a case without a size in the failure message.
    SCOPED_TRACE(testing::Message() << to_code(c.mode) << " " << (c.mm ? *c.mm : -1));
    EXPECT_EQ(format_particle_for_database(c.mode, c.mm, false), c.in_text);
    EXPECT_EQ(format_particle_for_database(c.mode, c.mm, true), c.mm_text);
  }
}

TEST(ParticleForDatabase, NumericTextsReadBackToTheSameSize) {
  for (double mm : {12.7, 10.0, 0.15, 3.175, 76.2, 406.4}) {
    SCOPED_TRACE(mm);
    const auto back =
        parse_particle_mm(format_particle_for_database(ParticleMode::numeric, mm, true));
    ASSERT_TRUE(back);
    // The tolerance is half a unit in the fourth decimal, the most that rounding to four decimals
    // can shift a size.
    EXPECT_NEAR(*back, mm, 5e-5);
  }
  for (const ParticleMode mode :
       {ParticleMode::irregular, ParticleMode::fibrous, ParticleMode::shredded,
        ParticleMode::scraps, ParticleMode::not_specified}) {
    SCOPED_TRACE(to_code(mode));
    // Words and the bullet must not parse as a size, or a material without one would gain a number
    // on reading.
    EXPECT_FALSE(parse_particle_mm(format_particle_for_database(mode, std::nullopt, true)));
  }
}

TEST(CustomRow, ColumnsAsWritten) {
  CustomMaterialValues v;
  v.name = "  My clay ";
  v.particle_mode_code = ParticleMode::fibrous;
  v.density_min_kg_m3 = 1000.0;
  v.density_max_kg_m3 = 1600.0;
  v.trough_code = option::Trough::c30A;
  v.trough_percent = 30.0;
  v.material_factor = 1.25;
  v.abrasion_code = option::Abrasion::class_ii;
  v.corrosion_code = option::Corrosion::class_i;
  v.flow_code = option::Flow::class_iii;
  v.special_codes = {"V", "\xE2\x80\xA2", "A"};
  const auto f = build_custom_row(v);
  // Densities fill columns 3 to 6, first converted to pounds per cubic foot (1000 becomes 62.428),
  // then in kg/m³ as entered. The name is trimmed, and the special codes come out sorted with the
  // bullet last.
  const std::array<std::string, CSV_COLUMN_COUNT> expected = {
      "My clay", "Fibers", "Fibers", "62.428", "99.885", "1000.000", "1600.000",
      "30A",     "1.250",  "",       "II",     "I",      "III",      "A, V, \xE2\x80\xA2"};
  EXPECT_EQ(f, expected);
}

TEST(CustomRow, TroughLoadingAndOddNumbers) {
  const struct {
    std::optional<option::Trough> trough;
    double percent;
    const char* written;
  } cases[] = {
      {option::Trough::custom, 25.0, "25.0"},
      {option::Trough::custom, 37.25, "37.2"},
      {option::Trough::c30A, 30.0, "30A"},
      {option::Trough::c45, 45.0, "45"},
      {std::nullopt, 0.0, ""},
  };
  // A custom loading writes its percentage with one decimal, while a standard one writes its code
  // and leaves the percentage out. 37.25 is exact in binary, so it is a true tie, and it goes to
  // the even digit: "37.2".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    CustomMaterialValues v;
    v.name = "X";
    v.trough_code = c.trough;
    v.trough_percent = c.percent;
    EXPECT_EQ(build_custom_row(v)[7], c.written);
  }
  CustomMaterialValues v;
  v.name = "X";
  // NaN and infinity must come out as "0.000" rather than as "nan" or "inf" in a numeric column.
  // The density is checked in both units, columns 3 and 5.
  v.density_min_kg_m3 = NAN;
  v.material_factor = INFINITY;
  const auto f = build_custom_row(v);
  EXPECT_EQ(f[3], "0.000");
  EXPECT_EQ(f[5], "0.000");
  EXPECT_EQ(f[8], "0.000");
  EXPECT_EQ(f[13], "");
}

}  // namespace
}  // namespace orvan
