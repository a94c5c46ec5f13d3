// Pose costs per fighter and frame: solving a pose, blending two poses (which
// solves the blend), and copying one. Each also counts heap allocations inside
// the timed loop; a steady frame must make none, so any allocation fails the
// benchmark.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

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

// The sample fighter's pose files, read and solved as the body type reads them
// (unstretched), in file order.
const std::vector<PmexProperty>& samplePoses() {
  static const std::vector<PmexProperty> poses = [] {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& e :
         fs::recursive_directory_iterator(fs::path(VOP_SOURCE_DIR) / "assets" / "action" / "common" / "pose"))
      if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<PmexProperty> out;
    for (const fs::path& f : files) {
      std::ifstream in(f);
      std::vector<std::string> lines;
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      PmexProperty p(Name(f.stem().string()), &BodySize::FLARE_SIZE, tables());
      p.load(lines, 1.0);
      p.partsJointFix();
      out.push_back(p);
    }
    return out;
  }();
  return poses;
}

// Solving every sample pose in turn, so that no solve sees the inputs of the
// one before.
void BM_SolveSamplePoses(benchmark::State& state) {
  std::vector<PmexProperty> work = samplePoses();
  state.counters["poses"] = static_cast<double>(work.size());
  bench::AllocationCount count(state);
  std::size_t i = 0;
  for (auto _ : state) {
    PmexProperty& p = work[i++ % work.size()];
    p.partsJointFix();
    benchmark::DoNotOptimize(p.jMap);
  }
}
BENCHMARK(BM_SolveSamplePoses);

// Each sample pose blended toward the next at every eighth, as gradation
// frames and hand-overs do.
void BM_BlendAndSolveSamplePoses(benchmark::State& state) {
  const std::vector<PmexProperty>& poses = samplePoses();
  PmexProperty out = poses[0];
  for (std::size_t k = 0; k < poses.size(); ++k)
    for (int e = 0; e <= 8; ++e) poses[k].midOfInto(poses[(k + 1) % poses.size()], e / 8.0, 1 - e / 8.0, out);
  bench::AllocationCount count(state);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = (i / 9) % poses.size();
    const double n = static_cast<double>(i % 9) / 8.0;
    ++i;
    poses[k].midOfInto(poses[(k + 1) % poses.size()], n, 1 - n, out);
    benchmark::DoNotOptimize(out.jMap);
  }
}
BENCHMARK(BM_BlendAndSolveSamplePoses);

}  // namespace
