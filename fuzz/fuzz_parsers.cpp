// Feeds arbitrary text to every lenient parser and arbitrary doubles to the notations and
// formatters, and aborts when a result breaks what callers rely on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/base/units.h"

namespace {

void fail(const char* what, std::string_view detail) {
  fmt::print(stderr, "invariant broken: {} [{}]\n", what, detail);
  std::abort();
}

void check(bool ok, const char* what, std::string_view detail) {
  if (!ok) fail(what, detail);
}

// Compares characters directly, so it does not depend on the locale and takes negative char
// values, which std::isspace does not allow.
bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

void check_parsers(std::string_view text) {
  const double f = orvan::parse_float(text);
  check(std::isfinite(f), "parse_float is finite", text);

  const auto [low, high] = orvan::parse_numeric_range(text);
  check(std::isfinite(low) && std::isfinite(high), "range is finite", text);
  // Must hold even for a text whose bounds are given in reverse. A NaN would fail here as well,
  // since its comparisons are false.
  check(low >= 0.0 && low <= high, "0 <= low <= high", text);

  // No value is an accepted answer for text without a size; only a size that is returned has to be
  // in range.
  if (const auto mm = orvan::parse_particle_mm(text)) {
    check(std::isfinite(*mm) && *mm >= 0.0, "particle size finite and >= 0", text);
  }

  for (const std::string& code : orvan::split_special_codes(text)) {
    check(!code.empty(), "special code not empty", text);
    for (char c : code) {
      check(c != ',' && c != ';' && !is_space(c), "special code without separators", text);
    }
    // A code has to be an unbroken piece of the input, so the splitter may cut but not rewrite:
    // "H, M" may give "H" and "M", but not "h" or "HM".
    check(text.find(code) != std::string_view::npos, "special code is part of the text", text);
  }

  const std::string norm = orvan::normalize_code(text);
  // front() and back() are undefined on an empty string, and an empty code is a valid result.
  if (!norm.empty()) {
    check(!is_space(norm.front()) && !is_space(norm.back()), "code trimmed", text);
  }
  // Only ASCII letters are tested; bytes of other UTF-8 characters pass unchanged.
  for (char c : norm) check(!(c >= 'a' && c <= 'z'), "code upper case", text);
}

void check_fixed(double x, int decimals) {
  // Called before the finite test, so that infinities and NaNs at least run through the formatter,
  // though nothing is asked of their text.
  const std::string s = orvan::fixed(x, decimals);
  if (!std::isfinite(x)) return;
  // Mirrors the limits expected of fixed(): a count of -5 must act as 0 and one of 120 as 100.
  const int n = decimals < 0 ? 0 : (decimals > 100 ? 100 : decimals);
  const auto point = s.find('.');
  if (n == 0) {
    check(point == std::string::npos, "fixed without decimals has no point", s);
  } else {
    check(point != std::string::npos && s.size() - point - 1 == static_cast<std::size_t>(n),
          "fixed has the asked decimals", s);
  }
  const double back = orvan::parse_float(s);
  // Half a unit of the last decimal, plus room for double rounding that grows with x. With n = 2
  // the first part is 0.005, so 1.234 shown as 1.23 is off by 0.004 and passes; near 1e15 the
  // second part, about 0.9, dominates.
  const double tolerance = 0.5 * std::pow(10.0, -n) +
                           4 * std::numeric_limits<double>::epsilon() * std::fabs(x) +
                           std::numeric_limits<double>::denorm_min();
  check(std::fabs(back - x) <= tolerance, "fixed reads back within half a unit", s);
}

void check_general(double x) {
  const std::string s = orvan::general(x);
  if (!std::isfinite(x)) return;
  const auto e = s.find('e');
  // Without an exponent e is npos, and substr then takes the whole string.
  const std::string mantissa = s.substr(0, e);
  int significant = 0;
  bool leading = true;
  for (char c : mantissa) {
    if (!is_digit(c)) continue;
    // Zeros before the first other digit do not count, later ones do: 0.00123 has three
    // significant digits, 100000 has six.
    if (leading && c == '0') continue;
    leading = false;
    ++significant;
  }
  check(significant <= 6, "general has at most six significant digits", s);
  // Only a text with a point can have zeros to drop; those ending 100000 are part of the number.
  if (mantissa.find('.') != std::string::npos) {
    check(mantissa.back() != '0' && mantissa.back() != '.', "general drops trailing zeros", s);
  }
  const double back = orvan::parse_float(s);
  // The range is judged by the printed value, not by x, because rounding can cross the limit:
  // 999999.7 rounds to 1e+06, where an exponent is right although x is below 1e6.
  const double mag = std::fabs(back);
  if (e != std::string::npos) {
    check(mag < 1e-4 || mag >= 1e6, "exponent only outside [1e-4, 1e6)", s);
  } else {
    check(back == 0.0 || (mag >= 1e-4 && mag < 1e6), "plain notation inside [1e-4, 1e6)", s);
  }
  // Leaves out zero and the far ends of the double range, where subnormals carry fewer digits and
  // rounding up could overflow.
  if (std::fabs(x) >= 1e-300 && std::fabs(x) <= 1e300) {
    // Six digits are off by at most 5e-6 of the value, worst when the first digit is 1; the small
    // excess allows for double rounding. 1.23456789 shown as 1.23457 is off by about 2.1e-6,
    // within the 6.2e-6 allowed.
    check(std::fabs(back - x) <= 5.000001e-6 * std::fabs(x), "general reads back within 6 digits",
          s);
  }
}

void check_thousands(double x) {
  const std::string s = orvan::thousands(x);
  if (!std::isfinite(x)) return;
  std::string plain;
  for (char c : s) {
    if (c != ',') plain += c;
  }
  check(plain == orvan::fixed(x, 0), "thousands is the whole number with commas", s);
  // Skips the minus sign so that it is not counted in the first group: "-1,234" leaves "1,234".
  const std::size_t first = (!s.empty() && s.front() == '-') ? 1 : 0;
  const std::string_view body = std::string_view(s).substr(first);
  const auto head = body.find(',');
  // With no comma the whole body is the first group, so "1234" fails the check below.
  const std::size_t head_len = head == std::string_view::npos ? body.size() : head;
  check(head_len >= 1 && head_len <= 3, "first group has one to three digits", s);
  // Each step covers a comma and three digits: in "1,234,567" i is 1, then 5, and stops at 9. The
  // length is tested before the digits are read, so a short last group fails without reading past
  // the end.
  for (std::size_t i = head_len; i < body.size(); i += 4) {
    check(body[i] == ',' && i + 3 < body.size() && is_digit(body[i + 1]) && is_digit(body[i + 2]) &&
              is_digit(body[i + 3]),
          "groups of three after each comma", s);
  }
}

void check_formatters(double x, int whole, std::string_view text) {
  using orvan::UnitSystem;
  using orvan::option::ParticleMode;
  // The mode comes from the input too, so that every mode is reached.
  const std::size_t pick = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
  // The remainder keeps the index inside option_entries, which the unchecked dereference relies
  // on.
  const ParticleMode mode =
      *orvan::option_at<ParticleMode>(pick % orvan::option_entries<ParticleMode>.size());
  const std::string particle_free = orvan::format_particle_both_units(mode, x, text);
  const std::string particle_numeric =
      orvan::format_particle_both_units(ParticleMode::numeric, x, text);
  const std::string diameter[] = {orvan::diameter_display(whole, UnitSystem::metric),
                                  orvan::diameter_display(whole, UnitSystem::imperial)};
  const std::string guarded[] = {
      orvan::format_density_both_units(x),
      orvan::pipe_display(x, UnitSystem::metric),
      orvan::pipe_display(x, UnitSystem::imperial),
      orvan::volume_display(x),
      orvan::mass_display(x),
      orvan::length_display(x),
      orvan::power_display(x),
      orvan::torque_display(x),
      orvan::shaft_display(x),
      orvan::length_small_display(x),
  };
  check(!particle_free.empty() && !particle_numeric.empty(), "particle text not empty", text);
  // Outside numeric mode the number must have no effect: the text is shown as given, or a dash
  // when it is empty.
  if (mode != ParticleMode::numeric) {
    const std::string designation = text.empty() ? std::string("—") : std::string(text);
    check(particle_free == designation, "a designation shows as itself", particle_free);
  }
  for (const auto& d : diameter) check(d.find(" in") != std::string::npos, "diameter in inches", d);
  for (const auto& g : guarded) {
    check(!g.empty(), "formatter result not empty", g);
    if (!std::isfinite(x)) check(g == "—", "a value that is not finite shows as a dash", g);
  }
  // Numeric mode has no number to show here and must fall back to the text, just as the other
  // modes do.
  if (!std::isfinite(x)) {
    const std::string expected = text.empty() ? std::string("—") : std::string(text);
    check(particle_numeric == expected, "no particle size from a value that is not finite",
          particle_numeric);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check_parsers(text);

  // Numbers: what the text reads as, and the raw bit pattern of its first eight bytes
  // (which reaches infinities, NaNs and subnormals).
  double values[2] = {orvan::parse_float(text), 0.0};
  std::size_t count = 1;
  // Shorter inputs test only the parsed number. memcpy copies the bits without needing aligned
  // data.
  if (size >= sizeof(double)) {
    std::memcpy(&values[1], data, sizeof(double));
    count = 2;
  }
  // The last byte read as signed gives -128 to 127, past both limits that check_fixed expects:
  // 0xFF asks for -1 decimals. Empty input uses 3.
  const int decimals = size > 0 ? static_cast<int>(static_cast<std::int8_t>(data[size - 1])) : 3;
  int whole = 0;
  // Taken from the end of the input, so in short inputs these bytes overlap those of values[1];
  // the last one also sets decimals.
  if (size >= sizeof(int)) std::memcpy(&whole, data + size - sizeof(int), sizeof(int));
  for (std::size_t i = 0; i < count; ++i) {
    check_fixed(values[i], decimals);
    check_general(values[i]);
    check_thousands(values[i]);
    check_formatters(values[i], whole, text);
  }
  return 0;
}
