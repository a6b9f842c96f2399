#pragma once

// Reference data of the power step: CEMA 350 Tables 3-1 to 3-4 and 8-1, the Orvan
// regressions that extend them, and the IEC / NEMA standard motor series.

#include <array>
#include <optional>
#include <string_view>

#include "core/i18n/options.h"

namespace orvan {

struct BearingFactor {
  option::Bearing bearing;
  double fb;
};

// Hanger-bearing factor Fb, CEMA 350 Table 3-1, in the order of the bearing list.
inline constexpr std::array<BearingFactor, 13> BEARING_FB{{
    {option::Bearing::none, 1.0},
    {option::Bearing::ball, 1.0},
    {option::Bearing::babbitt, 1.7},
    {option::Bearing::bronze, 1.7},
    {option::Bearing::graphite, 1.7},
    {option::Bearing::phenolic, 1.7},
    {option::Bearing::oil_bronze, 1.7},
    {option::Bearing::oil_wood, 1.7},
    {option::Bearing::plastic, 2.0},
    {option::Bearing::nylon, 2.0},
    {option::Bearing::teflon, 2.0},
    {option::Bearing::hard_iron, 4.4},
    {option::Bearing::alloy_sleeve, 4.4},
}};
static_assert([] {
  for (std::size_t i = 0; i < BEARING_FB.size(); ++i)
    if (static_cast<std::size_t>(BEARING_FB[i].bearing) != i) return false;
  return BEARING_FB.size() == option_entries<option::Bearing>.size();
}());

struct DiameterFactor {
  int diameter_in;
  double fd;
};

// Screw-diameter factor Fd, CEMA 350 Table 3-2.
inline constexpr std::array<DiameterFactor, 10> CEMA_FD{{
    {4, 12.0},
    {6, 18.0},
    {9, 31.0},
    {10, 37.0},
    {12, 55.0},
    {14, 78.0},
    {16, 106.0},
    {18, 135.0},
    {20, 165.0},
    {24, 235.0},
}};

// Orvan power-law fit Fd = A * D^B to Table 3-2, used for 30 and 36 in only.
inline constexpr double FD_REGRESSION_A = 0.382222237250802;
inline constexpr double FD_REGRESSION_B = 2.022655628263613;
inline constexpr std::array<int, 2> FD_REGRESSION_DIAMETERS_IN{30, 36};

// Power-loading columns of CEMA 350 Table 3-3, percent of the trough cross-section.
inline constexpr std::array<double, 4> POWER_LOADING_COLUMNS{15.0, 30.0, 45.0, 95.0};

struct FlightPowerFactors {
  option::Flight flight;
  std::array<std::optional<double>, 4> ff;  // one per POWER_LOADING_COLUMNS entry
};

// Flight power factor Ff, CEMA 350 Table 3-3 (no entry: that flight is not rated there).
inline constexpr std::array<FlightPowerFactors, 4> POWER_FLIGHT_FACTORS{{
    {option::Flight::standard, {1.0, 1.0, 1.0, 1.0}},
    {option::Flight::cut, {1.1, 1.15, 1.2, 1.3}},
    {option::Flight::cut_folded, {std::nullopt, 1.5, 1.7, 2.2}},
    {option::Flight::ribbon, {1.05, 1.14, 1.2, std::nullopt}},
}};

// Paddle power factor Fp by reverse paddles per pitch, CEMA 350 Table 3-4
// (standard paddles at 45 degree reverse pitch); index = paddle count.
inline constexpr std::array<double, 5> POWER_PADDLE_FACTORS{1.0, 1.29, 1.58, 1.87, 2.16};

struct InclineCoefficients {
  double a;
  double b;
  double c;
  double d;
};

// Orvan Weibull-type fit Fi = a - b * exp(-c * theta^d) to the KWS incline-power graph.
inline constexpr InclineCoefficients INCLINE_POWER_COEFFICIENTS{
    2.133907639283009, 1.132497413269405, 0.01542675456771212, 1.293857274620058};

// Overload factor, CEMA 350 Figure 3.1 in its kW form: Fo = 1.83 - 1.41 log10(Ps) below 3.8 kW.
inline constexpr double OVERLOAD_INTERCEPT = 1.83;
inline constexpr double OVERLOAD_SLOPE = 1.41;
inline constexpr double OVERLOAD_LIMIT_KW = 3.8;

// Standard motor ratings, ascending.
inline constexpr std::array<double, 29> IEC_MOTOR_KW{
    0.12, 0.18, 0.25, 0.37, 0.55, 0.75, 1.1,  1.5,  2.2,   3.0,   4.0,   5.5,   7.5,   11.0, 15.0,
    18.5, 22.0, 30.0, 37.0, 45.0, 55.0, 75.0, 90.0, 110.0, 132.0, 160.0, 200.0, 250.0, 315.0};
inline constexpr std::array<double, 29> NEMA_MOTOR_HP{
    0.25,  0.33,  0.5,   0.75,  1.0,   1.5,   2.0,   3.0,   5.0,  7.5,
    10.0,  15.0,  20.0,  25.0,  30.0,  40.0,  50.0,  60.0,  75.0, 100.0,
    125.0, 150.0, 200.0, 250.0, 300.0, 350.0, 400.0, 450.0, 500.0};

}  // namespace orvan
