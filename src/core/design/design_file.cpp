#include "core/design/design_file.h"

#include "core/base/atomic_file.h"
#include "core/design/design_history.h"
#include "core/design/design_session.h"
#include "core/i18n/catalogue.h"
#include "core/materials/material_table.h"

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

bool save_design_to(ScrewConveyorApp& app, const std::filesystem::path& path) {
  // A value still being typed is saved as shown, confirmed as Return would confirm it.
  app.commit_pending_edits();
  const std::string text = design_to_json(capture_design(app));
  const FileWriteResult written =
      write_chosen_file(app.prompts(), app.tr("save_design"),
                        app.tr("file_read_only", "path", path.string()), path, text);
  if (!written.ok) {
    if (written.error.empty()) return false;  // a read-only file the user kept
    app.prompts().error(app.tr("save_design"), written.error);
    return false;
  }
  // The design is now the saved document, which holds no step the design did not reach.
  app.state().opened_document.reset();
  app.set_status(app.tr("design_saved", "path", path.string()), Tone::success);
  return true;
}

namespace {
std::optional<std::filesystem::path> ask_design_save_path(ScrewConveyorApp& app) {
  return ask_save_file(app.prompts(), design_request(app, "save_design", /*open=*/false));
}

std::optional<std::filesystem::path> ask_design_open_path(ScrewConveyorApp& app) {
  const std::optional<std::string> chosen =
      app.prompts().ask_open_path(design_request(app, "open_design", /*open=*/true));
  if (!chosen || chosen->empty()) return std::nullopt;
  return std::filesystem::path(*chosen);
}
}  // namespace

bool save_design(ScrewConveyorApp& app) {
  const std::optional<std::filesystem::path> chosen = ask_design_save_path(app);
  return chosen && save_design_to(app, *chosen);
}

bool open_design_file(ScrewConveyorApp& app, const std::filesystem::path& path) {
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
  app.set_status(status, replaced.empty() ? Tone::success : Tone::warning);
  return true;
}

bool open_design(ScrewConveyorApp& app) {
  const std::optional<std::filesystem::path> chosen = ask_design_open_path(app);
  return chosen && open_design_file(app, *chosen);
}

bool save_design(ScrewConveyorApp& app, DesignHistory& history, bool ask) {
  app.commit_pending_edits();
  history.record();
  std::optional<std::filesystem::path> path = history.file();
  if (ask || !path) path = ask_design_save_path(app);
  if (!path || !save_design_to(app, *path)) return false;
  history.mark_saved(*path);
  return true;
}

bool settle_unsaved_changes(ScrewConveyorApp& app, DesignHistory& history) {
  // A value still being typed is part of the design the engineer sees.
  app.commit_pending_edits();
  history.record();
  if (!history.modified()) return true;
  SaveChoiceRequest request;
  request.title = app.tr("unsaved_title");
  const std::string name =
      history.file() ? history.file()->filename().string() : app.tr("untitled");
  request.text = app.tr("unsaved_changes", "name", name);
  request.save_label = app.tr("save");
  request.discard_label = app.tr("discard");
  request.cancel_label = app.tr("cancel");
  switch (app.prompts().ask_save_choice(request)) {
    case SaveChoice::save:
      // A save dialog cancelled, or a save that failed, keeps the design open.
      return save_design(app, history, /*ask=*/false);
    case SaveChoice::discard:
      return true;
    case SaveChoice::cancel:
      break;
  }
  return false;
}

bool open_design_file(ScrewConveyorApp& app, DesignHistory& history,
                      const std::filesystem::path& path) {
  if (!settle_unsaved_changes(app, history)) return false;
  if (!open_design_file(app, path)) return false;
  history.start(path);
  return true;
}

bool open_design(ScrewConveyorApp& app, DesignHistory& history) {
  if (!settle_unsaved_changes(app, history)) return false;
  const std::optional<std::filesystem::path> chosen = ask_design_open_path(app);
  if (!chosen || !open_design_file(app, *chosen)) return false;
  history.start(*chosen);
  return true;
}

}  // namespace orvan
