#pragma once

// Step 2 reference data: ANSI/CEMA 350-2009 screw-conveyor capacity, speed, pipe and
// lump-size tables, the CEMA capacity factors for pitch and special flights, and the
// coefficients of the Orvan inclination-efficiency curves (fitted to KWS graphs).
// Everything stays in the CEMA inch-pound units; callers convert where they display.
//
// The tables are constexpr and header-only so that other steps can read them (Step 3
// reads the nominal loading) without linking the Step 2 calculations.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/i18n/options.h"

namespace orvan {

// ---- CEMA speed classes (trough-loading classes) ----

// The speed class of a Step 1 trough category; none for a custom loading, whose class the
// engineer picks.
constexpr std::optional<option::SpeedClass> speed_class_of(option::Trough trough) {
  switch (trough) {
    case option::Trough::c15:
      return option::SpeedClass::c15;
    case option::Trough::c30A:
      return option::SpeedClass::c30A;
    case option::Trough::c30B:
      return option::SpeedClass::c30B;
    case option::Trough::c45:
      return option::SpeedClass::c45;
    case option::Trough::custom:
      return std::nullopt;
  }
  return std::nullopt;
}

// The percentage that belongs to a CEMA trough category; 0 for a custom loading or none.
constexpr double trough_category_percent(std::optional<option::Trough> trough) {
  if (!trough) return 0;
  switch (*trough) {
    case option::Trough::c15:
      return 15;
    case option::Trough::c30A:
    case option::Trough::c30B:
      return 30;
    case option::Trough::c45:
      return 45;
    case option::Trough::custom:
      return 0;
  }
  return 0;
}

// One value per speed class, in the column order of the CEMA tables.
struct SpeedClassValues {
  double c45;
  double c30A;
  double c30B;
  double c15;

  constexpr double operator[](option::SpeedClass s) const {
    switch (s) {
      case option::SpeedClass::c45:
        return c45;
      case option::SpeedClass::c30A:
        return c30A;
      case option::SpeedClass::c30B:
        return c30B;
      case option::SpeedClass::c15:
        return c15;
    }
    return 0.0;
  }
};

struct DiameterSpeedClassRow {
  int diameter_in;
  SpeedClassValues values;
};

// Percent of the trough cross-section that each class's capacities assume.
inline constexpr SpeedClassValues CEMA_NOMINAL_LOADING{45.0, 30.0, 30.0, 15.0};

// Capacity in ft³/h at 1 rpm at the class's nominal loading.
inline constexpr std::array<DiameterSpeedClassRow, 8> CEMA_CAPACITY_1RPM_FT3_H{{
    //       45     30A    30B    15
    {6, {2.23, 1.49, 1.49, 0.75}},
    {9, {8.2, 5.45, 5.45, 2.72}},
    {12, {19.4, 12.9, 12.9, 6.46}},
    {14, {31.2, 20.8, 20.8, 10.4}},
    {16, {46.7, 31.2, 31.2, 15.6}},
    {18, {67.6, 45.0, 45.0, 22.5}},
    {20, {93.7, 62.5, 62.5, 31.2}},
    {24, {164.0, 109.0, 109.0, 54.6}},
}};

// Allowable maximum speed in rpm. 30A and 30B share capacities but not speeds.
inline constexpr std::array<DiameterSpeedClassRow, 8> CEMA_MAX_RPM{{
    //      45   30A  30B  15
    {6, {165, 120, 60, 60}},
    {9, {155, 100, 55, 55}},
    {12, {145, 90, 50, 50}},
    {14, {140, 85, 50, 50}},
    {16, {130, 80, 45, 45}},
    {18, {120, 75, 45, 45}},
    {20, {110, 70, 40, 40}},
    {24, {100, 65, 40, 40}},
}};

// ---- centre pipes ----

struct PipeOption {
  double pipe_od_in;
  double radial_clearance_in;
};

// The first option is the reference pipe used for sizing; the others are listed
// alternatives only.
struct PipeOptionsRow {
  int diameter_in;
  std::array<PipeOption, 3> options;
  std::size_t count;

  constexpr std::span<const PipeOption> pipes() const { return {options.data(), count}; }
  constexpr const PipeOption& reference() const { return options[0]; }
};

// Its keys, ascending, are the standard diameters every sizing run walks.
inline constexpr std::array<PipeOptionsRow, 8> CEMA_PIPE_OPTIONS{{
    {6, {{{2.375, 2.3125}}}, 1},
    {9, {{{2.375, 3.8125}, {2.875, 3.5625}}}, 2},
    {12, {{{2.875, 5.0625}, {3.5, 4.75}, {4.0, 4.5}}}, 3},
    {14, {{{3.5, 5.75}, {4.0, 5.5}}}, 2},
    {16, {{{4.0, 6.5}, {4.5, 6.25}}}, 2},
    {18, {{{4.0, 7.5}, {4.5, 7.25}}}, 2},
    {20, {{{4.0, 8.5}, {4.5, 8.25}}}, 2},
    {24, {{{4.5, 10.25}}}, 1},
}};

// ---- lump sizes ----

struct MaxLumpRow {
  int diameter_in;
  double class1;
  double class2;
  double class3;
};

// Largest allowable lump in inches by Step 1 lump class (1: up to 10 % large lumps,
// 2: up to 25 %, 3: about 95 %).
inline constexpr std::array<MaxLumpRow, 8> CEMA_MAX_LUMP_IN{{
    {6, 1.25, 0.75, 0.5},
    {9, 2.25, 1.5, 0.75},
    {12, 2.75, 2.0, 1.0},
    {14, 3.25, 2.5, 1.25},
    {16, 3.75, 2.75, 1.5},
    {18, 4.25, 3.0, 1.75},
    {20, 4.75, 3.5, 2.0},
    {24, 6.0, 3.75, 2.5},
}};

// ---- capacity factors ----

struct PitchCf1Entry {
  option::Pitch pitch;
  double cf1;
};

// CF1 by pitch; long pitch is the CEMA table value 0.67, not 1/1.5. Custom pitch has no
// entry (its CF1 comes from the pitch ratio).
inline constexpr std::array<PitchCf1Entry, 4> PITCH_CF1{{
    {option::Pitch::standard, 1.0},
    {option::Pitch::short_pitch, 1.5},
    {option::Pitch::half_pitch, 2.0},
    {option::Pitch::long_pitch, 0.67},
}};

// P/D of a pitch, as its name gives it (P = D, 2D/3, D/2, 1.5D); none for a custom pitch,
// whose ratio the engineer gives.
constexpr std::optional<double> pitch_ratio_of(option::Pitch pitch) {
  switch (pitch) {
    case option::Pitch::standard:
      return 1.0;
    case option::Pitch::short_pitch:
      return 2.0 / 3.0;
    case option::Pitch::half_pitch:
      return 0.5;
    case option::Pitch::long_pitch:
      return 1.5;
    case option::Pitch::custom:
      return std::nullopt;
  }
  return std::nullopt;
}

struct LoadingFactor {
  double loading_percent;
  double factor;
};

struct FlightCf2Entry {
  option::Flight flight;
  std::array<LoadingFactor, 3> points;  // ascending loading
  std::size_t count;

  constexpr std::span<const LoadingFactor> table() const { return {points.data(), count}; }
};

// CEMA special-flight capacity factors CF2 by trough loading. Cut-and-folded flight
// is not rated at 15 %.
inline constexpr std::array<FlightCf2Entry, 4> FLIGHT_CF2{{
    {option::Flight::standard, {{{15.0, 1.0}, {30.0, 1.0}, {45.0, 1.0}}}, 3},
    {option::Flight::cut, {{{15.0, 1.95}, {30.0, 1.57}, {45.0, 1.43}}}, 3},
    {option::Flight::cut_folded, {{{30.0, 3.75}, {45.0, 2.54}}}, 2},
    {option::Flight::ribbon, {{{15.0, 1.04}, {30.0, 1.37}, {45.0, 1.62}}}, 3},
}};

// ---- inclination-efficiency curves (Orvan fit to KWS graphs) ----

// eta(θ) = (a + b·θ) / (1 + c·θ + d·θ²) above the threshold angle, 1.0 below it; the
// threshold is where the curve equals 1.0. Digits are used as written.
struct InclineCurve {
  std::string_view key;
  double a;
  double b;
  double c;
  double d;
  double threshold_deg;
};

inline constexpr std::array<InclineCurve, 3> INCLINE_CURVES{{
    {"full", 1.002721225288647, -0.012817143921911, -0.01737903989576113, 0.001732261513845777,
     3.13463695201},
    {"half_u", 0.7961271416195127, -0.006248037999324941, -0.04348580261563859,
     0.001663144256974385, 12.8517936312},
    {"half_tubular", 0.3317254541030326, 0.002462795884180127, -0.05928925590544032,
     0.001414339894313419, 23.8506187386},
}};

// ---- lookups (absent when the key is not in the table) ----

constexpr std::optional<double> lookup_speed_class_table(
    const std::array<DiameterSpeedClassRow, 8>& table, option::SpeedClass s, int diameter_in) {
  for (const auto& row : table) {
    if (row.diameter_in == diameter_in) return row.values[s];
  }
  return std::nullopt;
}

constexpr const PipeOptionsRow* cema_pipe_options(int diameter_in) {
  for (const auto& row : CEMA_PIPE_OPTIONS) {
    if (row.diameter_in == diameter_in) return &row;
  }
  return nullptr;
}

constexpr std::optional<double> cema_max_lump_in(int diameter_in, option::LumpClass lump_class) {
  for (const auto& row : CEMA_MAX_LUMP_IN) {
    if (row.diameter_in != diameter_in) continue;
    switch (lump_class) {
      case option::LumpClass::class1:
        return row.class1;
      case option::LumpClass::class2:
        return row.class2;
      case option::LumpClass::class3:
        return row.class3;
    }
  }
  return std::nullopt;
}

constexpr const InclineCurve* find_incline_curve(std::string_view key) {
  for (const auto& curve : INCLINE_CURVES) {
    if (curve.key == key) return &curve;
  }
  return nullptr;
}

// The standard diameters 6 to 24 in, ascending.
inline constexpr std::array<int, 8> STANDARD_DIAMETERS_IN = [] {
  std::array<int, 8> d{};
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = CEMA_PIPE_OPTIONS[i].diameter_in;
  return d;
}();

// Every diameter-indexed table carries exactly the standard diameters, in order.
constexpr bool step2_tables_share_diameters() {
  for (std::size_t i = 0; i < STANDARD_DIAMETERS_IN.size(); ++i) {
    const int d = STANDARD_DIAMETERS_IN[i];
    if (CEMA_CAPACITY_1RPM_FT3_H[i].diameter_in != d || CEMA_MAX_RPM[i].diameter_in != d ||
        CEMA_MAX_LUMP_IN[i].diameter_in != d || (i > 0 && STANDARD_DIAMETERS_IN[i - 1] >= d))
      return false;
  }
  return true;
}
static_assert(step2_tables_share_diameters());

}  // namespace orvan
