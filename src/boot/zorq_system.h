#pragma once
// ZorqSystem: the one system object of the running game, a component on a scene object tagged
// "ZorqSystem" that lives for the whole run. Its creation hook builds the object graph (the
// asset file system, the data libraries and catalogues as loader components on its own
// object, the start-up loading tree); its boot task load() brings the game up:
//
//   1. frame rate and log by system kind; remote settings (they set the parallel limit)
//   2. the frame-rate limiter with the remote settings; maintenance check
//   3. the launch URL's parameter; the start-up tree "System Loading", waited for
//   4. parallel limit 1; the user's defaults; server date and login count
//   5. friend loads, not waited for; the lottery weekday
//   6. the lotteries' rate tables (ui/lottery/item_lot_manager.h); fight-data goal 4 x persons + 3; body
//   types (not in CARD_MODE)
//   7. persons for fights: each person's body, one person after another
//   8. end: fight data complete, render preparation, frame-rate flag, optimize(), the news
//      lines, loaded
//
// The game server's calls and the saves go through the save manager (net/save_manager.h), a
// component on the system object's own object; the user library loads the player through it.
//
// Libraries of subsystems that are not written yet stand in through boot_stand_ins.h.
//
// The audio manager is the scene's (it plays the music and the sound effects); a system object
// given none keeps a silent one of its own, so that sounds are still filed and looked up. Either
// way the system object's per-frame hook steps it (music fades, delayed effects), and its boot
// reads the seven music clips into it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actions/aliases/alias_map.h"
#include "boot/boot_stand_ins.h"
#include "boot/game_fighter_services.h"
#include "boot/library_enemy_packs.h"
#include "boot/user_key_map.h"
#include "core/map.h"
#include "core/per_boot.h"
#include "fight/loop/facilitator_manager.h"
#include "fight/owner/services_event_controllers.h"
#include "input/cpu_brain_controller_supplier.h"
#include "input/cpu_brain_fight.h"
#include "input/destination_controller.h"
#include "input/direction_controller.h"
#include "input/key_joy_controller_supplier.h"
#include "input/legacy_log.h"
#include "input/no_move_controller.h"
#include "input/virtual_controller.h"
#include "net/save_counters.h"
#include "net/server_dialogs.h"
#include "net/user_save_form_codec.h"
#include "platform/random.h"
#include "player/catalog/local_clock.h"
#include "player/catalog/rule_random.h"
#include "render/material_manager.h"
#include "system/force_render_rate.h"
#include "system/single_library.h"
#include "system/user_library.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/view_param.h"

namespace plat {
class AssetStore;
class Http;
class PrefStore;
}  // namespace plat
namespace Pages {
class ViewManager;
}
namespace Facilitators {
class CardGameFacilitatorManager;
}
namespace net {
class SaveManager;
}
namespace actions {
class BadgeLibrary;
class SkillBadgeAutoSetter;
class SkillLibrary;
}  // namespace actions
namespace body {
class BodyTypeLibrary;
class JointLibrary;
class PartsLibrary;
struct BodyLoadContext;
}  // namespace body
namespace motion {
struct MotionLoadContext;
}
namespace Aura {
class Effect;
struct AuraContext;
}  // namespace Aura
namespace render {
class BgmLibrary;
class SeAssets;
class GraphicAssets;
class PersonImageAssets;
class SkillImageAssets;
class BadgeImageAssets;
class ItemImageAssets;
class ParticleImageAssets;
class StageImageAssets;
class PropertyAssets;
template <class EFFECT>
class EffectSubAssetOf;
using EffectSubAsset = EffectSubAssetOf<Aura::Effect>;
}  // namespace render
namespace Kelvane {
class LoadingProcessTree;
}
namespace course {
class ChapterLibrary;
class CourseLibrary;
class DungeonLibrary;
class EventBattleGroupLibrary;
class StageLibrary;
}  // namespace course
namespace player {
class DropItemLibrary;
class DropItemPackLibrary;
class ItemLibrary;
class ItemLibraryTable;
class PersonLibrary;
class User;
}  // namespace player

namespace sys {

class AudioConfig;
class AudioManager;
class InOutManagerFP;
class UserLibrary;

// Where the player's data is kept and the game server is reached. The default keeps nothing
// (no store: the game does not save) and asks no server (the defaults hold).
struct ZorqSaveConfig {
  plat::PrefStore* prefs = nullptr;
  std::string apiRoot;
  double httpTimeoutSeconds = 10.0;
  std::string savePassword;
  int pbkdf2Iterations = 210000;
  // The stored save was made under a password that is gone (net/save_folder.h).
  bool saveWithoutItsPassword = false;
  // The administrator's credential of the ranking batch, which only an administrator build reads:
  // a setting of the administrator's machine (VOP_ADMIN_TOKEN), never built in, never logged.
  std::string adminToken;
};

class ZorqSystem : public Library::SingleLibrary<ZorqSystem>, public Pages::PageSystem {
 public:
  static constexpr const char* kTag = "ZorqSystem";

  using SaveConfig = ZorqSaveConfig;

  // The store the asset file system reads through, the HTTP client of the web API and the
  // developer files, the scene's audio manager (none: a silent one of the system object's own),
  // the boot's services (none: the web API's, web_boot_services.h) and the saves' settings; all
  // must outlive the system object.
  explicit ZorqSystem(plat::AssetStore& store, plat::Http* http = nullptr,
                      AudioManager* audioManager = nullptr, BootServices* services = nullptr,
                      SaveConfig saveConfig = {});
  ~ZorqSystem() override;

  // What the boot keeps beyond the system object itself (core/per_boot.h).
  struct BootFigures {
    // The scheme-specific part of the URL that opened the app ("" when none); the desktop
    // build takes it from the command line.
    std::string launchUrlSpecificPart;
    std::int32_t MENUDATA_LOAD_PROGRESS_MAX = 9999;
    std::int32_t FIGHTDATA_LOAD_PROGRESS_MAX = 9999;
  };
  static BootFigures& bootFigures() { return core::PerBoot::current().get<BootFigures>(); }
  static std::string& launchUrlSpecificPart() { return bootFigures().launchUrlSpecificPart; }

  InOutManagerFP* io = nullptr;
  bool hadInitialized = false;
  // The screen hand-over state: the scene's, on the object tagged "ViewParam", or one of the
  // system object's own on an object of that tag when the scene has none.
  Pages::ViewParam* viewParam = nullptr;
  AudioManager* audioManager = nullptr;
  // The frame-rate limiter, started by the boot; the page manager will hold it.
  ForceRenderRate forceRenderRate;
  // The scene's shared sprite materials, which the render set-up at the end of the boot takes.
  render::MaterialManager materialManager;

  // The six controller suppliers, kept for the whole run, in the order they are made: the
  // on-screen buttons, the keyboard and joysticks through the current user's key map, the CPU
  // brain, the scripted walk, the controllers that press nothing while a fight event locks a
  // fighter's movement, and the scripted turn.
  input::VirtualControllerSupplier virtualControllerSupplier;
  std::unique_ptr<input::KeyJoyControllerSupplier> keyJoyControllerSupplier;
  input::CpuBrainControllerSupplier cpuBrainControllerSupplier;
  input::DestinationControllerSupplier destinationControllerSupplier;
  input::NoMoveControllerSupplier noMoveControllerSupplier;
  input::DirectionControllerSupplier directionControllerSupplier;
  // The CPU brain's counts of human play, read by every CPU fighter; loaded in "Phase 01".
  input::LegacyLog legacyCpuBrainLog;
  // The suppliers and the log as a fight's controllers reach them (a fight context hands this
  // on); valid once the system object has been created.
  const input::ControllerServices& controllerServices() const { return controllerServices_; }
  // The controllers scripted events lay over a fighter, made by those suppliers (what a fight
  // context hands a fight as its event controller suppliers).
  fight::EventControllerSuppliers& eventControllerSuppliers() { return eventControllers_; }

  // The fighter action aliases by member name, filled by the boot's first phase; what
  // transitions and saved settings name an alias by.
  actions::AliasMap aliasMap;
  // What the fighters of every fight read their actions and aliases through (a fight context
  // hands this on): the body types' fighter action libraries and the alias map above.
  GameFighterServices fighterServices{&aliasMap};

  UserLibrary* userLibrary = nullptr;
  // The saves and the web API; made at creation.
  net::SaveManager* saveManager = nullptr;
  // The user document it saves through: the user record's saved form as it stands.
  net::UserSaveFormCodec userCodec;
  // The save counters the save manager compares every frame: the page manager's once the
  // window's scene has connected it (connectPageManager), the boot's own until then (a headless
  // boot without pages). Raise one to ask for a save.
  struct SaveCounters final : net::SaveCounters {
    std::int64_t local = 0;
    std::int64_t remoteAndLocal = 0;
    Pages::ViewManager* pageManager = nullptr;
    std::int64_t localSaveCount() const override;
    std::int64_t remoteAndLocalSaveCount() const override;
    void raiseRemoteAndLocal();
  };
  SaveCounters saveCounters;
  // From now on the page manager's counters are the ones the save manager reads; they take
  // over the boot's counts, so that the switch asks for no save by itself.
  void connectPageManager(Pages::ViewManager& vm);
  // The dialogs the server's checks open.
  net::ServerDialogs serverDialogs;
  // The twelve persons ("Phase 06"), whose bodies step 7 prepares for fights.
  player::PersonLibrary* personLibrary = nullptr;
  // The item catalogue, the drops its items made and the twelve drop tables ("Phase 07", in
  // this order, before the enemies whose rows name the tables).
  player::ItemLibrary* itemLibrary = nullptr;
  player::DropItemLibrary* dropItemLibrary = nullptr;
  player::DropItemPackLibrary* dropItemPackLibrary = nullptr;
  body::JointLibrary* jointLibrary = nullptr;
  body::PartsLibrary* partsLibrary = nullptr;
  body::BodyTypeLibrary* bodyTypeLibrary = nullptr;
  // The skill and badge tables (after their image catalogues), and the automatic skill and
  // badge setter over them, kept for the run.
  actions::SkillLibrary* skillLibrary = nullptr;
  actions::BadgeLibrary* badgeLibrary = nullptr;
  std::unique_ptr<actions::SkillBadgeAutoSetter> skillBadgeAutoSetter;

  // The asset catalogues (render/loaded_assets.h).
  render::BgmLibrary* bgmLibrary = nullptr;
  render::SeAssets* seAssets = nullptr;
  render::GraphicAssets* graphicAssets = nullptr;
  render::PersonImageAssets* personImageAssets = nullptr;
  render::SkillImageAssets* skillImageAssets = nullptr;
  render::BadgeImageAssets* badgeImageAssets = nullptr;
  render::ItemImageAssets* itemImageAssets = nullptr;
  render::ParticleImageAssets* particleImageAssets = nullptr;
  render::StageImageAssets* stageImageAssets = nullptr;
  render::PropertyAssets* propertyAssets = nullptr;
  // The course structure: stages, dungeons, courses, chapters and event-battle groups.
  course::StageLibrary* stageLibrary = nullptr;
  course::DungeonLibrary* dungeonLibrary = nullptr;
  course::CourseLibrary* courseLibrary = nullptr;
  course::ChapterLibrary* chapterLibrary = nullptr;
  course::EventBattleGroupLibrary* eventBattleGroupLibrary = nullptr;
  // The enemies with their skills and badges, the minor-enemy packs and the boss packs, which
  // the dungeons and courses read through enemyPacks().
  enemies::EnemyLibrary* enemyLibrary = nullptr;
  enemies::EnemyPackLibrary* enemyPackLibrary = nullptr;
  enemies::BossPackLibrary* bossPackLibrary = nullptr;
  course::EnemyPacks& enemyPacks() { return enemyPacks_; }
  // The effects by key, filled by the effect-file load.
  std::unique_ptr<render::EffectSubAsset> effectSubAsset;
  core::Map<std::string, std::string> effectFullPathMap;
  // What effects, particles and effect creators look up: the effects, particle images and
  // sound effects above.
  std::unique_ptr<Aura::AuraContext> auraContext;

  std::unique_ptr<Kelvane::LoadingProcessTree> loadingProcessTree;
  // The running fights' facilitators by id; made when the system object wakes.
  std::unique_ptr<fight::FacilitatorManager> facilitatorManager;
  // The card-game prototype's facilitators by id, beside the fights'.
  std::unique_ptr<Facilitators::CardGameFacilitatorManager> cardGameFacilitatorManager;
  std::int32_t loadTmpCount = 0;
  static std::int32_t& MENUDATA_LOAD_PROGRESS_MAX() { return bootFigures().MENUDATA_LOAD_PROGRESS_MAX; }
  std::int32_t fightDataLoadProgress = 0;
  static std::int32_t& FIGHTDATA_LOAD_PROGRESS_MAX() { return bootFigures().FIGHTDATA_LOAD_PROGRESS_MAX; }
  bool targetFrameRateInitialized = false;

  // The boot (see the top of this file).
  plat::Task<> load() override;

  float menuDataLoadProgressPercent() const;
  bool propertyLoadComplete() const;
  bool menuDataLoadComplete() const override;
  float fightDataLoadProgressPercent() const;
  bool fightCommonDataLoadComplete() const;
  // Reads the stages a fight on the course needs (its own and the free-battle course's), all
  // through the throttle on `io`; a name of no course reads the free-battle course's alone.
  plat::Task<> fightSpecificDataLoad(std::string courseKey);
  void targetFrameRateInit() { targetFrameRateInitialized = true; }
  // The current user; nullptr before the user library has loaded.
  player::User* usr() override;
  // What the pages read of the system object (ui/framework/page_seams.h).
  bool frameRateInitialized() const override { return targetFrameRateInitialized; }
  Pages::SavedViewParam* savedViewParam() override;
  fight::FacilitatorManager* facilitators() override { return facilitatorManager.get(); }
  plat::Task<> userDataUpdateTask() override;
  plat::Task<> rankingBatchTask() override;
  plat::Task<> extendSaveTask(std::string password, std::function<void(std::string)> done) override;
  plat::Task<> extendLoadTask(std::string code, std::string password,
                              std::function<void(bool)> done) override;
  const course::Chapter* chapterOf(const std::string& key) const override;
  const course::Course* courseOf(const std::string& key) const override;
  // Releases assets nothing references any more and reports how many pose angles repeat.
  void optimize();

  // What loading a body type's poses and a person's body-part images reads through: the file
  // system, the part and body-type tables and the fight-data progress.
  body::BodyLoadContext bodyLoadContext();
  // What loading a motion reads through: the file system, the part table, the sound-effect
  // catalogue and the process-wide used-pose set (Motions::usedPoses). Read when called: call
  // it once they exist.
  motion::MotionLoadContext motionLoadContext();
  // Every effect file of "aura/effect/", once per run (boot phase 03).
  plat::Task<> loadEffects();
  // The named-effect table over the loaded effects (run once, after the last effect file).
  void argSetEffects();

  // The stored parameter of a launch URL's specific part: the text after its one "=", or
  // nothing when it has no "=" or more than one.
  static std::optional<std::string> urlParameterOf(const std::string& specificPart);

  std::string toString() const override { return "ZorqSystem"; }

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  template <class L, class... A>
  L* addLoader(A&&... args);
  StandInLoader* standIn(const char* name);
  // "Phase 01"'s first step: the file system's index and text bundle, then the audio
  // manager's music clips.
  plat::Task<> loadFileSystem();
  // "Phase 01"'s third step: the boot services' step for the log, then the log's asset.
  plat::Task<> loadLegacyLog();

  plat::AssetStore& store_;
  plat::Http* http_;
  std::unique_ptr<AudioManager> ownAudioManager_;  // when the scene gave none
  // The current user's music and effect volumes, as the audio manager reads them.
  std::unique_ptr<AudioConfig> audioConfig_;
  BootServices* services_;
  std::unique_ptr<BootServices> ownServices_;  // when none was given
  SaveConfig saveConfig_;
  // The item catalogue's rows.
  std::unique_ptr<player::ItemLibraryTable> itemLibraryTable_;
  UserKeyMap keyMap_;  // the current user's settings
  LibraryEnemyPacks enemyPacks_;
  // The draws of the rules outside fights, seeded once per run, and the device clock, for the
  // player's services.
  plat::Random outsideFightRandom_;
  player::SeededRuleRandom outsideFightDraws_{outsideFightRandom_};
  player::DeviceClock deviceClock_;
  input::ControllerServices controllerServices_;
  fight::ServicesEventControllers eventControllers_{controllerServices_};
  std::vector<StandInLoader*> standIns_;
};

}  // namespace sys
