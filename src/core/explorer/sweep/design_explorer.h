#pragma once

// The design explorer: every alternative of a design at once. From the design's Step 1 and
// Step 2 duty it takes each combination of standard diameter, pitch, flight, trough loading
// and housing through Steps 2 to 5 of a program of its own, as opening a design would,
// with each step's recommendations (operating speed, motor, joint, series, enclosure,
// seal) and the rest of the design as it stands. The steps' own calculations and checks
// decide every figure and status: nothing is worked out twice.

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

  // Every alternative of `design`, in the order diameter, pitch, flight, loading, housing
  // (each as its option list orders it), with the frontier and the design's own choice
  // marked. Empty when the design has no Step 2 or its Step 1 does not validate.
  std::vector<ExplorerRow> sweep(const DesignDocument& design);

  // The design document of `row`: `design` with the row's combination and the steps'
  // recommendations, each step's review given, Step 5 not completed. Opening it puts the
  // program where the sweep had it for that row.
  static DesignDocument row_design(const DesignDocument& design, const ExplorerRow& row);

 private:
  void evaluate(const DesignDocument& design, const SavedSession& step2_open, ExplorerRow& row);

  ScrewConveyorApp& app_;
  FreshStarts fresh_;
};

// "Use this design": `row` put into `app` (the program the engineer works in) as opening
// its design document would, with Step 5's checks shown as the sweep saw them.
void use_explorer_row(ScrewConveyorApp& app, const DesignDocument& design, const ExplorerRow& row);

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
