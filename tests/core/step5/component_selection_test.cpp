/*
 * Checks the choice of component series, screw construction, enclosure and seal for a conveyor. A
 * screw diameter and shaft size select a table row, and the series selects an entry in it. That
 * entry determines which constructions are offered, and the offered list in turn corrects the
 * current construction. The recommendation functions work apart from the table, on bearing text,
 * special codes or abrasiveness. The table tests also guard the properties that the lookup and the
 * correction rely on.
 */
#include "core/steps/step5/component_selection.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/steps/step5/component_series_table.h"

namespace orvan {
namespace {

using option::ComponentSeries;
using option::ScrewConstruction;

// The row depends on diameter and shaft together, and the series then picks the entry, so 12 in
// with a 2 in shaft differs from 12 in with 2.4375 in. The shaft is compared without tolerance:
// 2.4376 finds nothing. This works because sizes such as 2.4375 are exact in binary.
TEST(ComponentSeriesTable, LookupMatchesThePairExactly) {
  struct Case {
    int d;
    double shaft;
    ComponentSeries series;
    bool row;
    bool entry;
    const char* helicoid;
    const char* sectional;
    const char* trough;
    const char* cover;
  };
  const Case cases[] = {
      {12, 2.4375, ComponentSeries::d, true, true, "12H512*-H", "12S524*", "1/4 in", "14 Ga."},
      {12, 2.0, ComponentSeries::b, true, true, "12H412*", "12S412", "3/16 in", "14 Ga."},
      {4, 1.0, ComponentSeries::a, true, true, "4H206", "N/A", "14 Ga.", "14 Ga."},
      {18, 3.0, ComponentSeries::a, true, true, "N/A", "18S612", "10 Ga.", "12 Ga."},
      {36, 4.4375, ComponentSeries::c, true, true, "N/A", "36S932", "3/8 in", "3/16 in"},
      // Hand-chosen joint j2 on a 6-in screw: no row.
      {6, 2.0, ComponentSeries::a, false, false, "", "", "", ""},
      {0, 2.4375, ComponentSeries::a, false, false, "", "", "", ""},
      {12, 0.0, ComponentSeries::a, false, false, "", "", "", ""},
      // No nearest-row search.
      {12, 2.4376, ComponentSeries::a, false, false, "", "", "", ""},
      {13, 2.4375, ComponentSeries::a, false, false, "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.d) + " in / " + std::to_string(c.shaft) + " / " +
                 std::string(to_code(c.series)));
    const ComponentTableEntry e = component_table_entry(c.d, c.shaft, c.series);
    EXPECT_EQ(e.row.has_value(), c.row);
    EXPECT_EQ(e.entry.has_value(), c.entry);
    EXPECT_EQ(e.available(), c.row && c.entry);
    // Rows expected to be absent leave the optionals empty, so their contents are read only after
    // this check; the empty strings in those cases are never compared.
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

// Ties the joint recommendation to this table. For example, 12 in leads to joint j2 with its 2 in
// shaft, and that pair must exist in all four series. Changing a recommended joint or removing a
// row can leave a standard conveyor without components.
TEST(ComponentSeriesTable, EveryStep2DiameterWithItsRecommendedJointHasARow) {
  // Shafts of the joints recommended for the eight standard diameters.
  const std::pair<int, double> pairs[] = {{6, 1.5},  {9, 1.5},  {12, 2.0}, {14, 2.4375},
                                          {16, 3.0}, {18, 3.0}, {20, 3.0}, {24, 3.4375}};
  for (const auto& [d, shaft] : pairs) {
    SCOPED_TRACE(d);
    for (const ComponentSeries s :
         {ComponentSeries::a, ComponentSeries::b, ComponentSeries::c, ComponentSeries::d})
      EXPECT_TRUE(component_table_entry(d, shaft, s).available());
  }
}

// Comparing each row with the later ones covers every pair once. A repeated key would make the
// exact lookup ambiguous.
TEST(ComponentSeriesTable, KeysAreUniqueAndConstructionsFollowTheDiameter) {
  for (std::size_t i = 0; i < COMPONENT_SERIES_TABLE.size(); ++i) {
    const auto& row = COMPONENT_SERIES_TABLE[i];
    SCOPED_TRACE(std::to_string(row.diameter_in) + " / " + std::to_string(row.shaft_in));
    for (std::size_t j = i + 1; j < COMPONENT_SERIES_TABLE.size(); ++j) {
      EXPECT_FALSE(row.diameter_in == COMPONENT_SERIES_TABLE[j].diameter_in &&
                   row.shaft_in == COMPONENT_SERIES_TABLE[j].shaft_in);
    }
    for (const auto& e : row.series) {
      // The two conditions cannot both hold, since one needs at least 18 in and the other exactly
      // 4 in. Every entry therefore offers at least one construction.
      EXPECT_EQ(e.helicoid == NOT_OFFERED, row.diameter_in >= 18);
      EXPECT_EQ(e.sectional == NOT_OFFERED, row.diameter_in == 4);
    }
  }
}

// The series is the letter A to D found in the text, in either case and at any position. Other
// characters are passed over: "1 e c" skips the e and gives C. Text without such a letter gives no
// recommendation, not a default series.
TEST(Recommendations, SeriesFromComponentBearingText) {
  const std::pair<const char*, std::optional<ComponentSeries>> cases[] = {
      {"2B", ComponentSeries::b}, {"3d", ComponentSeries::d}, {"1", std::nullopt},
      {"", std::nullopt},         {"A2", ComponentSeries::a}, {"1 e c", ComponentSeries::c},
      {"X4B", ComponentSeries::b}};
  for (const auto& [text, series] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(recommended_component_series(text), series);
  }
}

// The strictest code present decides. F alongside V gives IIE, but adding H to F raises it to
// IIIE, as L does alone. Codes that do not count, such as A and V, leave IE, and so does the
// lowercase h.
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
  const std::pair<std::optional<option::Abrasion>, const char*> cases[] = {
      {option::Abrasion::class_iii, "waste"},
      {option::Abrasion::class_ii, "felt"},
      {option::Abrasion::class_i, "lip"},
      {std::nullopt, "lip"}};
  for (const auto& [abrasion, seal] : cases) {
    SCOPED_TRACE(to_code(abrasion));
    EXPECT_EQ(to_code(recommended_seal_code(abrasion)), seal);
  }
}

// The series are ordered from A up to D, and a selection is accepted when it is at or above the
// recommendation: C satisfies B, but C does not satisfy D. Without a recommendation there is
// nothing to fall short of, so A is accepted.
TEST(Recommendations, SeriesCheckAgainstRecommendation) {
  const ComponentSeries a = ComponentSeries::a, b = ComponentSeries::b, c = ComponentSeries::c,
                        d = ComponentSeries::d;
  struct Case {
    ComponentSeries selected;
    std::optional<ComponentSeries> recommended;
    bool ok;
  };
  const Case cases[] = {{a, b, false},           {c, b, true}, {b, b, true},
                        {a, std::nullopt, true}, {d, d, true}, {c, d, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(to_code(k.selected)) + " vs " + std::string(to_code(k.recommended)));
    EXPECT_EQ(series_ok(k.selected, k.recommended), k.ok);
  }
}

// The current construction stays whenever it is offered, even against the series preference:
// helicoid remains on a 12 in screw in series D. Only when it is not offered is it replaced, and
// the replacement must itself be on offer. That is why an 18 in screw in series A changes to
// sectional although A prefers helicoid.
TEST(ScrewConstruction, OfferedOptionsAndCorrection) {
  using V = std::vector<ScrewConstruction>;
  const ScrewConstruction helicoid = ScrewConstruction::helicoid,
                          sectional = ScrewConstruction::sectional;
  struct Case {
    int d;
    double shaft;
    ComponentSeries series;
    ScrewConstruction current;
    V offered;
    ScrewConstruction corrected;
  };
  const Case cases[] = {
      // 18 in is sectional only, even for series A.
      {18, 3.0, ComponentSeries::a, helicoid, {sectional}, sectional},
      // Back on 12 in both are offered, so sectional stays.
      {12, 2.4375, ComponentSeries::a, sectional, {helicoid, sectional}, sectional},
      {12, 2.4375, ComponentSeries::d, helicoid, {helicoid, sectional}, helicoid},
      // 4 in is helicoid only: preferred sectional for D is not offered.
      {4, 1.0, ComponentSeries::d, sectional, {helicoid}, helicoid},
      // No entry: both offered, and the current one stays.
      {6, 2.0, ComponentSeries::c, helicoid, {helicoid, sectional}, helicoid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.d) + " in series " + std::string(to_code(c.series)) +
                 " current " + std::string(to_code(c.current)));
    // Takes the entry out of the temporary lookup result, so it remains valid for the calls below.
    // For 6 in with a 2 in shaft it is empty, which means no restriction and not that nothing is
    // offered.
    const auto entry = component_table_entry(c.d, c.shaft, c.series).entry;
    const V offered = offered_screw_constructions(entry);
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(corrected_screw_construction(c.current, c.series, offered), c.corrected);
  }
}

// Both constructions are offered at this size in all four series, so a change of series alone must
// not override what the user has selected.
TEST(ScrewConstruction, ChangingSeriesOnA12InScrewKeepsTheConstruction) {
  for (const ScrewConstruction current :
       {ScrewConstruction::helicoid, ScrewConstruction::sectional}) {
    for (const ComponentSeries s :
         {ComponentSeries::a, ComponentSeries::b, ComponentSeries::c, ComponentSeries::d}) {
      SCOPED_TRACE(std::string(to_code(current)) + " " + std::string(to_code(s)));
      const auto offered = offered_screw_constructions(component_table_entry(12, 2.0, s).entry);
      EXPECT_EQ(corrected_screw_construction(current, s, offered), current);
    }
  }
}

// With an empty list the current choice cannot count as offered, so the result depends on the
// series alone: helicoid for A and B, sectional for C and D.
TEST(ScrewConstruction, EmptyOfferListGivesTheSeriesPreference) {
  const std::pair<ComponentSeries, ScrewConstruction> cases[] = {
      {ComponentSeries::a, ScrewConstruction::helicoid},
      {ComponentSeries::b, ScrewConstruction::helicoid},
      {ComponentSeries::c, ScrewConstruction::sectional},
      {ComponentSeries::d, ScrewConstruction::sectional}};
  for (const auto& [series, preferred] : cases) {
    SCOPED_TRACE(to_code(series));
    for (const ScrewConstruction current :
         {ScrewConstruction::helicoid, ScrewConstruction::sectional})
      EXPECT_EQ(corrected_screw_construction(current, series, {}), preferred);
  }
}

// The number is returned exactly as the table holds it, including the trailing asterisk.
TEST(ScrewConstruction, ScrewNumberOfTheConstruction) {
  const ComponentSeriesEntry entry{"12H412*", "12S412", "3/16 in"};
  EXPECT_EQ(screw_number_for(entry, ScrewConstruction::helicoid), "12H412*");
  EXPECT_EQ(screw_number_for(entry, ScrewConstruction::sectional), "12S412");
}

// The shaft size must print without padding: std::to_string would give 2.437500 and 3.000000 here
// instead of 2.4375 and 3.
TEST(ComponentConfiguration, TextUsesShortestShaftForm) {
  EXPECT_EQ(component_configuration_text(12, 2.4375, ComponentSeries::b),
            "D=12 in; shaft=2.4375 in; Series B");
  EXPECT_EQ(component_configuration_text(16, 3.0, ComponentSeries::d),
            "D=16 in; shaft=3 in; Series D");
}

}  // namespace
}  // namespace orvan
