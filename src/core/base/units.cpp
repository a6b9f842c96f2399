#include "core/base/units.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace orvan {

namespace {

constexpr const char* DASH = "—";

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}


std::string commas_to_points(std::string_view s) {
  std::string out(s);
  std::replace(out.begin(), out.end(), ',', '.');
  return out;
}

// Converts text already checked to be a plain decimal number (no leading '+'). Numbers
// beyond the double range give nothing: an infinite value is no engineering value, and a
// value below the smallest double is zero for every purpose here.
std::optional<double> to_double(std::string_view digits) {
  double v = 0.0;
  const auto [end, ec] =
      std::from_chars(digits.data(), digits.data() + digits.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(v)) {
    return std::nullopt;
  }
  return v;
}

// Length of the run "digits [. digits]" starting at `i` (0 when there is no digit there).
std::size_t unsigned_run_length(std::string_view s, std::size_t i) {
  std::size_t j = i;
  while (j < s.size() && is_digit(s[j])) ++j;
  if (j == i) return 0;
  if (j + 1 < s.size() && s[j] == '.' && is_digit(s[j + 1])) {
    j += 1;
    while (j < s.size() && is_digit(s[j])) ++j;
  }
  return j - i;
}

// Every unsigned "digits [. digits]" run, left to right; runs too long for a double are
// skipped rather than read as infinity.
std::vector<double> unsigned_numbers(std::string_view s) {
  std::vector<double> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t n = unsigned_run_length(s, i);
    if (n == 0) {
      ++i;
      continue;
    }
    if (auto v = to_double(s.substr(i, n))) out.push_back(*v);
    i += n;
  }
  return out;
}

// Optional sign, digits with optional point and fraction (".5" and "5." included),
// optional exponent; nothing else, so "inf", "nan" and hex floats are not numbers here.
bool is_whole_decimal(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t mantissa_digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++mantissa_digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++mantissa_digits;
  }
  if (mantissa_digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == s.size();
}

// Byte length of the separator that starts at `i` (a comma, a semicolon or any Unicode
// white space, e.g. the no-break space of a table copied from a web page); 0 for none.
std::size_t code_separator_length(std::string_view text, std::size_t i) {
  const auto byte = [&text](std::size_t k) {
    return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
  };
  const unsigned b0 = byte(i);
  if (b0 == ',' || b0 == ';' || is_space(static_cast<char>(b0)) || (b0 >= 0x1C && b0 <= 0x1F))
    return 1;
  if (b0 == 0xC2 && (byte(i + 1) == 0x85 || byte(i + 1) == 0xA0)) return 2;  // NEL, NBSP
  if (b0 == 0xE1 && byte(i + 1) == 0x9A && byte(i + 2) == 0x80) return 3;    // U+1680
  if (b0 == 0xE2 && byte(i + 1) == 0x80) {
    const unsigned b2 = byte(i + 2);
    // U+2000..U+200A, U+2028, U+2029, U+202F
    if ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF) return 3;
  }
  if (b0 == 0xE2 && byte(i + 1) == 0x81 && byte(i + 2) == 0x9F) return 3;  // U+205F
  if (b0 == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80) return 3;  // U+3000
  return 0;
}

}  // namespace

std::string to_lower_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

const char* unit_system_code(UnitSystem u) {
  return u == UnitSystem::imperial ? "imperial" : "metric";
}

UnitSystem unit_system_from_code(std::string_view code) {
  return code == "imperial" ? UnitSystem::imperial : UnitSystem::metric;
}

// ---- parsers ----

double parse_float(std::string_view value) {
  const std::string text = commas_to_points(trim(value));
  if (text.empty() || to_lower_ascii(text) == "nan") return 0.0;

  if (is_whole_decimal(text)) {
    // from_chars takes no leading '+'.
    std::string_view digits(text);
    if (digits.front() == '+') digits.remove_prefix(1);
    return to_double(digits).value_or(0.0);
  }

  const std::string_view s(text);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const bool signed_start =
        (s[i] == '+' || s[i] == '-') && i + 1 < s.size() && is_digit(s[i + 1]);
    if (!signed_start && !is_digit(s[i])) continue;
    const std::size_t start = signed_start ? i + 1 : i;
    const std::size_t n = unsigned_run_length(s, start);
    const auto v = to_double(s.substr(start, n));
    if (!v) return 0.0;
    return (signed_start && s[i] == '-') ? -*v : *v;
  }
  return 0.0;
}

std::pair<double, double> parse_numeric_range(std::string_view text) {
  const std::vector<double> numbers = unsigned_numbers(commas_to_points(trim(text)));
  if (numbers.empty()) return {0.0, 0.0};
  if (numbers.size() == 1) return {numbers[0], numbers[0]};
  return {std::min(numbers[0], numbers[1]), std::max(numbers[0], numbers[1])};
}

std::optional<double> parse_particle_mm(std::string_view text) {
  const std::string_view t = trim(text);
  if (t.empty()) return std::nullopt;
  const std::string lower = to_lower_ascii(t);
  for (const char* word : {"fibers", "scraps", "shredded", "irregular", "•"}) {
    if (lower == word) return std::nullopt;
  }
  // A percentage passing without a bound sign is no maximum size.
  if (t.find('%') != std::string_view::npos && t.find_first_of("<>+") == std::string_view::npos) {
    return std::nullopt;
  }
  const std::vector<double> numbers = unsigned_numbers(commas_to_points(t));
  if (numbers.empty()) return std::nullopt;
  return *std::max_element(numbers.begin(), numbers.end());
}

std::set<std::string> split_special_codes(std::string_view text) {
  std::set<std::string> codes;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size()) {
      const std::size_t n = code_separator_length(text, i);
      if (n == 0) break;
      i += n;
    }
    const std::size_t start = i;
    while (i < text.size() && code_separator_length(text, i) == 0) ++i;
    if (i > start) codes.emplace(text.substr(start, i - start));
  }
  return codes;
}

std::string normalize_code(std::string_view text) {
  std::string out(trim(text));
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// ---- notations ----

std::string fixed(double x, int decimals) {
  // Beyond 100 decimals nothing is gained. std::to_chars writes the same correctly rounded
  // digits as fmt's {:.Nf} (ties to even; "nan", "inf", "-0.00" alike) without parsing a
  // format string, and every recalculation formats hundreds of values.
  const int n = std::clamp(decimals, 0, 100);
  // Most values have a few decimals and a modest size: scaled to an integer they round the
  // same way as the exact digits unless the scaled value lies within its own rounding error
  // of a tie, and those few go the exact way. The product is rounded once (relative error
  // at most 2^-53, about 1.1e-16), so a margin of 1e-15 of the scaled value is safe; below
  // 1e15 the whole part is exact.
  static constexpr double POWERS_OF_TEN[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (n <= 9 && std::isfinite(x)) {
    const double scaled = std::abs(x) * POWERS_OF_TEN[n];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (scaled < 1e15 && std::abs(fraction - 0.5) > scaled * 1e-15 + 1e-300) {
      const auto digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
      const auto unit = static_cast<std::uint64_t>(POWERS_OF_TEN[n]);
      std::array<char, 32> buffer;
      char* p = buffer.data();
      if (std::signbit(x)) *p++ = '-';
      p = std::to_chars(p, buffer.data() + buffer.size(), digits / unit).ptr;
      if (n > 0) {
        *p++ = '.';
        char* end = p + n;
        std::fill(p, end, '0');
        for (std::uint64_t rest = digits % unit; rest != 0; rest /= 10)
          *--end = static_cast<char>('0' + rest % 10);
        p += n;
      }
      return std::string(buffer.data(), p);
    }
  }
  std::array<char, 512> buffer;  // 309 integer digits, sign, point and 100 decimals fit
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, n);
  return std::string(buffer.data(), result.ptr);
}

std::string general(double x) {
  // As fmt's {:g} and printf's %g: six significant digits.
  std::array<char, 32> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                    std::chars_format::general, 6);
  return std::string(buffer.data(), result.ptr);
}

std::string thousands(double x) {
  std::string digits = fixed(x, 0);
  if (!std::isfinite(x)) return digits;
  const std::size_t first = (digits.front() == '-') ? 1 : 0;
  for (std::size_t pos = digits.size(); pos > first + 3; pos -= 3) {
    digits.insert(pos - 3, 1, ',');
  }
  return digits;
}

// ---- two-unit formatters ----

namespace {

bool positive(double x) { return std::isfinite(x) && x > 0.0; }
bool non_negative(double x) { return std::isfinite(x) && x >= 0.0; }

// The displays are made on every recalculation: joined directly, not through a format string.
std::string concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string out;
  out.reserve(size);
  for (std::string_view part : parts) out += part;
  return out;
}

}  // namespace

std::string format_particle_both_units(option::ParticleMode particle_mode_code,
                                       std::optional<double> particle_mm,
                                       std::string_view designation_text) {
  if (particle_mode_code != option::ParticleMode::numeric || !particle_mm || *particle_mm == 0.0 ||
      !std::isfinite(*particle_mm)) {
    return designation_text.empty() ? std::string(DASH) : std::string(designation_text);
  }
  const double mm = *particle_mm;
  return concat({fixed(mm, 3), " mm / ", fixed(mm / MM_PER_IN, 4), " in"});
}

std::string format_density_both_units(double kg_m3) {
  if (!positive(kg_m3)) return DASH;
  return concat({fixed(kg_m3, 1), " kg/m³ / ", fixed(kg_m3 / KG_M3_PER_LB_FT3, 2), " lb/ft³"});
}

std::string diameter_display(int diameter_in, UnitSystem u) {
  const std::string mm = fixed(diameter_in * MM_PER_IN, 1);
  const std::string in = std::to_string(diameter_in);
  if (u == UnitSystem::imperial) return concat({in, " in (", mm, " mm)"});
  return concat({mm, " mm (", in, " in)"});
}

std::string pipe_display(double pipe_in, UnitSystem u) {
  if (!std::isfinite(pipe_in)) return DASH;
  const std::string mm = fixed(pipe_in * MM_PER_IN, 1);
  if (u == UnitSystem::imperial) return concat({general(pipe_in), " in (", mm, " mm)"});
  return concat({mm, " mm (", general(pipe_in), " in)"});
}

std::string volume_display(double m3_h) {
  if (!positive(m3_h)) return DASH;
  return concat({fixed(m3_h, 3), " m³/h / ", fixed(m3_h * FT3_PER_M3, 2), " ft³/h"});
}

std::string mass_display(double kg_h) {
  if (!positive(kg_h)) return DASH;
  return concat(
      {fixed(kg_h / 1000.0, 3), " t/h / ", fixed(kg_h / KG_PER_SHORT_TON, 3), " short ton/h"});
}

std::string length_display(double m) {
  if (!non_negative(m)) return DASH;
  m += 0.0;  // a negative zero would show as "-0.000"
  return concat({fixed(m, 3), " m / ", fixed(m / M_PER_FT, 2), " ft"});
}

std::string power_display(double kw) {
  if (!positive(kw)) return DASH;
  return concat({fixed(kw, 4), " kW / ", fixed(kw * KW_TO_HP, 4), " hp"});
}

std::string torque_display(double n_m) {
  if (!positive(n_m)) return DASH;
  return concat({fixed(n_m, 3), " N·m / ", thousands(n_m / NM_PER_IN_LB), " in·lbf"});
}

std::string shaft_display(double in) {
  if (!positive(in)) return DASH;
  return concat({fixed(in * MM_PER_IN, 2), " mm / ", general(in), " in"});
}

std::string length_small_display(double m) {
  if (!non_negative(m)) return DASH;
  m += 0.0;  // a negative zero would show as "-0.000"
  return concat({fixed(m * 1000.0, 3), " mm / ", fixed(m / 0.0254, 4), " in"});
}

}  // namespace orvan
