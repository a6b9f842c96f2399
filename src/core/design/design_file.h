#pragma once

// "Save design…" and "Open design…": the dialogs through the model's prompts, the file
// written atomically, and a document checked whole before the open design is touched.

#include <filesystem>

#include "core/app/screw_conveyor_app.h"
#include "core/design/design_json.h"

namespace orvan {

class DesignHistory;

inline constexpr const char* DESIGN_FILE_NAME = "Orvan_Screw_Conveyor_Design.orvan";

// The document in a file; a file that cannot be read is a design_error_read.
DesignReadResult read_design_file(const std::filesystem::path& path);

// Both return true when something was saved or opened (false when cancelled or failed;
// a failure has shown its error box and left the open design as it was).
bool save_design(ScrewConveyorApp& app);
bool open_design(ScrewConveyorApp& app);
// The design written to `path` (true), or the error box shown (false).
bool save_design_to(ScrewConveyorApp& app, const std::filesystem::path& path);
// The design at `path` opened (true), or the error box shown and the open design kept.
bool open_design_file(ScrewConveyorApp& app, const std::filesystem::path& path);

// The same for the desktop program, which keeps the design's history and file. Saving
// writes to the design's own file unless `ask` is true or it has none yet. Opening first
// settles the open design's unsaved changes.
bool save_design(ScrewConveyorApp& app, DesignHistory& history, bool ask);
bool open_design(ScrewConveyorApp& app, DesignHistory& history);
bool open_design_file(ScrewConveyorApp& app, DesignHistory& history,
                      const std::filesystem::path& path);
// Before something replaces a modified design: Save / Discard / Cancel. True when the
// caller may go on (nothing to settle, saved, or discarded).
bool settle_unsaved_changes(ScrewConveyorApp& app, DesignHistory& history);

}  // namespace orvan
