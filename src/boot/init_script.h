#pragma once
// The developer boot: brings the game up without the logo page and then steps one fight
// directly. A developer scene places InitScript on an object of its own; when it starts, it
// adds the system object to that same object and starts its boot, and once the system reports
// loaded it runs the facilitator registered under id 0, once every frame.
//
// The facilitator is looked up in the system object's facilitator manager, unless the scene
// that places the developer boot hands it a lookup of its own ("the facilitator registered
// under this id, or nullptr"). While no facilitator is registered the boot only loads.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/asset_store.h"
#include "platform/component.h"
#include "platform/http.h"
#include "platform/task.h"

namespace sys {
class ZorqSystem;
}
namespace Tree {
class TreeRunner;
}

namespace Main {

// What the developer boot keeps of the system it created.
class LoadStepByStep {
 public:
  sys::ZorqSystem* ZORQ = nullptr;
};

// One job of the job-scheduler check, run once per item of `velocities`.
struct JobSystemTest {
  std::span<float> velocities;
  void Execute(int index) { velocities[static_cast<std::size_t>(index)] += 0.001f; }
};

class InitScript : public plat::Component {
 public:
  using FacilitatorLookup = std::function<Tree::TreeRunner*(std::int32_t id)>;

  // The store (and HTTP client) the system object it creates reads through; both must outlive
  // the scene.
  explicit InitScript(plat::AssetStore& store, plat::Http* http = nullptr);
  ~InitScript() override;

  // Made when the component starts.
  std::unique_ptr<LoadStepByStep> loadStepByStep;

  void setFacilitatorLookup(FacilitatorLookup lookup) { facilitatorLookup_ = std::move(lookup); }

  // Kept for the developer scenes that name them; nothing calls them.
  void StartVop() {}
  // The job-scheduler check: five items through JobSystemTest in one batch, then thrown away.
  // The engine has no worker threads, so the batch is a plain loop on this thread.
  void Startr();
  // Counts seconds for ever, one per step. Start it on this component.
  plat::Task<> waiting();
  std::int64_t waitedSeconds() const { return waitedSeconds_; }

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  plat::AssetStore& store_;
  plat::Http* http_;
  FacilitatorLookup facilitatorLookup_;
  std::int64_t waitedSeconds_ = 0;
};

}  // namespace Main
