#pragma once
// SkillLibrary: the master table of the 63 skills, one Skill per key but
// UNDEFINED, built at boot and read-only afterwards. skillMatrix gives the
// skill of a board cell.
//
// The load (a loader of the loading tree, after the skill image catalogue)
// hands one registration task per row to the loading throttle at once, waits
// for all of them, then builds the board. Registering a row also binds each of
// its branches to its key.
#include <array>
#include <cstdint>
#include <memory>

#include "actions/skills/skill.h"
#include "actions/skills/skill_key.h"
#include "actions/skills/skill_library_key.h"
#include "core/map.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace sys {
class InOutManagerFP;
}

namespace actions {

class PersonIF;

class SkillLibrary : public Library::MasterLibrary<SkillLibrary, const SkillLibraryKey*, Skill> {
 public:
  using Key = SkillLibraryKey;
  using Board = std::array<std::array<const Skill*, 4>, 4>;

  static constexpr double DRATE_STAND = 1.0;
  static constexpr double DRATE_DASH = 1.2;
  static constexpr double DRATE_JUMP = 1.1;
  static constexpr double DRATE_DJ = 1.25;
  static constexpr double DRATE_LAND = 1.1;
  static constexpr double DRATE_FINISH = 1.3;

  // images: the skill image catalogue; io: the host of the registration
  // tasks. Either may be null (tests, tools).
  SkillLibrary(const render::SkillImageAssets* images, sys::InOutManagerFP* io);

  // The boot's load: one registration task per row through the throttle, then the matrix.
  plat::Task<> load() override;

  // Stores the skill as the key's row (replacing one stored before), binds
  // its branches to the key, waits a frame.
  plat::Task<> regist(std::unique_ptr<Skill> skill);
  void createMatrix();
  // The skill of the cell; KICK_RUSH's for a cell without one.
  const Skill* skillMatrixOf(const SkillGroup* group, const SkillPart* part) const;
  // The person's board: the usable skills in key order, four a row, at most
  // sixteen; built once per person and boot.
  const Board& matrix_4_4(const PersonIF& person) const;

  const Skill* get(const Key* key) const { return Base::get(key); }
  const Skill* get(const Key& key) const { return get(&key); }
  const Skill* operator[](const Key* key) const { return get(key); }
  const Skill* operator[](const Key& key) const { return get(&key); }

  core::Map<SkillKey, const Skill*> skillMatrix;

 private:
  // Stores every row at once, then the matrix.
  void registerRows() override;
  using Base = Library::MasterLibrary<SkillLibrary, const Key*, Skill>;
  std::vector<std::unique_ptr<Skill>> buildSkills() const;
  void store(std::unique_ptr<Skill> skill);

  const render::SkillImageAssets* images_;
  sys::InOutManagerFP* io_;
};

}  // namespace actions
