// Drawing a pose: one request per visible part, back to front in the order the
// solve decided, each the section of the person's images nearest the part's
// view, placed by the part's draw request.
#include <array>
#include <cmath>
#include <string>

#include "body/draw_owner.h"
#include "body/parts.h"
#include "body/person_body.h"
#include "body/pmex_property.h"
#include "core/exceptions.h"
#include "render/scr_manager_fp.h"
#include "system/const.h"

namespace body {

namespace {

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

}  // namespace

void PmexProperty::draw(PersonBody& body, const std::pair<render::RenderToInfo, std::string_view>& toInfo,
                        const DrawOwner* owner, render::DrawQueue& queue) {
  VariantOwner variantOwner;
  if (owner) {
    variantOwner.frame = owner->frame;
    if (owner->flagManager) {
      variantOwner.weaponLeftDrawType = owner->flagManager->weaponLeftDrawType;
      variantOwner.weaponRightDrawType = owner->flagManager->weaponRightDrawType;
    }
  }
  std::string editorKey;
  const double sinRot = std::sin(toInfo.first.rot);
  const double cosRot = std::cos(toInfo.first.rot);
  const double minimizeRate = Const::Const::azieleMinimizeRatee();
  for (const PK* key : drawPartsOrder) {
    PartsProperty& pp = prop(key);
    if (key == &PK::WEAPON_L || key == &PK::WEAPON_R) {
      if (!weaponShown(key, owner)) continue;
    }
    if ((key == &PK::WING_L || key == &PK::WING_R) && !wingShown(owner)) continue;
    if (pp.hidden) continue;
    // A part whose images failed to load (logged then) has none to draw.
    Ppi* ppi = body.ppiMap.get(pp.parts);
    if (!ppi) continue;
    const std::int32_t azimuth = AngleExt::deg(pp.finAzi);
    const std::int32_t elevation = AngleExt::deg(pp.finEle);
    // Ppi::publishZoomRate, with the rate read once per pose.
    const double zoom = minimizeRate / ppi->azieleMinimizeRate;
    const render::RenderToInfo request =
        toArgConvert(pp, pp.typeAndDir, toInfo.first, zoom, zoom, sinRot, cosRot, minimizeRate);
    const std::string_view variant = pp.typeAndDir.type(owner ? &variantOwner : nullptr, *this);
    std::string_view srkey;
    render::RenderKey interned;
    if (owner) {
      const render::RenderKey* ownersInterned =
          owner->partRenderKeys ? owner->partRenderKeys->find(key) : nullptr;
      if (ownersInterned && *ownersInterned) {
        interned = *ownersInterned;
        srkey = interned.text();
      } else if (const std::string* ownersKey =
                     owner->uniqueKeyPpi ? owner->uniqueKeyPpi->find(key) : nullptr) {
        srkey = *ownersKey;
      }
    } else {
      editorKey.assign(toInfo.second);
      editorKey += key->name();
      srkey = editorKey;
    }
    ppi->draw(azimuth, elevation, variant, request, srkey, interned, queue);
  }
}

void PmexProperty::draw(PersonBody& body, const std::pair<render::RenderToInfo, std::string_view>& toInfo,
                        const DrawOwner* owner) {
  render::ScrManagerFP* sm = toInfo.first.sm;
  if (!sm) throw core::IllegalStateException("a pose is drawn on the screen manager of its base request");
  draw(body, toInfo, owner, *sm);
}

}  // namespace body
