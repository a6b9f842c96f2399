#pragma once

// What several bench programs do alike: start the model on the shipped reference table in
// a scratch folder, and take a design from Step 2 to Step 5 as an engineer clicking
// through would.

#include <filesystem>

#include "core/app/screw_conveyor_app.h"

namespace bench {

// Start-up options over the shipped reference table, with `dir` as working and user folder.
inline orvan::StartupOptions shipped_table_options(const std::filesystem::path& dir) {
  orvan::StartupOptions options;
  options.program_dir = std::filesystem::path(ORVAN_SOURCE_DIR) / "resources";
  options.working_dir = dir;
  options.user_data_dir = dir / "user";
  return options;
}

// From an accepted Step 2 input: every review ticked and every step entered, up to Step 5
// reviewed (not completed).
inline void accept_steps_2_to_5(orvan::ScrewConveyorApp& app) {
  app.step2.on_review_toggled(true);
  app.go_to_step3();
  app.step3.on_review_toggled(true);
  app.go_to_step4();
  app.step4.on_review_toggled(true);
  app.go_to_step5();
  app.step5.on_wear_review_toggled(true);
  app.step5.on_review_toggled(true);
}

}  // namespace bench
