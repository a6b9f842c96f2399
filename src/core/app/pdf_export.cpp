// "Export PDF…" and the project information: the save dialog, the Step 1 capture, the
// document handed to the PDF layout and its bytes written like the text report.

#include "core/app/screw_conveyor_app.h"
#include "core/base/atomic_file.h"
#include "core/report/report_builder.h"
#include "core/report/report_renderer.h"

namespace orvan {

ReportDocument ScrewConveyorApp::build_report_document() const {
  const std::optional<std::vector<ExplorerRow>> alternatives = report_alternatives();
  return orvan::build_report_document(
      {state_, step1, step2, step3, step4, step5, alternatives ? &*alternatives : nullptr});
}

void ScrewConveyorApp::export_pdf(const ReportRenderer& renderer) {
  commit_pending_edits();
  SaveRequest request;
  request.title = tr("export_pdf");
  request.default_extension = ".pdf";
  request.file_types = {{tr("pdf_document"), "*.pdf"}, {tr("all_files"), "*.*"}};
  request.proposed_name = PDF_REPORT_FILE_NAME;
  const std::optional<std::filesystem::path> chosen = ask_save_file(prompts(), request);
  if (!chosen) return;
  const std::filesystem::path& path = *chosen;
  step1.capture_displays_to_internal();
  const RenderedReport pdf = renderer.render(build_report_document());
  if (!pdf.ok) {
    prompts().error(tr("export_pdf"), tr("pdf_render_failed", "name", pdf.error));
    return;
  }
  const FileWriteResult written = write_chosen_file(
      prompts(), tr("export_pdf"), tr("file_read_only", "path", path.string()), path, pdf.bytes);
  if (!written.ok) {
    if (written.error.empty()) return;  // a read-only file the user kept
    prompts().error(tr("export_pdf"), written.error);
    return;
  }
  set_status(tr("report_saved", "path", path.string()), Tone::success);
}

void ScrewConveyorApp::set_project_info(const ProjectInfo& project) {
  state_.project = project;
  set_status(tr("project_updated"), Tone::success);
}

}  // namespace orvan
