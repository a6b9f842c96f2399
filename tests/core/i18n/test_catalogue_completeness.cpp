// Completeness of the compiled catalogues against the expected key lists. These fail while
// a block's files are missing or unfinished, and name the block and the keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/i18n/catalogue.h"
#include "core/i18n/catalogue_data.h"
#include "expected_keys.h"

namespace orvan {
namespace {

namespace ek = expected_keys;

// Decides what the Portuguese expectation leaves out. A change to ENGLISH_ONLY_KEYS must be
// matched by the literal 3 in the totals test below.
bool english_only(std::string_view key) {
  return std::find(ek::ENGLISH_ONLY_KEYS.begin(), ek::ENGLISH_ONLY_KEYS.end(), key) !=
         ek::ENGLISH_ONLY_KEYS.end();
}

// An unknown code records a non-fatal failure and then yields the first entry, because a function
// that returns a reference must return something and cannot use ASSERT. The table therefore needs
// at least one language.
const catalogue_data::Language& language(std::string_view code) {
  const catalogue_data::Languages& all = catalogue_data::LANGUAGES;
  for (std::size_t i = 0; i < all.size; ++i)
    if (all.entries[i].code == code) return all.entries[i];
  ADD_FAILURE() << "no language " << code;
  return all.entries[0];
}

// Keeps the table's order, which the callers compare, and copies no key text since the result
// holds views.
std::vector<std::string_view> keys_of(const catalogue_data::Table& table) {
  std::vector<std::string_view> keys;
  for (std::size_t i = 0; i < table.size; ++i) keys.push_back(table.entries[i].key);
  return keys;
}

// Every expected key is present, and the block's keys stand together in the expected order.
void expect_block(const std::vector<std::string_view>& actual,
                  const std::vector<std::string_view>& expected, const std::string& what) {
  // Absent keys are gathered first, so that one failure names them all.
  std::string missing;
  std::vector<std::ptrdiff_t> positions;
  for (const std::string_view key : expected) {
    const auto it = std::find(actual.begin(), actual.end(), key);
    if (it == actual.end()) {
      missing += " " + std::string(key);
    } else {
      positions.push_back(it - actual.begin());
    }
  }
  EXPECT_TRUE(missing.empty()) << what << " lacks:" << missing;
  // With a key absent, `positions` is shorter than `expected`; the same index would then mean
  // different keys and the messages below would name the wrong ones.
  if (!missing.empty()) return;
  // The block may start anywhere in the catalogue, but must have no gap: positions 7, 8, 9 pass,
  // while 7, 9 fails because 9 is not 7 + 1. A block of one key has nothing to compare.
  for (std::size_t i = 1; i < positions.size(); ++i) {
    EXPECT_EQ(positions[i], positions[i - 1] + 1)
        << what << ": " << expected[i] << " is not right after " << expected[i - 1];
  }
}

// The order of the remaining keys is kept, so two keys parted only by an English-only one must be
// neighbours in Portuguese.
std::vector<std::string_view> without_english_only(const std::vector<std::string_view>& keys) {
  std::vector<std::string_view> out;
  std::copy_if(keys.begin(), keys.end(), std::back_inserter(out),
               [](std::string_view k) { return !english_only(k); });
  return out;
}

struct Block {
  const char* name;
  const std::vector<std::string_view>* keys;
};

// Text and tooltip blocks have separate fixtures because a TEST_P runs for every instantiation of
// its fixture, and the two tests read different catalogues.
class TextBlock : public ::testing::TestWithParam<Block> {};

TEST_P(TextBlock, EveryKeyInBothLanguagesInOrder) {
  const Block& b = GetParam();
  expect_block(catalogue_keys("en"), *b.keys, std::string(b.name) + " (English)");
  expect_block(catalogue_keys("pt"), without_english_only(*b.keys),
               std::string(b.name) + " (Portuguese)");
}

// The block name becomes part of the test name, so it may hold only letters, digits and
// underscores and must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Blocks, TextBlock,
    ::testing::Values(Block{"general", &ek::GENERAL_KEYS}, Block{"step2", &ek::STEP2_KEYS},
                      Block{"step3", &ek::STEP3_KEYS}, Block{"step45", &ek::STEP45_KEYS},
                      Block{"closing", &ek::CLOSING_KEYS}, Block{"report", &ek::REPORT_KEYS},
                      Block{"about", &ek::ABOUT_KEYS}),
    [](const auto& info) { return std::string(info.param.name); });

class TooltipBlock : public ::testing::TestWithParam<Block> {};

TEST_P(TooltipBlock, EveryKeyInBothLanguagesInOrder) {
  const Block& b = GetParam();
  // No English-only filter applies to tooltips: Portuguese must hold the same keys as English.
  expect_block(keys_of(language("en").tooltips), *b.keys, std::string(b.name) + " (English)");
  expect_block(keys_of(language("pt").tooltips), *b.keys, std::string(b.name) + " (Portuguese)");
}

INSTANTIATE_TEST_SUITE_P(Blocks, TooltipBlock,
                         ::testing::Values(Block{"tooltips_base", &ek::TOOLTIP_BASE_KEYS},
                                           Block{"tooltips_step3", &ek::TOOLTIP_STEP3_KEYS},
                                           Block{"tooltips_step45", &ek::TOOLTIP_STEP45_KEYS}),
                         [](const auto& info) { return std::string(info.param.name); });

// Appends the lists in argument order, which matters because the result is compared with a whole
// catalogue element by element.
std::vector<std::string_view> concat(
    std::initializer_list<const std::vector<std::string_view>*> lists) {
  std::vector<std::string_view> out;
  for (const auto* l : lists) out.insert(out.end(), l->begin(), l->end());
  return out;
}

TEST(CatalogueTotals, TextCatalogueHoldsExactlyTheExpectedKeys) {
  const auto all = concat({&ek::GENERAL_KEYS, &ek::STEP2_KEYS, &ek::STEP3_KEYS, &ek::STEP45_KEYS,
                           &ek::CLOSING_KEYS, &ek::REPORT_KEYS, &ek::ABOUT_KEYS});
  // The description's 476 keys are a floor; the program's own texts come on top.
  ASSERT_GE(all.size(), 476u);
  EXPECT_EQ(catalogue_keys("en").size(), all.size());
  // The 3 must equal the number of ENGLISH_ONLY_KEYS found in these blocks.
  EXPECT_EQ(catalogue_keys("pt").size(), all.size() - 3);  // three keys are English only
  EXPECT_EQ(catalogue_keys("en"), all);
  EXPECT_EQ(catalogue_keys("pt"), without_english_only(all));
}

TEST(CatalogueTotals, TooltipCatalogueHoldsExactlyTheExpectedKeys) {
  const auto all =
      concat({&ek::TOOLTIP_BASE_KEYS, &ek::TOOLTIP_STEP3_KEYS, &ek::TOOLTIP_STEP45_KEYS});
  ASSERT_EQ(all.size(), 117u);
  EXPECT_EQ(tooltip_keys(), all);
  EXPECT_EQ(keys_of(language("pt").tooltips), all);
}

TEST(CatalogueTotals, SpecialCharacteristicsInBothLanguages) {
  const catalogue_data::SpecialTable& en = language("en").special;
  const catalogue_data::SpecialTable& pt = language("pt").special;
  // The loop below reads rows 0 to 19 of both tables, so a wrong size has to end the test here.
  ASSERT_EQ(en.size, 20u);
  ASSERT_EQ(pt.size, 20u);
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(pt.entries[i].code, en.entries[i].code);
}

}  // namespace
}  // namespace orvan
