#include "core/materials/material_record.h"

#include "core/app/base/units.h"
#include "core/materials/text.h"

namespace orvan {

MaterialRecord from_columns(std::span<const std::string_view, CSV_COLUMN_COUNT> f,
                            std::string_view source) {
  const auto text = [](std::string_view s) { return std::string(trim_text(s)); };
  MaterialRecord r;
  r.name = text(f[0]);
  r.particle_in = text(f[1]);
  r.particle_mm = text(f[2]);
  r.min_density_lb_ft3 = parse_float(f[3]);
  r.max_density_lb_ft3 = parse_float(f[4]);
  r.min_density_kg_m3 = parse_float(f[5]);
  r.max_density_kg_m3 = parse_float(f[6]);
  r.trough_loading = text(f[7]);
  r.material_factor = text(f[8]);
  r.component_bearing_series = text(f[9]);
  r.abrasiveness = text(f[10]);
  r.corrosiveness = text(f[11]);
  r.flowability = text(f[12]);
  r.special_notes = text(f[13]);
  r.source = std::string(source);
  return r;
}

MaterialRecord from_row(const MaterialRow& row, std::string_view source) {
  std::array<std::string_view, CSV_COLUMN_COUNT> fields{};
  for (std::size_t i = 0; i < CSV_COLUMN_COUNT; ++i) {
    if (auto it = row.find(CSV_COLUMNS[i]); it != row.end()) fields[i] = it->second;
  }
  return from_columns(fields, source);
}

}  // namespace orvan
