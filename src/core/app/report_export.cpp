// "Export report": the save dialog, the Step 1 capture, the report text and its file.

#include "core/app/screw_conveyor_app.h"
#include "core/base/atomic_file.h"
#include "core/report/report_builder.h"

namespace orvan {

std::vector<ExplorerRow> ScrewConveyorApp::alternatives() const {
  return alternatives_source_ ? alternatives_source_() : std::vector<ExplorerRow>{};
}

std::optional<std::vector<ExplorerRow>> ScrewConveyorApp::report_alternatives() const {
  if (!state_.include_alternatives || !alternatives_source_) return std::nullopt;
  return alternatives_source_();
}

std::string ScrewConveyorApp::build_report_text() const {
  const std::optional<std::vector<ExplorerRow>> alternatives = report_alternatives();
  return orvan::build_report_text(
      {state_, step1, step2, step3, step4, step5, alternatives ? &*alternatives : nullptr});
}

void ScrewConveyorApp::export_report() {
  commit_pending_edits();
  SaveRequest request;
  request.title = tr("export");
  request.default_extension = ".txt";
  request.file_types = {{tr("text_document"), "*.txt"}, {tr("all_files"), "*.*"}};
  request.proposed_name = REPORT_FILE_NAME;
  const std::optional<std::filesystem::path> chosen = ask_save_file(prompts(), request);
  if (!chosen) return;
  const std::filesystem::path& path = *chosen;
  // Values typed in Step 1 but not yet confirmed are reported as shown.
  step1.capture_displays_to_internal();
  const FileWriteResult written =
      write_chosen_file(prompts(), tr("export"), tr("file_read_only", "path", path.string()), path,
                        build_report_text());
  if (!written.ok) {
    if (written.error.empty()) return;  // a read-only file the user kept
    prompts().error(tr("export"), written.error);
    return;
  }
  set_status(tr("report_saved", "path", path.string()), Tone::success);
}

}  // namespace orvan
