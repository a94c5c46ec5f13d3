#include "ui/fight/fighter_drawing.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "body/person_body.h"
#include "fight/base/team_type.h"
#include "fight/gauges/fight_effect.h"
#include "fight/loop/fight.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/movement/space_state.h"
#include "fight/owner/fighter.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_render_keys.h"
#include "fight/seams/user_person.h"
#include "fight/stats/status.h"
#include "media/graphic.h"
#include "motion/motion_snap.h"
#include "render/camera_r.h"
#include "render/common_renderer.h"
#include "render/effector_state.h"
#include "render/render_key.h"
#include "render/scr_manager_fp.h"

namespace Pages {

namespace {

constexpr std::array<std::string_view, 5> kUp = {"fe_u1", "fe_u2", "fe_u3", "fe_u4", "fe_u5"};
constexpr std::array<std::string_view, 5> kDown = {"fe_d1", "fe_d2", "fe_d3", "fe_d4", "fe_d5"};

struct FeIcon {
  const fight::Status* status;
  std::string_view name;
  double z;
};

// The icons, as drawn from top to bottom.
constexpr std::array<FeIcon, fight::OwnerRenderKeys::ICONS> kIcons = {{{&fight::Status::PP, "fe_ap", 1250},
                                                                       {&fight::Status::DP, "fe_dp", 1000},
                                                                       {&fight::Status::SP, "fe_sp", 750}}};
static_assert(kUp.size() + kDown.size() == fight::OwnerRenderKeys::ARROWS);

const std::string& cachedKey(std::map<std::string, std::string, std::less<>>& cache,
                             const std::string& ownerKey, std::string_view name) {
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(std::string(name), ownerKey + std::string(name)).first;
  return it->second;
}

}  // namespace

// Room for the biggest crowds the fights field (24 a side with their helpers).
FighterDrawing::FighterDrawing() {
  lastSnaps_.reserve(64);
}

void FighterDrawing::drawAll(fight::Fight& f, FighterPictures& pictures) {
  if (f.camera == nullptr || f.sm() == nullptr) return;
  for (fight::Owner* o : f.owners()) draw(*o, *f.camera, *f.sm(), pictures);
}

void FighterDrawing::draw(fight::Owner& o, render::CameraR& camera, render::ScrManagerFP& sm,
                          FighterPictures& pictures) {
  if (o.spaceState == nullptr) return;
  const arithmetic::Dim3 p = o.p();
  // Every key the owner is drawn under is interned on the screen's table at its first drawing
  // there (a part it shows for the first time later, a weapon or the wings, included), so that
  // no frame looks a key up by its text.
  const fight::OwnerRenderKeys& keys = renderKeysOf(o, sm.renderKeys());
  // Where the body is drawn along the stage, for one outside the frame at its edge: its shadow,
  // mark and icons go with it.
  const arithmetic::Dim3 stayAir =
      render::CameraR::stayAirLift(o.spaceState->landingZ, o.spaceState->addDrawZforStayAir_P);
  const arithmetic::Dim3 framed = camera.intoFrame(o.ggetLandFixedCoord(), stayAir);
  const double x = p.x() + framed.x() - stayAir.x();
  // The body's destination first: its shadow, mark and icons fade with it (a fallen fighter's
  // faded body leaves no shadow lying alone on the floor while it waits to leave the stage), and a
  // fighter with no body to draw in shows none of them.
  auto* fighter = dynamic_cast<fight::Fighter*>(&o);
  const motion::MotionSnap* snap = nullptr;
  body::PersonBody* body = nullptr;
  std::optional<std::pair<render::RenderToInfo, std::string>> dest;
  render::Alpha seen = render::Alpha::one();
  if (fighter) {
    snap = fighter->motionSnap();
    auto last =
        std::find_if(lastSnaps_.begin(), lastSnaps_.end(), [&o](const auto& e) { return e.first == &o; });
    if (snap) {
      if (last == lastSnaps_.end())
        lastSnaps_.emplace_back(&o, snap);
      else
        last->second = snap;
    } else if (last != lastSnaps_.end()) {
      snap = last->second;
    }
    body = snap ? pictures.bodyOf(*fighter) : nullptr;
    if (!snap || !body) return;
    dest = camera.createRenderToInfoPlane(o, o.uniqueKey, framed);
    render::RenderToInfo& toInfo = dest->first;
    if (const fight::UserPerson* user = fighter->userPerson()) toInfo.setMat(user->matType());
    render::EffectorStatesProviderExt::applyEffectorToRenderToInfo(o, toInfo);
    seen = toInfo.alpha.saturate();
  }
  // 1. The shadow.
  if (const sys::Graphic* shade = pictures.graphicOf("shade"))
    camera.drawAdditional(render::CommonRenderer::F(shade->scr, ""), keys.shade,
                          arithmetic::Dim3(x, p.y(), 0), 1.0, seen);
  // 2. The body, its weapons and wings as its flags show them, under its part keys.
  if (dest) snap->draw(*body, {dest->first, dest->second}, o.drawOwner(), sm);
  // 3. The same-person mark.
  if (o.otherState && o.otherState->samePersonExistsWithPlayer && o.team && o.team->teamType) {
    if (const fight::TeamState* ts = o.teamState()) {
      const std::string image = o.team->teamType->samePersonExistsImage(*ts);
      const sys::Graphic* mark = pictures.graphicOf(image);
      if (mark && mark->scr.sprite() != nullptr)
        camera.drawAdditional(render::CommonRenderer::F(mark->scr, ""), keys.playerMark,
                              arithmetic::Dim3(x, p.y(), p.z() + 1500), 1.0, seen);
    }
  }
  // 4. The fight-effect icons.
  for (std::size_t k = 0; k < kIcons.size(); ++k) {
    const FeIcon& icon = kIcons[k];
    const std::int32_t sum = fight::FightEffects::pointSumOf(o, icon.status);
    if (sum == 0) continue;
    const arithmetic::Dim3 q(x - 800, p.y(), p.z() + icon.z);
    if (const sys::Graphic* g = pictures.graphicOf(icon.name))
      camera.drawAdditional(render::CommonRenderer::F(g->scr, ""), keys.icons[k], q, 0.6, seen);
    const auto& arrows = sum > 0 ? kUp : kDown;
    const std::size_t firstArrow = sum > 0 ? 0 : kUp.size();
    const std::int32_t n = std::min(std::abs(sum), 5);
    for (std::int32_t i = 0; i < n; ++i) {
      const std::string_view arrow = arrows[static_cast<std::size_t>(i)];
      if (const sys::Graphic* g = pictures.graphicOf(arrow))
        camera.drawAdditional(render::CommonRenderer::F(g->scr, ""),
                              keys.arrows[k][firstArrow + static_cast<std::size_t>(i)], q, 0.6, seen);
    }
  }
}

const fight::OwnerRenderKeys& FighterDrawing::renderKeysOf(fight::Owner& o, render::RenderKeys& table) {
  const bool made = o.renderKeys() && o.renderKeys()->internedIn(table);
  fight::OwnerRenderKeys& keys = o.renderKeysIn(table);
  if (made) return keys;
  // The keys of every icon and arrow are joined in the owner's key caches once, so that an
  // effect starting later in the fight joins no text, and interned with its other keys.
  if (o.uniqueKeyFeMap.empty()) {
    for (const FeIcon& icon : kIcons) {
      const std::string& iconKey = cachedKey(o.uniqueKeyFeMap, o.uniqueKey, icon.name);
      auto& inner = o.uniqueKeyFeUdMap[std::string(icon.name)];
      for (const auto* arrows : {&kUp, &kDown})
        for (std::string_view arrow : *arrows) cachedKey(inner, iconKey, arrow);
    }
  }
  for (std::size_t k = 0; k < kIcons.size(); ++k) {
    const std::string_view name = kIcons[k].name;
    const std::string& iconKey = cachedKey(o.uniqueKeyFeMap, o.uniqueKey, name);
    keys.icons[k] = table.intern(iconKey);
    auto& inner = o.uniqueKeyFeUdMap[std::string(name)];
    std::size_t a = 0;
    for (const auto* arrows : {&kUp, &kDown})
      for (std::string_view arrow : *arrows)
        keys.arrows[k][a++] = table.intern(cachedKey(inner, iconKey, arrow));
  }
  return keys;
}

}  // namespace Pages
