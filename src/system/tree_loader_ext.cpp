#include "system/tree_loader_ext.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/task_handle.h"
#include "platform/waits.h"

namespace Tree {
namespace {

TreeLoaderExt::IoLog& ioLogSink() {
  return TreeLoaderExt::throttle().ioLog;
}

// The counters follow the task through every way it can end, host destruction included
// (the coroutine frame is destroyed then, and with it these).
// They hold the throttle they counted in: the engine may be ending, and another be current.
class Waiting {
 public:
  explicit Waiting(TreeLoaderExt::Throttle& t) : t_(t) { ++t_.waitingCount; }
  ~Waiting() { end(); }
  Waiting(const Waiting&) = delete;
  Waiting& operator=(const Waiting&) = delete;
  void end() {
    if (waiting_) --t_.waitingCount;
    waiting_ = false;
  }

 private:
  TreeLoaderExt::Throttle& t_;
  bool waiting_ = true;
};

class Running {
 public:
  explicit Running(TreeLoaderExt::Throttle& t) : t_(t) { ++t_.nowExecCount; }
  ~Running() { --t_.nowExecCount; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  TreeLoaderExt::Throttle& t_;
};

}  // namespace

plat::Task<> TreeLoaderExt::StartTasks(plat::Component* host, std::vector<plat::Task<>> routines) {
  for (plat::Task<>& routine : routines) {
    std::exception_ptr failure;
    try {
      plat::TaskHandle h = host->startTask(std::move(routine));
      co_await h;
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure)
      host->engine().log().write("A loading task failed; the next one starts: " +
                                 plat::describeError(failure));
  }
}

plat::Task<> TreeLoaderExt::ParallelStartTasks(plat::Component* host, std::vector<plat::Task<>> routines) {
  const std::size_t allCount = routines.size();
  // Shared with the callbacks: a throttled task may outlive this wait if the wait runs nested
  // on another host that goes first.
  auto loadedCount = std::make_shared<std::size_t>(0);
  for (plat::Task<>& routine : routines)
    StartTaskAndThen(host, std::move(routine), [loadedCount] { ++*loadedCount; });
  // A named awaitable: g++ 12 destroys the captures of a lambda temporary inside a co_await
  // expression twice.
  auto allCalledBack = plat::waitUntil([loadedCount, allCount] { return *loadedCount == allCount; });
  co_await allCalledBack;
}

plat::TaskHandle TreeLoaderExt::StartTaskAndThen(plat::Component* host, plat::Task<> routine,
                                                 std::function<void()> action) {
  return host->startTask(sub(host, std::move(routine), std::move(action)));
}

plat::Task<> TreeLoaderExt::sub(plat::Component* host, plat::Task<> routine, std::function<void()> action) {
  TreeLoaderExt::Throttle& t = host->engine().perBoot().get<Throttle>();
  Waiting waiting(t);
  while (t.nowExecCount >= parallelLimit(t)) co_await plat::nextFrame();
  waiting.end();
  Running place(t);
  std::exception_ptr failure;
  try {
    plat::TaskHandle h = host->startTask(std::move(routine));
    co_await h;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    host->engine().log().write("A throttled loading task failed; its place is freed: " +
                               plat::describeError(failure));
  if (action) action();
}

TreeLoaderExt::IoLog TreeLoaderExt::setIoLog(IoLog log) {
  return std::exchange(ioLogSink(), std::move(log));
}

void TreeLoaderExt::ioLog(std::string_view msg, bool showDateTime, std::string_view filePath) {
  // A copy, so that the sink may replace itself while it writes.
  if (const IoLog sink = ioLogSink()) sink(msg, showDateTime, filePath);
}

}  // namespace Tree
