/*
 * Fills the person table from the static rows and later prepares each person's body for fights.
 * load and registerRows both store what build returns, the first through tasks that each wait a
 * frame, the second in one go. The skill table has to be set before either runs, and
 * loadPersonForFight walks the finished map, so it comes last.
 */
#include "player/catalog/person_library.h"

#include <functional>

#include "actions/skills/skill_library.h"
#include "core/diag_log.h"
#include "media/in_out_manager_fp.h"
#include "platform/waits.h"
#include "system/tree_loader_ext.h"

namespace player {

PersonLibrary::PersonLibrary(const actions::SkillLibrary* skills, sys::InOutManagerFP* io)
    : skills_(skills), io_(io) {}

// Without a skill table the person gets no usable skills, and a table set later does not reach
// persons already built. The starting skills are plain keys and are filled either way.
std::unique_ptr<Person> PersonLibrary::build(const Key& key) const {
  const detail::PersonRow& row = detail::personRowOf(key);
  const std::int32_t* s = row.status;
  auto person = std::make_unique<Person>(
      key, row.name, sys::Lstring(row.nameJ, row.name), &body::BodyTypeLibrary::Key::COMMON, row.bodySize,
      row.theme, fight::StatusPack::statusPack(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]),
      Person::elem(*row.first, *row.second),
      skills_ ? Person::skill(*skills_, row.skills) : std::vector<const actions::Skill*>{});
  person->startingSkills = row.startingSkills;
  return person;
}

plat::Task<> PersonLibrary::regist(const Key& key) {
  set(&key, build(key));
  co_await plat::nextFrame();
}

plat::Task<> PersonLibrary::load() {
  std::vector<plat::Task<>> tasks;
  // Each task holds its key by reference, which is fine because the keys are the enum's own static
  // members.
  for (const Key* key : Key::values()) tasks.push_back(regist(*key));
  plat::Component* host = io_ ? static_cast<plat::Component*>(io_) : this;
  plat::Task<> all = Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(tasks));
  co_await all;
}

void PersonLibrary::registerRows() {
  for (const Key* key : Key::values()) set(key, build(*key));
}

std::string PersonLibrary::artFolderOf(const Person& person, const sys::InOutManagerFP* io) const {
  if (io == nullptr || io->existsInAssets(std::string(DIR) + person.name)) return person.name;
  return std::string(STAND_IN_ART);
}

plat::Task<> PersonLibrary::init(Person* person, body::BodyLoadContext ctx) {
  const std::string art = artFolderOf(*person, ctx.io);
  if (art != person->name) {
    core::log::write("person " + person->name + ": no pictures in " + std::string(DIR) + person->name +
                     "/ yet; drawn with " + art + "'s");
  }
  body::PersonRef ref{std::string(person->key->name()), art};
  // Named: g++ 12 mishandles temporaries inside a co_await expression.
  plat::Task<> prepare = person->body.init(std::move(ref), ctx);
  co_await prepare;
}

plat::Task<> PersonLibrary::loadPersonForFight(body::BodyLoadContext ctx) {
  std::vector<plat::Task<>> inits;
  // The tasks hold bare pointers to persons the map owns, so no row may be replaced until they
  // finish.
  for (const auto& [key, row] : map) inits.push_back(init(row.get(), ctx));
  plat::Component* host = ctx.io ? static_cast<plat::Component*>(ctx.io) : this;
  plat::Task<> all = Tree::TreeLoaderExt::StartTasks(host, std::move(inits));
  co_await all;
}

}  // namespace player
