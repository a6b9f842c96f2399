/*
 * Turns the SI values of a custom material into the text fields of one table row, without touching
 * a file. Numbers get a fixed number of decimals and coded choices become their code text, while
 * particle size goes through its own formatter twice, once per unit. The fields are matched to
 * columns by position alone, so their order has to stay that of CSV_COLUMNS.
 */
#include "core/materials/custom_row.h"

#include <fmt/format.h>

#include <cmath>

#include "core/base/units.h"
#include "core/materials/text.h"

namespace orvan {

namespace {

// Non-finite values would write "nan"/"inf" that no reader takes back; write 0 instead.
double finite_or_zero(double x) { return std::isfinite(x) ? x : 0.0; }

// Adding 0.0 turns negative zero into plain zero, which would otherwise print as "-0.000".
std::string three_decimals(double x) { return fmt::format("{:.3f}", finite_or_zero(x) + 0.0); }

}  // namespace

std::string format_particle_for_database(option::ParticleMode particle_mode_code,
                                         std::optional<double> particle_mm, bool metric) {
  if (particle_mode_code == option::ParticleMode::numeric && particle_mm &&
      std::isfinite(*particle_mm)) {
    const double size = metric ? *particle_mm : *particle_mm / MM_PER_IN;
    std::string text = fmt::format("{:.4f}", size);
    // Four fixed decimals guarantee a point, so the stripping stops there at the latest: 10 gives
    // "10.0000", "10.", then "10".
    const auto last = text.find_last_not_of('0');
    text.erase(last + 1);
    if (text.back() == '.') text.pop_back();
    // A tiny negative size such as -0.00001 rounds to "-0.0000" and is stripped to "-0".
    if (text == "-0") text = "0";
    return "<" + text;
  }
  switch (particle_mode_code) {
    case option::ParticleMode::irregular:
      return "Irregular";
    case option::ParticleMode::fibrous:
      return "Fibers";
    case option::ParticleMode::shredded:
      return "Shredded";
    case option::ParticleMode::scraps:
      return "Scraps";
    case option::ParticleMode::numeric:  // without a usable size
    case option::ParticleMode::not_specified:
      break;
  }
  return "\xE2\x80\xA2";  // "•"
}

std::array<std::string, CSV_COLUMN_COUNT> build_custom_row(const CustomMaterialValues& v) {
  std::string special;
  // With two or more codes the field holds a comma, so csv_field will quote it.
  for (const std::string& code : v.special_codes) {
    if (!special.empty()) special += ", ";
    special += code;
  }
  return {
      std::string(trim_text(v.name)),
      format_particle_for_database(v.particle_mode_code, v.particle_mm, false),
      format_particle_for_database(v.particle_mode_code, v.particle_mm, true),
      three_decimals(v.density_min_kg_m3 / KG_M3_PER_LB_FT3),
      three_decimals(v.density_max_kg_m3 / KG_M3_PER_LB_FT3),
      three_decimals(v.density_min_kg_m3),
      three_decimals(v.density_max_kg_m3),
      v.trough_code == option::Trough::custom
          ? fmt::format("{:.1f}", finite_or_zero(v.trough_percent) + 0.0)
          : std::string(to_code(v.trough_code)),
      three_decimals(v.material_factor),
      v.component_bearing_series,
      std::string(to_code(v.abrasion_code)),
      std::string(to_code(v.corrosion_code)),
      std::string(to_code(v.flow_code)),
      special,
  };
}

}  // namespace orvan
