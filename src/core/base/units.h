#pragma once

// Conversion constants, lenient parsers for table texts and the two-unit formatters.
// Engineering values are SI doubles everywhere; CEMA tables stay inch-pound and are
// converted where they are used.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/i18n/options.h"

namespace orvan {

inline constexpr double MM_PER_IN = 25.4;
inline constexpr double KG_M3_PER_LB_FT3 = 16.01846337396014;
inline constexpr double FT3_PER_M3 = 35.31466672148859;
inline constexpr double KG_PER_SHORT_TON = 907.18474;
inline constexpr double M_PER_FT = 0.3048;
inline constexpr double HP_TO_KW = 0.7456998715822702;
inline constexpr double KW_TO_HP = 1.0 / HP_TO_KW;
inline constexpr double NM_PER_IN_LB = 0.1129848290276167;
inline constexpr double N_PER_LBF = 4.4482216152605;
inline constexpr double KG_PER_LB = 0.45359237;
inline constexpr double PA_PER_PSI = 6894.757293168;

enum class UnitSystem { metric, imperial };

// "metric" / "imperial": the codes the state record stores.
const char* unit_system_code(UnitSystem u);
UnitSystem unit_system_from_code(std::string_view code);  // anything but "imperial" is metric

// ---- lenient parsers (never fail) ----
// Always finite: unreadable text, "nan", the words for infinity and numbers beyond the
// double range all read as 0.0.
double parse_float(std::string_view value);
// Exact-match overloads: without them a string literal or std::string would be ambiguous
// between the string_view and the optional overloads.
inline double parse_float(const char* v) { return v ? parse_float(std::string_view(v)) : 0.0; }
inline double parse_float(const std::string& v) { return parse_float(std::string_view(v)); }
inline double parse_float(const std::optional<std::string>& v) { return v ? parse_float(*v) : 0.0; }
std::pair<double, double> parse_numeric_range(std::string_view text);
std::optional<double> parse_particle_mm(std::string_view text);
std::set<std::string> split_special_codes(std::string_view text);
std::string normalize_code(std::string_view text);
// The text with A to Z in lower case; other bytes unchanged.
std::string to_lower_ascii(std::string_view s);

// ---- number notations ----
std::string fixed(double x, int decimals);  // {x, n}: correctly rounded fixed point (0..100)
std::string general(double x);              // {x, g}: at most six significant digits
std::string thousands(double x);            // {x, 0, thousands}: 10,927

// ---- two-unit formatters ----
// Values outside a formatter's range, and values that are not finite, show as "—".
// The particle formatter needs the Step 1 designation text, which the model supplies
// (it depends on the language); it is given here as `designation_text`.
std::string format_particle_both_units(option::ParticleMode particle_mode_code,
                                       std::optional<double> particle_mm,
                                       std::string_view designation_text);
std::string format_density_both_units(double kg_m3);
std::string diameter_display(int diameter_in, UnitSystem u);
std::string pipe_display(double pipe_in, UnitSystem u);
std::string volume_display(double m3_h);
std::string mass_display(double kg_h);
std::string length_display(double m);
std::string power_display(double kw);
std::string torque_display(double n_m);
std::string shaft_display(double in);
std::string length_small_display(double m);

}  // namespace orvan
