#include "core/design/design_file.h"

#include "core/base/atomic_file.h"
#include "core/design/design_session.h"
#include "core/i18n/catalogue.h"
#include "core/materials/material_table.h"
#include "core/state/palette.h"

namespace orvan {

DesignReadResult read_design_file(const std::filesystem::path& path) {
  std::string bytes, error;
  if (!read_file_bytes(path, bytes, error)) return DesignError{"design_error_read", error};
  // A byte-order mark is no part of JSON, but editors on some systems write one.
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  return design_from_json(bytes);
}

namespace {
// Saving proposes the design documents' own extension; opening offers it first and still
// takes the plain .json of earlier versions.
SaveRequest design_request(const ScrewConveyorApp& app, const char* title_key, bool open) {
  SaveRequest request;
  request.title = app.tr(title_key);
  request.default_extension = DESIGN_FILE_EXTENSION;
  const std::string patterns = std::string("*") + DESIGN_FILE_EXTENSION + (open ? " *.json" : "");
  request.file_types = {{app.tr("design_document"), patterns}, {app.tr("all_files"), "*.*"}};
  request.proposed_name = DESIGN_FILE_NAME;
  return request;
}
}  // namespace

bool save_design(ScrewConveyorApp& app) {
  app.commit_pending_edits();
  const SaveRequest request = design_request(app, "save_design", /*open=*/false);
  const std::optional<std::filesystem::path> chosen = ask_save_file(app.prompts(), request);
  if (!chosen) return false;
  const std::filesystem::path& path = *chosen;
  const std::string text = design_to_json(capture_design(app));
  const FileWriteResult written =
      write_chosen_file(app.prompts(), app.tr("save_design"),
                        app.tr("file_read_only", "path", path.string()), path, text);
  if (!written.ok) {
    if (written.error.empty()) return false;  // a read-only file the user kept
    app.prompts().error(app.tr("save_design"), written.error);
    return false;
  }
  app.set_status(app.tr("design_saved", "path", path.string()), LIGHT_GREEN);
  return true;
}

bool open_design(ScrewConveyorApp& app) {
  const std::optional<std::string> chosen =
      app.prompts().ask_open_path(design_request(app, "open_design", /*open=*/true));
  if (!chosen || chosen->empty()) return false;
  const std::filesystem::path path(*chosen);
  const DesignReadResult read = read_design_file(path);
  if (const DesignError* error = std::get_if<DesignError>(&read)) {
    const std::string& language = app.state().language;
    app.prompts().error(app.tr("open_design"),
                        tr(language, "design_open_failed",
                           {{"path", path.string()}, {"name", error->text(language)}}));
    return false;
  }
  const DesignDocument& doc = std::get<DesignDocument>(read);
  replay_design(app, doc);
  std::string status = app.tr("design_opened", "path", path.string());
  const std::vector<ReplacedOption> replaced = replaced_options(doc, capture_design(app));
  if (!replaced.empty()) status += " " + replaced_options_text(app.state().language, replaced);
  app.set_status(status, replaced.empty() ? LIGHT_GREEN : YELLOW);
  return true;
}

}  // namespace orvan
