/*
 * Builds the game's central object and boots it. onCreate makes the save manager, the libraries
 * and the catalogues and joins them by pointers and callbacks; load, a coroutine, then runs the
 * loading tree, the server steps and the body and person loads in a fixed order, raising the
 * progress counts as it goes. The later methods replace the main user, hand out load contexts and
 * answer lookups. Many callbacks hold `this` or plain pointers to the libraries, so they are good
 * only while this object lives, and onDestroy takes back the hooks placed outside it.
 */
#include "boot/zorq_system.h"
#include "net/day_of_the_week.h"

#include "actions/rows/fighter_action_library.h"
#include "actions/skills/badge_library.h"
#include "actions/skills/saved_libraries.h"
#include "actions/skills/skill_badge_auto_setter.h"
#include "actions/skills/skill_library.h"
#include "body/body_load_context.h"
#include "body/body_type_library.h"
#include "body/joint_library.h"
#include "body/parts_library.h"
#include "boot/web_boot_services.h"
#include "course/chapter_library.h"
#include "course/conversation.h"
#include "course/course_library.h"
#include "course/dungeon_library.h"
#include "course/event_battle_group_library.h"
#include "course/stage_library.h"
#include "enemies/boss_pack_library.h"
#include "enemies/enemy_library.h"
#include "enemies/enemy_pack_library.h"
#include "fight/effects/effects_table.h"
#include "media/audio_manager.h"
#include "media/graphic.h"
#include "media/in_out_manager_fp.h"
#include "motion/aura_context.h"
#include "motion/effect.h"
#include "motion/motion_load_context.h"
#include "motion/motions.h"
#include "net/ranking_manager.h"
#include "net/save_manager.h"
#include "platform/asset_store.h"
#include "player/catalog/person_library.h"
#include "player/catalog/remote_property.h"
#include "player/drops/drop_item_library.h"
#include "player/drops/drop_item_pack_library.h"
#include "player/items/item_library.h"
#include "player/kinds/item_library_table.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "render/bgm_library.h"
#include "render/effect_sub_asset.h"
#include "render/image_assets.h"
#include "render/property_assets.h"
#include "render/renders.h"
#include "render/se_assets.h"
#include "system/loading_process_tree.h"
#include "system/user_library.h"
#include "tools/card_game/card_game_facilitator.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

#include "core/composite_format.h"
#include "core/kelvanes_text.h"
#include "core/savable_map.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/waits.h"
#include "system/const.h"
#include "system/tree_loader_ext.h"

#include <random>

namespace {
// The path is taken by value, so the coroutine owns it; `aura` and `io` are plain pointers and
// must outlive the load. The effect is turned into a row only after its load has ended, so the
// caller is not given a half-loaded one.
plat::Task<Library::Row<Aura::Effect>> loadEffectVariant(const Aura::AuraContext* aura,
                                                         sys::InOutManagerFP* io, std::string fullPath,
                                                         std::int32_t speedPercent) {
  auto effect = std::make_unique<Aura::Effect>(aura, std::move(fullPath), speedPercent);
  auto load = effect->load(io);
  co_await load;
  co_return core::makeOwned(std::move(effect));
}
}  // namespace

namespace sys {

using Tree::TreeLoaderExt;

namespace {

// The volumes of the player's settings; the manager's defaults while there is no player yet.
class UserAudioConfig final : public AudioConfig {
 public:
  explicit UserAudioConfig(ZorqSystem& zorq) : zorq_(zorq) {}
  float bgmVolume() const override {
    // The user is looked up at each call instead of being kept, because extendLoadTask and
    // userDataUpdateTask put another object in its place.
    const player::User* u = zorq_.usr();
    return u ? u->config.bgmVolume : AudioManager::kDefaultConfigVolume;
  }
  float seVolume() const override {
    const player::User* u = zorq_.usr();
    return u ? u->config.seVolume : AudioManager::kDefaultConfigVolume;
  }

 private:
  ZorqSystem& zorq_;
};

}  // namespace

ZorqSystem::ZorqSystem(plat::AssetStore& store, plat::Http* http, AudioManager* audioManager,
                       BootServices* services, SaveConfig saveConfig)
    : audioManager(audioManager),
      store_(store),
      http_(http),
      services_(services),
      saveConfig_(std::move(saveConfig)) {
  // With no services passed in, the object makes its own and keeps them in ownServices_, while
  // services_ is the pointer used everywhere else. Services passed in stay the caller's and must
  // outlive this object.
  if (!services_) {
    ownServices_ = std::make_unique<WebBootServices>(*this);
    services_ = ownServices_.get();
  }
  // The parameter hides the member of the same name, so `this->` is needed here: without it only
  // the parameter would be changed, and the member would stay null.
  if (!this->audioManager) {
    ownAudioManager_ = std::make_unique<AudioManager>(nullptr);
    this->audioManager = ownAudioManager_.get();
  }
  // The settings page's sliders are heard at once: every volume the manager sets reads them.
  audioConfig_ = std::make_unique<UserAudioConfig>(*this);
  this->audioManager->setConfig(audioConfig_.get());
}

ZorqSystem::~ZorqSystem() {
  // An audio manager passed in may live on after this object, so it must let go of audioConfig_,
  // which reads the user through this object. One made here goes with it, which is why the
  // unfiling below leaves it out.
  audioManager->setConfig(nullptr);
  // The scene's audio manager stays; the sounds it was given go with the catalogues (later
  // components of this object, still there now).
  if (!ownAudioManager_ && seAssets) seAssets->unfileFrom(*audioManager);
  if (!ownAudioManager_ && bgmLibrary) bgmLibrary->unfileFrom(*audioManager);
}

// Adds a loader to this scene object and returns a borrowed pointer to it. ssetZORQ runs after the
// loader has been constructed, so a loader's constructor cannot rely on it.
template <class L, class... A>
L* ZorqSystem::addLoader(A&&... args) {
  L& loader = object().addComponent<L>(std::forward<A>(args)...);
  loader.ssetZORQ(this);
  return &loader;
}

StandInLoader* ZorqSystem::standIn(const char* name) {
  StandInLoader* loader = addLoader<StandInLoader>(name);
  standIns_.push_back(loader);
  return loader;
}

// The order of creation matters. Loaders are handed the pointers of those made before them, so one
// moved too far up would be given a pointer that is not set yet: the drop pack library, for
// example, takes the drop item library and the item library.
void ZorqSystem::onCreate() {
  ZORQ = this;
  object().setTag(kTag);
  io = &object().addComponent<InOutManagerFP>(store_, http_);
  // A ViewParam already in the scene is taken over. If there is none, one is made under the same
  // tag, so a later search by tag finds it.
  if (plat::SceneObject* tagged = engine().scene().findByTag(Pages::ViewParam::kTag))
    viewParam = tagged->getComponent<Pages::ViewParam>();
  if (!viewParam)
    viewParam =
        &engine().scene().create("ViewParam", Pages::ViewParam::kTag).addComponent<Pages::ViewParam>();
  viewParam->ZORQ = this;
  keyJoyControllerSupplier = std::make_unique<input::KeyJoyControllerSupplier>(engine().input(), &keyMap_);
  // The supplier above already has the map's address. Until `usr` is set, and as long as it
  // answers null, the map gives its default keys.
  keyMap_.usr = [this] { return usr(); };
  // The list holds plain pointers, so it is filled only after keyJoyControllerSupplier has been
  // made.
  controllerServices_ = {&virtualControllerSupplier,  keyJoyControllerSupplier.get(),
                         &cpuBrainControllerSupplier, &destinationControllerSupplier,
                         &noMoveControllerSupplier,   &directionControllerSupplier,
                         &legacyCpuBrainLog,          &keyMap_};
  facilitatorManager = std::make_unique<fight::FacilitatorManager>(this);
  cardGameFacilitatorManager = std::make_unique<Facilitators::CardGameFacilitatorManager>(this, nullptr);
  TreeLoaderExt::setIoLog([this](std::string_view msg, bool showDateTime, std::string_view path) {
    if (io) io->log(msg, showDateTime, path);
  });

  net::SaveManagerParts save;
  save.http = http_;
  save.apiRoot = saveConfig_.apiRoot;
  save.httpTimeoutSeconds = saveConfig_.httpTimeoutSeconds;
  save.prefs = saveConfig_.prefs;
  // The password is moved out, so saveConfig_ must not be read for it after this line. The admin
  // token stays there for rankingBatchTask.
  save.savePassword = std::move(saveConfig_.savePassword);
  save.pbkdf2Iterations = saveConfig_.pbkdf2Iterations;
  save.saveWithoutItsPassword = saveConfig_.saveWithoutItsPassword;
  save.codec = &userCodec;
  save.handOver = viewParam;
  save.dialogs = &serverDialogs;
  save.counters = &saveCounters;
  save.currentUser = [this] { return usr(); };
  save.clock = &deviceClock_;
  save.zorq = this;
  saveManager = &object().addComponent<net::SaveManager>(std::move(save));

  // The libraries and catalogues, in the order the game adds them.
  userLibrary = addLoader<UserLibrary>();
  UserLibrary::UserSource source;
  // The library's callback runs only when the save manager delivers a user; a null one is dropped
  // here, so no empty row is made.
  source.loadOrInitUser = [this](UserLibrary::UserCallback callback) {
    return saveManager->loadOrInitUser([callback](std::unique_ptr<player::User> user) {
      if (user) callback(Library::makeRow(std::move(user)));
    });
  };
  // The record read or made: its parties take their characters, its characters are bound to it.
  source.userZORQbind = [](player::User* user, ZorqSystem*) { user->userZORQbind(); };
  userLibrary->setUserSource(std::move(source));
  jointLibrary = addLoader<body::JointLibrary>();
  partsLibrary = addLoader<body::PartsLibrary>();
  partsLibrary->setJointLibrary(jointLibrary);
  bodyTypeLibrary = addLoader<body::BodyTypeLibrary>();

  const SoundServices sound{io, audioManager};
  Kelvane::LoadingProcessTree::SystemLoadingParts parts;
  // The double assignments give the member and the loading tree's part the same pointer. A loader
  // left out of `parts` would exist but be unknown to the tree.
  parts.personLibrary = personLibrary = addLoader<player::PersonLibrary>(nullptr, io);
  parts.itemLibrary = itemLibrary = addLoader<player::ItemLibrary>();
  parts.dropItemLibrary = dropItemLibrary = addLoader<player::DropItemLibrary>();
  parts.dropItemPackLibrary = dropItemPackLibrary =
      addLoader<player::DropItemPackLibrary>(dropItemLibrary, itemLibrary, io);
  parts.bgmLibrary = bgmLibrary = addLoader<render::BgmLibrary>(sound);
  parts.seAssets = seAssets = addLoader<render::SeAssets>(sound);
  parts.graphicAssets = graphicAssets = addLoader<render::GraphicAssets>(*io);
  parts.personImageAssets = personImageAssets = addLoader<render::PersonImageAssets>(*io);
  parts.skillImageAssets = skillImageAssets = addLoader<render::SkillImageAssets>(*io);
  parts.badgeImageAssets = badgeImageAssets = addLoader<render::BadgeImageAssets>(*io);
  parts.skillLibrary = skillLibrary = addLoader<actions::SkillLibrary>(skillImageAssets, io);
  parts.badgeLibrary = badgeLibrary = addLoader<actions::BadgeLibrary>(badgeImageAssets, io);
  // Set afterwards because the skill library is made later than the person library.
  personLibrary->setSkillLibrary(skillLibrary);
  // The enemies over the persons, skills and badges, their drops from the drop tables (loaded
  // before them).
  parts.enemyLibrary = enemyLibrary =
      addLoader<enemies::EnemyLibrary>(personLibrary, skillLibrary, badgeLibrary, io);
  enemyLibrary->setDropPacks([this](const player::DropItemPackLibraryKey& key) -> const fight::DropItemPack* {
    return dropItemPackLibrary ? dropItemPackLibrary->get(key) : nullptr;
  });
  parts.enemyPackLibrary = enemyPackLibrary = addLoader<enemies::EnemyPackLibrary>(enemyLibrary, io);
  parts.bossPackLibrary = bossPackLibrary = addLoader<enemies::BossPackLibrary>(enemyLibrary, io);
  // A boss team's opening announcement is a course fight's conversation: everybody held, the
  // party gathered facing right, the bosses' pictures over the text.
  bossPackLibrary->setConversationMaker([](fight::Fight* fight,
                                           std::span<const player::PersonLibraryKey* const> pinups,
                                           const sys::Lstring& message) {
    return course::Conversation::conversation(fight, pinups, {message.loc()});
  });
  // Bound once the three enemy libraries exist, and before the dungeon and course libraries below
  // take its address.
  enemyPacks_.bind(enemyLibrary, enemyPackLibrary, bossPackLibrary);
  // Saved skill slots and badges are read back as these tables' objects; the setter wears only
  // badges the player owns.
  engine().perBoot().get<actions::SavedLibraries>() = actions::SavedLibraries{badgeLibrary, skillLibrary};
  // The badge box is looked up at each use, since the main user's object can be replaced; the
  // answer is null before a user has loaded.
  skillBadgeAutoSetter = std::make_unique<actions::SkillBadgeAutoSetter>(
      actions::AutoSetContext{skillLibrary, badgeLibrary, [this]() -> const actions::BadgeBox* {
                                player::User* user = usr();
                                return user ? &user->badgeBox : nullptr;
                              }});
  // What the owned characters and items reach of the game (player/player_services.h).
  outsideFightRandom_.setSeed(std::random_device{}());
  // Held by reference, so the assignments below fill the per-boot object itself. The codec can
  // therefore take its address before the fields are set.
  player::PlayerServices& players = engine().perBoot().get<player::PlayerServices>();
  userCodec.setServices(&players);
  players.skills = skillLibrary;
  players.badges = badgeLibrary;
  players.persons = personLibrary;
  players.autoSetter = skillBadgeAutoSetter.get();
  players.items = itemLibrary;
  players.handOver = viewParam;
  players.currentUser = [this] { return usr(); };
  players.random = &outsideFightDraws_;
  players.clock = &deviceClock_;
  parts.itemImageAssets = itemImageAssets = addLoader<render::ItemImageAssets>(*io);
  parts.particleImageAssets = particleImageAssets = addLoader<render::ParticleImageAssets>(*io);
  parts.stageImageAssets = stageImageAssets = addLoader<render::StageImageAssets>(*io);
  // The course structure, each library over the ones it refers to; its rows name enemy packs.
  parts.stageLibrary = stageLibrary = addLoader<course::StageLibrary>(stageImageAssets, io);
  parts.dungeonLibrary = dungeonLibrary = addLoader<course::DungeonLibrary>(stageLibrary, &enemyPacks_, io);
  parts.courseLibrary = courseLibrary = addLoader<course::CourseLibrary>(dungeonLibrary, &enemyPacks_, io);
  parts.chapterLibrary = chapterLibrary = addLoader<course::ChapterLibrary>(courseLibrary, io);
  parts.eventBattleGroupLibrary = eventBattleGroupLibrary =
      addLoader<course::EventBattleGroupLibrary>(courseLibrary, io);
  parts.propertyAssets = propertyAssets = addLoader<render::PropertyAssets>(*io);
  // The catalogue's items take their pictures, sounds and tables from the catalogues above, and
  // enter the drop library as they are made.
  {
    // Filled only now because itemImageAssets is the last made of the tables it takes. That is why
    // the item library, added much earlier, gets its rows here.
    player::ItemContext items;
    items.itemImageAssets = itemImageAssets;
    items.seAssets = seAssets;
    items.skillImageAssets = skillImageAssets;
    items.skillLibrary = skillLibrary;
    items.personLibrary = personLibrary;
    items.dropItems = dropItemLibrary;
    items.badgeLibrary = badgeLibrary;
    items.badgeImageAssets = badgeImageAssets;
    items.personImageAssets = personImageAssets;
    itemLibraryTable_ = std::make_unique<player::ItemLibraryTable>();
    itemLibrary->setRows(itemLibraryTable_.get(), items, io);
  }
  parts.jointLibrary = jointLibrary;
  parts.partsLibrary = partsLibrary;
  parts.userLibrary = userLibrary;

  // Takes the path map that loadEffects fills beside it, and must exist before the lookups below
  // copy its pointer.
  effectSubAsset = std::make_unique<render::EffectSubAsset>(effectFullPathMap);
  auraContext = std::make_unique<Aura::AuraContext>();
  {
    // These lookups capture the pointers themselves, so they keep to the objects made here. The
    // picture and sound lookups answer null when their table is missing, while the shade lookup
    // goes through `this` and reads graphicAssets at the time of the call.
    render::EffectSubAsset* effects = effectSubAsset.get();
    render::ParticleImageAssets* images = particleImageAssets;
    render::SeAssets* sounds = seAssets;
    auraContext->effect = [effects](const std::string& key) -> const Aura::Effect* {
      return effects->get(key);
    };
    auraContext->particleImage = [images](const std::string& key) -> const render::ParticleImage* {
      return images ? images->get(key) : nullptr;
    };
    auraContext->sound = [sounds](const std::string& key) -> const KelvaneSoundFP* {
      return sounds ? sounds->get(key) : nullptr;
    };
    auraContext->shade = [this]() -> const render::Scr* {
      const Graphic* shade = graphicAssets ? graphicAssets->get("shade") : nullptr;
      return shade ? &shade->scr : nullptr;
    };
    // Speed variants ("FIRE_BALL@50") are made from the same file on first use.
    const Aura::AuraContext* aura = auraContext.get();
    InOutManagerFP* files = io;
    effectSubAsset->setLoader([aura, files](std::string fullPath, std::int32_t speedPercent) {
      return loadEffectVariant(aura, files, std::move(fullPath), speedPercent);
    });
  }
  // Body types load their motions per size, after their poses.
  motion::Motions::installInto(bodyTypeLibrary->loaders(), motionLoadContext());
  // Then each size's fighter action library, whose rows register on the asset file system.
  actions::FighterActionLibrary::installInto(bodyTypeLibrary->loaders(), io, this, auraContext.get());

  // "System Loading"; building it starts nothing.
  parts.ioLoad = loadFileSystem();
  parts.actionAliasesPrepare = services_->actionAliasesPrepare(&aliasMap);
  parts.legacyLogLoad = loadLegacyLog();
  parts.loadEffects = loadEffects();
  // `parts` gives up its contents here, tasks included, so every field must be set before this
  // line. load starts the tree later.
  loadingProcessTree = Kelvane::LoadingProcessTree::systemLoading(io, std::move(parts));
}

plat::Task<> ZorqSystem::loadFileSystem() {
  {
    // The index is awaited in its own block, so that it is complete, and its task gone, before the
    // music clips are loaded through the same `io`.
    auto index = io->load();
    co_await index;
  }
  auto music = audioManager->loadBgmClips(io);
  co_await music;
}

plat::Task<> ZorqSystem::loadLegacyLog() {
  {
    // The service's step has to end before the CPU brain log is read.
    auto step = services_->legacyLogLoad();
    co_await step;
  }
  auto log = legacyCpuBrainLog.load(*io);
  co_await log;
}

void ZorqSystem::onUpdate() {
  audioManager->update(engine().clock().deltaTime());
}

void ZorqSystem::onDestroy() {
  forceRenderRate.stop();
  // Saved objects' hooks must not reach tables that are gone.
  engine().perBoot().get<actions::SavedLibraries>() = actions::SavedLibraries{};
  // Assigning an empty value drops the library pointers and also the currentUser callback, which
  // holds `this`.
  engine().perBoot().get<player::PlayerServices>() = player::PlayerServices{};
  // The log hook from onCreate holds `this` and is kept outside this object, so it is emptied
  // here.
  TreeLoaderExt::setIoLog({});
}

// Takes a text with exactly one "=" and returns what follows it: "code=AB12" gives "AB12", while
// "code" and "a=b=c" give nothing. The name on the left is not checked.
std::optional<std::string> ZorqSystem::urlParameterOf(const std::string& specificPart) {
  if (specificPart.empty()) return std::nullopt;
  const auto pieces = core::split(specificPart, "=");
  if (pieces.size() != 2) return std::nullopt;
  return std::string(pieces[1]);
}

// The whole boot in order. Each co_await gives control back until its step has ended, so later
// steps can count on the results of earlier ones. ssetLoaded(true) comes last, so the object does
// not report itself loaded halfway.
plat::Task<> ZorqSystem::load() {
  plat::Engine& eng = engine();
  plat::Log& log = eng.log();

  // 1. Desktop builds run the engine fast and keep their log; phones switch it off.
  const bool desktop = Const::Const::osType() == &Const::OsType::OTHER;
  if (desktop) eng.clock().setTargetFrameRate(300);
  // A desktop has a keyboard: the on-screen pad a new player starts on answers its keys too.
  virtualControllerSupplier.alsoReadKeys(desktop ? keyJoyControllerSupplier.get() : nullptr);
  Const::Const::setIsAdmin(false);
  if (!desktop) log.setEnabled(false);
  if (const std::string standIns = services_->standInSummary(); !standIns.empty()) log.write(standIns);
  {
    auto remote = services_->loadRemoteProperties();
    co_await remote;
  }

  // 2.
  {
    // Read only after loadRemoteProperties has been awaited, so that the frame rate and the sleep
    // time come from the properties as that step leaves them.
    const player::RemoteProperty& remote = player::RemoteProperty::current();
    forceRenderRate.forceRenderStart(eng, remote.targetFrameRateInf, remote.threadSleepMin);
  }
  {
    auto maintenance = services_->checkMaintenance();
    co_await maintenance;
  }

  // 3.
  log.write(core::format("UrlSchemeReceiver.SpecificPart = {0}", launchUrlSpecificPart()));
  // Without a usable pair the view parameter keeps the value it had.
  if (auto param = urlParameterOf(launchUrlSpecificPart())) {
    viewParam->urlParameter = *param;
    log.write(core::format("viewParam.urlParameter = {0}", viewParam->urlParameter));
  }
  // Set before the tree starts, because menuDataLoadProgressPercent divides by it.
  MENUDATA_LOAD_PROGRESS_MAX() = loadingProcessTree->loadProcessMax();
  {
    auto tree = loadingProcessTree->parallelLoadStartTasks();
    co_await tree;
  }

  // 4. After start-up, later loads run one task at a time beside the screens.
  TreeLoaderExt::PARALLEL_MAX_COUNT() = 1;
  // Placed after the tree, which includes the user library, has been awaited.
  viewParam->loadAfterUserLoaded();
  {
    // The service writes the date through this address, so the string has to live until the await
    // has ended. Its value is not used afterwards.
    std::string serverDate;
    auto date = services_->getServerDateAndLoginCountChange(&serverDate);
    co_await date;
  }

  // 5.
  log.write("=== ★★★★★ Menu LoadComplete");
  services_->startFriendLoads();
  // Declared outside the block because step 6 reads it. No answer, a negative number or one past
  // the last day gives a null lottery day: if values() holds seven days, 0 to 6 are accepted and 7
  // is not.
  std::optional<std::int32_t> weekday;
  {
    auto day = services_->getServerDayOfTheWeek(&weekday);
    co_await day;
  }

  // 6.
  viewParam->lotteryDayOfTheWeek =
      weekday && *weekday >= 0 && *weekday < static_cast<std::int32_t>(net::DayOfTheWeek::values().size())
          ? net::DayOfTheWeek::values()[static_cast<std::size_t>(*weekday)]
          : nullptr;
  services_->showRates();
  // Needs the person catalogue, so it comes after the tree. The count stands at 3 when the person
  // load begins, and four steps are reckoned for each person: with 10 persons the maximum is 4 *
  // 10 + 3 = 43.
  FIGHTDATA_LOAD_PROGRESS_MAX() = 4 * personLibrary->count() + 3;
  log.write("=== Load Phase " + std::to_string(loadTmpCount++));
  fightDataLoadProgress = 1;
  // Card mode skips both loads. Step 8 still sets the progress to its maximum, so
  // fightCommonDataLoadComplete turns true there as well.
  if (Const::Const::LAUNCH_TYPE() != &Const::LaunchType::CARD_MODE) {
    plat::TaskHandle bodyTypes = startTask(bodyTypeLibrary->loadAndLoadChildren());
    co_await bodyTypes;

    // 7.
    fightDataLoadProgress = 3;
    log.write("=== Load Phase " + std::to_string(loadTmpCount++));
    log.write(" -> loadPersonForFight");
    // Comes after the body types, because the context hands their library to the persons. It also
    // carries the address of the progress count, so the load can raise it directly.
    plat::TaskHandle persons = startTask(personLibrary->loadPersonForFight(bodyLoadContext()));
    co_await persons;
  }

  // 8.
  fightDataLoadProgress = FIGHTDATA_LOAD_PROGRESS_MAX();
  if (render::Renders* r = render::Renders::current()) r->prepare(materialManager.renderMaterials());
  targetFrameRateInit();
  optimize();
  {
    auto news = services_->showNews();
    co_await news;
  }
  // The main menu's first refresh asks for a remote-and-local save; until the menu exists the
  // end of the boot does, so that a new player is kept from the start.
  saveCounters.raiseRemoteAndLocal();
  hadInitialized = true;
  log.write("======= Load Complete! =======");
  ssetLoaded(true);
}

// Until connectPageManager is called the counts live in this object; from then on the page
// manager's are the ones read and raised, and `local` and `remoteAndLocal` are left as they stand.
std::int64_t ZorqSystem::SaveCounters::localSaveCount() const {
  return pageManager ? pageManager->localSaveCount : local;
}
std::int64_t ZorqSystem::SaveCounters::remoteAndLocalSaveCount() const {
  return pageManager ? pageManager->remoteAndLocalSaveCount : remoteAndLocal;
}
void ZorqSystem::SaveCounters::raiseRemoteAndLocal() {
  if (pageManager)
    pageManager->remoteAndLocalSaveCount += 1;
  else
    ++remoteAndLocal;
}

// The result points into the main user, so it should be asked for again after that user has been
// replaced.
Pages::SavedViewParam* ZorqSystem::savedViewParam() {
  player::User* user = usr();
  return user ? &user->savedViewParam : nullptr;
}

// saveCounters and the dialog callback both keep hold of `vm`, so it must live as long as they are
// used. A second call with another manager carries the counts over from the first, which must
// still exist at that moment.
void ZorqSystem::connectPageManager(Pages::ViewManager& vm) {
  // The counts are copied before pageManager is set. In the other order the getters would read the
  // counts of `vm` itself, and a save asked for during the boot would be lost: a remoteAndLocal of
  // 1 raised at the end of load has to arrive as 1.
  vm.localSaveCount = saveCounters.localSaveCount();
  vm.remoteAndLocalSaveCount = saveCounters.remoteAndLocalSaveCount();
  saveCounters.pageManager = &vm;
  // The version dialogs the save manager opens are the page manager's persistent ones.
  serverDialogs.screens = [&vm](net::UserVersionDialog which, bool open) {
    switch (which) {
      case net::UserVersionDialog::OLD:
        open ? vm.openUserVersionOld_dialogDialog() : vm.closeUserVersionOld_dialogDialog();
        break;
      case net::UserVersionDialog::UPDATE_OK:
        open ? vm.openUserVersionUpdateOk_dialogDialog() : vm.closeUserVersionUpdateOk_dialogDialog();
        break;
      case net::UserVersionDialog::UPDATE_NG:
        open ? vm.openUserVersionUpdateNg_dialogDialog() : vm.closeUserVersionUpdateNg_dialogDialog();
        break;
    }
  };
}

// The main user is looked up when this is called, not when the save runs; it is null if none has
// loaded.
plat::Task<> ZorqSystem::extendSaveTask(std::string password, std::function<void(std::string)> done) {
  return saveManager->extendSave(usr(), std::move(password), std::move(done));
}

plat::Task<> ZorqSystem::extendLoadTask(std::string code, std::string password,
                                        std::function<void(bool)> done) {
  // Lives in the coroutine's frame, so the callback can write to it while the load is awaited. If
  // it is still empty afterwards, the load has failed and the present user stays untouched.
  std::unique_ptr<player::User> moved;
  co_await saveManager->extendLoad(std::move(code), std::move(password),
                                   [&moved](std::unique_ptr<player::User> u) { moved = std::move(u); });
  if (moved) {
    // Taken before the move, which leaves `moved` empty. The user is put in the library before it
    // is bound, so that usr() already answers with the new one while userZORQbind runs.
    player::User* user = moved.get();
    userLibrary->set(&UserLibrary::Key::MAIN_USER, std::move(moved));
    user->userZORQbind();
    // This device is the account's now: a restart opens the moved record, not the old one.
    saveManager->localSave(true);
    if (done) done(true);
  } else if (done) {
    done(false);
  }
}

plat::Task<> ZorqSystem::userDataUpdateTask() {
  // The server's copy takes the main user's place (the old row is kept while the library lives,
  // so that nothing holding it dangles) and is bound to the game's data as a loaded one is.
  return saveManager->userDataUpdate([this](std::unique_ptr<player::User> copy) {
    // The same order as in extendLoadTask: keep the pointer, hand over the ownership, then bind.
    player::User* user = copy.get();
    userLibrary->set(&UserLibrary::Key::MAIN_USER, std::move(copy));
    user->userZORQbind();
  });
}

// Both branches are coroutines, so the caller gets a task to await in either build. Without
// VOP_ADMIN_BUILD that task ends with nothing done.
plat::Task<> ZorqSystem::rankingBatchTask() {
#if VOP_ADMIN_BUILD
  if (saveManager == nullptr) co_return;
  // A local of the coroutine, so it lives until the load awaited below has ended.
  net::RankingManager manager(saveManager->web(), saveConfig_.adminToken);
  co_await manager.loadAllUserData();
#else
  // A players' build carries no batch.
  co_return;
#endif
}

// Gives 0 before the tree is made. Otherwise 30 finished processes out of 120 give 30 * 100 / 120
// = 25. The maximum is set in load, just before the tree starts.
float ZorqSystem::menuDataLoadProgressPercent() const {
  if (!loadingProcessTree) return 0.0f;
  return static_cast<float>(loadingProcessTree->currentLoadedProcess()) * 100.0f /
         static_cast<float>(MENUDATA_LOAD_PROGRESS_MAX());
}

bool ZorqSystem::propertyLoadComplete() const {
  return propertyAssets && propertyAssets->iisLoaded();
}

// Goes by the tree's own flag and not by the percentage, so it does not depend on the maximum
// having been set.
bool ZorqSystem::menuDataLoadComplete() const {
  return loadingProcessTree && loadingProcessTree->completed;
}

// With 10 persons the maximum is 43, so a progress of 3, reached when the body types are loaded,
// shows as about 7 percent.
float ZorqSystem::fightDataLoadProgressPercent() const {
  return static_cast<float>(fightDataLoadProgress) * 100.0f /
         static_cast<float>(FIGHTDATA_LOAD_PROGRESS_MAX());
}

bool ZorqSystem::fightCommonDataLoadComplete() const {
  // Compares with >=, so a count that runs past the maximum is still complete.
  return fightDataLoadProgress >= FIGHTDATA_LOAD_PROGRESS_MAX();
}

// The key is taken by value, so the coroutine has its own text even if the caller's string is gone
// before it runs. Without a course library it ends at once.
plat::Task<> ZorqSystem::fightSpecificDataLoad(std::string courseKey) {
  if (!courseLibrary) co_return;
  auto stages =
      courseLibrary->fightSpecificDataLoad(stageLibrary, player::CourseLibraryKey::valueOf(courseKey));
  co_await stages;
}

// The text is first turned into a key and the key then into a row. An unknown text or a missing
// library gives null, so callers must check; courseOf works the same way.
const course::Chapter* ZorqSystem::chapterOf(const std::string& key) const {
  const course::ChapterLibrary::Key* k = course::ChapterLibrary::Key::valueOf(key);
  return k && chapterLibrary ? chapterLibrary->get(*k) : nullptr;
}

const course::Course* ZorqSystem::courseOf(const std::string& key) const {
  const course::CourseLibrary::Key* k = course::CourseLibrary::Key::valueOf(key);
  return k && courseLibrary ? courseLibrary->get(*k) : nullptr;
}

// Null until the library exists and holds a main user. Callers should ask again instead of keeping
// the pointer: after a replacement an old one still names the former record.
player::User* ZorqSystem::usr() {
  if (!userLibrary) return nullptr;
  return userLibrary->get(UserLibrary::Key::MAIN_USER);
}

void ZorqSystem::optimize() {
  // Angles are values here, so equal angles of different poses already cost nothing extra;
  // what is left of this step is letting the asset store drop what nothing uses.
  store_.releaseUnused();
  engine().log().write(core::format("optimizedCount = {0}", 0));
}

// The context points into this object, the progress count included, so it must not outlive it.
body::BodyLoadContext ZorqSystem::bodyLoadContext() {
  return body::BodyLoadContext{io, partsLibrary, bodyTypeLibrary, &fightDataLoadProgress};
}

// Hands the loader three callbacks: a test whether the effect table is empty, the filing of one
// effect, and argSetEffects. Filing writes the effect and its path under the same key into two
// maps, so code that empties one has to empty the other, as PreviewBootServices::clearEffects
// does.
plat::Task<> ZorqSystem::loadEffects() {
  render::EffectSubAsset* effects = effectSubAsset.get();
  core::Map<std::string, std::string>* paths = &effectFullPathMap;
  Aura::Effects::Catalogue catalogue{
      [effects] { return effects->map.Count() == 0; },
      [effects, paths](const std::string& key, std::unique_ptr<Aura::Effect> effect,
                       const std::string& path) {
        effects->set(key, core::makeOwned(std::move(effect)));
        paths->set(key, path);
      },
      [this] { argSetEffects(); }};
  auto load = Aura::Effects::loadEffects(auraContext.get(), io, std::move(catalogue));
  co_await load;
}

// Gives the fight's effect table a lookup by key. The view is copied into a string for the call,
// and the lookup holds a plain pointer to effectSubAsset, which must therefore stay alive while
// the table is used.
void ZorqSystem::argSetEffects() {
  render::EffectSubAsset* effects = effectSubAsset.get();
  fight::EffectsTable::argSet(
      [effects](std::string_view key) -> Aura::Effect* {
        return effects ? effects->get(std::string(key)) : nullptr;
      },
      auraContext.get());
}

// The context takes copies of the pointers as they are now, so it has to be asked for after
// auraContext, `io`, the parts library and the sounds have been made. onCreate calls it only after
// that point.
motion::MotionLoadContext ZorqSystem::motionLoadContext() {
  motion::MotionLoadContext ctx;
  ctx.aura = auraContext.get();
  ctx.io = io;
  ctx.partsLibrary = partsLibrary;
  // A local copy, so that the sound lookup captures the pointer and not `this`. Without sounds
  // ctx.sound is left unset.
  render::SeAssets* seAssets = this->seAssets;
  if (seAssets)
    ctx.sound = [seAssets](const std::string& key) -> const KelvaneSoundFP* { return seAssets->get(key); };
  ctx.usedPoses = &motion::Motions::usedPoses();
  return ctx;
}

}  // namespace sys
