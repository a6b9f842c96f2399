/*
 * Checks the option lists, the texts they show in each language and the enums that stand for their
 * rows. An entry pairs a code with a text key: option_display finds the text for one code,
 * option_texts gives those of a whole list in order, and to_code, from_code and option_at convert
 * between enum, code and row. Lists, texts and enumerators must therefore agree row for row, and
 * much of what follows compares one of these routes with another. The validator runs on the real
 * lists first and later on small faulty ones, to show that it reports them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/units.h"
#include "core/i18n/catalogue.h"
#include "core/i18n/options.h"

namespace orvan {
namespace {

// A reference set up by a call during static initialisation, so languages() has to work before
// main. The enum tests further down use it too, since the unnamed namespaces of one source file
// are the same namespace.
const std::vector<std::string_view>& LANGUAGES = languages();

// Puts one problem on each line, so that a failure shows them all at once.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(OptionLists, EveryListIsConsistentInBothLanguages) {
  const auto problems = validate_option_lists();
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(OptionLists, NamesAndSizesAsTabled) {
  // The order counts as well as the sizes: rows are compared by position, and a later test reads
  // the drive list by its index. A new list has to be added here at its place in
  // all_option_lists().
  const std::vector<std::pair<std::string_view, std::size_t>> expected{
      {"PARTICLE_MODE_OPTIONS", 6},
      {"LUMP_BEHAVIOR_OPTIONS", 4},
      {"LUMP_CLASS_OPTIONS", 3},
      {"DENSITY_SOURCE_OPTIONS", 4},
      {"FLOW_OPTIONS", 4},
      {"ABRASION_OPTIONS", 3},
      {"CORROSION_OPTIONS", 3},
      {"TROUGH_OPTIONS", 5},
      {"MF_SOURCE_OPTIONS", 5},
      {"CONVEYOR_TYPE_OPTIONS", 3},
      {"CAPACITY_BASIS_OPTIONS", 2},
      {"HOUSING_OPTIONS", 2},
      {"PITCH_OPTIONS", 5},
      {"FLIGHT_OPTIONS", 4},
      {"SELECTION_MODE_OPTIONS", 2},
      {"SPEED_CLASS_OPTIONS", 4},
      {"BEARING_OPTIONS", 13},
      {"EFFICIENCY_MODE_OPTIONS", 2},
      {"MOTOR_MODE_OPTIONS", 2},
      {"DRIVE_OPTIONS", 16},
      {"JOINT_OPTIONS", 7},
      {"BOLT_GRADE_OPTIONS", 2},
      {"YES_NO_OPTIONS", 2},
      {"SHAFT_MATERIAL_OPTIONS", 2},
      {"COMPONENT_SERIES_OPTIONS", 4},
      {"DEFLECTION_MODE_OPTIONS", 2},
      {"SCREW_CONSTRUCTION_OPTIONS", 2},
      {"EXPANSION_MATERIAL_OPTIONS", 3},
      {"FIXED_END_OPTIONS", 2},
      {"ENCLOSURE_OPTIONS", 4},
      {"SEAL_OPTIONS", 4},
  };
  const auto lists = all_option_lists();
  // Both vectors are indexed together below, so unequal lengths must stop the test.
  ASSERT_EQ(lists.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lists[i].name, expected[i].first);
    EXPECT_EQ(lists[i].entries.size(), expected[i].second) << lists[i].name;
  }
}

// No two texts of a list read the same in a language: validate_option_lists() says so above.
TEST(OptionLists, EveryEntryHasAText) {
  for (const NamedOptionList& named : all_option_lists()) {
    for (std::string_view language : LANGUAGES) {
      for (const OptionEntry& e : named.entries) {
        const std::string text = option_display(language, named.entries, e.code);
        EXPECT_FALSE(text.empty()) << named.name << " " << e.code << " " << language;
        // A text that is not empty could still be the bare key, so that is ruled out separately.
        EXPECT_NE(text, e.key) << named.name << ": the key itself is shown in " << language;
      }
    }
  }
}

TEST(OptionLists, DriveListShowsItsOwnTexts) {
  // Index 19 is the drive list's row in the table above, counted from zero; inserting a list
  // before it shifts this number.
  ASSERT_EQ(all_option_lists()[19].name, "DRIVE_OPTIONS");
  for (std::string_view language : LANGUAGES) {
    const auto texts = option_texts(language, DRIVE_OPTIONS);
    // The loop takes its bound from `texts` but also indexes DRIVE_OPTIONS, so the sizes must
    // match first.
    ASSERT_EQ(texts.size(), DRIVE_OPTIONS.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Text i must belong to the code in row i; only then can a position in the displayed list be
      // turned back into the right code.
      EXPECT_EQ(texts[i], option_display(language, DRIVE_OPTIONS, DRIVE_OPTIONS[i].code));
    }
  }
}

TEST(OptionLists, ComboEntriesFollowListOrder) {
  // Row 0 is No and row 1 is Yes, so swapping the entries would change what a position means.
  EXPECT_EQ(option_texts(LANGUAGE_EN, YES_NO_OPTIONS), (std::vector<std::string>{"No", "Yes"}));
  EXPECT_EQ(option_texts(LANGUAGE_EN, CAPACITY_BASIS_OPTIONS),
            (std::vector<std::string>{"Mass flow", "Volumetric flow"}));
  // Only the two ends of the drive list are quoted; the rows between are covered by the comparison
  // with option_display above.
  EXPECT_EQ(option_texts(LANGUAGE_EN, DRIVE_OPTIONS).front(), "V-belts and sheaves — 0.94");
  EXPECT_EQ(option_texts(LANGUAGE_EN, DRIVE_OPTIONS).back(),
            "Open cast-tooth spur gear, each reduction — 0.85");
}

struct Sample {
  OptionList list;
  std::string_view code;
  std::string_view en;
  std::string_view pt;  // empty: the Portuguese is not quoted, only checked to differ
};

TEST(OptionLists, QuotedTexts) {
  // The Portuguese texts quoted in full include two with numbers, which need a decimal comma: 1.5D
  // becomes 1,5D and 1.0 becomes 1,0.
  const std::vector<Sample> samples{
      {PITCH_OPTIONS, "long", "Long pitch — P = 1.5D", "Passo longo — P = 1,5D"},
      {PITCH_OPTIONS, "short", "Short pitch — P = 2D/3", ""},
      {FLOW_OPTIONS, "III", "III — Average flowability", "III — Escoabilidade média"},
      {SPEED_CLASS_OPTIONS, "30A", "30A% — mildly abrasive / free-flowing", ""},
      {TROUGH_OPTIONS, "custom", "Custom trough loading", ""},
      {DENSITY_SOURCE_OPTIONS, "table", "Selected from saved/reference materials", ""},
      {CONVEYOR_TYPE_OPTIONS, "feeder", "Screw feeder — separate design method", ""},
      {SELECTION_MODE_OPTIONS, "auto", "Automatic — smallest passing diameter", ""},
      {FLIGHT_OPTIONS, "standard", "Standard flight", ""},
      {BEARING_OPTIONS, "none", "No intermediate hanger bearing — Fb = 1.0",
       "Sem mancal intermediário — Fb = 1,0"},
      {BEARING_OPTIONS, "alloy_sleeve", "*Hardened-alloy sleeve — Group D", ""},
      {EFFICIENCY_MODE_OPTIONS, "manual", "Manual combined efficiency", ""},
      {MOTOR_MODE_OPTIONS, "auto", "Automatic — next standard motor rating", ""},
      {JOINT_OPTIONS, "j2", "2 in shaft / 2-1/2 in Sch. 40 pipe / 5/8 in bolt", ""},
      {YES_NO_OPTIONS, "no", "No", ""},
      {COMPONENT_SERIES_OPTIONS, "D", "Series D — extra heavy duty", ""},
      {EXPANSION_MATERIAL_OPTIONS, "aluminum", "Aluminum", ""},
      {ENCLOSURE_OPTIONS, "IVE", "Class IVE — outdoor water-exclusion construction", ""},
      {SEAL_OPTIONS, "specialist", "Specialist / process-specific seal", ""},
  };
  for (const Sample& s : samples) {
    EXPECT_EQ(option_display(LANGUAGE_EN, s.list, s.code), s.en);
    const std::string pt = option_display("pt", s.list, s.code);
    // A quoted Portuguese text must match exactly. Any other must merely differ from the English
    // one, which exposes a text that fell back to English.
    if (!s.pt.empty()) {
      EXPECT_EQ(pt, s.pt);
    } else if (s.en != "Aluminum") {  // a word that may well read the same in Portuguese
      EXPECT_NE(pt, s.en) << "untranslated: " << s.en;
    }
  }
}

TEST(OptionLists, SpeedClassesShowTheTroughTexts) {
  // The speed class list must have just the four rows that the loop reads. The trough list has a
  // fifth, `custom`, which comes after them and is not compared.
  ASSERT_EQ(SPEED_CLASS_OPTIONS.size(), 4u);
  const std::vector<std::string_view> classes{"15", "30A", "30B", "45"};
  for (std::string_view language : LANGUAGES) {
    const auto trough = option_texts(language, TROUGH_OPTIONS);
    const auto speed = option_texts(language, SPEED_CLASS_OPTIONS);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(SPEED_CLASS_OPTIONS[i].code, classes[i]);
      EXPECT_EQ(TROUGH_OPTIONS[i].code, classes[i]);
      // The texts are compared with each other and not with a literal, so they can be reworded as
      // long as both lists follow.
      EXPECT_EQ(speed[i], trough[i]);
    }
  }
}

TEST(OptionLists, DensityAndMfSourcesShareTheTableText) {
  for (std::string_view language : LANGUAGES) {
    // The two lists must give the same wording for `table`. That it is not empty is established by
    // EveryEntryHasAText.
    const std::string text = option_display(language, DENSITY_SOURCE_OPTIONS, "table");
    EXPECT_EQ(option_display(language, MF_SOURCE_OPTIONS, "table"), text);
  }
}

TEST(OptionLists, UnknownCodeShowsNothing) {
  for (std::string_view language : LANGUAGES) {
    // The empty code is what an unset option is written as, so it has to show nothing instead of
    // failing.
    EXPECT_EQ(option_display(language, FLOW_OPTIONS, ""), "");
    EXPECT_EQ(option_display(language, FLOW_OPTIONS, "V"), "");
    EXPECT_EQ(option_display(language, FLOW_OPTIONS, "iii"), "");  // codes are case-sensitive
    EXPECT_EQ(option_display(language, DRIVE_OPTIONS, "belt"), "");
  }
}

TEST(OptionLists, UnsupportedLanguageRendersEnglish) {
  // The fallback covers the whole text, number format included: the point in 1.5D stays. Once the
  // catalogue has German, this test needs another code.
  EXPECT_EQ(option_display("de", PITCH_OPTIONS, "long"), "Long pitch — P = 1.5D");
}

// Each drive text quotes its efficiency; the number must be the one the calculation uses.
TEST(OptionLists, DriveTextsQuoteTheirEfficiency) {
  // The expected ending is built from the row's own number: 0.94 gives "0.94" for English and
  // "0,94" for Portuguese. Changing an efficiency without its texts, or one text without the
  // other, fails here.
  for (const DriveOption& d : DRIVE_OPTIONS) {
    const std::string en = fixed(d.efficiency, 2);
    std::string pt = en;
    // Relies on the formatted number containing a point; with two decimals it does. Without one,
    // find would return npos and the index would be out of range.
    pt[pt.find('.')] = ',';
    const std::string en_text = option_display(LANGUAGE_EN, DRIVE_OPTIONS, d.code);
    const std::string pt_text = option_display("pt", DRIVE_OPTIONS, d.code);
    // The dash and its spaces are part of the ending, so the whole number has to match and not
    // just its last digits.
    EXPECT_TRUE(en_text.ends_with(" — " + en)) << en_text;
    EXPECT_TRUE(pt_text.ends_with(" — " + pt)) << pt_text;
    // The calculation reads the efficiency at the option's row of this list.
    EXPECT_TRUE(from_code<option::Drive>(d.code).has_value()) << d.code;
  }
  // The enumerator's value serves as the row index, so reordering either the enum or the list
  // would pick another drive's efficiency.
  EXPECT_EQ(DRIVE_OPTIONS[static_cast<std::size_t>(option::Drive::worm_medium)].efficiency, 0.7);
  EXPECT_FALSE(from_code<option::Drive>("nope").has_value());
}

TEST(OptionLists, HasOptionCode) {
  EXPECT_TRUE(has_option_code(FLIGHT_OPTIONS, "cut_folded"));
  EXPECT_FALSE(has_option_code(FLIGHT_OPTIONS, ""));
  // `custom` is a valid trough code, but the speed classes leave it out; a code counts only within
  // its own list.
  EXPECT_FALSE(has_option_code(SPEED_CLASS_OPTIONS, "custom"));
}

TEST(OptionListCheck, ReportsEachKindOfProblem) {
  // `housing` and `check_housing2` read the same in both languages.
  const std::array<OptionEntry, 2> same_text{{{"a", "housing"}, {"b", "check_housing2"}}};
  // The texts differ and only the code is shared, so this list isolates the repeated code. The
  // arrays below isolate a key that the catalogue lacks and an empty code in the same way.
  const std::array<OptionEntry, 2> same_code{{{"u", "u_trough"}, {"u", "tubular"}}};
  const std::array<OptionEntry, 1> no_text{{{"x", "no_such_option_key"}}};
  const std::array<OptionEntry, 1> no_code{{{"", "u_trough"}}};
  // Each of `expected_words` must occur somewhere in the joined report; further problems are
  // allowed.
  struct Case {
    std::string_view name;
    OptionList entries;
    std::vector<std::string_view> expected_words;
  };
  // Texts are checked per language, so one repeated or absent text is reported for English and
  // again for Portuguese. A repeated or empty code has nothing to do with language, and an empty
  // list is a problem in itself.
  const std::vector<Case> cases{
      {"SAME_TEXT", same_text, {"repeats in en", "repeats in pt"}},
      {"SAME_CODE", same_code, {"code 'u' repeats"}},
      {"NO_TEXT", no_text, {"no_such_option_key' has no text in en", "has no text in pt"}},
      {"NO_CODE", no_code, {"empty code"}},
      {"EMPTY", {}, {"no entries"}},
  };
  for (const Case& c : cases) {
    const NamedOptionList list{c.name, c.entries};
    // A span of length 1 over the local list lets the validator see this list alone, so problems
    // of different cases cannot mix.
    const auto problems = validate_option_lists(std::span<const NamedOptionList>(&list, 1));
    const std::string all = joined(problems);
    for (std::string_view word : c.expected_words) {
      EXPECT_NE(all.find(word), std::string::npos) << c.name << ":\n" << all;
    }
    // Every problem has to start with the list's name, or a report over many lists would not tell
    // which one to correct.
    for (const std::string& p : problems) EXPECT_TRUE(p.starts_with(c.name)) << p;
  }
  // The counterpart to the faulty lists: a proper one must yield no problems, so a validator that
  // always complains would fail here.
  const NamedOptionList good{"GOOD", HOUSING_OPTIONS};
  EXPECT_TRUE(validate_option_lists(std::span<const NamedOptionList>(&good, 1)).empty());
}

}  // namespace
}  // namespace orvan

namespace orvan {
namespace {

// Every option of `E`: its code names it again, its text is the list's text at its row,
// and the unset option has no code.
template <OptionEnum E>
void expect_enum_matches_its_list(std::string_view name) {
  // The checks below are shared by all the enums and fail at the same places, so the trace adds
  // which enum was being checked.
  SCOPED_TRACE(std::string(name));
  const OptionList list = option_entries<E>;
  // An empty list would skip the loop and pass without having checked a row.
  ASSERT_FALSE(list.empty());
  // Goes through the rows because C++ offers no way to list the enumerators; option_at turns each
  // row into its option.
  for (std::size_t row = 0; row < list.size(); ++row) {
    const std::optional<E> option = option_at<E>(row);
    // The option is dereferenced below, so a row without one has to end this check.
    ASSERT_TRUE(option.has_value());
    EXPECT_EQ(to_code(*option), list[row].code);
    EXPECT_EQ(display_key(*option), list[row].key);
    // Closes the circle from row to option to code and back. A code that occurred twice in a list
    // could not lead back to both rows.
    EXPECT_EQ(from_code<E>(list[row].code), option);
    // The text found through the enum must be the one found through the list and code.
    for (std::string_view language : LANGUAGES)
      EXPECT_EQ(option_display(language, *option), option_display(language, list, list[row].code));
  }
  // The first row past the end must give no option, so an index that is too large is refused and
  // not turned into an invalid enumerator.
  EXPECT_FALSE(option_at<E>(list.size()).has_value());
  EXPECT_FALSE(from_code<E>("").has_value());
  EXPECT_FALSE(from_code<E>("no such code").has_value());
}

// Each list in the table of names and sizes has its enum here, in the same order, so a new list
// needs a line in both places. A failed ASSERT leaves only the helper, and the remaining enums are
// still checked.
TEST(OptionEnums, EveryEnumMatchesItsListRowForRow) {
  expect_enum_matches_its_list<option::ParticleMode>("particle mode");
  expect_enum_matches_its_list<option::LumpBehavior>("lump behaviour");
  expect_enum_matches_its_list<option::LumpClass>("lump class");
  expect_enum_matches_its_list<option::DensitySource>("density source");
  expect_enum_matches_its_list<option::Flow>("flow");
  expect_enum_matches_its_list<option::Abrasion>("abrasion");
  expect_enum_matches_its_list<option::Corrosion>("corrosion");
  expect_enum_matches_its_list<option::Trough>("trough");
  expect_enum_matches_its_list<option::MfSource>("mf source");
  expect_enum_matches_its_list<option::ConveyorType>("conveyor type");
  expect_enum_matches_its_list<option::CapacityBasis>("capacity basis");
  expect_enum_matches_its_list<option::Housing>("housing");
  expect_enum_matches_its_list<option::Pitch>("pitch");
  expect_enum_matches_its_list<option::Flight>("flight");
  expect_enum_matches_its_list<option::SelectionMode>("selection mode");
  expect_enum_matches_its_list<option::SpeedClass>("speed class");
  expect_enum_matches_its_list<option::Bearing>("bearing");
  expect_enum_matches_its_list<option::EfficiencyMode>("efficiency mode");
  expect_enum_matches_its_list<option::MotorMode>("motor mode");
  expect_enum_matches_its_list<option::Drive>("drive");
  expect_enum_matches_its_list<option::Joint>("joint");
  expect_enum_matches_its_list<option::BoltGrade>("bolt grade");
  expect_enum_matches_its_list<option::YesNo>("yes/no");
  expect_enum_matches_its_list<option::ShaftMaterial>("shaft material");
  expect_enum_matches_its_list<option::ComponentSeries>("component series");
  expect_enum_matches_its_list<option::DeflectionMode>("deflection mode");
  expect_enum_matches_its_list<option::ScrewConstruction>("screw construction");
  expect_enum_matches_its_list<option::ExpansionMaterial>("expansion material");
  expect_enum_matches_its_list<option::FixedEnd>("fixed end");
  expect_enum_matches_its_list<option::Enclosure>("enclosure");
  expect_enum_matches_its_list<option::Seal>("seal");
}

TEST(OptionEnums, CodesThatAreNoIdentifiersKeepTheirFileSpelling) {
  // The enumerators are C++ names; the codes are what design documents hold.
  EXPECT_EQ(to_code(option::Trough::c30A), "30A");
  // A C++ name cannot start with a digit, so the codes "2" and "30A" have enumerators with a
  // prefix.
  EXPECT_EQ(to_code(option::LumpClass::class2), "2");
  EXPECT_EQ(to_code(option::Flow::class_iv), "IV");
  // `short` and `auto` are C++ keywords, so these two enumerators need longer names than their
  // codes.
  EXPECT_EQ(to_code(option::Pitch::short_pitch), "short");
  EXPECT_EQ(to_code(option::SelectionMode::automatic), "auto");
  // The enumerators are in lower case here but the codes are not. As codes are case-sensitive, the
  // capitals must be kept.
  EXPECT_EQ(to_code(option::BoltGrade::a325), "A325");
  EXPECT_EQ(to_code(option::Enclosure::iiie), "IIIE");
  // The speed classes are the trough loadings without the custom one.
  for (const option::SpeedClass c : {option::SpeedClass::c15, option::SpeedClass::c45})
    EXPECT_EQ(from_code<option::Trough>(to_code(c)).has_value(), true);
  // `custom` would be a trough code, so converting from trough to speed class by way of the code
  // can fail and the result has to be checked.
  EXPECT_FALSE(from_code<option::SpeedClass>("custom").has_value());
}

// A choice not made yet (a trough category before Step 1 has one) is written as the empty
// code and shown as no text.
TEST(OptionEnums, AnUnsetOptionHasNoCodeAndNoText) {
  // Only `chosen` gets a value; the initialiser does not apply to `unset`, which stays empty.
  const std::optional<option::Flow> unset, chosen = option::Flow::class_ii;
  EXPECT_EQ(to_code(unset), "");
  EXPECT_EQ(to_code(chosen), "II");
  for (std::string_view language : LANGUAGES) {
    EXPECT_EQ(option_display(language, unset), "");
    // An optional that holds a value must show the same text as the plain enumerator.
    EXPECT_EQ(option_display(language, chosen), option_display(language, option::Flow::class_ii));
  }
  // The empty code reads back as no value, so a choice not yet made survives being written and
  // read. For the same reason no list may use the empty code for a real entry, which the validator
  // reports.
  EXPECT_EQ(from_code<option::Flow>(to_code(unset)), unset);
  EXPECT_EQ(from_code<option::Flow>(to_code(chosen)), chosen);
}

}  // namespace
}  // namespace orvan
