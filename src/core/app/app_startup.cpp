// Start-up: data folder, defaults, material tables, screens, Step 1 reset, language.

#include "core/app/base/app_constants.h"
#include "core/app/loading_scope.h"
#include "core/app/palette.h"
#include "core/app/screw_conveyor_app.h"
#include "core/i18n/catalogue.h"
#include "core/materials/text.h"

namespace orvan {

namespace {
const char* const STEP1_CHECK_KEYS[] = {"check_material",       "check_particle", "check_density",
                                        "check_classification", "check_trough",   "check_mf",
                                        "check_special",        "check_lumps"};
}  // namespace

std::filesystem::path working_directory() {
  std::error_code ec;
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path() : cwd;
}

TextField* Step1Screen::validation_status(const std::string& key) {
  for (auto& row : validation_rows)
    if (row.key == key) return &row.status;
  return nullptr;
}

ScrewConveyorApp::ScrewConveyorApp(StartupOptions options, Prompts* prompts)
    : prompts_(prompts ? prompts : &silent_prompts_), options_(std::move(options)) {
  // 1. Per-user data folder (created at every start).
  if (options_.user_data_dir) {
    std::error_code ec;
    std::filesystem::create_directories(*options_.user_data_dir, ec);
    USER_DATA_DIR = *options_.user_data_dir;
  } else if (auto dir = _user_data_directory(options_.environment)) {
    USER_DATA_DIR = *dir;
  }
  SCRIPT_DIR = options_.program_dir;
  // 3. Every state field already holds its default from its declaration.
  // 4. Find the reference table.
  std::vector<std::filesystem::path> search;
  if (options_.resource_dir) search.push_back(*options_.resource_dir);
  if (!options_.program_dir.empty()) search.push_back(options_.program_dir);
  if (!options_.working_dir.empty()) search.push_back(options_.working_dir);
  database_path = _locate_file(MATERIAL_DATABASE_NAME, search);
  reference_database_available = database_path.has_value();
  // Without any data folder there is nowhere to keep custom materials; the path then
  // stays empty and saving reports the failure.
  custom_database_path =
      USER_DATA_DIR.empty() ? std::filesystem::path() : USER_DATA_DIR / CUSTOM_DATABASE_NAME;
  // 5. Read the tables.
  _load_material_database();
  // 6. The screens' field models, status bar showing `ready`, tabs 2 to 5 locked.
  status_bar_ready = true;
  set_status(tr("ready"));
  build_step1_fields();
  for (std::size_t i = 1; i < step_tabs.size(); ++i) step_tabs[i].set_enabled(false);
  for (auto& screen : later_steps) screen.next_button.set_enabled(false);
  // 7. - 10.
  _reset_step1(/*clear_material=*/true);
  apply_language();
  if (!reference_database_available) _activate_manual_entry_mode();
  validate_step1();
}

void ScrewConveyorApp::set_prompts(Prompts* prompts) {
  prompts_ = prompts ? prompts : &silent_prompts_;
}

void ScrewConveyorApp::build_step1_fields() {
  step1.validation_rows.clear();
  for (const char* key : STEP1_CHECK_KEYS) {
    ValidationRow row;
    row.key = key;
    row.status.set("—", LIGHT_GREY);
    step1.validation_rows.push_back(std::move(row));
  }
  auto command = [this](void (ScrewConveyorApp::*handler)()) {
    return [this, handler] { (this->*handler)(); };
  };
  step1.particle_spin.set_command(command(&ScrewConveyorApp::on_particle_value_changed));
  step1.density_min_spin.set_command(command(&ScrewConveyorApp::on_density_value_changed));
  step1.density_max_spin.set_command(command(&ScrewConveyorApp::on_density_value_changed));
  step1.density_design_spin.set_command(command(&ScrewConveyorApp::on_density_value_changed));
  step1.angle_repose_spin.set_command(command(&ScrewConveyorApp::on_angle_repose_changed));
  step1.trough_percent_spin.set_command(command(&ScrewConveyorApp::on_trough_percent_changed));
  step1.mf_selected_spin.set_command(command(&ScrewConveyorApp::on_mf_value_changed));
  for (SpinField* spin : step1_spins())
    spin->set_reject_command([this](const std::string& text) { _report_rejected_number(text); });
  step1.material_combo.set_editable(true);
  step1.particle_unit.set_text("mm");
  step1.density_unit.set_text("kg/m³");
  step1.lump_ratio.set_text("—");
  step1.lump_behavior_combo.set_enabled(false);
  step1.lump_class_combo.set_enabled(false);
  step1.special_review_check.set_enabled(false);
  step1.special_review_check.set_colour(DANGER_COLOR);
  step1.next_button.set_enabled(false);
  step1_built = true;
}

void ScrewConveyorApp::_load_material_database() {
  std::optional<std::filesystem::path> custom;
  if (!custom_database_path.empty()) custom = custom_database_path;
  MaterialLoadResult result = load_material_database(database_path, custom);
  materials = std::move(result.database);
  all_material_entries_.reset();
  if (!result.reference_database_available) reference_database_available = false;
}

void ScrewConveyorApp::_activate_manual_entry_mode() {
  current_record.reset();
  custom_material_mode = true;
  user_modified = true;
  step1.material_code.set_text(tr("material_code_unavailable"));
  step1.data_status.set_text(tr("manual_entry_status"));
  step1.view_table_button.set_enabled(!materials.records().empty());
  set_status(tr("database_missing"), LIGHT_GREY);
}

void ScrewConveyorApp::_synchronize_material_entry_mode() {
  const std::string text(trim_text(step1.material_combo.text()));
  if (text.empty()) return;
  if (find_material(text) == nullptr || text == tr("custom_option")) {
    current_record.reset();
    custom_material_mode = true;
    // This runs at every keystroke of the material code field: a code the user typed
    // for a manual material must survive it, so the note only fills an empty field.
    if (trim_text(step1.material_code.text()).empty())
      step1.material_code.set_text(tr("material_code_unavailable"));
    step1.data_status.set_text(tr("manual_entry_status"));
  }
}

const MaterialRecord* ScrewConveyorApp::find_material(std::string_view text) const {
  return materials.find(text);
}

void ScrewConveyorApp::set_status(const std::string& text, const std::string& colour) {
  if (!status_bar_ready) return;  // messages before the status bar exists are dropped
  status.set(text, colour);
}

}  // namespace orvan
