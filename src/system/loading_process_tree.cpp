/*
 * Runs a tree of loading steps, counting those that succeed and logging those that fail so that
 * the rest still run. systemLoading sorts the given tasks and loaders into phase nodes under one
 * root. Awaiting parallelLoadStartTasks on the root then runs, in each node, its plain tasks, its
 * loaders and its children, in that order. Children are awaited one after another, so a phase may
 * count on earlier phases having ended, but not on their having succeeded.
 */
#include "system/loading_process_tree.h"

#include <exception>
#include <initializer_list>
#include <memory>
#include <utility>

#include "core/composite_format.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/task_handle.h"
#include "platform/waits.h"
#include "system/tree_loader_ext.h"

namespace Kelvane {
namespace {

// Collects the given pieces of one phase, in the table's order, and names the absent ones.
class PhaseParts {
 public:
  PhaseParts(const char* phase, std::vector<std::string>* missing) : phase_(phase), missing_(missing) {}

  // Moves each present task out of its optional, which stays engaged around a moved-from task, so
  // the same parts cannot fill a second tree.
  std::vector<plat::Task<>> tasks(
      std::initializer_list<std::pair<const char*, std::optional<plat::Task<>>*>> list) {
    std::vector<plat::Task<>> out;
    for (const auto& [name, task] : list) {
      if (task->has_value()) {
        out.push_back(std::move(**task));
      } else {
        note(name);
      }
    }
    return out;
  }

  // The list holds plain pointers, so the loaders must stay alive until their phase has run.
  Tree::TreeLoaderList loaders(std::initializer_list<std::pair<const char*, Tree::TreeLoaderIF*>> list) {
    Tree::TreeLoaderList out;
    for (const auto& [name, loader] : list) {
      if (loader) {
        out.push_back(loader);
      } else {
        note(name);
      }
    }
    return out;
  }

 private:
  // Gathers the lines instead of writing them, because the node that logs them is built last. With
  // bgmLibrary null, Phase 02 gets eight loaders and the line reads "System Loading: Phase 02 has
  // no bgmLibrary; left out".
  void note(const char* name) {
    missing_->push_back(core::format("System Loading: {0} has no {1}; left out", phase_, name));
  }

  const char* phase_;
  std::vector<std::string>* missing_;
};

// Counts endings, not successes: a failure is caught and logged, and the count still goes up. If a
// failure skipped the count, startSideBySide would never see its total reached.
plat::Task<> endedAndCounted(plat::Component* host, plat::Task<> routine,
                             std::shared_ptr<std::size_t> ended) {
  std::exception_ptr failure;
  try {
    plat::TaskHandle h = host->startTask(std::move(routine));
    co_await h;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) host->engine().log().write("A loading task failed: " + plat::describeError(failure));
  ++*ended;
}

// Starts every routine at once, not throttled, and waits (testing once per frame) until all have
// ended. For a phase's loaders, which only start throttled loads of their own: they take no place
// themselves, so that a parent never holds a place its children wait for. Through the throttle, a
// phase of nine loaders under a limit of four held every place and waited on its rows for ever.
plat::Task<> startSideBySide(plat::Component* host, std::vector<plat::Task<>> routines) {
  const std::size_t allCount = routines.size();
  // Shared with each started task, so the counter stays valid even if this coroutine's frame goes
  // before the tasks do.
  auto ended = std::make_shared<std::size_t>(0);
  for (plat::Task<>& routine : routines) host->startTask(endedAndCounted(host, std::move(routine), ended));
  // A named awaitable (see tree_loader_ext.cpp on g++ 12 and lambda temporaries).
  auto allEnded = plat::waitUntil([ended, allCount] { return *ended == allCount; });
  // With no routines the condition is 0 == 0, so an empty phase does not hang here.
  co_await allEnded;
}

}  // namespace

// Each constructor fills one kind of work and leaves the other lists empty, making the node a
// group, a series of tasks or a set of loaders. The host is a plain pointer and must outlive the
// node's run.
LoadingProcessTree::LoadingProcessTree(std::string processName, plat::Component* io,
                                       std::vector<std::unique_ptr<LoadingProcessTree>> childProcesses)
    : processName(std::move(processName)), io(io), childProcessSeries(std::move(childProcesses)) {}

LoadingProcessTree::LoadingProcessTree(std::string processName, plat::Component* io,
                                       std::vector<plat::Task<>> normalProcessSeries)
    : processName(std::move(processName)), io(io), normalProcessSeries(std::move(normalProcessSeries)) {}

LoadingProcessTree::LoadingProcessTree(std::string processName, plat::Component* io,
                                       Tree::TreeLoaderList treeLoaders, bool treeLoaderParallel)
    : processName(std::move(processName)),
      io(io),
      treeLoaders(std::move(treeLoaders)),
      treeLoaderParallel(treeLoaderParallel) {}

// Adds the node's own successes to those of its children. Failed, cancelled and null steps are not
// counted, so the sum can stay below loadProcessMax after the run; completed tells that a node has
// ended.
std::int32_t LoadingProcessTree::currentLoadedProcess() const {
  std::int32_t count = currentLoadedProcessInner;
  for (const auto& child : childProcessSeries) count += child->currentLoadedProcess();
  return count;
}

// Tasks moved out to run keep their slots in the vector, so the maximum does not shrink during the
// load. A loader counts as one however many children it loads. With all parts given, the system
// tree has 3 + 1 + 9 + 1 + 3 + 1 + 2 + 11 = 31 steps.
std::int32_t LoadingProcessTree::loadProcessMax() const {
  auto count = static_cast<std::int32_t>(normalProcessSeries.size() + treeLoaders.size());
  for (const auto& child : childProcessSeries) count += child->loadProcessMax();
  return count;
}

// Meant for one run per node: the tasks are moved out as they start, and the counter is not set
// back.
plat::Task<> LoadingProcessTree::parallelLoadStartTasks() {
  if (!io) throw core::ArgumentNullException("io");
  for (plat::Task<>& task : normalProcessSeries) {
    // Fresh for each task, so a failure is logged for that task alone and the loop goes on to the
    // next.
    std::exception_ptr failure;
    bool cancelled = false;
    try {
      plat::TaskHandle h = io->startTask(std::move(task));
      co_await h;
      // Cancellation is read from the handle, since it does not come as an exception here; without
      // this check a task that ended with its host would count as loaded.
      cancelled = h.cancelled();
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      log("=== [" + processName + "] a loading step failed: " + plat::describeError(failure));
    } else if (cancelled) {
      log("=== [" + processName + "] a loading step ended with its host");
    } else {
      ++currentLoadedProcessInner;
    }
  }

  std::vector<plat::Task<>> units;
  units.reserve(treeLoaders.size());
  for (Tree::TreeLoaderIF* loader : treeLoaders) units.push_back(loadAndCountUpUnit(loader));
  // Side by side, a loader must not rely on another of the same phase being ready; such a
  // dependency belongs in an earlier phase.
  if (treeLoaderParallel) {
    co_await startSideBySide(io, std::move(units));
  } else {
    co_await Tree::TreeLoaderExt::StartTasks(io, std::move(units));
  }

  // Each child is awaited before the next one starts, which is what keeps the phases in order.
  for (auto& child : childProcessSeries) {
    co_await child->parallelLoadStartTasks();
    showProgress();
  }
  // Set even when steps failed: it means that the node ran to its end, not that everything loaded.
  completed = true;
}

// Keeps a loader's failure inside its own unit, so the other loaders of the phase go on and the
// phase can end.
plat::Task<> LoadingProcessTree::loadAndCountUpUnit(Tree::TreeLoaderIF* treeLoader) {
  if (!treeLoader) {
    log("=== [" + processName + "] a loader is missing; nothing to load");
    co_return;
  }
  // Taken before the load starts, so the failure line below can name the loader.
  const std::string name = treeLoader->toString();
  std::exception_ptr failure;
  try {
    co_await treeLoader->loadAndLoadChildren();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    log("=== [" + processName + "] " + name + " failed to load: " + plat::describeError(failure));
    co_return;
  }
  // Reached only after the loader and its children have loaded without an exception, so one count
  // stands for the whole branch.
  ++currentLoadedProcessInner;
  showProgress();
}

void LoadingProcessTree::showProgress() {
  log(core::format("=== [{0}] now loading {1} / {2}", processName, currentLoadedProcessInner,
                   loadProcessMax()));
}

// A tree can be built without a host, and its lines about absent pieces then go to the core log;
// running it still requires a host.
void LoadingProcessTree::log(const std::string& line) const {
  if (io) {
    io->engine().log().write(line);
  } else {
    core::log::write(line);
  }
}

// Takes the parts by value because the tasks are moved out of them. Nothing is started here: the
// caller runs the returned root.
std::unique_ptr<LoadingProcessTree> LoadingProcessTree::systemLoading(plat::Component* io,
                                                                      SystemLoadingParts p) {
  std::vector<std::string> missing;
  auto series = [&](const char* name, std::vector<plat::Task<>> tasks) {
    return std::make_unique<LoadingProcessTree>(name, io, std::move(tasks));
  };
  auto loaders = [&](const char* name, Tree::TreeLoaderList list, bool parallel) {
    return std::make_unique<LoadingProcessTree>(name, io, std::move(list), parallel);
  };

  // The order of the pushes is the order of loading, so moving a piece to an earlier phase means
  // that it can no longer rely on the phases it has passed.
  std::vector<std::unique_ptr<LoadingProcessTree>> phases;
  PhaseParts p01("Phase 01", &missing);
  phases.push_back(series("Phase 01", p01.tasks({{"ioLoad", &p.ioLoad},
                                                 {"actionAliasesPrepare", &p.actionAliasesPrepare},
                                                 {"legacyLogLoad", &p.legacyLogLoad}})));
  PhaseParts p012("Phase 01-2", &missing);
  phases.push_back(loaders("Phase 01-2", p012.loaders({{"propertyAssets", p.propertyAssets}}), true));
  PhaseParts p02("Phase 02", &missing);
  phases.push_back(loaders("Phase 02",
                           p02.loaders({{"particleImageAssets", p.particleImageAssets},
                                        {"graphicAssets", p.graphicAssets},
                                        {"personImageAssets", p.personImageAssets},
                                        {"skillImageAssets", p.skillImageAssets},
                                        {"badgeImageAssets", p.badgeImageAssets},
                                        {"stageImageAssets", p.stageImageAssets},
                                        {"seAssets", p.seAssets},
                                        {"bgmLibrary", p.bgmLibrary},
                                        {"jointLibrary", p.jointLibrary}}),
                           true));
  PhaseParts p03("Phase 03", &missing);
  // A phase of its own, so the effects start only after the image, sound and joint loaders of
  // Phase 02 have ended.
  phases.push_back(series("Phase 03", p03.tasks({{"loadEffects", &p.loadEffects}})));
  PhaseParts p04("Phase 04", &missing);
  phases.push_back(loaders("Phase 04",
                           p04.loaders({{"itemImageAssets", p.itemImageAssets},
                                        {"skillLibrary", p.skillLibrary},
                                        {"partsLibrary", p.partsLibrary}}),
                           true));
  PhaseParts p05("Phase 05", &missing);
  phases.push_back(loaders("Phase 05", p05.loaders({{"badgeLibrary", p.badgeLibrary}}), true));
  PhaseParts p06("Phase 06", &missing);
  phases.push_back(loaders(
      "Phase 06", p06.loaders({{"personLibrary", p.personLibrary}, {"stageLibrary", p.stageLibrary}}), true));
  PhaseParts p07("Phase 07", &missing);
  // The only loader phase that passes false, so its libraries go through TreeLoaderExt::StartTasks
  // instead of startSideBySide.
  phases.push_back(loaders("Phase 07",
                           p07.loaders({{"itemLibrary", p.itemLibrary},
                                        {"dropItemLibrary", p.dropItemLibrary},
                                        {"dropItemPackLibrary", p.dropItemPackLibrary},
                                        {"enemyLibrary", p.enemyLibrary},
                                        {"enemyPackLibrary", p.enemyPackLibrary},
                                        {"bossPackLibrary", p.bossPackLibrary},
                                        {"dungeonLibrary", p.dungeonLibrary},
                                        {"courseLibrary", p.courseLibrary},
                                        {"chapterLibrary", p.chapterLibrary},
                                        {"eventBattleGroupLibrary", p.eventBattleGroupLibrary},
                                        {"userLibrary", p.userLibrary}}),
                           false));

  auto root = std::make_unique<LoadingProcessTree>("System Loading", io, std::move(phases));
  // Written once the root exists, in phase order, and before any loading begins.
  for (const std::string& line : missing) root->log(line);
  return root;
}

}  // namespace Kelvane
