/*
 * Turns the static skill rows into Skill objects, stores them by key and derives two lookups from
 * them. load spreads the storing over tasks and registerRows does it in one go, but both pass
 * through buildSkills and store and end with createMatrix. The per-person boards are made on
 * demand and kept in the per-boot store rather than in the library.
 */
#include "actions/skills/skill_library.h"

#include <utility>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/skill_library_table.h"
#include "actions/skills/user_person_if.h"
#include "core/per_boot.h"
#include "media/in_out_manager_fp.h"
#include "platform/waits.h"
#include "system/tree_loader_ext.h"

namespace actions {

namespace {
// The per-person boards of one boot.
struct SkillBoards {
  core::Map<const PersonIF*, SkillLibrary::Board> boards;
};
}  // namespace

SkillLibrary::SkillLibrary(const render::SkillImageAssets* images, sys::InOutManagerFP* io)
    : images_(images), io_(io) {}

std::vector<std::unique_ptr<Skill>> SkillLibrary::buildSkills() const {
  std::vector<std::unique_ptr<Skill>> skills;
  for (const detail::SkillRow& row : detail::skillRows()) {
    std::vector<Skill::AasAndSkillBranch> pairs;
    for (const detail::SkillBranchRow& b : row.branches)
      pairs.push_back(Skill::AasAndSkillBranch::aliasAndBranch(b.primary, b.alias,
                                                               SkillBranch::branch(b.action, b.range)));
    skills.push_back(Skill::skill(
        images_, *row.key, sys::Lstring(std::string(row.nameJa), std::string(row.nameEn)),
        sys::Lstring(std::string(row.textJa), std::string(row.textEn)), row.onlySpecial, std::move(pairs)));
  }
  return skills;
}

void SkillLibrary::store(std::unique_ptr<Skill> skill) {
  // Done before the skill is handed over, while it is still owned here and can be changed.
  skill->bindBranchesToKey();
  // Read out first: inside the call below, the move could be evaluated before the key is read,
  // leaving a null pointer to read from.
  const Key* key = skill->key;
  set(key, std::move(skill));
}

plat::Task<> SkillLibrary::regist(std::unique_ptr<Skill> skill) {
  store(std::move(skill));
  co_await plat::nextFrame();
}

plat::Task<> SkillLibrary::load() {
  std::vector<plat::Task<>> tasks;
  for (std::unique_ptr<Skill>& skill : buildSkills()) tasks.push_back(regist(std::move(skill)));
  plat::Component* host = io_ ? static_cast<plat::Component*>(io_) : this;
  co_await Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(tasks));
  // Must wait for all the tasks, since it copies the stored pointers; a row stored later would be
  // missing from the matrix.
  createMatrix();
}

void SkillLibrary::registerRows() {
  for (std::unique_ptr<Skill>& skill : buildSkills()) store(std::move(skill));
  createMatrix();
}

void SkillLibrary::createMatrix() {
  core::Map<SkillKey, const Skill*> made;
  for (const Key* key : Key::values())
    if (!key->skillKey.isEmptyOrNone()) made.set(key->skillKey, get(key));
  skillMatrix = std::move(made);
}

const Skill* SkillLibrary::skillMatrixOf(const SkillGroup* group, const SkillPart* part) const {
  // A cell can be present with a null skill when its key had no row, so both the entry and its
  // value are tested before falling back.
  if (const Skill* const* s = skillMatrix.find(SkillKey(group, part)); s && *s) return *s;
  return skillMatrix.get(Key::KICK_RUSH.skillKey);
}

const SkillLibrary::Board& SkillLibrary::matrix_4_4(const PersonIF& person) const {
  SkillBoards& cache = core::PerBoot::current().get<SkillBoards>();
  if (const Board* made = cache.boards.find(&person)) return *made;
  Board board{};
  std::size_t n = 0;
  for (const Key* key : Key::values()) {
    if (n >= 16) break;
    const Skill* skill = get(key);
    if (!skill || !person.canUse(skill)) continue;
    // Filled row by row without gaps: the sixth usable skill has n = 5 and lands in row 1, column
    // 1. Cells past the last usable skill stay null.
    board[n / 4][n % 4] = skill;
    ++n;
  }
  cache.boards.set(&person, board);
  // Looked up again so that the reference points at the stored copy, not at the local board.
  return *cache.boards.find(&person);
}

}  // namespace actions
