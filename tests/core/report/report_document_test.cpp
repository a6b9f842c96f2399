// The report as data: which sections and charts a design has, the text report as its
// English layout, labels in both languages and the charts' figures.

#include <algorithm>
#include <cmath>
#include <set>

#include "../design/design_support.h"
#include "core/i18n/catalogue.h"
#include "core/report/report_document.h"

namespace orvan::test {
namespace {

// Sections that share a step collapse to one entry, so the comparison covers which steps are
// present, not how many sections each has or their order.
std::set<int> steps_of(const ReportDocument& doc) {
  std::set<int> steps;
  for (const ReportSection& s : doc.sections) steps.insert(s.step);
  return steps;
}

std::set<int> charts_of(const ReportDocument& doc) {
  std::set<int> steps;
  for (const ReportChart& c : doc.charts.charts) steps.insert(c.step);
  return steps;
}

// One stopping point and the step numbers expected in the report. Sections and charts are listed
// apart because not every step draws a chart: stopping at step 4 expects sections 1 to 4 but
// charts for 2 and 4 only.
struct ReachCase {
  const char* name;
  int last_step;
  std::set<int> sections, charts;
};

class ReportReach : public DesignTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReportReach, SectionsAndChartsAppearAsFarAsTheWorkflowWent) {
  const ReachCase& c = GetParam();
  drive({.last_step = c.last_step});
  // A fatal assertion inside a helper returns from that helper only, so the test has to stop
  // itself before it reads a design that was not fully driven.
  ASSERT_FALSE(HasFatalFailure());
  const ReportDocument doc = app->build_report_document();
  EXPECT_EQ(steps_of(doc), c.sections);
  EXPECT_EQ(charts_of(doc), c.charts);
}

// Each name becomes part of a test name, where GoogleTest accepts no blanks or punctuation, and
// has to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Designs, ReportReach,
                         ::testing::Values(ReachCase{"StoppedAtStep2", 2, {1, 2}, {2}},
                                           ReachCase{"StoppedAtStep3", 3, {1, 2, 3}, {2}},
                                           ReachCase{"StoppedAtStep4", 4, {1, 2, 3, 4}, {2, 4}},
                                           ReachCase{"Completed", 6, {1, 2, 3, 4, 5}, {2, 4, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignTest, TextReportIsTheDocumentInEnglishLabels) {
  drive({.language = "pt", .manual_choices = true, .last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  const ReportDocument doc = app->build_report_document();
  const std::string text = app->build_report_text();
  EXPECT_EQ(report_text(doc), text);
  int values = 0;
  for (const ReportSection& section : doc.sections) {
    EXPECT_NE(text.find(tr("pt", section.title_key) + "\n" + std::string(72, '=')),
              std::string::npos)
        << section.title_key;
    for (const ReportRow& row : section.rows) {
      // Other kinds of row are not looked for as "label: value". For a value row, the line breaks
      // around the search text demand a whole line, so a longer label or a longer value cannot
      // match by accident.
      if (row.kind != ReportRowKind::value) continue;
      ++values;
      EXPECT_NE(text.find("\n" + tr("en", row.label_key) + ": " + row.value + "\n"),
                std::string::npos)
          << row.label_key;
    }
  }
  // Without this floor, a document with no sections or no value rows would pass the loops above
  // without checking anything.
  EXPECT_GT(values, 100);
}

TEST_F(DesignTest, EveryReportLabelReadsInBothLanguages) {
  drive({.manual_choices = true, .last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  const ReportDocument doc = app->build_report_document();
  // These keys are listed by hand because the loops below collect only section, row and chart
  // keys. The vector holds views, so the document has to outlive it.
  std::vector<std::string_view> keys = {"report_basis", "report_disclaimer", "report_page",
                                        "report_column_item", "report_column_value"};
  for (const ReportSection& section : doc.sections) {
    keys.push_back(section.title_key);
    for (const ReportRow& row : section.rows)
      if (!row.label_key.empty()) keys.push_back(row.label_key);
  }
  // Going through pointers keeps the views on the document's own strings; a braced list of strings
  // would hold copies that die with the loop, leaving the views dangling.
  for (const ReportChart& chart : doc.charts.charts)
    for (const std::string* key : {&chart.title_key, &chart.value_key, &chart.limit_key})
      keys.push_back(*key);
  for (const std::string_view key : keys) {
    EXPECT_NE(find_text("en", key), nullptr) << key;
    EXPECT_NE(find_text("pt", key), nullptr) << key;
  }
}

TEST(ValueInDesignUnits, TwoUnitValuesLeadWithTheDesignsUnit) {
  struct Case {
    const char* value;
    bool two_units;
    const char* metric;
    const char* imperial;
  };
  // Units may contain a slash themselves, so "9.072 t/h / 10.000 short ton/h" has to divide only
  // at the slash with blanks around it. Metric keeps that order and puts the second part in
  // brackets; imperial swaps the two. The last case has the separator but is not flagged as two
  // units, so it stays whole.
  const Case cases[] = {
      {"9.072 t/h / 10.000 short ton/h", true, "9.072 t/h (10.000 short ton/h)",
       "10.000 short ton/h (9.072 t/h)"},
      {"261.817 N·m / 2,317 in·lbf", true, "261.817 N·m (2,317 in·lbf)",
       "2,317 in·lbf (261.817 N·m)"},
      {"-1.500 mm / -0.0591 in", true, "-1.500 mm (-0.0591 in)", "-0.0591 in (-1.500 mm)"},
      // Not "number unit / number unit": left whole.
      {"—", true, "—", "—"},
      {"Irregular / stringy", true, "Irregular / stringy", "Irregular / stringy"},
      {"30B / 30.0%", false, "30B / 30.0%", "30B / 30.0%"},
  };
  for (const Case& c : cases) {
    ReportRow row{ReportRowKind::value, "report_required_mass", c.value, c.two_units, {}};
    EXPECT_EQ(value_in_design_units(row, "metric"), c.metric) << c.value;
    EXPECT_EQ(value_in_design_units(row, "imperial"), c.imperial) << c.value;
  }
}

TEST_F(DesignTest, ChartFiguresAreTheModelsResults) {
  drive({.units = "imperial", .material = "Sand", .capacity = 10.0, .last_step = 6});
  ASSERT_FALSE(HasFatalFailure());
  const DesignState& st = app->state();
  const ReportDocument doc = app->build_report_document();

  const ReportChart* speed = doc.charts.chart(2);
  ASSERT_NE(speed, nullptr);
  // Bars and candidates are paired by index below, so the sizes have to agree before the loop
  // starts.
  ASSERT_EQ(speed->bars.size(), st.step2_candidates.size());
  int marked = 0;
  for (std::size_t i = 0; i < speed->bars.size(); ++i) {
    const CandidateResult& c = st.step2_candidates[i];
    const ChartBar& bar = speed->bars[i];
    EXPECT_EQ(bar.passes, c.passes) << c.diameter_in;
    EXPECT_DOUBLE_EQ(bar.limit, c.allowable_max_rpm);
    // A candidate without a finite required speed has no figure to compare, but its pass flag and
    // limit are still checked.
    if (std::isfinite(c.required_rpm)) {
      EXPECT_DOUBLE_EQ(bar.value, c.required_rpm);
    }
    marked += bar.marked;
    if (bar.marked) {
      EXPECT_EQ(c.diameter_in, st.selected_candidate->diameter_in);
    }
  }
  // The check inside the loop says only that a marked bar is the selected diameter; this count
  // also rules out no mark or several.
  EXPECT_EQ(marked, 1);

  // Torques in in·lbf for an imperial design, each against the full motor torque.
  const ReportChart* torque = doc.charts.chart(4);
  ASSERT_NE(torque, nullptr);
  const TorqueResult& r = *st.step4_results;
  // Same order as the chart's bars, since the loop matches them by index.
  const double ratings[] = {r.t1_nm, r.t2_nm, r.t3_nm, r.shaft_nm};
  ASSERT_EQ(torque->bars.size(), 4u);
  EXPECT_EQ(torque->unit, "in·lbf");
  for (std::size_t i = 0; i < 4; ++i) {
    const ChartBar& bar = torque->bars[i];
    // The state holds N·m, the bars in·lbf: 261.817 N·m becomes about 2,317 in·lbf.
    EXPECT_NEAR(bar.value, ratings[i] / NM_PER_IN_LB, 1e-9);
    EXPECT_NEAR(bar.limit, r.required_torque_nm / NM_PER_IN_LB, 1e-9);
    EXPECT_EQ(bar.passes, ratings[i] >= r.required_torque_nm);
    // The marked bar has to carry the allowable torque. When two ratings tie for it, either may be
    // marked, but the count below still requires exactly one.
    if (bar.marked) {
      EXPECT_DOUBLE_EQ(ratings[i], r.allowable_nm);
    }
  }
  EXPECT_EQ(std::count_if(torque->bars.begin(), torque->bars.end(),
                          [](const ChartBar& b) { return b.marked; }),
            1);

  // Standard-length sections: no deflection to draw, and the row says why.
  const ReportChart* checks = doc.charts.chart(5);
  ASSERT_NE(checks, nullptr);
  ASSERT_EQ(checks->bars.size(), 2u);
  // An unavailable bar keeps its place in the chart and still carries its limit, with a note in
  // place of the figure.
  EXPECT_FALSE(checks->bars[0].available);
  EXPECT_EQ(checks->bars[0].note, tr("en", "report_chart_not_calculated"));
  EXPECT_NEAR(checks->bars[0].limit, 0.25, 1e-12);  // inches
  EXPECT_EQ(checks->bars[1].passes, st.step5_results->expansion_ok);
}

}  // namespace
}  // namespace orvan::test
