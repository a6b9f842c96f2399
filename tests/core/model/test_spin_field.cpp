#include <gtest/gtest.h>

#include "core/app/fields.h"

namespace orvan {
namespace {

TEST(SpinField, NewFieldShowsFormattedLowerBound) {
  SpinField f(0, 100000, 3);
  EXPECT_EQ(f.text(), "0.000");
  EXPECT_EQ(f.cursor(), 0u);
}

TEST(SpinField, FormatsCorrectlyRoundedTiesToEven) {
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
  struct Case {
    const char* text;
    std::size_t cursor;
    int decimals;
    double step;
  } cases[] = {
      {"1500", 0, 0, 1000},   {"1500", 2, 0, 100},     {"1500", 4, 0, 1},  {"12.345", 3, 3, 1},
      {"12.345", 4, 3, 0.1},  {"12.345", 6, 3, 0.001}, {"-7.5", 0, 1, 1},  {"", 5, 2, 0.01},
      {"", 0, 0, 1},          {"12,345", 4, 3, 0.1},   {"abc", 2, 2, 100},  // no digit: index 0
                                                                            // against a point at
                                                                            // the end {"1500", 99,
                                                                            // 0, 1},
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
  f.set_value(1500);
  f.increment();
  EXPECT_EQ(f.text(), "2500");
  f.set_cursor(4);
  f.increment();
  EXPECT_EQ(f.text(), "2501");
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

TEST(SpinField, UnconfirmedTextIsReadAsTypedAndUnclamped) {
  SpinField f(0, 100, 1);
  f.set_text_from_user("250,5", 5);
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
  f.set_value(f.get_value());
  EXPECT_EQ(f.text(), "625.00");
}

TEST(SpinField, EveryChangeMovesTheRevision) {
  SpinField f(0, 10, 0);
  auto r = f.revision();
  f.set_value(0);  // same text, still a write
  EXPECT_GT(f.revision(), r);
  r = f.revision();
  f.set_enabled(false);
  EXPECT_GT(f.revision(), r);
}

}  // namespace
}  // namespace orvan
