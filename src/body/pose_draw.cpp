// Drawing a pose: one request per visible part, back to front in the order the
// solve decided, each the section of the person's images nearest the part's
// view, placed by the part's draw request. A pose and its solved form
// (SolvedPose) queue their requests through the same code.
#include <array>
#include <cmath>
#include <string>

#include "body/draw_owner.h"
#include "body/ordinal_map.h"
#include "body/parts.h"
#include "body/person_body.h"
#include "body/pmex_property.h"
#include "body/solved_pose.h"
#include "core/angle_ext.h"
#include "core/exceptions.h"
#include "render/scr_manager_fp.h"
#include "system/const.h"

namespace body {

namespace {

using PK = PartsLibrary::Key;

bool weaponShown(const PartsLibrary::Key* key, const DrawOwner* owner) {
  const bool left = key == &PartsLibrary::Key::WEAPON_L;
  if (Const::Const::LAUNCH_TYPE() != &Const::LaunchType::NORMAL) {
    return left ? PmexPageWeaponSwitches::leftWeaponDraw() : PmexPageWeaponSwitches::rightWeaponDraw();
  }
  if (!owner || !owner->flagManager) return false;
  return !(left ? owner->flagManager->weaponLeftDrawType : owner->flagManager->weaponRightDrawType).empty();
}

bool wingShown(const DrawOwner* owner) {
  return owner && owner->flagManager && owner->flagManager->wingDraw;
}

// The owner a pose is drawn for, or null for a drawing without a fighter (one that brings only
// its keys).
const DrawOwner* fighterOf(const DrawOwner* owner) {
  return owner && owner->fighter ? owner : nullptr;
}

// Weapons and wings only when the rules allow.
bool shownFor(const PK* key, const DrawOwner* drawOwner) {
  const DrawOwner* owner = fighterOf(drawOwner);
  if ((key == &PK::WEAPON_L || key == &PK::WEAPON_R) && !weaponShown(key, owner)) return false;
  if ((key == &PK::WING_L || key == &PK::WING_R) && !wingShown(owner)) return false;
  return true;
}

// What one draw of a pose reads once for all its parts: the fighter, the
// sine and cosine of the base request's turn, the world-to-sheet rate; and
// the text a draw without a fighter keys by.
class PartDrawer {
 public:
  PartDrawer(PersonBody& body, const std::pair<render::RenderToInfo, std::string_view>& toInfo,
             const DrawOwner* owner, render::DrawQueue& queue)
      : body_(body),
        toInfo_(toInfo),
        owner_(fighterOf(owner)),
        keys_(owner ? owner->partRenderKeys : nullptr),
        queue_(queue),
        sinRot_(std::sin(toInfo.first.rot)),
        cosRot_(std::cos(toInfo.first.rot)),
        minimizeRate_(Const::Const::azieleMinimizeRatee()) {
    if (owner_) {
      variantOwner_.frame = owner_->frame;
      if (owner_->flagManager) {
        variantOwner_.weaponLeftDrawType = owner_->flagManager->weaponLeftDrawType;
        variantOwner_.weaponRightDrawType = owner_->flagManager->weaponRightDrawType;
      }
    }
  }

  // One visible part's request; nothing for a part whose images failed to
  // load (logged then).
  void draw(const PK* key, const Parts* parts, std::int32_t azimuth, std::int32_t elevation,
            const std::array<std::int32_t, 2>& drawPos, double finRot, const TypeAndDir& typeAndDir,
            std::int32_t& frame) {
    Ppi* ppi = body_.ppiMap.get(parts);
    if (!ppi) return;
    // Ppi::publishZoomRate, with the rate read once per pose.
    const double zoom = minimizeRate_ / ppi->azieleMinimizeRate;
    const render::RenderToInfo request = PmexProperty::toArgConvert(
        parts->key, drawPos, finRot, typeAndDir, toInfo_.first, zoom, zoom, sinRot_, cosRot_, minimizeRate_);
    const std::string_view variant = typeAndDir.type(owner_ ? &variantOwner_ : nullptr, frame);
    std::string_view srkey;
    render::RenderKey interned;
    if (const render::RenderKey* internedKey = keys_ ? keys_->find(key) : nullptr;
        internedKey && *internedKey) {
      interned = *internedKey;
      srkey = interned.text();
    } else if (owner_) {
      if (const std::string* ownersKey = owner_->uniqueKeyPpi ? owner_->uniqueKeyPpi->find(key) : nullptr)
        srkey = *ownersKey;
    } else {
      editorKey_.assign(toInfo_.second);
      editorKey_ += key->name();
      srkey = editorKey_;
    }
    ppi->draw(azimuth, elevation, variant, request, srkey, interned, queue_);
  }

 private:
  PersonBody& body_;
  const std::pair<render::RenderToInfo, std::string_view>& toInfo_;
  // The fighter, or null without one.
  const DrawOwner* owner_;
  // The parts' keys interned, when the draw brings them.
  const OrdinalMap<PK, render::RenderKey>* keys_;
  render::DrawQueue& queue_;
  const double sinRot_;
  const double cosRot_;
  const double minimizeRate_;
  VariantOwner variantOwner_;
  std::string editorKey_;
};

}  // namespace

void PmexProperty::draw(PersonBody& body, const std::pair<render::RenderToInfo, std::string_view>& toInfo,
                        const DrawOwner* owner, render::DrawQueue& queue) {
  PartDrawer drawer(body, toInfo, owner, queue);
  for (const PK* key : drawPartsOrder) {
    PartsProperty& pp = prop(key);
    if (!shownFor(key, owner) || pp.hidden) continue;
    drawer.draw(key, pp.parts, AngleExt::deg(pp.finAzi), AngleExt::deg(pp.finEle),
                pp.drawPos.value_or(std::array<std::int32_t, 2>{0, 0}), pp.finRotDouble(), pp.typeAndDir,
                frame);
  }
}

void PmexProperty::draw(PersonBody& body, const std::pair<render::RenderToInfo, std::string_view>& toInfo,
                        const DrawOwner* owner) {
  render::ScrManagerFP* sm = toInfo.first.sm;
  if (!sm) throw core::IllegalStateException("a pose is drawn on the screen manager of its base request");
  draw(body, toInfo, owner, *sm);
}

void SolvedPose::draw(PersonBody& body, const std::pair<render::RenderToInfo, std::string_view>& toInfo,
                      const DrawOwner* owner, render::DrawQueue& queue, std::int32_t& frame) const {
  PartDrawer drawer(body, toInfo, owner, queue);
  for (std::size_t i = 0; i < partCount_; ++i) {
    const Part p = part(i);
    if (!shownFor(p.key, owner)) continue;
    drawer.draw(p.key, p.parts, p.azimuth, p.elevation, p.drawPos, p.finRot, *p.variant, frame);
  }
}

}  // namespace body
