// Pose costs per fighter and frame: solving a pose, blending two poses (which
// solves the blend), and copying one. Each also counts heap allocations inside
// the timed loop; a steady frame must make none, so any allocation fails the
// benchmark.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "alloc_counter.h"
#include "body/body_size.h"
#include "body/joint_library.h"
#include "body/name.h"
#include "body/parts_library.h"
#include "body/pmex_property.h"

namespace {

using namespace body;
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

const PartsLibrary& tables() {
  static const Tables t;
  return t.parts;
}

// A walking and a crouching pose, solved, as a motion would blend them.
PmexProperty walkPose() {
  PmexProperty p(Name("walk_step_forward"), &BodySize::FLARE_SIZE, tables());
  p.set(&JK::KNEE_L, 80, -60, -450).set(&JK::ANKLE_L, 60, -20, -800).set(&JK::ELBOW_R, -250, 80, 0);
  p.set(&PK::HEAD, Angle(15));
  p.partsJointFix();
  return p;
}

PmexProperty crouchPose() {
  PmexProperty p(Name("crouch_guard_low"), &BodySize::FLARE_SIZE, tables());
  p.set(&JK::NECK, 30, 40, 200).set(&JK::KNEE_R, -150, 100, -200).set(&JK::WRIST_L, 250, -120, 150);
  p.set(&PK::UPPER, Angle(-40));
  p.partsJointFix();
  return p;
}

void BM_SolvePose(benchmark::State& state) {
  PmexProperty p = walkPose();
  bench::AllocationCount count(state);
  for (auto _ : state) {
    p.partsJointFix();
    benchmark::DoNotOptimize(p.jMap);
  }
}
BENCHMARK(BM_SolvePose);

void BM_BlendAndSolve(benchmark::State& state) {
  const PmexProperty a = walkPose();
  const PmexProperty b = crouchPose();
  PmexProperty out = a;
  // Every eighth once before timing: the blend names are made on first use.
  for (int i = 0; i <= 8; ++i) a.midOfInto(b, i / 8.0, 1 - i / 8.0, out);
  bench::AllocationCount count(state);
  int i = 0;
  for (auto _ : state) {
    const double n = (i++ % 9) / 8.0;
    a.midOfInto(b, n, 1 - n, out);
    benchmark::DoNotOptimize(out.jMap);
  }
}
BENCHMARK(BM_BlendAndSolve);

void BM_CopyPose(benchmark::State& state) {
  const PmexProperty a = walkPose();
  bench::AllocationCount count(state);
  for (auto _ : state) {
    PmexProperty c = a;
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_CopyPose);

}  // namespace
