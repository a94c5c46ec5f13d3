#include "system/loading_process_tree.h"

#include <exception>
#include <initializer_list>
#include <utility>

#include "core/composite_format.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/task_handle.h"
#include "system/tree_loader_ext.h"

namespace Kelvane {
namespace {

// Collects the given pieces of one phase, in the table's order, and names the absent ones.
class PhaseParts {
 public:
  PhaseParts(const char* phase, std::vector<std::string>* missing) : phase_(phase), missing_(missing) {}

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
  void note(const char* name) {
    missing_->push_back(core::format("System Loading: {0} has no {1}; left out", phase_, name));
  }

  const char* phase_;
  std::vector<std::string>* missing_;
};

}  // namespace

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

std::int32_t LoadingProcessTree::currentLoadedProcess() const {
  std::int32_t count = currentLoadedProcessInner;
  for (const auto& child : childProcessSeries) count += child->currentLoadedProcess();
  return count;
}

std::int32_t LoadingProcessTree::loadProcessMax() const {
  auto count = static_cast<std::int32_t>(normalProcessSeries.size() + treeLoaders.size());
  for (const auto& child : childProcessSeries) count += child->loadProcessMax();
  return count;
}

plat::Task<> LoadingProcessTree::parallelLoadStartTasks() {
  if (!io) throw core::ArgumentNullException("io");
  for (plat::Task<>& task : normalProcessSeries) {
    std::exception_ptr failure;
    bool cancelled = false;
    try {
      plat::TaskHandle h = io->startTask(std::move(task));
      co_await h;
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
  if (treeLoaderParallel) {
    co_await Tree::TreeLoaderExt::ParallelStartTasks(io, std::move(units));
  } else {
    co_await Tree::TreeLoaderExt::StartTasks(io, std::move(units));
  }

  for (auto& child : childProcessSeries) {
    co_await child->parallelLoadStartTasks();
    showProgress();
  }
  completed = true;
}

plat::Task<> LoadingProcessTree::loadAndCountUpUnit(Tree::TreeLoaderIF* treeLoader) {
  if (!treeLoader) {
    log("=== [" + processName + "] a loader is missing; nothing to load");
    co_return;
  }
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
  ++currentLoadedProcessInner;
  showProgress();
}

void LoadingProcessTree::showProgress() {
  log(core::format("=== [{0}] now loading {1} / {2}", processName, currentLoadedProcessInner,
                   loadProcessMax()));
}

void LoadingProcessTree::log(const std::string& line) const {
  if (io) {
    io->engine().log().write(line);
  } else {
    core::log::write(line);
  }
}

std::unique_ptr<LoadingProcessTree> LoadingProcessTree::systemLoading(plat::Component* io,
                                                                      SystemLoadingParts p) {
  std::vector<std::string> missing;
  auto series = [&](const char* name, std::vector<plat::Task<>> tasks) {
    return std::make_unique<LoadingProcessTree>(name, io, std::move(tasks));
  };
  auto loaders = [&](const char* name, Tree::TreeLoaderList list, bool parallel) {
    return std::make_unique<LoadingProcessTree>(name, io, std::move(list), parallel);
  };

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
  for (const std::string& line : missing) root->log(line);
  return root;
}

}  // namespace Kelvane
