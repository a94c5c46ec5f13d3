// The status page's and the skill edit's steady frames, on the headless engine, over an owned
// character with learned and set skills: after the refresh nothing changes until the player taps,
// so a frame costs the refresh rule's comparison and the widgets' own frame. Held to no heap
// allocation at all: the benchmark fails on one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/badge_library.h"
#include "actions/skills/saved_libraries.h"
#include "actions/skills/skill_library.h"
#include "actions/skills/skill_library_key.h"
#include "alloc_counter.h"
#include "core/per_boot.h"
#include "page_scene.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "ui/character/char_status_page.h"
#include "ui/character/skill_edit_page.h"

namespace {

class OwnerSystem final : public plat::Component, public Pages::PageSystem {
 public:
  player::User* usr() override { return &user; }
  bool menuDataLoadComplete() const override { return true; }
  bool frameRateInitialized() const override { return true; }
  Pages::SavedViewParam* savedViewParam() override { return &user.savedViewParam; }
  const course::Chapter* chapterOf(const std::string&) const override { return nullptr; }
  const course::Course* courseOf(const std::string&) const override { return nullptr; }
  player::User user;
};

// The tables first: the pages and the character read them through the boot's services.
struct Tables {
  core::PerBoot boot;
  core::PerBoot* previous = core::PerBoot::makeCurrent(&boot);
  actions::BadgeLibrary badges{nullptr, nullptr};
  actions::SkillLibrary skills{nullptr, nullptr};
  player::PersonLibrary persons{nullptr, nullptr};
  Tables() {
    badges.loadNow();
    skills.loadNow();
    persons.setSkillLibrary(&skills);
    persons.loadNow();
    actions::SavedLibraries::current().badgeLibrary = &badges;
    actions::SavedLibraries::current().skillLibrary = &skills;
    player::PlayerServices& s = player::PlayerServices::current();
    s.skills = &skills;
    s.badges = &badges;
    s.persons = &persons;
  }
  ~Tables() { core::PerBoot::makeCurrent(previous); }
};

struct CharacterScene : Tables, bench::BenchPageScene {
  OwnerSystem& owner = engine.scene().create("OwnerSystem").addComponent<OwnerSystem>();

  explicit CharacterScene(const Pages::RPT& page) {
    vm.ZORQ = &owner;
    vp.ZORQ = &owner;
    player::User& user = owner.user;
    auto flade = player::AllyPerson::allyPerson(&user, persons.get(player::PersonLibraryKey::FLADE));
    using K = actions::SkillLibraryKey;
    for (const K* k : {&K::PUNCH_RUSH, &K::KICK_RUSH, &K::FLAME_SWORD}) flade->skillBox().learnSkill(k);
    flade->skillBox().setSkillMap.regist(skills, &fight::ActionType::PLANE, &actions::FighterActionAlias::A,
                                         &K::PUNCH_RUSH);
    user.characterBox.regist(flade);
    vp.setSelectedUps(player::PersonLibraryKey::FLADE);
    Pages::CharStatusPage::build(engine.scene(), vm);
    skillEdit = &Pages::SkillEditPage::build(engine.scene(), vm);
    vm.pageChangeAction(&Pages::RPT::LOGO);
    vm.pageChangeAction(&page);
  }
  // Past the refresh and the frame-rate sampler's first sample (frame 105), and on the skill edit a
  // slot and a skill chosen, as a player leaves it.
  void settle() {
    engine.runFrames(120);
    skillEdit->onClickSlot(5);
    skillEdit->onClickSkill(0);
    engine.runFrames(30);
  }
  Pages::SkillEditPage* skillEdit = nullptr;
};

void steady(benchmark::State& state, const Pages::RPT& page, Pages::PageObject object) {
  CharacterScene scene(page);
  scene.settle();
  if (scene.vm.currentPage != &page || !scene.vm.object(object)->active()) {
    state.SkipWithError("the page is not shown");
    return;
  }
  {
    bench::AllocationCount count(state);
    for (auto _ : state) scene.engine.tick();
  }
}

void BM_SteadyCharacterStatusFrame(benchmark::State& state) {
  steady(state, Pages::RPT::CHAR_STATUS, Pages::PageObject::characterStatus);
}
BENCHMARK(BM_SteadyCharacterStatusFrame)->Unit(benchmark::kMicrosecond);

void BM_SteadySkillEditFrame(benchmark::State& state) {
  steady(state, Pages::RPT::SKILL_EDIT, Pages::PageObject::skillEdit);
}
BENCHMARK(BM_SteadySkillEditFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
