#include "core/steps/step4/joint_data.h"

#include <gtest/gtest.h>

#include <string>

namespace orvan {
namespace {

// The table's own invariants: bolt columns scale with the bolt count and only the two 4-in
// pipe joints share an outside diameter.
TEST(JointData, BoltColumnsScaleAndPipeDiametersAreUniqueButOne) {
  int shared_od = 0;
  for (std::size_t i = 0; i < CEMA_JOINT_DATA.size(); ++i) {
    const auto& j = CEMA_JOINT_DATA[i].data;
    SCOPED_TRACE(std::string(CEMA_JOINT_DATA[i].code));
    for (int n = 1; n <= 3; ++n) {
      EXPECT_EQ(j.t1[n - 1], n * j.t1[0]);
      EXPECT_EQ(j.t2[n - 1], n * j.t2[0]);
    }
    EXPECT_LT(j.t3_key, j.t3);
    EXPECT_LT(j.t4, j.t5);
    for (std::size_t k = i + 1; k < CEMA_JOINT_DATA.size(); ++k) {
      if (CEMA_JOINT_DATA[k].data.pipe_od == j.pipe_od) ++shared_od;
    }
  }
  EXPECT_EQ(shared_od, 1);
  EXPECT_EQ(find_joint("j3_4")->pipe_od, find_joint("j3_7_16")->pipe_od);
}

TEST(JointData, LookupByCodeInTableOrder) {
  EXPECT_EQ(CEMA_JOINT_DATA.front().code, "j1");
  EXPECT_EQ(CEMA_JOINT_DATA.back().code, "j3_7_16");
  static_assert(find_joint("j2_7_16") != nullptr && find_joint("j2_7_16")->shaft == 2.4375);
  EXPECT_EQ(find_joint("j3_3_5")->I, 4.79);
  EXPECT_EQ(find_joint("J2"), nullptr);
  EXPECT_EQ(find_joint(""), nullptr);
}

}  // namespace
}  // namespace orvan
