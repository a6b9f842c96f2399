// The material table window's rows and "Save custom material".

#include <fmt/format.h>

#include "core/app/screw_conveyor_app.h"
#include "core/base/units.h"
#include "core/i18n/catalogue.h"
#include "core/materials/custom_row.h"
#include "core/materials/material_table.h"
#include "core/materials/text.h"

namespace orvan {

namespace {

// The density cell in kg/m³ as loading the record gives them (an empty kg/m³ column falls
// back to the lb/ft³ one, a missing maximum to the minimum); "—" for what the record
// lacks, so that an empty column never shows as 0.
std::string density_cell(const MaterialRecord& r) {
  // A stored 0 counts as "not given". Each bound picks its unit on its own, so one cell may
  // combine a minimum from the kg/m³ column with a maximum converted from lb/ft³.
  const double lo =
      r.min_density_kg_m3 != 0.0 ? r.min_density_kg_m3 : r.min_density_lb_ft3 * KG_M3_PER_LB_FT3;
  double hi =
      r.max_density_kg_m3 != 0.0 ? r.max_density_kg_m3 : r.max_density_lb_ft3 * KG_M3_PER_LB_FT3;
  // Comes after the unit fallback, so a maximum given only in lb/ft³ wins over a copy of the
  // minimum. A minimum of 600 with no maximum in either unit puts 600 on both sides.
  if (hi <= 0.0) hi = lo;
  if (lo <= 0.0 && hi <= 0.0) return "—";
  // One side can still be missing here: with a maximum of 900 and no minimum, the left side is a
  // dash and the right side 900.
  const auto part = [](double x) { return x > 0.0 ? general(x) : std::string("—"); };
  return part(lo) + "–" + part(hi);
}

// The refusal in the user's language: what is wrong and where, then that the material
// is kept for the session.
std::string save_failure_text(const WriteResult& r, const std::filesystem::path& path,
                              std::string_view language) {
  const std::string file = path.string();
  // Only the two faults tied to a place in the text, the open quote and the bad UTF-8, use this
  // path with its line; the others name the file alone or pass on the error text.
  const std::string where =
      tr(language, "file_line", {{"path", file}, {"name", std::to_string(r.line)}});
  std::string what;
  switch (r.fault) {
    case WriteFault::open_quote:
      what = tr(language, "custom_open_quote", {{"path", where}});
      break;
    case WriteFault::bad_utf8:
      what = tr(language, "custom_bad_text", {{"path", where}});
      break;
    case WriteFault::bad_header:
      what = tr(language, "custom_bad_header", {{"path", file}});
      break;
    case WriteFault::not_read_back:
      what = tr(language, "custom_not_read_back", {{"path", file}});
      break;
    // A failed result without a specific fault is worded like a system error, so the user still
    // gets a message.
    case WriteFault::none:
    case WriteFault::system:
      what = tr(language, "custom_write_failed", {{"name", r.error}});
      break;
  }
  return what + "\n\n" + tr(language, "custom_kept");
}

}  // namespace

// The order must match the column numbers in material_table_cell: heading 2 is the density, as is
// case 2 there.
std::array<std::string, 9> ScrewConveyorApp::material_table_headings(std::string_view language) {
  const auto t = [language](const char* key) { return orvan::tr(language, key); };
  return {t("table_material"), t("table_particle"), t("table_density"),
          t("table_loading"),  t("table_mf"),       t("table_series"),
          t("table_flow"),     t("table_abrasion"), t("table_notes")};
}

// The pointers lead into materials_, so they are for immediate use: load_material_database
// replaces that table and save_custom_material adds to it.
std::vector<const MaterialRecord*> ScrewConveyorApp::material_table_records(
    std::string_view search) const {
  // Folded because it is compared with names that are already folded. A search of blanks trims to
  // nothing and lists every record.
  const std::string term = fold_case(trim_text(search));
  std::vector<const MaterialRecord*> found;
  const std::size_t n = materials_.size();
  if (term.empty()) found.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Matched on the name only, so a qualifier in brackets never matches.
    if (!term.empty() && materials_.folded_name(i).find(term) == std::string::npos) continue;
    found.push_back(&materials_.record(i));
  }
  return found;
}

std::string ScrewConveyorApp::material_table_cell(const MaterialRecord& r, std::size_t column) {
  switch (column) {
    case 0:
      return r.display_name;
    case 1:
      return r.particle_mm;
    case 2:
      return density_cell(r);
    case 3:
      return r.trough_loading;
    case 4:
      return r.material_factor;
    case 5:
      return r.component_bearing_series;
    case 6:
      return r.flowability;
    case 7:
      return r.abrasiveness;
    case 8:
      return r.special_notes;
    default:
      return {};
  }
}

std::vector<MaterialTableRow> ScrewConveyorApp::material_table_rows(std::string_view search) const {
  std::vector<MaterialTableRow> rows;
  for (const MaterialRecord* r : material_table_records(search)) {
    MaterialTableRow& row = rows.emplace_back();
    row.display_name = r->display_name;
    // The row's own cell count sets how many columns are filled; an index past 8 would give an
    // empty cell.
    for (std::size_t c = 0; c < row.cells.size(); ++c) row.cells[c] = material_table_cell(*r, c);
  }
  return rows;
}

// Returns false, with Step 1 untouched, when the name is empty or not in the table.
bool ScrewConveyorApp::use_selected_material(const std::string& display_name) {
  if (display_name.empty()) return false;
  auto index = materials_.index_of(display_name);
  if (!index) return false;
  const MaterialRecord record = materials_.records()[*index];
  step1.apply_material_record(record);
  return true;
}

// Works in a fixed order: name check, capture of the Step 1 displays, validation, file, then the
// table in memory. Each early return comes before the table and the current record change.
void ScrewConveyorApp::save_custom_material() {
  const std::string title = tr("save_custom");
  const std::string name(trim_text(step1.screen().material_combo.text()));
  // The list's own "custom" entry is a caption, not a name, and is refused like an empty one. The
  // comparison uses the current language's wording.
  if (name.empty() || name == tr("custom_option")) {
    prompts().warning(title, tr("enter_material_name"));
    return;
  }
  // Must precede both the validation and the copying below, which read the internal values rather
  // than the displayed text.
  step1.capture_displays_to_internal();
  if (!step1.validate() &&
      !prompts().ask_yes_no(title, tr("step1_invalid") + "\n\n" + tr("save_anyway"))) {
    return;
  }

  CustomMaterialValues values;
  values.name = name;
  values.particle_mode_code = state_.step1.particle_mode_code;
  values.particle_mm = state_.step1.internal_particle_mm;
  values.density_min_kg_m3 = state_.step1.internal_density_min_kg_m3;
  values.density_max_kg_m3 = state_.step1.internal_density_max_kg_m3;
  values.trough_code = state_.step1.trough_code;
  values.trough_percent = state_.step1.trough_percent;
  values.material_factor = state_.step1.material_factor;
  // Taken from the record in use, not from the Step 1 state; with no current record it is saved
  // empty.
  values.component_bearing_series =
      state_.current_record ? state_.current_record->component_bearing_series : "";
  values.abrasion_code = state_.step1.abrasion_code;
  values.corrosion_code = state_.step1.corrosion_code;
  values.flow_code = state_.step1.flow_code;
  values.special_codes = state_.step1.special_codes;
  const auto row = build_custom_row(values);

  // A refused save changes nothing in the program: the values stay in Step 1, ready to be
  // saved again once the file is mended.
  std::string failure;
  std::filesystem::path fragment;
  // The path is empty when start-up found no per-user data folder; the reason kept from then goes
  // into the message.
  if (custom_database_path_.empty()) {
    failure = tr("no_data_folder", "name", no_data_folder_reason_) + "\n\n" + tr("custom_kept");
  } else {
    const WriteResult written = append_material_row(custom_database_path_, row);
    fragment = written.fragment;
    if (!written.ok) failure = save_failure_text(written, custom_database_path_, state_.language);
  }
  if (!failure.empty()) {
    prompts().error(title, failure);
    return;
  }

  // The fields are views into `row`, which has to outlive them. Building the record from the saved
  // columns, not from `values`, keeps the session's record in line with what was written.
  std::array<std::string_view, CSV_COLUMN_COUNT> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = row[i];
  MaterialRecord record = from_columns(fields, SOURCE_CUSTOM);
  record.display_name = record.name;
  auto index = materials_.add_saved(record);
  step1.on_material_saved();
  // Prefers the table's entry to the local record, which serves only when add_saved gives no
  // index.
  state_.current_record = index ? materials_.records()[*index] : record;
  state_.step1.user_modified = false;

  // Runs after the table and current record are updated, so that the redrawn lists and
  // recommendations can reflect the saved material.
  step1.render_combo_values();
  step1.refresh_recommendations();
  std::string saved = tr("custom_saved", "name", name) + "  " +
                      tr("material_storage", "path", custom_database_path_.string());
  // Where an interrupted earlier save's row went, so that it can be looked at.
  if (!fragment.empty()) saved += "  " + tr("custom_fragment_moved", "path", fragment.string());
  set_status(saved, Tone::success);
}

}  // namespace orvan
