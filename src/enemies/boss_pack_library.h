#pragma once
// BossPackLibrary: the 145 boss packs, loaded last of the enemy libraries (after the minor-enemy
// packs, before the dungeons that name them), one registration task per key in key order
// through the throttle. P1_{enemy} holds that one boss; P2_{a}_{b} the two in that order, but
// pairs of WYNTHIA and RIONA list RIONA first and pairs of NAVY and EARTH list EARTH first
// (membersOf).
//
// The opening conversation: at the boss team's first periodic step its opening factory asks the
// conversation maker for a request that holds the fighters, shows the key's pin-ups with one
// message (openingMessage: "{0}が現れた！頑張って倒そう！" / "{0} has appeared! ..." or "have"
// for a pair, {0} the boss title), then releases them. The conversation belongs to the course's
// fight events; until the boot hands a maker over, the factory makes no request.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "enemies/boss_pack.h"
#include "enemies/boss_pack_library_key.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace render {
class BgmLibraryKey;
}
namespace sys {
class InOutManagerFP;
}

namespace enemies {

class EnemyLibrary;
class EnemyLibraryKey;

class BossPackLibrary final
    : public Library::MasterLibrary<BossPackLibrary, const BossPackLibraryKey*, BossPack> {
 public:
  using Key = BossPackLibraryKey;
  using EnemyKeys = std::vector<const EnemyLibraryKey*>;
  // Makes the opening conversation's request: the fight, the pin-up persons and the message.
  using ConversationMaker = std::function<std::shared_ptr<fight::EventRequest>(
      fight::Fight*, std::span<const player::PersonLibraryKey* const>, const sys::Lstring&)>;
  // Adds to a pack as it is stored (every pack passes it through unchanged).
  using AdditionalProc = std::function<BossPack&(BossPack&)>;

  BossPackLibrary(EnemyLibrary* enemies, sys::InOutManagerFP* io) : enemies_(enemies), io_(io) {}
  void setConversationMaker(ConversationMaker maker) { conversation_ = std::move(maker); }

  static EnemyKeys membersOf(const Key& key);
  // The opening message of the key, as the conversation shows it.
  static sys::Lstring openingMessage(const Key& key);

  plat::Task<> load() override;
  plat::Task<> regist(const Key& key, EnemyKeys enemyKeys);
  plat::Task<> registNoEvent(const Key& key, EnemyKeys enemyKeys);
  plat::Task<> registWithEvent(const Key& key, fight::EventFactory opening, fight::EventFactory ending,
                               EnemyKeys enemyKeys);
  plat::Task<> regist(const Key& key, fight::EventFactory opening, fight::EventFactory ending,
                      fight::StoryFlags aquireFlags, EnemyKeys enemyKeys);
  plat::Task<> regist(const Key& key, fight::EventFactory opening, fight::EventFactory ending,
                      fight::StoryFlags aquireFlags, AdditionalProc additionalProc, EnemyKeys enemyKeys);

  const BossPack* get(const Key& key) const { return Base::get(&key); }
  BossPack* get(const Key& key) { return Base::get(&key); }

  std::string toString() const override { return "BossPackLibrary"; }

 protected:
  void registerRows() override;

 private:
  using Base = Library::MasterLibrary<BossPackLibrary, const BossPackLibraryKey*, BossPack>;
  fight::EventFactory openingOf(const Key& key) const;
  void store(const Key& key, fight::EventFactory opening, fight::EventFactory ending, fight::StoryFlags aquireFlags,
             const AdditionalProc& additionalProc, const EnemyKeys& enemyKeys);

  EnemyLibrary* enemies_;
  sys::InOutManagerFP* io_;
  ConversationMaker conversation_;
};

struct BossPackLibraries {
  // None for no keys; WORLD for the tutorial boss; else the theme of the first boss's person.
  static const render::BgmLibraryKey* toBgmSoundKey(std::span<const EnemyLibraryKey* const> enemyKeys,
                                                    const EnemyLibrary* enemies);
};

}  // namespace enemies
