#pragma once

// The design explorer: every alternative of a design at once. From the design's Step 1 and
// Step 2 duty it takes each combination of standard diameter, pitch, flight, trough loading
// and housing through Steps 2 to 5 of a program of its own, as opening a design would,
// with each step's recommendations (operating speed, motor, joint, series, enclosure,
// seal) and the rest of the design as it stands. The design's own combination is the
// design as it is: its speed, motor, joint, bolts, shaft and Step 5 choices as the
// engineer made them. The steps' own calculations and checks decide every figure and
// status: nothing is worked out twice.

#include <span>
#include <vector>

#include "core/design/design_document.h"
#include "core/design/design_session.h"
#include "core/explorer/explorer_row.h"
#include "core/explorer/explorer_table.h"

namespace orvan {

class DesignExplorer {
 public:
  // `app` is the explorer's own program (not the one the engineer works in): each
  // alternative replaces its design.
  explicit DesignExplorer(ScrewConveyorApp& app) : app_(app) {}

  // Every alternative of `design` (explored_design of a program), in the order diameter,
  // pitch, flight, loading, housing (each as its option list orders it), with the frontier
  // and the design's own choice marked. Empty when the design has no Step 2 or its Step 1
  // does not validate.
  std::vector<ExplorerRow> sweep(const DesignDocument& design);

  // Whether the sweep gives a row's step reviews (and the wear review) to take it as far
  // as its checks allow, or leaves them to the engineer.
  enum class Reviews { given, left };
  // The design document of `row`: `design` with the row's combination and the steps'
  // recommendations (the design's own choices for its own row), Step 5 not completed.
  // Opened with the reviews given, it puts the program where the sweep had it for that row.
  static DesignDocument row_design(const DesignDocument& design, const ExplorerRow& row,
                                   Reviews reviews = Reviews::given);

 private:
  void evaluate(const DesignDocument& design, const SavedSession& step2_open, ExplorerRow& row);

  ScrewConveyorApp& app_;
  FreshStarts fresh_;
};

// "Use this design": `row` put into `app` (the program the engineer works in) as opening
// its design document would, every step review left to the engineer: the steps open up to
// the first that needs one, and the status bar says so. Returns that step.
int use_explorer_row(ScrewConveyorApp& app, const DesignDocument& design, const ExplorerRow& row);

// Gives `app` (the program the engineer works in, or orvan-batch's) its design explorer:
// the alternatives of explored_design(app), swept on a program of their own made when
// first asked and kept while the design stays the same. The explorer window, the report's
// "Alternatives considered" (text and PDF) and orvan-batch --explore all take their rows
// from it, so that one document gives the same rows everywhere.
void use_explorer_alternatives(ScrewConveyorApp& app);

inline constexpr const char* EXPLORER_CSV_FILE_NAME = "Orvan_Screw_Conveyor_Alternatives.csv";

// "Export CSV…": the save dialog through `app`'s prompts, then the table in the design's
// language and units written atomically; the status bar says where. True when written.
bool export_explorer_csv(ScrewConveyorApp& app, std::span<const ExplorerRow> rows);

// The trough loadings a design may be explored with: its own (with the percentage it has),
// then the CEMA categories of a lower percentage than its category's (or its custom
// percentage), highest first.
std::vector<std::pair<option::Trough, double>> explorer_loadings(std::optional<option::Trough> own,
                                                                 double own_percent);

}  // namespace orvan
