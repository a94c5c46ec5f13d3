/*
 * Brings in the bodies, stages and recorded brain log that a course fight needs, all of it through
 * the system object the caller passes in. Loading runs as coroutines that take one asset after
 * another, then wait on the same readiness check that callers can ask for themselves. Nothing is
 * kept here between calls; what was loaded is found again through the system object's body type
 * library.
 */
#include "boot/fight_cast.h"

#include "actions/rows/fighter_action_library.h"
#include "body/body_size.h"
#include "body/body_type.h"
#include "body/body_type_library.h"
#include "boot/zorq_system.h"
#include "core/diag_log.h"
#include "fight/loop/fight_mode.h"
#include "media/in_out_manager_fp.h"
#include "platform/waits.h"
#include "player/catalog/person_library_key.h"
#include "ui/home/first_run_pages.h"

namespace sys {

const body::BodySize& FightCast::castBodySize() {
  return body::BodySize::ARIA_SIZE;
}

// A key the person catalogue doesn't know gets ARIA's demo course, so the caller needs no check of
// its own.
std::string FightCast::demoCourseOf(std::string_view personKey) {
  const player::PersonLibraryKey* key = player::PersonLibraryKey::valueOf(personKey);
  return Pages::InitialPersonSelPage::demoCourseOf(key ? *key : player::PersonLibraryKey::ARIA);
}

namespace {
// Null when the body type library or its COMMON type is absent; castLoaded counts that as not
// loaded yet.
const actions::FighterActionLibrary* castLibrary(const ZorqSystem& zorq, const body::BodySize* size) {
  const body::BodyType* bodyType =
      zorq.bodyTypeLibrary ? zorq.bodyTypeLibrary->get(body::BodyTypeLibrary::Key::COMMON) : nullptr;
  return bodyType ? bodyType->fighterActionLibrary.get(size) : nullptr;
}
}  // namespace

// The enemies' body and the bodies of the persons' three sizes.
bool FightCast::castLoaded(const ZorqSystem& zorq) {
  for (const body::BodySize* size :
       {&castBodySize(), &body::BodySize::FLARE_SIZE, &body::BodySize::FLADE_SIZE}) {
    const actions::FighterActionLibrary* library = castLibrary(zorq, size);
    if (!library || !library->iisLoaded()) return false;
  }
  return true;
}

plat::Task<> FightCast::loadCast(ZorqSystem* zorq) {
  body::BodyType* bodyType =
      zorq->bodyTypeLibrary ? zorq->bodyTypeLibrary->get(body::BodyTypeLibrary::Key::COMMON) : nullptr;
  // Without the COMMON body type the task ends normally with no body or stage loaded, so its
  // completion alone doesn't prove readiness; castLoaded still answers false.
  if (bodyType == nullptr) co_return;
  // The boot has prepared the persons' sizes already; loading a loaded size does nothing.
  for (const body::BodySize* size :
       {&castBodySize(), &body::BodySize::FLARE_SIZE, &body::BodySize::FLADE_SIZE}) {
    auto load = bodyType->loadIfNotLoaded(zorq->bodyLoadContext(), size, {});
    co_await load;
  }
  // The stages every mode's course stands on (each load brings the free-battle course's too).
  for (const std::string& course :
       {std::string(kQuestCourse), std::string(fight::FightMode::CHALLENGE_MODE_COURSE),
        demoCourseOf("ARIA")}) {
    // The loop's list owns these strings until the loop ends, so the reference stays valid across
    // the wait.
    auto stages = zorq->fightSpecificDataLoad(course);
    co_await stages;
  }
  // The library registers its rows through the loading throttle after the motions.
  co_await plat::waitUntil([zorq] { return castLoaded(*zorq); });
}

plat::Task<> FightCast::loadRecordedBrain(ZorqSystem* zorq) {
  const std::string text = co_await zorq->io->readDataToString(sys::InOutManagerFP::LoadType::ASSETS,
                                                               std::string(kRecordedLogAsset));
  // An empty asset takes the same path as an unreadable one.
  if (text.empty()) {
    core::log::write(std::string("CPU brain: ") + std::string(kRecordedLogAsset) +
                     " could not be read; the brain stays untrained");
    co_return;
  }
  zorq->legacyCpuBrainLog.loadText(text, zorq->io->assetPath(kRecordedLogAsset));
}

}  // namespace sys
