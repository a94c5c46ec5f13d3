#pragma once
// Shared by the motion tests: the skeleton tables, a body type whose poses are
// a few distinct default poses, the diagnostic log captured, sounds that can be
// heard, and motions built straight from a file's text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "body/body_size.h"
#include "body/body_type.h"
#include "body/joint_library.h"
#include "body/name.h"
#include "body/owned.h"
#include "body/parts_library.h"
#include "body/pmex_property.h"
#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "media/audio_manager.h"
#include "media/kelvane_sound_fp.h"
#include "motion/motion.h"
#include "motion/motion_file.h"
#include "motion/motion_load_context.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/recording_audio.h"
#include "platform/task.h"
#include "system/frame_proceeder.h"

namespace motiontest {

using body::BodySize;
using body::BodyType;
using body::PmexProperty;
using JK = body::JointLibrary::Key;
using PK = body::PartsLibrary::Key;

struct Tables {
  body::JointLibrary joints;
  body::PartsLibrary parts{&joints};
  Tables() {
    joints.loadNow();
    parts.loadNow();
  }
};

inline const body::PartsLibrary& tables() {
  static const Tables t;
  return t.parts;
}

// Every diagnostic line written while it exists.
using LogLines = plat::headless::LogCapture;

// A sound whose plays reach a recording audio output.
class TestSound : public sys::KelvaneSoundFP {
 public:
  TestSound(sys::AudioManager* audio, std::string key) : KelvaneSoundFP(sys::SoundServices{nullptr, audio}) {
    soundKey = std::move(key);
    audioClip =
        std::make_shared<plat::AudioClip>(plat::AudioClip{"assets/sound/SE/" + soundKey + ".wav", {}});
    audio->setSE(soundKey, this);
  }
  plat::Task<> readAudio() override { co_return; }
};

struct Sounds {
  plat::headless::RecordingAudio audio;
  sys::AudioManager manager{&audio};
  TestSound a{&manager, "SE_A"};
  TestSound b{&manager, "SE_B"};

  const sys::KelvaneSoundFP* get(const std::string& key) const {
    if (key == "SE_A") return &a;
    if (key == "SE_B") return &b;
    return nullptr;
  }
  // The keys played so far, in order.
  std::vector<std::string> played() const {
    std::vector<std::string> keys;
    for (const auto& p : audio.played()) keys.push_back(core::fullPathToFileNameAbsentExten(p.address));
    return keys;
  }
};

class Proceeder : public Tree::FrameProceeder {
 public:
  void sweep() { Tree::FrameProceederEx::proceed(*this); }
};

// A body type of the smallest size whose poses st000 .. st003 are default
// poses, each turned a different way so that no two are alike.
class Body {
 public:
  static constexpr const BodySize* SIZE = &BodySize::ARIA_SIZE;

  Body() : bodyType(&body::BodyTypeLibrary::Key::COMMON, nullptr) {
    bodyType.poseMap.set(SIZE, BodyType::PoseMap{});
    bodyType.motionFullPathMap.set(SIZE, BodyType::MotionPathMap{});
    bodyType.motionSubAsset.set(SIZE, std::make_unique<BodyType::MotionSubAsset>(&bodyType, SIZE));
    for (int i = 0; i < 4; ++i) addPose("st00" + std::to_string(i), 10 * i);
  }

  // A pose of that name, the default pose turned deg degrees about LUMBAR.
  PmexProperty& addPose(const std::string& name, int deg) {
    auto pose = body::makeOwned<PmexProperty>(body::Name(name), SIZE, tables());
    if (deg != 0) pose->rot(deg, &JK::LUMBAR);
    // A unit's pose is a copy, and a copy is solved afresh: settle the
    // template the same way, so that a copy equals its template.
    *pose = pose->clone();
    PmexProperty& p = *pose;
    bodyType.poseMap.find(SIZE)->set(name, std::move(pose));
    return p;
  }
  const PmexProperty& poseTemplate(const std::string& name) const {
    return *bodyType.poseMap.find(SIZE)->find(name)->get();
  }

  motion::MotionLoadContext context() {
    motion::MotionLoadContext ctx;
    ctx.partsLibrary = &tables();
    ctx.keepWorkingPoses = true;
    ctx.sound = [this](const std::string& key) { return sounds.get(key); };
    return ctx;
  }

  // The motion of a file's text (lines cut at "\n"), assembled.
  std::unique_ptr<motion::Motion> motion(std::string_view text,
                                         std::string path = "action/common/motion/t.txt") {
    auto m = std::make_unique<motion::Motion>(&bodyType, SIZE, path, context());
    m->build(motion::MotionFile::sections(core::split(text, "\n"), path));
    return m;
  }

  Sounds sounds;
  BodyType bodyType;
};

// Joint by joint, to a hair. Actual: a pose or a unit's solved pose.
template <class Actual>
void expectSamePose(const Actual& actual, const PmexProperty& expected, const std::string& what) {
  for (const JK* j : JK::values()) {
    const auto a = actual.coord(j);
    const auto e = expected.coord(j);
    EXPECT_NEAR(a.x(), e.x(), 1e-6) << what << " " << j->name();
    EXPECT_NEAR(a.y(), e.y(), 1e-6) << what << " " << j->name();
    EXPECT_NEAR(a.z(), e.z(), 1e-6) << what << " " << j->name();
  }
}

template <class A>
bool samePose(const A& a, const PmexProperty& b) {
  for (const JK* j : JK::values()) {
    const auto x = a.coord(j);
    const auto y = b.coord(j);
    if (std::abs(x.x() - y.x()) > 1e-6 || std::abs(x.y() - y.y()) > 1e-6 || std::abs(x.z() - y.z()) > 1e-6)
      return false;
  }
  return true;
}

}  // namespace motiontest
