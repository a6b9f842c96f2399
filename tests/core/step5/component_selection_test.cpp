#include "core/steps/step5/component_selection.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/steps/step5/component_series_table.h"

namespace orvan {
namespace {

TEST(ComponentSeriesTable, LookupMatchesThePairExactly) {
  struct Case {
    int d;
    double shaft;
    const char* series;
    bool row;
    bool entry;
    const char* helicoid;
    const char* sectional;
    const char* trough;
    const char* cover;
  };
  const Case cases[] = {
      {12, 2.4375, "D", true, true, "12H512*-H", "12S524*", "1/4 in", "14 Ga."},
      {12, 2.0, "B", true, true, "12H412*", "12S412", "3/16 in", "14 Ga."},
      {4, 1.0, "A", true, true, "4H206", "N/A", "14 Ga.", "14 Ga."},
      {18, 3.0, "A", true, true, "N/A", "18S612", "10 Ga.", "12 Ga."},
      {36, 4.4375, "C", true, true, "N/A", "36S932", "3/8 in", "3/16 in"},
      // Hand-chosen joint j2 on a 6-in screw: no row.
      {6, 2.0, "A", false, false, "", "", "", ""},
      {0, 2.4375, "A", false, false, "", "", "", ""},
      {12, 0.0, "A", false, false, "", "", "", ""},
      // No nearest-row search.
      {12, 2.4376, "A", false, false, "", "", "", ""},
      {13, 2.4375, "A", false, false, "", "", "", ""},
      // Row present, but the code is not a series letter.
      {12, 2.4375, "E", true, false, "", "", "", "14 Ga."},
      {12, 2.4375, "", true, false, "", "", "", "14 Ga."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.d) + " in / " + std::to_string(c.shaft) + " / " + c.series);
    const ComponentTableEntry e = component_table_entry(c.d, c.shaft, c.series);
    EXPECT_EQ(e.row.has_value(), c.row);
    EXPECT_EQ(e.entry.has_value(), c.entry);
    EXPECT_EQ(e.available(), c.row && c.entry);
    if (e.row) {
      EXPECT_EQ(e.row->cover, c.cover);
    }
    if (e.entry) {
      EXPECT_EQ(e.entry->helicoid, c.helicoid);
      EXPECT_EQ(e.entry->sectional, c.sectional);
      EXPECT_EQ(e.entry->trough, c.trough);
    }
  }
}

TEST(ComponentSeriesTable, EveryStep2DiameterWithItsRecommendedJointHasARow) {
  // Shafts of the joints recommended for the eight standard diameters.
  const std::pair<int, double> pairs[] = {{6, 1.5},  {9, 1.5},  {12, 2.0}, {14, 2.4375},
                                          {16, 3.0}, {18, 3.0}, {20, 3.0}, {24, 3.4375}};
  for (const auto& [d, shaft] : pairs) {
    SCOPED_TRACE(d);
    for (const char* s : {"A", "B", "C", "D"})
      EXPECT_TRUE(component_table_entry(d, shaft, s).available());
  }
}

TEST(ComponentSeriesTable, KeysAreUniqueAndConstructionsFollowTheDiameter) {
  for (std::size_t i = 0; i < COMPONENT_SERIES_TABLE.size(); ++i) {
    const auto& row = COMPONENT_SERIES_TABLE[i];
    SCOPED_TRACE(std::to_string(row.diameter_in) + " / " + std::to_string(row.shaft_in));
    for (std::size_t j = i + 1; j < COMPONENT_SERIES_TABLE.size(); ++j) {
      EXPECT_FALSE(row.diameter_in == COMPONENT_SERIES_TABLE[j].diameter_in &&
                   row.shaft_in == COMPONENT_SERIES_TABLE[j].shaft_in);
    }
    for (const auto& e : row.series) {
      EXPECT_EQ(e.helicoid == NOT_OFFERED, row.diameter_in >= 18);
      EXPECT_EQ(e.sectional == NOT_OFFERED, row.diameter_in == 4);
    }
  }
}

TEST(SeriesRank, OrdersLettersAndRanksOthersZero) {
  EXPECT_EQ(series_rank("A"), 1);
  EXPECT_EQ(series_rank("D"), 4);
  EXPECT_EQ(series_rank("a"), 0);
  EXPECT_EQ(series_rank("AB"), 0);
  EXPECT_EQ(series_rank(""), 0);
}

TEST(Recommendations, SeriesLetterFromComponentBearingText) {
  const std::pair<const char*, const char*> cases[] = {
      {"2B", "B"}, {"3d", "D"}, {"1", ""}, {"", ""}, {"A2", "A"}, {"1 e c", "C"}, {"X4B", "B"}};
  for (const auto& [text, letter] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(recommended_series_letter(text), letter);
  }
}

TEST(Recommendations, EnclosureFromSpecialCodes) {
  const std::pair<std::set<std::string>, const char*> cases[] = {
      {{"F", "H"}, "IIIE"}, {{"L"}, "IIIE"},    {{"G"}, "IIE"}, {{"F", "V"}, "IIE"},
      {{}, "IE"},           {{"A", "V"}, "IE"}, {{"h"}, "IE"},
  };
  for (const auto& [codes, expected] : cases) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(to_code(recommended_enclosure_code(codes)), expected);
  }
}

TEST(Recommendations, SealFromAbrasiveness) {
  const std::pair<const char*, const char*> cases[] = {
      {"III", "waste"}, {"II", "felt"}, {"I", "lip"}, {"", "lip"}, {"iii", "lip"}};
  for (const auto& [abrasion, seal] : cases) {
    SCOPED_TRACE(abrasion);
    EXPECT_EQ(to_code(recommended_seal_code(abrasion)), seal);
  }
}

TEST(Recommendations, SeriesCheckAgainstRecommendation) {
  struct Case {
    const char* selected;
    const char* recommended;
    bool ok;
  };
  const Case cases[] = {{"A", "B", false}, {"C", "B", true}, {"B", "B", true}, {"A", "", true},
                        {"X", "A", false}, {"X", "", true},  {"D", "D", true}, {"C", "D", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.selected) + " vs " + c.recommended);
    EXPECT_EQ(series_ok(c.selected, c.recommended), c.ok);
  }
}

TEST(ScrewConstruction, OfferedOptionsAndCorrection) {
  using V = std::vector<std::string>;
  struct Case {
    int d;
    double shaft;
    const char* series;
    const char* current;
    V offered;
    const char* corrected;
  };
  const Case cases[] = {
      // 18 in is sectional only, even for series A.
      {18, 3.0, "A", "helicoid", {"sectional"}, "sectional"},
      // Back on 12 in both are offered, so sectional stays.
      {12, 2.4375, "A", "sectional", {"helicoid", "sectional"}, "sectional"},
      {12, 2.4375, "D", "helicoid", {"helicoid", "sectional"}, "helicoid"},
      // 4 in is helicoid only: preferred sectional for D is not offered.
      {4, 1.0, "D", "sectional", {"helicoid"}, "helicoid"},
      // A code that is no construction falls back to the series preference.
      {12, 2.4375, "C", "", {"helicoid", "sectional"}, "sectional"},
      {12, 2.4375, "B", "screw", {"helicoid", "sectional"}, "helicoid"},
      // No entry: both offered.
      {6, 2.0, "C", "bogus", {"helicoid", "sectional"}, "sectional"},
      {12, 2.4375, "Z", "helicoid", {"helicoid", "sectional"}, "helicoid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.d) + " in series " + c.series + " current " + c.current);
    const auto entry = component_table_entry(c.d, c.shaft, c.series).entry;
    const V offered = offered_screw_constructions(entry);
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(corrected_screw_construction(c.current, c.series, offered), c.corrected);
  }
}

TEST(ScrewConstruction, ChangingSeriesOnA12InScrewKeepsTheConstruction) {
  for (const char* current : {"helicoid", "sectional"}) {
    for (const char* s : {"A", "B", "C", "D"}) {
      SCOPED_TRACE(std::string(current) + " " + s);
      const auto offered = offered_screw_constructions(component_table_entry(12, 2.0, s).entry);
      EXPECT_EQ(corrected_screw_construction(current, s, offered), current);
    }
  }
}

TEST(ScrewConstruction, EmptyOfferListDoesNotFail) {
  EXPECT_EQ(corrected_screw_construction("x", "D", {}), "sectional");
}

TEST(ComponentConfiguration, TextUsesShortestShaftForm) {
  EXPECT_EQ(component_configuration_text(12, 2.4375, "B"), "D=12 in; shaft=2.4375 in; Series B");
  EXPECT_EQ(component_configuration_text(16, 3.0, "D"), "D=16 in; shaft=3 in; Series D");
}

}  // namespace
}  // namespace orvan
