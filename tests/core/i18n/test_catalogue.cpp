/*
 * Checks the catalogue in two ways: fixed samples pin lookup, placeholder filling and fallback,
 * and sweeps over the key lists apply one rule to each text. The lookups differ in how they report
 * an unknown key: tr returns the key, find_text null, tooltip_text an empty string and
 * special_characteristic the code itself. The last tests compare the program's languages with the
 * catalogue files in the source tree. The tests share no state of their own and can run in any
 * order.
 */
#include "core/i18n/catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvan {
namespace {

// One row of the lookup table. The pointers refer to string literals, so rows can be copied freely
// into the parameter generator.
struct TextCase {
  const char* language;
  const char* key;
  const char* expected;
};

class CatalogueText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CatalogueText, LooksUpTheExactText) {
  const TextCase& c = GetParam();
  EXPECT_EQ(tr(c.language, c.key), c.expected);
}

// Each row runs as a test of its own, so one wrong text does not hide the others. The last rows
// show that language codes match exactly: "PT" is not "pt", so yes reads "Yes" and not "Sim".
INSTANTIATE_TEST_SUITE_P(
    Samples, CatalogueText,
    ::testing::Values(
        TextCase{"en", "step1", "Step 1 — Bulk Material Characteristics"},
        TextCase{"en", "step2", "Step 2 — Conveyor Size and Speed"},
        TextCase{"en", "step3", "Step 3 — Power Requirements"},
        TextCase{"en", "step4", "Step 4 — Torque Verification"},
        TextCase{"en", "step5", "Step 5 — Component Selection"},
        TextCase{"pt", "step1", "Etapa 1 — Características do material"},
        TextCase{"pt", "step2", "Etapa 2 — Diâmetro e rotação"},
        TextCase{"pt", "step3", "Etapa 3 — Requisitos de potência"},
        TextCase{"pt", "step4", "Etapa 4 — Verificação de torque"},
        TextCase{"pt", "step5", "Etapa 5 — Seleção de componentes"},
        TextCase{"en", "custom_option", "Custom / material not listed"},
        TextCase{"pt", "custom_option", "Personalizado / material não listado"},
        TextCase{"en", "subtitle", "v0.91 — Five-step preliminary engineering workflow"},
        TextCase{"pt", "title", "Engenharia de Transportador Helicoidal Orvan"},
        TextCase{"pt", "flow_III", "III — Escoabilidade média"},
        TextCase{"en", "trough_45", "45% — light / non-abrasive / very free-flowing"},
        TextCase{"en", "review_special",
                 "I reviewed the actual material's special characteristics"},
        TextCase{"pt", "close", "Fechar"},
        TextCase{"en", "series_d", "Series D — extra heavy duty"},
        TextCase{"en", "back_step4", "Back to Step 4"},
        // English-only keys read English in Portuguese too.
        TextCase{"pt", "manual_entry_status", "Manual material entry"},
        TextCase{"pt", "enter_material_name", "Enter a specific material name before saving."},
        // A key neither language holds reads as the key itself.
        TextCase{"en", "no_such_key", "no_such_key"}, TextCase{"pt", "no_such_key", "no_such_key"},
        // A language the catalogue lacks reads English.
        TextCase{"de", "step1", "Step 1 — Bulk Material Characteristics"},
        TextCase{"", "yes", "Yes"}, TextCase{"PT", "yes", "Yes"}));

TEST(CataloguePlaceholders, FillsNamedArguments) {
  EXPECT_EQ(tr("en", "record_loaded", {{"name", "Sand"}}), "Material loaded: Sand");
  EXPECT_EQ(tr("pt", "record_loaded", {{"name", "Sand"}}), "Material carregado: Sand");
  // A filled-in value is not scanned again: the {1} inside the path comes out as it went in.
  // Filling by a general format call on the finished text would break on such file names.
  EXPECT_EQ(tr("pt", "report_saved", {{"path", "/tmp/Relatório {1}.txt"}}),
            "Relatório salvo: /tmp/Relatório {1}.txt");
  // Fallback comes before filling: Portuguese has no material_storage, so the English text is
  // taken and its {path} filled. The backslashes of the path are kept.
  EXPECT_EQ(tr("pt", "material_storage", {{"path", "C:\\Users\\a"}}),
            "Saved materials are stored in: C:\\Users\\a");
}

TEST(CataloguePlaceholders, WithoutArgumentsTheBracesStay) {
  EXPECT_EQ(tr("en", "record_loaded"), "Material loaded: {name}");
  EXPECT_EQ(tr("pt", "custom_saved"), "Material salvo na pasta de dados do usuário: {name}");
}

// Arguments are matched by name, not by position: path comes first in the list, yet {name} still
// receives Coal.
TEST(CataloguePlaceholders, UnusedArgumentsAreIgnoredAndMissingOnesStay) {
  EXPECT_EQ(tr("en", "record_loaded", {{"path", "/x"}, {"name", "Coal"}}), "Material loaded: Coal");
  EXPECT_EQ(tr("en", "record_loaded", {{"path", "/x"}}), "Material loaded: {name}");
  EXPECT_EQ(tr("en", "yes", {{"name", "x"}}), "Yes");
}

TEST(CatalogueFindText, GivesTheStoredTextWithoutFallback) {
  const std::string* en = find_text("en", "yes");
  ASSERT_NE(en, nullptr);
  EXPECT_EQ(*en, "Yes");
  // Compares addresses, not contents: callers may rely on a pointer into the catalogue, which a
  // copy made at each call would break.
  EXPECT_EQ(find_text("en", "yes"), en) << "the same stored object every time";
  ASSERT_NE(find_text("pt", "yes"), nullptr);
  EXPECT_EQ(*find_text("pt", "yes"), "Sim");
  // Null here tells a missing translation from a present one, which tr hides by falling back to
  // English.
  EXPECT_EQ(find_text("pt", "material_storage"), nullptr);
  EXPECT_NE(find_text("en", "material_storage"), nullptr);
  EXPECT_EQ(find_text("en", "no_such_key"), nullptr);
  EXPECT_EQ(find_text("de", "yes"), nullptr);
}

TEST(CatalogueTooltips, LanguageThenEnglishThenEmpty) {
  EXPECT_EQ(tooltip_text("en", "material"),
            "Select a listed material or enter a custom material. Database names remain in the "
            "source language.");
  const std::string pt = tooltip_text("pt", "material");
  EXPECT_FALSE(pt.empty());
  // The inequality shows that the Portuguese tooltip is a translation and not the English
  // fallback, without pinning its wording.
  EXPECT_NE(pt, tooltip_text("en", "material"));
  EXPECT_EQ(tooltip_text("de", "material"), tooltip_text("en", "material"));
  EXPECT_EQ(tooltip_text("en", "no_such_tooltip"), "");
  EXPECT_EQ(tooltip_text("pt", "no_such_tooltip"), "");
}

TEST(CatalogueSpecial, KnownCodesInBothLanguages) {
  const SpecialCharacteristic a_en = special_characteristic("en", "A");
  EXPECT_EQ(a_en.title, "Builds Up and Hardens");
  EXPECT_EQ(a_en.description,
            "Limit buildup with close clearances and provide sufficient torque to shear hardened "
            "deposits.");
  EXPECT_EQ(special_characteristic("pt", "A").title, "Forma depósitos e endurece");
  // The bullet is several bytes long in UTF-8, so codes have to be handled as strings and not as
  // single characters.
  EXPECT_EQ(special_characteristic("en", "•").title, "Consult Engineering");
  EXPECT_EQ(special_characteristic("pt", "•").title, "Consultar engenharia");
  EXPECT_EQ(special_characteristic("pt", "V").title, "Pode ser transportado verticalmente");
  EXPECT_FALSE(special_characteristic("pt", "V").description.empty());
  EXPECT_NE(special_characteristic("pt", "V").description,
            special_characteristic("en", "V").description);
  EXPECT_EQ(special_characteristic("de", "J").title, "Contaminable, Affecting Use");
}

TEST(CatalogueSpecial, UnknownCodeShowsTheCodeTwice) {
  // Near misses of real codes: lower case, empty, a letter in the gap between R and V, and a
  // doubled bullet. Only a whole, exact code may match.
  for (const char* code : {"X", "a", "", "S", "••"}) {
    for (const char* language : {"en", "pt"}) {
      const SpecialCharacteristic s = special_characteristic(language, code);
      EXPECT_EQ(s.title, code);
      EXPECT_EQ(s.description, code);
    }
  }
}

TEST(CatalogueSpecial, CodesInDisplayOrder) {
  // S, T and U are not codes, and the bullet comes last. The comparison covers order as well as
  // contents, so a new code must be added at its place.
  const std::vector<std::string> expected{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                                          "K", "L", "M", "N", "O", "P", "Q", "R", "V", "•"};
  EXPECT_EQ(special_characteristic_codes(), expected);
}

// Only {name}, {path}, {page} and {pages} may appear in braces; anything else would reach
// the screen or the page raw.
bool braces_are_placeholders(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The closing brace of a known placeholder is skipped below, so one met here has no opening
    // partner.
    if (text[i] == '}') return false;
    if (text[i] != '{') continue;
    bool known = false;
    for (const std::string_view p : {"{name}", "{path}", "{page}", "{pages}"}) {
      // The closing brace is part of the comparison, so {pages} is not taken for {page}: its first
      // six characters are "{pages". Near the end of the text substr just gives a shorter piece,
      // which fails to match.
      if (text.substr(i, p.size()) == p) {
        // Stops on the closing brace, and the loop's own increment steps past it. In "a {name} b"
        // i goes from 2 to 7, then on to 8.
        i += p.size() - 1;
        known = true;
        break;
      }
    }
    if (!known) return false;
  }
  return true;
}

TEST(CatalogueTexts, NoBraceOtherThanThePlaceholders) {
  for (const char* language : {"en", "pt"}) {
    for (const std::string_view key : catalogue_keys(language)) {
      EXPECT_TRUE(braces_are_placeholders(tr(language, key))) << language << " " << key;
    }
    for (const std::string_view key : tooltip_keys()) {
      EXPECT_TRUE(braces_are_placeholders(tooltip_text(language, key)))
          << language << " tooltip " << key;
    }
    for (const std::string& code : special_characteristic_codes()) {
      const SpecialCharacteristic s = special_characteristic(language, code);
      EXPECT_TRUE(braces_are_placeholders(s.title + s.description)) << language << " " << code;
    }
  }
  // Tries the helper itself on good and bad texts, since a helper that accepted everything would
  // let the sweeps above pass.
  EXPECT_TRUE(braces_are_placeholders("a {name} b {path}"));
  EXPECT_TRUE(braces_are_placeholders("{page} / {pages}"));
  EXPECT_FALSE(braces_are_placeholders("a {count}"));
  EXPECT_FALSE(braces_are_placeholders("a } b"));
}

TEST(CatalogueTexts, PlaceholdersSitWhereCallersFillThem) {
  // The keys whose callers fill {name} and those that fill {path}; nothing else has braces.
  const std::set<std::string_view> with_name = {"record_loaded",        "custom_saved",
                                                "number_refused",       "no_data_folder",
                                                "custom_write_failed",  "file_line",
                                                "database_unreadable",  "database_unreadable_file",
                                                "design_open_failed",   "pdf_render_failed",
                                                "report_continued",     "report_units",
                                                "report_chart_margin",  "report_version",
                                                "database_not_file",    "choices_reset",
                                                "options_replaced",     "unsaved_changes",
                                                "shortcut_tip",         "explorer_csv_failed",
                                                "explorer_used_review", "explorer_fails",
                                                "explorer_margin"};
  const std::set<std::string_view> with_path = {
      "report_saved",         "material_storage",      "file_line",
      "custom_open_quote",    "custom_bad_text",       "custom_bad_header",
      "custom_not_read_back", "database_unreadable",   "database_unreadable_file",
      "design_saved",         "design_opened",         "design_open_failed",
      "file_read_only",       "custom_fragment_moved", "database_not_file",
      "explorer_csv_saved",   "explorer_csv_failed"};
  for (const char* language : {"en", "pt"}) {
    for (const std::string_view key : catalogue_keys(language)) {
      // Without arguments tr leaves the placeholders in the text, so they can be searched for
      // here.
      const std::string text = tr(language, key);
      const bool name = text.find("{name}") != std::string::npos;
      const bool path = text.find("{path}") != std::string::npos;
      const bool pages =
          text.find("{page}") != std::string::npos || text.find("{pages}") != std::string::npos;
      EXPECT_EQ(pages, key == "report_page") << language << " " << key;
      // The design_error_ keys carry {name} as a family, with design_error_format as the
      // exception. A new key with that prefix is held to this without being added to the set.
      const bool design_error = key.starts_with("design_error_") && key != "design_error_format";
      // Comparing the two booleans checks both directions: a listed key that lost its placeholder
      // fails, and so does an unlisted key that gained one.
      EXPECT_EQ(name, with_name.contains(key) || design_error) << language << " " << key;
      EXPECT_EQ(path, with_path.contains(key)) << language << " " << key;
    }
  }
}

// English is the last fallback before the bare key, so a key present only in Portuguese would show
// its raw name in the other languages.
TEST(CatalogueTexts, PortugueseKeysHaveEnglish) {
  for (const std::string_view key : catalogue_keys("pt")) {
    EXPECT_NE(find_text("en", key), nullptr) << key;
  }
  for (const std::string_view key : tooltip_keys()) {
    EXPECT_FALSE(tooltip_text("en", key).empty()) << key;
  }
}

}  // namespace
}  // namespace orvan

namespace orvan {
namespace {

// The program's languages are exactly those the catalogue files are written in.
TEST(CatalogueLanguages, AreTheLanguagesOfTheFiles) {
  // A set, because several blocks give the same code and directory order is unspecified. It leaves
  // each code once, in sorted order.
  std::set<std::string> others;
  bool english = false;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(ORVAN_SOURCE_DIR) / "resources" / "i18n")) {
    const std::string stem = entry.path().stem().string();  // "<block>.<language>"
    if (entry.path().extension() != ".tsv" || stem.find('.') == std::string::npos) continue;
    // Takes what follows the last dot: a stem of "general.pt" gives "pt".
    const std::string code = stem.substr(stem.rfind('.') + 1);
    if (code == LANGUAGE_EN)
      english = true;
    else
      others.insert(code);
  }
  ASSERT_TRUE(english);
  // English must come first, because index 0 is also what an unknown code gets. The views added
  // next point into the strings of others, which outlives them.
  std::vector<std::string_view> expected{LANGUAGE_EN};
  expected.insert(expected.end(), others.begin(), others.end());
  EXPECT_EQ(languages(), expected);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(is_language(expected[i]));
    EXPECT_EQ(language_index(expected[i]), i);
    // find_text has no fallback, so each language must bring its own language_region and cannot
    // borrow the English one.
    EXPECT_NE(find_text(expected[i], "language_region"), nullptr) << expected[i];
  }
}

// A code the catalogue lacks reads English, also in the per-language lists.
TEST(CatalogueLanguages, UnknownCodesReadEnglish) {
  // No folding of case and no cutting at the hyphen: "EN" and "pt-BR" are as unknown as "de", so
  // "pt-BR" reads English and not Portuguese.
  for (const char* code : {"", "EN", "pt-BR", "de", "english"}) {
    EXPECT_FALSE(is_language(code)) << code;
    EXPECT_EQ(language_index(code), 0u) << code;
    EXPECT_EQ(tr(code, "close"), tr(LANGUAGE_EN, "close")) << code;
  }
}

}  // namespace
}  // namespace orvan
