#pragma once
// Shared by the pose tests: loaded skeleton tables, a default pose of the
// smallest body size, and helpers to lay joints out before a solve.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "body/body_size.h"
#include "body/joint_library.h"
#include "body/name.h"
#include "body/parts_library.h"
#include "body/pmex_property.h"
#include "core/dim3_ext.h"

namespace pose_test {

using namespace body;
using arithmetic::Dim3;
using arithmetic::Dim3Ext;
using JK = JointLibrary::Key;
using PK = PartsLibrary::Key;

struct Tables {
  JointLibrary joints;
  PartsLibrary parts{&joints};
  Tables() {
    joints.loadNow();
    parts.loadNow();
  }
};

inline const PartsLibrary& tables() {
  static const Tables t;
  return t.parts;
}

inline PmexProperty defaultPose(const char* name = "st000", const BodySize* size = &BodySize::ARIA_SIZE) {
  return PmexProperty(Name(name), size, tables());
}

inline double deg(double radian) {
  return radian * 180 / std::numbers::pi;
}

inline double rad(double degrees) {
  return degrees * std::numbers::pi / 180;
}

inline void expectNear(const Dim3& actual, const Dim3& expected, double tol = 1e-9) {
  EXPECT_NEAR(actual.x(), expected.x(), tol);
  EXPECT_NEAR(actual.y(), expected.y(), tol);
  EXPECT_NEAR(actual.z(), expected.z(), tol);
}

inline double dist(const PmexProperty& p, const JK& a, const JK& b) {
  return Dim3Ext::distFrom(p.coord(a), p.coord(b));
}

}  // namespace pose_test
