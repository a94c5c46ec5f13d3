#include "motion/motion_state.h"

#include "body/name.h"
#include "media/kelvane_sound_fp.h"
#include "render/camera_r.h"
#include "system/const.h"

namespace motion {

namespace {

// Copies a name into a text that keeps its room: no allocation once the room
// is large enough.
void assign(std::string& to, std::string_view from) {
  to.assign(from.data(), from.size());
}

std::string_view poseNameOf(const MotionSnap& s) {
  const body::Name* name = s.pose ? s.pose->name() : nullptr;
  return name ? std::string_view(name->value()) : std::string_view();
}

}  // namespace

const std::array<std::string, MotionState::KEY_COUNT>& MotionState::uniqueKeyList() {
  static const std::array<std::string, KEY_COUNT> keys = [] {
    std::array<std::string, KEY_COUNT> k;
    for (std::int32_t i = 0; i < KEY_COUNT; ++i) k[static_cast<std::size_t>(i)] = "TODO" + std::to_string(i);
    return k;
  }();
  return keys;
}

MotionState::MotionState(const Motion* motion, Tree::FrameProceeder* proceeder, EffectFirer* auraManager)
    : proceeder(proceeder), auraManager(auraManager) {
  for (std::string* s :
       {&poseOnChanged_, &hitLabelOnChanged_, &preprePoseName_, &previousPoseName_, &previoushitLabel_})
    s->reserve(NAME_ROOM);
  setSnapIsChanged(true);
  std::int32_t& made = count();
  uniqueKey = uniqueKeyList()[static_cast<std::size_t>(made % KEY_COUNT)];
  ++made;
  frame = 0;
  setOp(motion);
  Chainable::ChainSchedulerEx::reset(*this);
}

void MotionState::reflesh(const Motion* motion, Tree::FrameProceeder* proceeder, EffectFirer* auraManager) {
  setOp(motion);
  this->proceeder = proceeder;
  this->auraManager = auraManager;
  Chainable::ChainSchedulerEx::reset(*this);
  // The unit remembered belongs to the motion played before: the next run compares the names.
  ranSnap_ = nullptr;
}

void MotionState::run() {
  // The reports' texts lie on the heap (their room is kept): emptied only when they hold
  // something, so that a frame without a change does not write to them.
  if (!poseOnChanged_.empty()) poseOnChanged_.clear();
  poseChanged_ = false;
  if (!hitLabelOnChanged_.empty()) hitLabelOnChanged_.clear();
  hitLabelOnChangedSet_ = true;
  hitSeOnChanged_ = nullptr;
  hitLabelChanged_ = false;
  const MotionSnap* s = snap();
  if (!s) return;

  if (s == ranSnap_) {
    // The unit of the last frame again: the names remembered are already its own, so only a name
    // as written apart from the pose's own (a "#" suffix) reports a change, and the hit label stays.
    if (!samePoseKnown_) {
      samePoseChanged_ = s->poseName != previousPoseName_;
      samePoseKnown_ = true;
    }
    poseChanged_ = samePoseChanged_;
    if (poseChanged_) assign(poseOnChanged_, previousPoseName_);
    // The frame before the last showed this unit too from now on.
    if (!prepreIsSame_) {
      assign(preprePoseName_, previousPoseName_);
      prepreIsSame_ = true;
    }
  } else {
    // The unit's name as written is compared with the pose's own name as
    // remembered: a "#" suffix therefore reports a change in every frame.
    poseChanged_ = s->poseName != previousPoseName_;
    if (poseChanged_) assign(poseOnChanged_, poseNameOf(*s));

    // No hit label is a value of its own, apart from "".
    hitLabelChanged_ = s->hitLabel.has_value() != previoushitLabelSet_ ||
                       (s->hitLabel.has_value() && *s->hitLabel != previoushitLabel_);
    if (hitLabelChanged_) {
      hitLabelOnChangedSet_ = s->hitLabel.has_value();
      if (s->hitLabel) assign(hitLabelOnChanged_, *s->hitLabel);
      hitSeOnChanged_ = s->hitSe;
    }

    std::swap(preprePoseName_, previousPoseName_);
    assign(previousPoseName_, poseNameOf(*s));
    previoushitLabelSet_ = s->hitLabel.has_value();
    if (s->hitLabel) {
      assign(previoushitLabel_, *s->hitLabel);
    } else {
      previoushitLabel_.clear();
    }
    ranSnap_ = s;
    samePoseKnown_ = false;
    prepreIsSame_ = false;
  }

  if (snapIsChanged()) {
    if (auraManager) auraManager->appendFires(s->effectCreatorPack);
    if (s->kelvaneSoundFp) s->kelvaneSoundFp->playSE();
    if (Const::Const::TOOL_HITSE_ON() && s->hitSe) s->hitSe->playSE();
  }
}

body::PoseArea MotionState::area(bool xrev) const {
  if (!snap()) return body::PoseArea{arithmetic::Dim3::ZERO, arithmetic::Dim3::ZERO};
  return snap()->area(xrev);
}

void MotionState::draw(body::PersonBody& person,
                       const std::pair<render::RenderToInfo, std::string_view>& toInfo,
                       render::DrawQueue& queue) const {
  const MotionSnap* s = snap();
  if (!s) return;
  const MotionOwner* o = owner();
  s->draw(person, toInfo, o ? o->drawOwner() : nullptr, queue);
}

void MotionState::draw(body::PersonBody& person,
                       const std::pair<render::RenderToInfo, std::string_view>& toInfo,
                       const body::DrawOwner* drawAs, render::DrawQueue& queue) const {
  if (const MotionSnap* s = snap()) s->draw(person, toInfo, drawAs, queue);
}

MotionState& MotionState::drawStandalone(body::PersonBody& person, const render::CameraR& camera,
                                         const core::CoordAndDirProvider& cdProvider,
                                         render::DrawQueue& queue) {
  const MotionSnap* s = snap();
  if (!s) return *this;
  auto [toInfo, key] = camera.createRenderToInfoPlane(cdProvider, uniqueKey, arithmetic::Dim3::ZERO);
  render::EffectorStatesProviderExt::applyEffectorToRenderToInfo(*this, toInfo);
  const MotionOwner* o = owner();
  s->draw(person, {toInfo, key}, o ? o->drawOwner() : nullptr, queue);
  return *this;
}

arithmetic::Dim3 MotionState::ggetLandFixedCoord() const {
  if (const MotionOwner* o = owner()) return o->ggetLandFixedCoord();
  if (standalonePCDPprovider) return standalonePCDPprovider->ggetLandFixedCoord();
  return arithmetic::Dim3::ZERO;
}

bool MotionState::isLeft() const {
  if (const MotionOwner* o = owner()) return o->isLeft();
  if (standalonePCDPprovider) return standalonePCDPprovider->isLeft();
  return false;
}

}  // namespace motion
