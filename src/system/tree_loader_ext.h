#pragma once
// The loading throttle and the starters built on it.
//
// Loading runs as many small resumable tasks (one per table row, one per file). Started all at
// once they would all step in the same frames, so every throttled task first takes one of
// PARALLEL_MAX_COUNT places, program-wide, and gives it back when it ends:
//
//   sub(host, routine, action)
//     adds 1 to waitingCount; then, at once and after that once per frame: if nowExecCount is
//     below the limit, moves from waiting to running (nowExecCount + 1), starts routine on host
//     and waits for it, calls action and gives the place back; otherwise waits a frame and
//     tests again.
//
// Waiting tasks are not queued: a place freed in one frame goes to whichever waiting task the
// scheduler resumes first after that. The limit is read at every test, so raising it lets
// waiting tasks in at their next test, and lowering it stops nothing that runs.
//
// A limit below 1 (it comes from the remote settings) counts as 1, or nothing would ever run.
// A routine that fails still gives its place back and still calls its action, so a parallel
// start waiting for the actions ends; the failure is logged. A place is also given back when
// the host is destroyed while the task waits or runs.
//
// The counters and the limit belong to the boot (core/per_boot.h): a throttled task counts in
// the boot of its host's engine. All of it runs on the main thread.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/per_boot.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/task.h"
#include "platform/task_handle.h"

namespace sys {
class ZorqSystem;
}

namespace Tree {

struct TreeLoaderExt {
  using IoLog = std::function<void(std::string_view msg, bool showDateTime, std::string_view filePath)>;

  // The throttle of one boot (core/per_boot.h).
  struct Throttle {
    std::int32_t nowExecCount = 0;         // throttled tasks running now
    std::int32_t waitingCount = 0;         // throttled tasks waiting for a place; only informative
    std::int32_t PARALLEL_MAX_COUNT = 50;  // the most throttled tasks running at once
    IoLog ioLog;                           // where the load-time lines go; none: nowhere
  };
  static Throttle& throttle() { return core::PerBoot::current().get<Throttle>(); }

  static std::int32_t& nowExecCount() { return throttle().nowExecCount; }
  static std::int32_t& waitingCount() { return throttle().waitingCount; }
  static std::int32_t& PARALLEL_MAX_COUNT() { return throttle().PARALLEL_MAX_COUNT; }

  // The limit a test applies: PARALLEL_MAX_COUNT, at least 1.
  static std::int32_t parallelLimit(const Throttle& t) {
    return t.PARALLEL_MAX_COUNT < 1 ? 1 : t.PARALLEL_MAX_COUNT;
  }
  static std::int32_t parallelLimit() { return parallelLimit(throttle()); }

  // Starts each routine on host and waits for it to end before starting the next; not
  // throttled. A routine that fails is logged and the next one starts.
  static plat::Task<> StartTasks(plat::Component* host, std::vector<plat::Task<>> routines);

  // Starts every routine through the throttle at once and waits (testing once per frame) until
  // all have called back. An empty list ends at once.
  static plat::Task<> ParallelStartTasks(plat::Component* host, std::vector<plat::Task<>> routines);

  // Starts sub(host, routine, action) on host; does not wait.
  static plat::TaskHandle StartTaskAndThen(plat::Component* host, plat::Task<> routine,
                                           std::function<void()> action);

  // The throttle itself; see the top of this file.
  static plat::Task<> sub(plat::Component* host, plat::Task<> routine, std::function<void()> action);

  // Adds a loader component of class T to host's scene object, with its system object set.
  template <class T>
  static T* AddComponentWithZORQ(plat::Component* host, sys::ZorqSystem* zorq) {
    T& loader = host->object().addComponent<T>();
    loader.ssetZORQ(zorq);
    return &loader;
  }

  // The per body type and size fighter action library: L is that library's class, with public
  // fields bt and bs.
  template <class L, class BodyTypeT, class BodySizeT>
  static L* AddFighterActionLibrary(plat::Component* host, sys::ZorqSystem* zorq, BodyTypeT* bt,
                                    const BodySizeT* bs) {
    L* lib = AddComponentWithZORQ<L>(host, zorq);
    lib->bt = bt;
    lib->bs = bs;
    return lib;
  }

  // The per field-object type weapon action library: L has a public field ft.
  template <class L, class FieldObjTypeT>
  static L* AddWeaponActionLibrary(plat::Component* host, sys::ZorqSystem* zorq, const FieldObjTypeT* ft) {
    L* lib = AddComponentWithZORQ<L>(host, zorq);
    lib->ft = ft;
    return lib;
  }

  // The asset file system's own log, where loaders write how long they took. Until the asset
  // file system connects itself here, those lines go nowhere (as its log keeps nothing).
  // Gives back the previous one, so that a test can put it back.
  static IoLog setIoLog(IoLog log);
  static void ioLog(std::string_view msg, bool showDateTime, std::string_view filePath);
};

}  // namespace Tree
