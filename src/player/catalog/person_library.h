#pragma once
// PersonLibrary: the master table of the twelve persons, filled once at boot ("Phase 06", after
// the skill table it reads) and read-only afterwards; and the step of the boot that prepares every
// person's body for fights (loadPersonForFight), run after the body types.
//
// Each person's body is read from its own picture folder ("person/<Name>/"). Until a person's
// pictures are drawn, a person without a folder is drawn with Aria's pictures, and the preparation
// says so in the log.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "body/body_load_context.h"
#include "platform/task.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "system/master_library.h"

namespace actions {
class SkillLibrary;
}
namespace sys {
class InOutManagerFP;
}

namespace player {

class PersonLibrary final : public Library::MasterLibrary<PersonLibrary, const PersonLibraryKey*, Person> {
 public:
  using Key = PersonLibraryKey;
  static constexpr std::string_view DIR = "person/";
  // The picture folder a person without its own is drawn with.
  static constexpr std::string_view STAND_IN_ART = "Aria";

  // skills: the loaded skill table the rows take their usable skills from; io: the host of the
  // registration tasks (null: tests and tools, which load with loadNow()).
  PersonLibrary(const actions::SkillLibrary* skills, sys::InOutManagerFP* io);
  // The boot makes the skill table after this library; it hands it over before anything loads.
  void setSkillLibrary(const actions::SkillLibrary* skills) { skills_ = skills; }

  // One registration task per row, side by side through the throttle.
  plat::Task<> load() override;
  // Builds the row of the key, stores it, waits a frame.
  plat::Task<> regist(const Key& key);

  // Prepares every person's body, one person after another in key order (a person whose
  // preparation fails is logged and the next one goes on). Everything in ctx must outlive it.
  plat::Task<> loadPersonForFight(body::BodyLoadContext ctx);
  // One person's preparation (its body type at its size, face and part pictures).
  plat::Task<> init(Person* person, body::BodyLoadContext ctx);
  // The picture folder the person is drawn from: its own name when the asset index holds
  // "person/<name>/" (or when there is no file system to ask), else STAND_IN_ART.
  std::string artFolderOf(const Person& person, const sys::InOutManagerFP* io) const;

  const Person* get(const Key* key) const { return Base::get(key); }
  const Person* get(const Key& key) const { return get(&key); }
  Person* get(const Key* key) { return Base::get(key); }
  const Person* operator[](const Key* key) const { return get(key); }

  std::string toString() const override { return "PersonLibrary"; }

 private:
  using Base = Library::MasterLibrary<PersonLibrary, const PersonLibraryKey*, Person>;
  void registerRows() override;
  std::unique_ptr<Person> build(const Key& key) const;

  const actions::SkillLibrary* skills_;
  sys::InOutManagerFP* io_;
};

namespace detail {
// One row of the person table (person_library_table.cpp).
struct PersonRow {
  const PersonLibraryKey* key;
  const char* name;
  const char* nameJ;
  const body::BodySize* bodySize;
  const render::BgmLibraryKey* theme;
  // HP, MP, punch, kick, magic, defence, magic defence, speed.
  std::int32_t status[8];
  const fight::Element* first;
  const fight::Element* second;
  std::vector<const actions::SkillLibraryKey*> skills;
  std::vector<const actions::SkillLibraryKey*> startingSkills;
};
const PersonRow& personRowOf(const PersonLibraryKey& key);
}  // namespace detail

}  // namespace player
