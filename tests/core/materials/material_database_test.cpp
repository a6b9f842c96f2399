/*
 * Checks the in-memory list of materials: how records get unique display names, how typed text
 * finds them, how a newly saved record joins, and how the list is loaded from a reference and a
 * custom table. Display names are given out in input order, and the records are then sorted by
 * folded name, so the tests compare sorted output with unsorted input. Lookup goes through the
 * folded display name, which is why each one must be unique. After building or changing a list,
 * many tests run one shared check that the sort order and the lookup still agree.
 */
#include "core/materials/material_database.h"

#include <gtest/gtest.h>

#include "core/materials/text.h"
#include "test_support.h"

namespace orvan {
namespace {

// The millimetre text comes before the inch text, and display_name stays empty because the
// database fills it in.
MaterialRecord rec(std::string name, std::string mm = "", std::string in = "", std::string mf = "",
                   std::string_view source = SOURCE_DATABASE) {
  MaterialRecord r;
  r.name = std::move(name);
  r.particle_mm = std::move(mm);
  r.particle_in = std::move(in);
  r.material_factor = std::move(mf);
  r.source = std::string(source);
  return r;
}

std::vector<std::string> display_names(const MaterialDatabase& db) {
  std::vector<std::string> out;
  for (const auto& r : db.records()) out.push_back(r.display_name);
  return out;
}

// Every record is found under its own folded display name, at its own position.
void expect_consistent_lookup(const MaterialDatabase& db) {
  for (std::size_t i = 0; i < db.size(); ++i) {
    SCOPED_TRACE(db.records()[i].display_name);
    EXPECT_EQ(db.folded_name(i), fold_case(db.records()[i].name));
    EXPECT_EQ(db.folded_display_name(i), fold_case(db.records()[i].display_name));
    // Two records sharing a folded display name would fail here, since one lookup can return just
    // one position.
    EXPECT_EQ(db.index_of_folded(db.folded_display_name(i)), i);
  }
  for (std::size_t i = 1; i < db.size(); ++i) {
    const auto prev = std::make_pair(db.folded_name(i - 1), db.folded_display_name(i - 1));
    // Order goes by folded name first and by folded display name among equal names. The comparison
    // is strict, so no two neighbours may match in both.
    EXPECT_LT(prev, std::make_pair(db.folded_name(i), db.folded_display_name(i)));
  }
}

TEST(DisplayNames, QualifiersAndSuffixesInListOrderThenSorted) {
  const struct {
    const char* label;
    std::vector<MaterialRecord> in;  // file order
    std::vector<std::string> out;    // sorted display names
  } cases[] = {
      {"single name stays bare", {rec("Cement")}, {"Cement"}},
      {"same qualifier across case: suffix on the later row",
       {rec("Clay", "3"), rec("clay", "3", "", "", SOURCE_CUSTOM)},
       {"Clay [3]", "clay [3] #2"}},
      {"no size or factor: the word variant",
       {rec("Ashes"), rec("Ashes")},
       {"Ashes [variant]", "Ashes [variant] #2"}},
      {"case-only difference still qualifies",
       {rec("Cement", "1"), rec("CEMENT", "2")},
       {"Cement [1]", "CEMENT [2]"}},
      {"qualifier falls back to inch text, then the material factor",
       {rec("Sand", "", "-1/8", "0.7"), rec("Sand", "", "", "1.7"), rec("Sand", "<3", "-1/8")},
       {"Sand [-1/8]", "Sand [1.7]", "Sand [<3]"}},
      {"three alike number on",
       {rec("Coke", "6"), rec("Coke", "6"), rec("Coke", "6")},
       {"Coke [6]", "Coke [6] #2", "Coke [6] #3"}},
      {"a literal name that looks like a suffix is skipped over",
       {rec("Ashes [variant] #2"), rec("Ashes"), rec("Ashes")},
       {"Ashes [variant]", "Ashes [variant] #3", "Ashes [variant] #2"}},
      {"a plain name equal to a qualified one; sorted by name first",
       {rec("Sand", "1"), rec("Sand [1]"), rec("Sand", "1")},
       {"Sand [1]", "Sand [1] #3", "Sand [1] #2"}},
      {"sorted by folded name: lower case before upper, accented letters last",
       {rec("\xC3\x81"
            "cido"),
        rec("Zinc"), rec("alum")},
       {"alum", "Zinc",
        "\xC3\x81"
        "cido"}},
  };
  // Numbers skip names already taken. With "Sand" (1), "Sand [1]" and "Sand" (1) in that order,
  // the first becomes "Sand [1]", the literal name then collides and gets #2, and the last gets
  // #3. Sorting by name puts both "Sand" rows ahead of the literal one, so #3 is listed before #2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const MaterialDatabase db(c.in);
    EXPECT_EQ(display_names(db), c.out);
    expect_consistent_lookup(db);
  }
}

TEST(DisplayNames, ManyDuplicatesNumberOnWithoutGaps) {
  std::vector<MaterialRecord> in(5000, rec("Ashes"));
  const MaterialDatabase db(std::move(in));
  ASSERT_EQ(db.size(), 5000u);
  // The first duplicate has no number and the second is #2, so 5000 rows end at #5000 and #5001
  // must be missing.
  EXPECT_TRUE(db.find("ashes [variant] #5000"));
  EXPECT_FALSE(db.find("ashes [variant] #5001"));
  expect_consistent_lookup(db);
}

TEST(Lookup, FoldsAndTrimsTheTypedText) {
  // The sharp s folds to "ss", so "STRASSE" and "strasse" both reach the same record.
  const MaterialDatabase db({rec("Cement", "1"), rec("CEMENT", "2"),
                             rec("Stra\xC3\x9F"
                                 "e"),
                             rec("Alum, fine")});
  const struct {
    std::string_view typed;
    const char* found;  // display name, or nullptr for a miss
  } cases[] = {
      {"cement [1]", "Cement [1]"},
      {"  CEMENT [2]\t", "CEMENT [2]"},
      {"Cement", nullptr},  // the bare name of a duplicated material names nothing
      {"STRASSE",
       "Stra\xC3\x9F"
       "e"},
      {"strasse",
       "Stra\xC3\x9F"
       "e"},
      {"ALUM, FINE", "Alum, fine"},
      {"Alum", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const MaterialRecord* r = db.find(c.typed);
    // A miss must be a null pointer; the empty text is one of the misses, not a match for some
    // first record.
    if (c.found == nullptr) {
      EXPECT_EQ(r, nullptr);
    } else {
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->display_name, c.found);
    }
  }
}

TEST(AddSaved, NewNameTakesItsSortedPlace) {
  MaterialDatabase db({rec("Zinc"), rec("alum"), rec("Clay", "3"), rec("clay", "3")});
  const auto i = db.add_saved(rec("My clay", "<12.7", "", "", SOURCE_CUSTOM));
  // The result is an optional position, so a record placed at index 0 still counts as added.
  ASSERT_TRUE(i);
  EXPECT_EQ(db.records()[*i].display_name, "My clay");
  EXPECT_EQ(display_names(db),
            (std::vector<std::string>{"alum", "Clay [3]", "clay [3] #2", "My clay", "Zinc"}));
  EXPECT_EQ(db.find("MY CLAY")->source, "custom");
  expect_consistent_lookup(db);
}

TEST(AddSaved, ReplacesTheRecordWithTheSameFoldedDisplayName) {
  MaterialDatabase db({rec("Clay", "3"), rec("clay", "3"), rec("Cement")});
  // Saved under a name that equals a qualified display name: it hides that record.
  db.add_saved(rec("CLAY [3]", "<5", "", "", SOURCE_CUSTOM));
  // Saved under a plain name that is listed: it replaces the reference record.
  db.add_saved(rec("cement", "", "", "1.5", SOURCE_CUSTOM));
  // The remaining "clay" keeps its #2 although the record it was numbered after is gone: saving
  // does not rename other records. "CLAY [3]" comes last because its own name folds to "clay [3]",
  // which sorts after "clay".
  EXPECT_EQ(display_names(db), (std::vector<std::string>{"cement", "clay [3] #2", "CLAY [3]"}));
  const MaterialRecord* clay = db.find("clay [3]");
  ASSERT_NE(clay, nullptr);
  EXPECT_EQ(clay->particle_mm, "<5");
  EXPECT_EQ(clay->source, "custom");
  EXPECT_EQ(db.find("Cement")->material_factor, "1.5");
  expect_consistent_lookup(db);
}

TEST(AddSaved, EarlierPointersStayValidAndKeepTheirRecord) {
  MaterialDatabase db({rec("Cement", "", "", "1.0"), rec("Zinc")});
  const MaterialRecord* old_cement = db.find("cement");
  const MaterialRecord* zinc = db.find("zinc");
  // A hundred insertions into a list of two would make a plain vector of records reallocate, so
  // the pointers taken above hold only if records stay at their addresses.
  for (int i = 0; i < 100; ++i) db.add_saved(rec("Saved " + std::to_string(i)));
  db.add_saved(rec("CEMENT", "", "", "2.0", SOURCE_CUSTOM));
  // The replaced record must remain readable through the old pointer with its old factor, so a
  // replacement may neither overwrite nor destroy it.
  EXPECT_EQ(old_cement->material_factor, "1.0");
  EXPECT_EQ(zinc, db.find("ZINC"));
  EXPECT_EQ(db.find("cement")->material_factor, "2.0");
  // Two records plus 100 saved ones; the second "CEMENT" takes the place of the first and adds
  // none.
  EXPECT_EQ(db.size(), 102u);
  expect_consistent_lookup(db);
}

TEST(AddSaved, EmptyNameChangesNothing) {
  MaterialDatabase db({rec("Clay")});
  // A name of blanks counts as empty after trimming, and the call reports this by returning no
  // position.
  EXPECT_FALSE(db.add_saved(rec("  ")));
  EXPECT_EQ(display_names(db), (std::vector<std::string>{"Clay"}));
}

// Gives each test its own temporary folder, and write returns the full path ready to pass to the
// loader.
class Loader : public testing::Test {
 protected:
  std::filesystem::path write(std::string_view name, std::string_view bytes) {
    const auto p = dir / name;
    test::write_bytes(p, bytes);
    return p;
  }
  test::TempDir dir;
};

TEST_F(Loader, ReferenceRowsComeFirstThenCustomRows) {
  const auto ref = write(
      "ref.csv", std::string(test::BOM) + test::table({{"Clay", "3", ""}, {"Cement", "1", ""}}));
  // The custom rows repeat both reference names in another case. "clay" also has the same size, so
  // the #2 it receives shows that reference rows are numbered first.
  const auto custom =
      write("custom.csv", test::table({{"clay", "3", ""}, {"CEMENT", "2", ""}}, "\n"));
  const MaterialLoadResult r = load_material_database(ref, custom);
  EXPECT_TRUE(r.reference_database_available);
  EXPECT_EQ(display_names(r.database),
            (std::vector<std::string>{"Cement [1]", "CEMENT [2]", "Clay [3]", "clay [3] #2"}));
  EXPECT_EQ(r.database.find("clay [3]")->source, "database");
  EXPECT_EQ(r.database.find("clay [3] #2")->source, "custom");
}

TEST_F(Loader, ReferenceProblemsClearTheFlagButKeepWhatWasRead) {
  const auto custom = write("custom.csv", test::table({{"Sand", "", ""}}));
  // The complete "Clay" row stands before the open quote, so it must survive although the
  // reference as a whole counts as unavailable.
  const auto broken = write("broken.csv", test::table({{"Clay", "", ""}}) + "\"Open,,,\r\n");
  const struct {
    const char* label;
    std::optional<std::filesystem::path> reference;
    std::vector<std::string> names;
  } cases[] = {
      {"no reference path", std::nullopt, {"Sand"}},
      {"reference file missing", dir / "nowhere.csv", {"Sand"}},
      {"reference is a folder", dir.path(), {"Sand"}},
      {"reference ends in an open quote", broken, {"Clay", "Sand"}},
  };
  // "Sand" is expected in each case: a reference problem must not keep the custom rows from
  // loading.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const MaterialLoadResult r = load_material_database(c.reference, custom);
    EXPECT_FALSE(r.reference_database_available);
    EXPECT_FALSE(r.reference_error.empty());
    EXPECT_EQ(display_names(r.database), c.names);
  }
}

TEST_F(Loader, CustomProblemsAreIgnoredAndKeepWhatWasRead) {
  const auto ref = write("ref.csv", test::table({{"Clay", "", ""}}));
  // The byte FF cannot occur in UTF-8, so reading stops at the second row with an error, and
  // "Sand" before it is kept. The reference flag is not affected.
  const auto custom = write("custom.csv", test::table({{"Sand", "", ""}}) + "Gr\xFFvel\r\n");
  const MaterialLoadResult r = load_material_database(ref, custom);
  EXPECT_TRUE(r.reference_database_available);
  EXPECT_FALSE(r.custom_error.empty());
  EXPECT_EQ(display_names(r.database), (std::vector<std::string>{"Clay", "Sand"}));

  // A custom file that does not exist is an ordinary state, not an error, so its error text stays
  // empty. With no reference either, the result is an empty database.
  const MaterialLoadResult none = load_material_database(std::nullopt, dir / "absent.csv");
  EXPECT_FALSE(none.reference_database_available);
  EXPECT_TRUE(none.custom_error.empty());
  EXPECT_TRUE(none.database.empty());
}

}  // namespace
}  // namespace orvan
