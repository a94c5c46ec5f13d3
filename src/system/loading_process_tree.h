#pragma once
// Loading phases: named steps of start-up loading, with counts for the progress bar.
//
// parallelLoadStartTasks() runs a phase:
//   1. its plain tasks, one after another, each started on io; each that ends counts one step;
//   2. its loaders, each as loadAndCountUpUnit (the loader's whole load, nested, then one step
//      counted and the progress line), all at once when treeLoaderParallel is set, else one
//      after another; the loaders' own loads go through the throttle (system/tree_loader_ext.h),
//      the loaders themselves take no place, so any limit from 1 up completes the phase;
//   3. its child phases, one after another, nested; after each, this phase's progress line;
//   4. completed = true.
// The progress line is "=== [<name>] now loading <steps of this phase> / <loadProcessMax>".
//
// A step that fails (a plain task or a loader that throws, or whose host goes) is logged with
// the phase's name and not counted, and the phase goes on: start-up must never wait for a
// step that can no longer end. The phase still completes, and currentLoadedProcess then
// stays below loadProcessMax.
//
// systemLoading() builds the start-up tree "System Loading" out of the pieces the system
// object owns.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/task.h"
#include "system/tree_loader.h"

namespace Kelvane {

class LoadingProcessTree {
 public:
  // The pieces of "System Loading", by the phase they load in. A piece that is not given
  // (an absent task, a null loader) is left out of its phase, and so out of loadProcessMax,
  // and the build says so in the log: the phases keep their shape while the libraries of
  // later subsystems are still being written.
  struct SystemLoadingParts {
    // "Phase 01", plain tasks in series.
    std::optional<plat::Task<>> ioLoad;                // the asset file system's index and text bundle
    std::optional<plat::Task<>> actionAliasesPrepare;  // ActionAliases.prepare
    std::optional<plat::Task<>> legacyLogLoad;         // LegacyLog.load
    // "Phase 01-2".
    Tree::TreeLoaderIF* propertyAssets = nullptr;
    // "Phase 02".
    Tree::TreeLoaderIF* particleImageAssets = nullptr;
    Tree::TreeLoaderIF* graphicAssets = nullptr;
    Tree::TreeLoaderIF* personImageAssets = nullptr;
    Tree::TreeLoaderIF* skillImageAssets = nullptr;
    Tree::TreeLoaderIF* badgeImageAssets = nullptr;
    Tree::TreeLoaderIF* stageImageAssets = nullptr;
    Tree::TreeLoaderIF* seAssets = nullptr;
    Tree::TreeLoaderIF* bgmLibrary = nullptr;
    Tree::TreeLoaderIF* jointLibrary = nullptr;
    // "Phase 03", a plain task.
    std::optional<plat::Task<>> loadEffects;  // Effects.loadEffects
    // "Phase 04".
    Tree::TreeLoaderIF* itemImageAssets = nullptr;
    Tree::TreeLoaderIF* skillLibrary = nullptr;
    Tree::TreeLoaderIF* partsLibrary = nullptr;
    // "Phase 05".
    Tree::TreeLoaderIF* badgeLibrary = nullptr;
    // "Phase 06".
    Tree::TreeLoaderIF* personLibrary = nullptr;
    Tree::TreeLoaderIF* stageLibrary = nullptr;
    // "Phase 07", strictly in this order, one after another.
    Tree::TreeLoaderIF* itemLibrary = nullptr;
    Tree::TreeLoaderIF* dropItemLibrary = nullptr;
    Tree::TreeLoaderIF* dropItemPackLibrary = nullptr;
    Tree::TreeLoaderIF* enemyLibrary = nullptr;
    Tree::TreeLoaderIF* enemyPackLibrary = nullptr;
    Tree::TreeLoaderIF* bossPackLibrary = nullptr;
    Tree::TreeLoaderIF* dungeonLibrary = nullptr;
    Tree::TreeLoaderIF* courseLibrary = nullptr;
    Tree::TreeLoaderIF* chapterLibrary = nullptr;
    Tree::TreeLoaderIF* eventBattleGroupLibrary = nullptr;
    Tree::TreeLoaderIF* userLibrary = nullptr;
  };

  // io hosts every task of the phase and of its children; it must outlive the tree's run.
  LoadingProcessTree(std::string processName, plat::Component* io,
                     std::vector<std::unique_ptr<LoadingProcessTree>> childProcesses);
  LoadingProcessTree(std::string processName, plat::Component* io,
                     std::vector<plat::Task<>> normalProcessSeries);
  LoadingProcessTree(std::string processName, plat::Component* io, Tree::TreeLoaderList treeLoaders,
                     bool treeLoaderParallel);
  LoadingProcessTree(const LoadingProcessTree&) = delete;
  LoadingProcessTree& operator=(const LoadingProcessTree&) = delete;

  // "System Loading": no steps of its own and the eight phases "Phase 01" to "Phase 07".
  static std::unique_ptr<LoadingProcessTree> systemLoading(plat::Component* io, SystemLoadingParts parts);

  std::string processName;
  plat::Component* io;
  std::vector<plat::Task<>> normalProcessSeries;  // each task runs once
  Tree::TreeLoaderList treeLoaders;
  std::vector<std::unique_ptr<LoadingProcessTree>> childProcessSeries;
  bool treeLoaderParallel = true;
  std::int32_t currentLoadedProcessInner = 0;  // finished steps of this phase, children not included
  bool completed = false;

  // Finished steps of this phase and, recursively, of its children.
  std::int32_t currentLoadedProcess() const;
  // Plain tasks plus loaders, here and in every child: fixed by the lists, not by progress.
  std::int32_t loadProcessMax() const;

  plat::Task<> parallelLoadStartTasks();
  plat::Task<> loadAndCountUpUnit(Tree::TreeLoaderIF* treeLoader);
  void showProgress();

 private:
  void log(const std::string& line) const;
};

}  // namespace Kelvane
