/*
 * Turns each key's name into its enemies, opening and music, and stores the resulting pack. load()
 * and registerRows() walk the same keys and both end in store(); the first goes through tasks that
 * each wait a frame, the second stores everything at once. The shorter regist overloads fill in
 * defaults and pass on to the fullest one. The enemies must be registered beforehand, because
 * store() looks them up once and keeps the pointers.
 */
#include "enemies/boss_pack_library.h"

#include <string>

#include "core/exceptions.h"
#include "enemies/enemy_library.h"
#include "fight/seams/fight_event_manager.h"
#include "media/in_out_manager_fp.h"
#include "platform/waits.h"
#include "player/catalog/person.h"
#include "render/bgm_library.h"
#include "system/tree_loader_ext.h"

namespace enemies {

namespace {

// Throws on an unknown name, so a null key never gets into a pack's member list.
const EnemyLibraryKey* enemyKeyOf(const std::string& name) {
  const EnemyLibraryKey* key = EnemyLibraryKey::valueOf(name);
  if (key == nullptr) throw core::IllegalStateException("a boss pack names no enemy: " + name);
  return key;
}

// Keeps empty parts, which the count check in membersOf relies on: "AIR_10_ARIA_10" gives four
// parts, "A__B" three with an empty middle, and an empty text one empty part.
std::vector<std::string> tokens(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('_', start);
    out.emplace_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

// U+3000, the ideographic space that pads the conversation's line.
std::string spaces(int n) {
  // Appended as a string because the character takes more than one byte in UTF-8, so a
  // count-and-char constructor would not do.
  std::string s;
  for (int i = 0; i < n; ++i) s += "\u3000";
  return s;
}

}  // namespace

BossPackLibrary::EnemyKeys BossPackLibrary::membersOf(const Key& key) {
  const std::string_view name = key.name();
  if (name.substr(0, 3) == "P1_") return {enemyKeyOf(std::string(name.substr(3)))};
  const bool strong = name.substr(0, 10) == "P2_STRONG_";
  const std::vector<std::string> t = tokens(name.substr(strong ? 10 : 3));
  if (t.size() != 4) throw core::IllegalStateException("not a pair's key: " + std::string(name));
  // Strong pairs write the grade as "LV5"; the enemies as "_LV_5".
  const auto member = [strong](const std::string& person, const std::string& level) {
    return strong ? enemyKeyOf("STRONG_" + person + "_LV_" + level.substr(2))
                  : enemyKeyOf(person + "_" + level);
  };
  // For P2_WYNTHIA_20_RIONA_20 the parts are WYNTHIA, 20, RIONA, 20; the lookups give WYNTHIA_20
  // and RIONA_20, and the swap puts RIONA_20 first. The order matters beyond display, since
  // toBgmSoundKey takes the music from the first member.
  const EnemyLibraryKey* a = member(t[0], t[1]);
  const EnemyLibraryKey* b = member(t[2], t[3]);
  // RIONA before WYNTHIA and EARTH before NAVY, whatever the key's order.
  if (t[0] == "WYNTHIA" || t[0] == "NAVY") std::swap(a, b);
  return {a, b};
}

sys::Lstring BossPackLibrary::openingMessage(const Key& key) {
  const sys::Lstring& title = key.bossTitle();
  const char* verb = key.isMulti() ? " have appeared!" : " has appeared!";
  return sys::Lstring(title.ja + "が現れた！頑張って倒そう！" + spaces(3),
                      title.en + verb + " Let's do your best to defeat!" + spaces(12));
}

// The factory holds a pointer to conversation_ rather than a copy, so a maker set after the packs
// are loaded still takes effect. In return the library must stay alive, at the same address, as
// long as a pack's opening can be called.
fight::EventFactory BossPackLibrary::openingOf(const Key& key) const {
  const Key* k = &key;
  const ConversationMaker* maker = &conversation_;
  return [k, maker](const fight::EventArg& arg) -> std::shared_ptr<fight::EventRequest> {
    if (!*maker) return nullptr;
    return (*maker)(arg.fight, k->personKeys(), openingMessage(*k));
  };
}

void BossPackLibrary::store(const Key& key, fight::EventFactory opening, fight::EventFactory ending,
                            fight::StoryFlags aquireFlags, const AdditionalProc& additionalProc,
                            const EnemyKeys& enemyKeys) {
  std::vector<player::UserPerson*> members;
  members.reserve(enemyKeys.size());
  // Without an enemy library the pack still gets one slot per key, each null.
  for (const EnemyLibraryKey* k : enemyKeys) members.push_back(enemies_ ? enemies_->get(*k) : nullptr);
  auto pack = std::make_unique<BossPack>(key, std::move(members));
  pack->setEvent(std::move(opening), std::move(ending)).ssetAquireFlags(std::move(aquireFlags));
  pack->setBgm(BossPackLibraries::toBgmSoundKey(enemyKeys, enemies_), &render::BgmLibraryKey::FIGHT_WIN);
  // Runs after events, flags and music are set, so it can override them. Its returned reference is
  // ignored; only changes to the pack itself count.
  if (additionalProc) additionalProc(*pack);
  set(&key, std::move(pack));
}

plat::Task<> BossPackLibrary::regist(const Key& key, fight::EventFactory opening, fight::EventFactory ending,
                                     fight::StoryFlags aquireFlags, AdditionalProc additionalProc,
                                     EnemyKeys enemyKeys) {
  // The pack is stored before the wait, so it can be looked up while the task is still waiting for
  // its frame. key is held by reference and its address becomes the map key, so it must be a
  // lasting key object, not a temporary.
  store(key, std::move(opening), std::move(ending), std::move(aquireFlags), additionalProc, enemyKeys);
  co_await plat::nextFrame();
}

plat::Task<> BossPackLibrary::regist(const Key& key, fight::EventFactory opening, fight::EventFactory ending,
                                     fight::StoryFlags aquireFlags, EnemyKeys enemyKeys) {
  auto next = regist(
      key, std::move(opening), std::move(ending), std::move(aquireFlags),
      [](BossPack& pack) -> BossPack& { return pack; }, std::move(enemyKeys));
  co_await next;
}

plat::Task<> BossPackLibrary::registWithEvent(const Key& key, fight::EventFactory opening,
                                              fight::EventFactory ending, EnemyKeys enemyKeys) {
  auto next = regist(key, std::move(opening), std::move(ending), fight::StoryFlags{}, std::move(enemyKeys));
  co_await next;
}

plat::Task<> BossPackLibrary::registNoEvent(const Key& key, EnemyKeys enemyKeys) {
  auto next = registWithEvent(key, nullptr, nullptr, std::move(enemyKeys));
  co_await next;
}

plat::Task<> BossPackLibrary::regist(const Key& key, EnemyKeys enemyKeys) {
  auto next = registWithEvent(key, openingOf(key), nullptr, std::move(enemyKeys));
  co_await next;
}

plat::Task<> BossPackLibrary::load() {
  std::vector<plat::Task<>> tasks;
  for (const Key* key : Key::values()) {
    if (key == &Key::P1_TUTORIAL_NAVY) {
      // membersOf runs while the list is being built, not inside the task, so a key that names no
      // enemy throws before the tasks are handed over.
      tasks.push_back(registNoEvent(*key, membersOf(*key)));
    } else {
      tasks.push_back(regist(*key, membersOf(*key)));
    }
  }
  plat::Component* host = io_ ? static_cast<plat::Component*>(io_) : this;
  co_await Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(tasks));
}

// Has to give the same packs as load(), so a special case such as the tutorial boss must be
// changed in both.
void BossPackLibrary::registerRows() {
  for (const Key* key : Key::values()) {
    fight::EventFactory opening = key == &Key::P1_TUTORIAL_NAVY ? fight::EventFactory() : openingOf(*key);
    store(*key, std::move(opening), nullptr, {}, nullptr, membersOf(*key));
  }
}

const render::BgmLibraryKey* BossPackLibraries::toBgmSoundKey(
    std::span<const EnemyLibraryKey* const> enemyKeys, const EnemyLibrary* enemies) {
  if (enemyKeys.empty()) return nullptr;
  // Tested before the person is looked up, so the tutorial boss gets WORLD even without an enemy
  // library. Further down, a missing library, enemy or person gives null instead of throwing.
  if (enemyKeys.front() == &EnemyLibraryKey::TUTORIAL_NAVY) return &render::BgmLibraryKey::WORLD;
  const EnemyPerson* first = enemies ? enemies->get(*enemyKeys.front()) : nullptr;
  const player::Person* person = first ? first->master() : nullptr;
  return person ? person->themeBgmSoundKey : nullptr;
}

}  // namespace enemies
