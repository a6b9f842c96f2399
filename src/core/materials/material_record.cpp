/*
 * Turns the 14 text fields of a table row into a MaterialRecord, either a new one or one already
 * in place.
 */
#include "core/materials/material_record.h"

#include "core/base/units.h"
#include "core/materials/text.h"

namespace orvan {

// Every member is overwritten, so a reused record keeps nothing of its old content. The indexes
// follow CSV_COLUMNS, where inches precede millimetres.
void assign_columns(MaterialRecord& r, std::span<const std::string_view, CSV_COLUMN_COUNT> f,
                    std::string_view source) {
  const auto text = [](std::string& field, std::string_view s) { field.assign(trim_text(s)); };
  text(r.name, f[0]);
  text(r.particle_in, f[1]);
  text(r.particle_mm, f[2]);
  r.min_density_lb_ft3 = parse_float(f[3]);
  r.max_density_lb_ft3 = parse_float(f[4]);
  r.min_density_kg_m3 = parse_float(f[5]);
  r.max_density_kg_m3 = parse_float(f[6]);
  text(r.trough_loading, f[7]);
  text(r.material_factor, f[8]);
  text(r.component_bearing_series, f[9]);
  text(r.abrasiveness, f[10]);
  text(r.corrosiveness, f[11]);
  text(r.flowability, f[12]);
  text(r.special_notes, f[13]);
  r.source.assign(source);
  // Display names depend on the whole list, so MaterialDatabase assigns them later.
  r.display_name.clear();
}

MaterialRecord from_columns(std::span<const std::string_view, CSV_COLUMN_COUNT> f,
                            std::string_view source) {
  MaterialRecord r;
  assign_columns(r, f, source);
  return r;
}

}  // namespace orvan
