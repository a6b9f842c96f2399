// The explorer's table saved as a CSV file.

#include "core/explorer/sweep/design_explorer.h"
#include "core/i18n/catalogue.h"

namespace orvan {

// The table is built only once a path has been chosen, so a cancelled dialog returns false with no
// message and an unchanged status bar.
bool export_explorer_csv(ScrewConveyorApp& app, std::span<const ExplorerRow> rows) {
  const std::string& language = app.state().language;
  SaveRequest request;
  request.title = app.tr("explorer_title");
  request.default_extension = ".csv";
  request.file_types = {{app.tr("explorer_csv_files"), "*.csv"}, {app.tr("all_files"), "*.*"}};
  request.proposed_name = EXPLORER_CSV_FILE_NAME;
  const std::optional<std::filesystem::path> chosen = ask_save_file(app.prompts(), request);
  if (!chosen) return false;
  const std::filesystem::path& path = *chosen;
  // The whole CSV text is ready in memory before the write starts, in the language and units held
  // by the state at this moment.
  const std::string csv =
      explorer_csv(language, unit_system_from_code(app.state().unit_system), rows);
  const FileWriteResult written = write_chosen_file(
      app.prompts(), request.title, app.tr("file_read_only", "path", path.string()), path, csv);
  if (!written.ok) {
    // An empty error text is the signal to stay quiet; any other failure is shown with the path
    // and the error text filled into the message.
    if (written.error.empty()) return false;  // a read-only file the user kept
    app.prompts().error(request.title, tr(language, "explorer_csv_failed",
                                          {{"path", path.string()}, {"name", written.error}}));
    return false;
  }
  app.set_status(app.tr("explorer_csv_saved", "path", path.string()), Tone::success);
  return true;
}

}  // namespace orvan
