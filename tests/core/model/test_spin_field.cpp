/*
 * Pins down SpinField, a number field that holds its text, a cursor, bounds and a count of
 * decimals, with an optional change callback. Typed text stays raw until validate_and_call reads
 * it, clamps it and rewrites it, or refuses it and restores the last accepted value. set_value and
 * the arrows write directly, clamped and formatted, and run the callback. The arrow step depends
 * on the cursor, so several tests place the cursor before stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/fields.h"

namespace orvan {
namespace {

TEST(SpinField, NewFieldShowsFormattedLowerBound) {
  SpinField f(0, 100000, 3);
  EXPECT_EQ(f.text(), "0.000");
  EXPECT_EQ(f.cursor(), 0u);
}

TEST(SpinField, FormatsCorrectlyRoundedTiesToEven) {
  // 0.125 and 0.375 are exact in binary and so real ties: they go to the even digits 0.12 and
  // 0.38, and 2.5 goes to 2. A small negative that rounds to zero loses its minus sign.
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {0.125, 2, "0.12"},  {0.375, 2, "0.38"}, {2.675, 2, "2.67"},  // 2.675 is below the tie
      {1500, 0, "1500"},   {2.5, 0, "2"},      {62.42796, 2, "62.43"},
      {-0.001, 2, "0.00"}, {12.5, 1, "12.5"},  {1234567.0, 1, "1234567.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    SpinField f(-1e9, 1e9, c.decimals);
    EXPECT_EQ(f.format_value(c.value), c.text);
  }
}

TEST(SpinField, StepFollowsTheDigitAtTheCursor) {
  // The step is the place value of the digit left of the cursor: in "1500" at 2 that is the 5, so
  // 100. At position 0 the first digit counts, after blanks or a sign. Right after the separator
  // the units digit is used, and a comma works like a point. Empty text gives the smallest step
  // the decimals allow.
  struct Case {
    const char* text;
    std::size_t cursor;
    int decimals;
    double step;
  } cases[] = {
      {"1500", 0, 0, 1000},
      {"1500", 2, 0, 100},
      {"1500", 4, 0, 1},
      {"12.345", 3, 3, 1},
      {"12.345", 4, 3, 0.1},
      {"12.345", 6, 3, 0.001},
      {"-7.5", 0, 1, 1},
      {"", 5, 2, 0.01},
      {"", 0, 0, 1},
      {"12,345", 4, 3, 0.1},
      // No digit at all: index 0 against the text's end, so the "hundreds" place.
      {"abc", 2, 2, 100},
      // A cursor beyond the text counts as the end.
      {"1500", 99, 0, 1},
      {"  1500", 0, 0, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.cursor));
    SpinField f(-1e9, 1e9, c.decimals);
    f.set_text_from_user(c.text, c.cursor);
    EXPECT_DOUBLE_EQ(f.get_step_size(c.cursor), c.step);
  }
}

TEST(SpinField, ArrowsStepTheLeadingDigitUntilTheCursorIsPlaced) {
  int calls = 0;
  SpinField f(0, 100000, 0, [&] { ++calls; });
  // set_value leaves the cursor at 0, so the first arrow steps by 1000.
  f.set_value(1500);
  f.increment();
  EXPECT_EQ(f.text(), "2500");
  f.set_cursor(4);
  f.increment();
  EXPECT_EQ(f.text(), "2501");
  // One call from set_value and one from each of the two arrows.
  EXPECT_EQ(calls, 3);
}

TEST(SpinField, CursorKeepsItsIndexWhenTheTextGrows) {
  SpinField f(0, 1000, 0);
  f.set_value(9);
  f.set_cursor(1);
  f.increment();
  EXPECT_EQ(f.text(), "10");
  EXPECT_EQ(f.cursor(), 1u);
  f.increment();  // the cursor now stands after the "1"
  EXPECT_EQ(f.text(), "20");
}

TEST(SpinField, ReturnAcceptsCommaClampsOrRestoresLowerBound) {
  // A clamped entry still counts as accepted and runs the callback, while "inf" is refused
  // although it parses as a floating-point word. Refusal shows 0.0 here because nothing but the
  // initial lower bound had been accepted.
  struct Case {
    const char* typed;
    const char* shown;
    int calls;
  } cases[] = {
      {"12,5", "12.5", 1}, {"abc", "0.0", 0},  {"5000", "100.0", 1}, {"-3", "0.0", 1},
      {" 7 ", "7.0", 1},   {"1e1", "10.0", 1}, {"inf", "0.0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    int calls = 0;
    SpinField f(0, 100, 1, [&] { ++calls; });
    f.set_text_from_user(c.typed, 0);
    f.validate_and_call();
    EXPECT_EQ(f.text(), c.shown);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST(SpinField, RefusedTextBringsBackTheLastAcceptedValue) {
  int calls = 0;
  std::vector<std::string> refused;
  SpinField f(0, 100, 1, [&] { ++calls; });
  f.set_reject_command([&](const std::string& t) { refused.push_back(t); });
  f.set_value(12.5);
  // set_value above already ran the callback, so the count restarts to cover the refusals alone.
  calls = 0;
  for (const char* typed : {"abc", "", "1.2.3", "nan"}) {
    SCOPED_TRACE(typed);
    f.set_text_from_user(typed, 1);
    f.validate_and_call();
    EXPECT_EQ(f.text(), "12.5");
  }
  EXPECT_EQ(calls, 0);
  // The reject command gets the text exactly as typed, once per refusal, including the empty one.
  EXPECT_EQ(refused, (std::vector<std::string>{"abc", "", "1.2.3", "nan"}));
  // A value clamped on its way in is what comes back.
  f.set_value(500);
  f.set_text_from_user("x", 0);
  f.validate_and_call();
  EXPECT_EQ(f.text(), "100.0");
}

TEST(SpinField, RevertUnreadableLeavesNumbersAlone) {
  int calls = 0;
  SpinField f(0, 100, 1, [&] { ++calls; });
  f.set_value(7);
  f.set_text_from_user("8,5", 3);  // readable, not yet confirmed
  EXPECT_FALSE(f.revert_unreadable());
  EXPECT_EQ(f.text(), "8,5");
  f.set_text_from_user("eight", 5);
  EXPECT_TRUE(f.revert_unreadable());
  EXPECT_EQ(f.text(), "7.0");
  // The single call comes from set_value(7); reverting does not run the callback.
  EXPECT_EQ(calls, 1);
}

TEST(SpinField, UnconfirmedTextIsReadAsTypedAndUnclamped) {
  SpinField f(0, 100, 1);
  f.set_text_from_user("250,5", 5);
  // get_value reads the current text, so it can return a number above the upper bound until the
  // entry is confirmed.
  EXPECT_DOUBLE_EQ(f.get_value(), 250.5);
  EXPECT_EQ(f.text(), "250,5");
  f.set_text_from_user("x", 1);
  EXPECT_DOUBLE_EQ(f.get_value(), 0.0);
}

TEST(SpinField, NewBoundsApplyAtTheNextWriteOnly) {
  SpinField f(0, 10000, 1);
  f.set_value(10000);
  f.configure(0, 625, 2);
  EXPECT_EQ(f.text(), "10000.0");
  // Writing the value back is what applies new bounds and decimals: 10000 is clamped to 625 and
  // shown with two places.
  f.set_value(f.get_value());
  EXPECT_EQ(f.text(), "625.00");
}

TEST(SpinField, EveryChangeMovesTheRevision) {
  SpinField f(0, 10, 0);
  auto r = f.revision();
  f.set_value(0);  // same text, still a write
  EXPECT_GT(f.revision(), r);
  // Sampled again so that the next check measures set_enabled by itself.
  r = f.revision();
  f.set_enabled(false);
  EXPECT_GT(f.revision(), r);
}

}  // namespace
}  // namespace orvan
