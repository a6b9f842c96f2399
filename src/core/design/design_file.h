#pragma once

// "Save design…" and "Open design…": the dialogs through the model's prompts, the file
// written atomically, and a document checked whole before the open design is touched.

#include <filesystem>

#include "core/app/screw_conveyor_app.h"
#include "core/design/design_json.h"

namespace orvan {

inline constexpr const char* DESIGN_FILE_NAME = "Orvan_Screw_Conveyor_Design.orvan";

// The document in a file; a file that cannot be read is a design_error_read.
DesignReadResult read_design_file(const std::filesystem::path& path);

// Both return true when something was saved or opened (false when cancelled or failed;
// a failure has shown its error box and left the open design as it was).
bool save_design(ScrewConveyorApp& app);
bool open_design(ScrewConveyorApp& app);

}  // namespace orvan
