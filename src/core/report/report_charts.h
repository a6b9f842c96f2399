#pragma once

// The figures behind the PDF report's charts, taken from the model's results and already in
// the design's units: Step 2 candidates (required speed against the allowable maximum),
// Step 4 torques (each component's allowable torque against the full motor torque) and
// Step 5 checks (deflection against its limit, expansion against the allowance).

#include <optional>
#include <string>
#include <vector>

namespace orvan {

struct DesignState;

struct ChartBar {
  std::string label;       // "12 in (304.8 mm)", "Bolts in shear", "Deflection"
  double value = 0.0;      // the bar, in the chart's unit
  double limit = 0.0;      // the mark the bar is judged against, same unit
  std::string value_text;  // with its unit
  std::string limit_text;
  std::string note;       // "selected", a margin, why a row fails or has no bar
  bool available = true;  // false: no bar (not calculated, no capacity); the note says why
  bool passes = false;
  bool marked = false;  // the selected diameter, the limiting component
};

struct ReportChart {
  int step = 0;              // the section it belongs to
  std::string title_key;     // catalogue keys of the title and the legend
  std::string value_key;     // what the bars are
  std::string limit_key;     // what the marks are
  std::string marked_key;    // what a marked row is
  std::string unit;          // the axis unit, empty when rows differ (each row says its own)
  bool shared_scale = true;  // false: each row drawn against its own limit
  std::vector<ChartBar> bars;
};

struct ReportCharts {
  std::vector<ReportChart> charts;
  const ReportChart* chart(int step) const {
    for (const ReportChart& c : charts)
      if (c.step == step) return &c;
    return nullptr;
  }
};

// The chart of Step 2, 4 or 5 when the state has the results it needs; nothing otherwise.
// Notes are in `state.language`.
std::optional<ReportChart> step2_chart(const DesignState& state);
std::optional<ReportChart> step4_chart(const DesignState& state);
std::optional<ReportChart> step5_chart(const DesignState& state);

}  // namespace orvan
