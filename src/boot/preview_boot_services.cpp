/*
 * Answers the previewers' requests by passing them to the system object it was given. The object's
 * fields are read at each call, so what the boot has filled in since is seen. personBody gives
 * null when the library, the key or the person is absent.
 */
#include "boot/preview_boot_services.h"

#include "body/person_body.h"
#include "boot/zorq_system.h"
#include "motion/aura_context.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "render/effect_sub_asset.h"

#include <memory>
#include <vector>

namespace sys {

bool PreviewBootServices::iisLoaded() const {
  return zorq_.iisLoaded();
}

InOutManagerFP& PreviewBootServices::io() {
  return *zorq_.io;
}

body::PersonBody* PreviewBootServices::personBody() {
  const auto* key = player::PersonLibrary::Key::valueOf(body::PersonBody::pmexPersonKey());
  player::Person* person = zorq_.personLibrary && key ? zorq_.personLibrary->get(key) : nullptr;
  return person ? &person->body : nullptr;
}

motion::MotionLoadContext PreviewBootServices::motionLoadContext() {
  return zorq_.motionLoadContext();
}

const Aura::AuraContext* PreviewBootServices::auraContext() {
  return zorq_.auraContext.get();
}

// The rows are moved into the returned holder, so what they own lives until the caller drops it.
// The catalogue generation goes up even when there is no effect table to empty.
std::shared_ptr<const void> PreviewBootServices::clearEffects() {
  auto kept = std::make_shared<std::vector<render::EffectSubAsset::Row>>();
  if (zorq_.auraContext) ++zorq_.auraContext->catalogueGeneration;
  if (!zorq_.effectSubAsset) return kept;
  for (auto& entry : zorq_.effectSubAsset->map) kept->push_back(std::move(entry.second));
  zorq_.effectSubAsset->map.Clear();
  zorq_.effectFullPathMap.Clear();
  return kept;
}

plat::Task<> PreviewBootServices::loadEffects() {
  return zorq_.loadEffects();
}

plat::Component& PreviewBootServices::taskHost() {
  return zorq_;
}

}  // namespace sys
