#pragma once

// The report of the whole workflow, built from the model: the Step 1 material, the Step 2
// to Step 5 sections as far as the workflow has produced them, the calculation basis and
// the charts' figures. Nothing is computed here: the values are the state's and the texts
// the step screens show. The text report and the PDF are two layouts of the same document.

#include <string>

#include <vector>

#include "core/explorer/explorer_row.h"
#include "core/report/report_document.h"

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
  // The design explorer's alternatives when the engineer included them; null: no section.
  const std::vector<ExplorerRow>* alternatives = nullptr;
};

inline constexpr const char* REPORT_FILE_NAME = "Orvan_Screw_Conveyor_Calculation_Report.txt";
inline constexpr const char* PDF_REPORT_FILE_NAME = "Orvan_Screw_Conveyor_Calculation_Report.pdf";

// The printed report's document: Step 1 and each later step the workflow reached (Step 1
// completed for Step 2, and so on), with the charts of Steps 2, 4 and 5.
ReportDocument build_report_document(const ReportSources& sources);

// The text layout of the document. Its sections also show a later step
// while that step still has results (Step 3 always, being calculated at start-up).
std::string build_report_text(const ReportSources& sources);

}  // namespace orvan
