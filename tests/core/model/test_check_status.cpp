/*
 * Checks the status table behind the validation rows, then the field that holds one status. The
 * first test walks CHECK_STATUSES beside its own list and compares the text in both languages, the
 * code and the tone; the second watches the field's revision counter.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/state/check_status.h"

namespace orvan {
namespace {

// Every status as the screens have always shown it and as the batch results name it.
TEST(CheckStatus, RendersItsTextInEachLanguageItsCodeAndItsTone) {
  struct Case {
    CheckStatus status;
    const char* en;
    const char* pt;
    const char* code;
    Tone tone;
  } const cases[] = {
      {CheckStatus::pending, "—", "—", "pending", Tone::neutral},
      {CheckStatus::complete, "✓ Complete", "✓ Concluído", "complete", Tone::success},
      {CheckStatus::required, "● Required", "● Obrigatório", "required", Tone::warning},
      {CheckStatus::recommended, "● Recommended", "● Recomendado", "recommended", Tone::warning},
      {CheckStatus::not_required, "Not required", "Não obrigatório", "not_required", Tone::neutral},
  };
  // Asserted before the loop, which indexes CHECK_STATUSES by position in cases: with unequal
  // lengths it could read past the end or miss a status.
  ASSERT_EQ(std::size(cases), std::size(CHECK_STATUSES));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.code);
    EXPECT_EQ(CHECK_STATUSES[i], c.status);  // every status is listed, in order
    EXPECT_EQ(check_status_text("en", c.status), c.en);
    EXPECT_EQ(check_status_text("pt", c.status), c.pt);
    EXPECT_EQ(to_code(c.status), c.code);
    EXPECT_EQ(tone_of(c.status), c.tone);
  }
}

TEST(CheckStatus, AFieldMovesOnlyWhenItsStatusChanges) {
  StatusField field;
  EXPECT_EQ(field.status(), CheckStatus::pending);
  const auto before = field.revision();
  // Setting pending on a field that starts as pending must leave the revision alone; the later
  // change to required raises it.
  field.set(CheckStatus::pending);
  EXPECT_EQ(field.revision(), before);
  field.set(CheckStatus::required);
  EXPECT_EQ(field.status(), CheckStatus::required);
  EXPECT_GT(field.revision(), before);
}

}  // namespace
}  // namespace orvan
