#pragma once

// Everything the engineer entered or the program computed since start-up: the state
// record the application and the five step models share by reference. Plain data; the
// rules that change it live in the step models and the application. Each step's inputs are
// its `DesignStepN` (its step folder), the same struct its part of a design document is;
// what the steps compute from them sits beside.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/i18n/options.h"
#include "core/materials/material_record.h"
#include "core/state/project_info.h"
#include "core/steps/step1/step1_design.h"
#include "core/steps/step2/step2_design.h"
#include "core/steps/step2/step2_sizing.h"
#include "core/steps/step3/power_calculation.h"
#include "core/steps/step3/step3_design.h"
#include "core/steps/step4/step4_design.h"
#include "core/steps/step4/torque_calculation.h"
#include "core/steps/step5/step5_calculation.h"
#include "core/steps/step5/step5_design.h"

namespace orvan {

// The design document a design was opened from (core/design), for what only a document tells.
struct OpenedDocument;

struct DesignState {
  // ---- general ----
  std::string language = "en";
  std::string unit_system = "metric";
  bool loading = false;  // the program itself is writing into input fields
  bool step1_completed = false;
  bool step2_completed = false;
  bool step3_completed = false;
  bool step4_completed = false;

  // Project information for the title block; no step reads it.
  ProjectInfo project;
  // "Include alternatives": the report gains the explorer's best alternatives.
  bool include_alternatives = false;
  // Set when the design was opened from a document holding steps the design did not reach:
  // their inputs are still the design's for the explorer while it stays as opened.
  std::shared_ptr<const OpenedDocument> opened_document;

  // The completion flag of step 1..5.
  bool& completed(int step);
  bool completed(int step) const { return const_cast<DesignState*>(this)->completed(step); }

  // ---- Step 1 ----
  DesignStep1 step1;
  std::optional<MaterialRecord> current_record;
  bool custom_material_mode = false;

  // ---- Step 2 ----
  DesignStep2 step2;
  // The P/D last given to a custom pitch, kept while a standard pitch shows its own, so that
  // choosing custom again brings it back. No document member: a document keeps the P/D the
  // field shows.
  std::optional<double> custom_pitch_ratio;
  std::vector<CandidateResult> step2_candidates;
  std::optional<CandidateResult> selected_candidate;
  // The screw diameter the later steps use: the selected candidate's, else the one
  // chosen by hand; 0 when there is none.
  int design_diameter_in() const {
    return selected_candidate ? selected_candidate->diameter_in : step2.selected_diameter_in;
  }

  // ---- Step 3 ----
  DesignStep3 step3;
  // step3_results: the last power calculation, absent before the first one (its
  // to_entries() gives the 18 named values).
  std::optional<PowerResult> step3_results;

  // ---- Step 4 ----
  DesignStep4 step4;
  // step4_results: absent until Step 4 calculates, and again after a lock.
  std::optional<TorqueResult> step4_results;

  // ---- Step 5 ----
  DesignStep5 step5;
  // step5_results: absent until Step 5 calculates, and again after a lock.
  std::optional<Step5Results> step5_results;
};

}  // namespace orvan
