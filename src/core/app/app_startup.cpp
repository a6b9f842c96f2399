// Start-up: data folder, defaults, material tables, screens, Step 1 reset, language.

#include "core/app/screw_conveyor_app.h"
#include "core/base/app_constants.h"
#include "core/i18n/catalogue.h"
#include "core/materials/text.h"
#include "core/state/loading_scope.h"

namespace orvan {

std::filesystem::path working_directory() {
  std::error_code ec;
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path() : cwd;
}

ScrewConveyorApp::ScrewConveyorApp(StartupOptions options, Prompts* prompts)
    : prompts_(prompts ? prompts : &silent_prompts_), options_(std::move(options)) {
  // 1. Per-user data folder (created at every start).
  if (options_.user_data_dir) {
    std::error_code ec;
    std::filesystem::create_directories(*options_.user_data_dir, ec);
    user_data_dir_ = *options_.user_data_dir;
  } else if (auto dir = user_data_directory(options_.environment, &no_data_folder_reason_)) {
    user_data_dir_ = *dir;
  }
  // 2. and 3. The step models and their fields exist already (members), and every state
  // field holds its default from its declaration.
  // 4. Find the reference table.
  std::vector<std::filesystem::path> search;
  if (options_.resource_dir) search.push_back(*options_.resource_dir);
  // An installed program finds its data in share/orvan beside its bin folder, wherever the
  // whole prefix was put.
  if (!options_.program_dir.empty())
    search.push_back((options_.program_dir / ".." / "share" / "orvan").lexically_normal());
  if (!options_.program_dir.empty()) search.push_back(options_.program_dir);
  if (!options_.working_dir.empty()) search.push_back(options_.working_dir);
  database_path_ = locate_file(MATERIAL_DATABASE_NAME, search);
  reference_database_available_ = database_path_.has_value();
  if (!database_path_) {
    // A folder or a pipe of the table's name is not "no table installed": say what is there.
    for (const std::filesystem::path& dir : search) {
      if (dir.empty()) continue;
      std::error_code ec;
      const std::filesystem::path there = dir / MATERIAL_DATABASE_NAME;
      const std::filesystem::file_type type = std::filesystem::status(there, ec).type();
      if (ec || type == std::filesystem::file_type::not_found) continue;
      using enum std::filesystem::file_type;
      const char* kind = type == directory                    ? "file_kind_folder"
                         : type == fifo                       ? "file_kind_fifo"
                         : type == block || type == character ? "file_kind_device"
                         : type == socket                     ? "file_kind_socket"
                                                              : "file_kind_other";
      reference_blocked_.emplace(there, kind);
      break;
    }
  }
  // Without any data folder there is nowhere to keep custom materials; the path then
  // stays empty and saving reports the failure.
  custom_database_path_ =
      user_data_dir_.empty() ? std::filesystem::path() : user_data_dir_ / CUSTOM_DATABASE_NAME;
  // 5. Read the tables.
  load_material_database();
  // 6. The screens' field models, status bar showing `ready`, tabs 2 to 5 locked.
  status_bar_ready_ = true;
  set_status(tr("ready"));
  for (std::size_t i = 1; i < step_tabs.size(); ++i) step_tabs[i].set_enabled(false);
  // 7. - 10.
  step1.reset(/*clear_material=*/true);
  apply_language();
  if (!reference_database_available_) {
    step1.activate_manual_entry_mode();
    set_status(database_status(), Tone::neutral);
  }
  step1.validate();
}

void ScrewConveyorApp::set_prompts(Prompts* prompts) {
  prompts_ = prompts ? prompts : &silent_prompts_;
}

void ScrewConveyorApp::load_material_database() {
  std::optional<std::filesystem::path> custom;
  if (!custom_database_path_.empty()) custom = custom_database_path_;
  MaterialLoadResult result = orvan::load_material_database(database_path_, custom);
  materials_ = std::move(result.database);
  step1.invalidate_material_entries();
  if (!result.reference_database_available) reference_database_available_ = false;
  reference_read_ = result.reference_read;
}

std::string ScrewConveyorApp::database_status() const {
  if (reference_database_available_) return tr("ready");
  // A folder or pipe in the table's place is named, not taken for a missing table.
  if (!database_path_ && reference_blocked_)
    return orvan::tr(
        state_.language, "database_not_file",
        {{"path", reference_blocked_->first.string()}, {"name", tr(reference_blocked_->second)}});
  // A table that exists but breaks off somewhere says where, so that it can be mended.
  if (!database_path_ || reference_read_.ok) return tr("database_missing");
  std::string reason = reference_read_.error;
  if (reference_read_.fault == TableFault::open_quote) reason = tr("database_open_quote");
  if (reference_read_.fault == TableFault::bad_utf8) reason = tr("database_bad_text");
  const std::string line = std::to_string(reference_read_.line);
  if (reference_read_.line == 0)
    return orvan::tr(state_.language, "database_unreadable_file",
                     {{"path", database_path_->string()}, {"name", reason}});
  const std::string where =
      orvan::tr(state_.language, "file_line", {{"path", database_path_->string()}, {"name", line}});
  return orvan::tr(state_.language, "database_unreadable", {{"path", where}, {"name", reason}});
}

void ScrewConveyorApp::set_status(const std::string& text, Tone tone) {
  if (!status_bar_ready_) return;  // messages before the status bar exists are dropped
  status.set(text, tone);
}

}  // namespace orvan
