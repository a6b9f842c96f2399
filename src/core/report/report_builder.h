#pragma once

// The plain-text report of the whole workflow: a fixed heading, the Step 1 material, the
// Step 2 to Step 5 sections as far as the workflow has produced them, the calculation
// basis and the disclaimer. Labels are fixed English; values that come from the text
// catalogue are in the interface language. Nothing is computed here: the values are the
// state's and the texts the step screens show.

#include <string>
#include <vector>

namespace orvan {

struct DesignState;
class Step1Model;
class Step2Model;
class Step3Model;
class Step4Model;
class Step5Model;

// Everything one report reads.
struct ReportSources {
  const DesignState& state;
  const Step1Model& step1;
  const Step2Model& step2;
  const Step3Model& step3;
  const Step4Model& step4;
  const Step5Model& step5;
};

inline constexpr const char* REPORT_FILE_NAME = "Orvan_Screw_Conveyor_Calculation_Report.txt";

// _build_report_text: lines joined by single line breaks, none after the last one.
std::string build_report_text(const ReportSources& sources);

// _build_step2_report_lines ... _build_step5_report_lines: one section each, starting
// with its blank separator line.
std::vector<std::string> build_step2_report_lines(const ReportSources& sources);
std::vector<std::string> build_step3_report_lines(const ReportSources& sources);
std::vector<std::string> build_step4_report_lines(const ReportSources& sources);
std::vector<std::string> build_step5_report_lines(const ReportSources& sources);

}  // namespace orvan
