// The local save and load of the fullest user record the game has today: the twelve persons
// owned, each with 24 skills learnt at levels 1 to 10 and three stars, all 27 badges owned, the
// wallet and rank filled (the item box and inbox stay empty: no item catalogue is built yet).
// A save is the user document's text, encrypted, written to the preference store; a load reads,
// decrypts and parses it back. The key is derived once for the boot, before the timing: a
// second derivation is an error.
//
//   BM_LocalSave/BM_LocalLoad          the in-memory store: the record's own cost
//   BM_LocalSaveToDisk/BM_LocalLoadFromDisk   a folder store, each write flushed to the disk
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "actions/skills/badge_library.h"
#include "actions/skills/skill_library_key.h"
#include "boot/zorq_system.h"
#include "fight/catalog/badge_library_key.h"
#include "net/save_manager.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/headless/memory_pref_store.h"
#include "platform/pref_store.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "player/catalog/person_library.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "system/const.h"
#include "system/tree_loader_ext.h"

namespace {

struct Game {
  plat::headless::HeadlessEngine engine;
  plat::headless::MemoryAssetStore store{engine};
  sys::ZorqSystem* zorq = nullptr;
  std::size_t documentBytes = 0;

  explicit Game(plat::PrefStore* prefs) {
    Const::Const::reset();
    Const::Const::setOsType(&Const::OsType::OTHER);
    Tree::TreeLoaderExt::PARALLEL_MAX_COUNT() = 50;
    store.putText("assets/addresses.txt", "assets/addresses.txt\nassets/compressedText.txt");
    store.putText("assets/compressedText.txt", "");
    sys::ZorqSaveConfig config;
    config.prefs = prefs;
    config.savePassword = "a benchmark's own password";
    zorq = &engine.scene()
                .create("ZorqSystem")
                .addComponent<sys::ZorqSystem>(store, nullptr, nullptr, nullptr, std::move(config));
    zorq->startTask(zorq->load());
    for (int i = 0; i < 3000 && !zorq->iisLoaded(); ++i) engine.tick();
    engine.tick();
    fill(*zorq->usr());
    documentBytes = zorq->userCodec.encode(*zorq->usr()).size();
  }

  void fill(player::User& user) {
    user.asset.money = 98765432;
    user.asset.freeElement = 1200;
    user.asset.feeElement = 340;
    user.asset.friendPoint = 5000;
    user.growth.rank = 180;
    user.growth.exp = 1234567.0;
    for (const fight::BadgeLibraryKey* key : fight::BadgeLibraryKey::values())
      user.badgeBox.regist(*zorq->badgeLibrary, *key);
    for (const player::PersonLibraryKey* key : player::PersonLibraryKey::values()) {
      const player::Person* person = zorq->personLibrary->get(key);
      if (!person) continue;
      auto ups = player::AllyPerson::allyPerson(&user, person);
      ups->starRank = 3;
      int n = 0;
      for (const actions::SkillLibraryKey* skill : actions::SkillLibraryKey::values()) {
        if (n++ >= 24) break;
        for (int level = 0; level <= n % 10; ++level) ups->skillBox().learnSkill(skill);
      }
      user.characterBox.regist(ups);
    }
  }
};

void finish(benchmark::State& state, const Game& game) {
  const int derivations = game.zorq->saveManager->encryptor()->derivations();
  state.counters["bytes"] = static_cast<double>(game.documentBytes);
  state.counters["characters"] = game.zorq->usr()->characterBox.count();
  state.counters["key_derivations"] = derivations;
  if (derivations != 1) state.SkipWithError("the save key was derived more than once in a boot");
}

// Saves the full record into the store again and again.
void saveAgain(benchmark::State& state, plat::PrefStore& prefs) {
  Game game(&prefs);
  for (auto _ : state) {
    if (!game.zorq->saveManager->localSave(false).empty()) state.SkipWithError("the save failed");
  }
  finish(state, game);
}

// Saves the full record into the store once, then loads it again and again.
void loadAgain(benchmark::State& state, plat::PrefStore& prefs) {
  Game game(&prefs);
  game.zorq->saveManager->localSave(false);
  for (auto _ : state) {
    net::SaveManager::LocalLoad load = game.zorq->saveManager->localLoad();
    if (!load.user) state.SkipWithError("the save did not load");
    benchmark::DoNotOptimize(load.user);
  }
  finish(state, game);
}

void BM_LocalSave(benchmark::State& state) {
  plat::headless::MemoryPrefStore prefs;
  saveAgain(state, prefs);
}
BENCHMARK(BM_LocalSave)->Unit(benchmark::kMicrosecond);

void BM_LocalLoad(benchmark::State& state) {
  plat::headless::MemoryPrefStore prefs;
  loadAgain(state, prefs);
}
BENCHMARK(BM_LocalLoad)->Unit(benchmark::kMicrosecond);

struct Folder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vop_save_bench_" + std::to_string(::getpid()));
  ~Folder() { std::filesystem::remove_all(path); }
};

void BM_LocalSaveToDisk(benchmark::State& state) {
  Folder folder;
  plat::FolderPrefStore prefs(folder.path);
  saveAgain(state, prefs);
}
BENCHMARK(BM_LocalSaveToDisk)->Unit(benchmark::kMicrosecond);

void BM_LocalLoadFromDisk(benchmark::State& state) {
  Folder folder;
  plat::FolderPrefStore prefs(folder.path);
  loadAgain(state, prefs);
}
BENCHMARK(BM_LocalLoadFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
