#pragma once

// A design document: every input the engineer set, step by step, in SI values and option
// codes; each step's part is described in its own folder. Nothing computed is kept;
// opening a document replays it through the model.

#include <optional>
#include <string>
#include <vector>

#include "core/state/project_info.h"
#include "core/steps/step1/step1_design.h"
#include "core/steps/step2/step2_design.h"
#include "core/steps/step3/step3_design.h"
#include "core/steps/step4/step4_design.h"
#include "core/steps/step5/step5_design.h"

namespace orvan {

inline constexpr const char* DESIGN_FORMAT_NAME = "orvan-screw-conveyor-design";
inline constexpr int DESIGN_FORMAT_VERSION = 1;
// Design documents are JSON; their own extension lets a desktop tell them from other JSON.
inline constexpr const char* DESIGN_FILE_EXTENSION = ".orvan";

// A later step is present only when the design had reached it. The project block is
// written only when something in it is filled in, so that documents without one stay as
// they were.
struct DesignDocument {
  std::string language = "en";
  std::string unit_system = "metric";
  ProjectInfo project;
  // The report lists the best alternatives of the design explorer; written only when set,
  // so that older documents read and write as before.
  bool include_alternatives = false;
  DesignStep1 step1;
  std::optional<DesignStep2> step2;
  std::optional<DesignStep3> step3;
  std::optional<DesignStep4> step4;
  std::optional<DesignStep5> step5;
  bool operator==(const DesignDocument&) const = default;
};

}  // namespace orvan
