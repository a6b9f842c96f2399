#pragma once

// Standard coupling joints (coupling shaft, Schedule 40 pipe, coupling bolts) with their
// torsional ratings: CEMA 350 Table 3-5 and Appendix Tables.
// Header-only so that later steps can read the joint geometry without linking this module.

#include <array>
#include <string_view>

namespace orvan {

struct JointData {
  double shaft;              // coupling-shaft diameter, in
  double pipe_nominal;       // nominal Schedule 40 pipe size, in
  double pipe_od;            // pipe outside diameter, in
  double bolt;               // coupling-bolt diameter, in
  std::array<double, 3> t1;  // bolts in shear, ASTM A307, for 1 / 2 / 3 bolts, in-lbf
  std::array<double, 3> t2;  // bolts and pipe in bearing, for 1 / 2 / 3 bolts, in-lbf
  double t3;                 // pipe torsion, in-lbf
  double t3_key;             // pipe torsion with a removable key, in-lbf
  double t4;                 // coupling shaft, AISI C-1018, in-lbf
  double t5;                 // coupling shaft, AISI C-1045, in-lbf
  double I;                  // pipe moment of inertia, in^4
};

struct JointEntry {
  std::string_view code;
  JointData data;
};

inline constexpr std::array<JointEntry, 7> CEMA_JOINT_DATA{{
    {"j1",
     {1.0, 1.25, 1.66, 0.375, {690, 1380, 2070}, {985, 1970, 2955}, 3140, 2525, 820, 1025, 0.19}},
    {"j1_5",
     {1.5, 2.0, 2.375, 0.5, {1830, 3660, 5490}, {2500, 5000, 7500}, 7500, 5625, 3070, 3850, 0.67}},
    {"j2",
     {2.0,
      2.5,
      2.875,
      0.625,
      {3800, 7600, 11400},
      {3930, 7860, 11790},
      14250,
      10750,
      7600,
      9500,
      1.53}},
    {"j2_7_16",
     {2.4375,
      3.0,
      3.5,
      0.625,
      {4635, 9270, 13905},
      {5820, 11640, 17460},
      23100,
      17500,
      15030,
      18780,
      3.02}},
    {"j3_3_5",
     {3.0,
      3.5,
      4.0,
      0.75,
      {8200, 16400, 24600},
      {7770, 15540, 23310},
      32100,
      19250,
      28350,
      35440,
      4.79}},
    {"j3_4",
     {3.0,
      4.0,
      4.5,
      0.75,
      {8200, 16400, 24600},
      {12500, 25000, 37500},
      43000,
      23650,
      28350,
      35440,
      7.23}},
    {"j3_7_16",
     {3.4375,
      4.0,
      4.5,
      0.875,
      {12800, 25600, 38400},
      {10900, 21800, 32700},
      43000,
      23650,
      42470,
      53080,
      7.23}},
}};

// The joint row of a code, or nullptr when the code is not a standard joint.
constexpr const JointData* find_joint(std::string_view code) {
  for (const auto& entry : CEMA_JOINT_DATA) {
    if (entry.code == code) return &entry.data;
  }
  return nullptr;
}

}  // namespace orvan
