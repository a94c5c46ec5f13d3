// A steady frame of the loop allocates nothing: components update, tasks wait and resume in
// every kind of frame wait, frame hooks run. Allocations are counted, not timed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "platform/headless/headless_engine.h"
#include "platform/waits.h"

namespace {

long long allocations = 0;
bool counting = false;

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator sees every allocation; GCC ships the function but not its header.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
namespace {
void onMalloc(const volatile void*, std::size_t) {
  if (counting) ++allocations;
}
void onFree(const volatile void*) {}
const int installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
}  // namespace
#else
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#endif

namespace plat {
namespace {

class Busy : public Component {
 public:
  int updates = 0;

 protected:
  void onUpdate() override { ++updates; }
  void onLateUpdate() override { --updates; }
};

Task<> everyFrame(int* n) {
  for (;;) {
    co_await nextFrame();
    ++*n;
  }
}

Task<> everyTenth(int* n) {
  for (;;) {
    co_await waitSeconds(0.1);
    ++*n;
  }
}

Task<> everyOther(Engine* e, int* n) {
  for (;;) {
    const std::int64_t next = e->clock().frameCount() + 2;
    co_await waitUntil([e, next] { return e->clock().frameCount() >= next; });
    ++*n;
  }
}

Task<> everyEnd(int* n) {
  for (;;) {
    co_await endOfFrame();
    ++*n;
  }
}

TEST(AllocationTest, SteadyFramesDoNotAllocate) {
  headless::HeadlessEngine engine;
  int resumed = 0, hooks = 0;
  for (int i = 0; i < 50; ++i) {
    auto& busy = engine.scene().create("Busy").addComponent<Busy>();
    if (i % 5 == 0) {
      busy.startTask(everyFrame(&resumed));
      busy.startTask(everyTenth(&resumed));
      busy.startTask(everyOther(&engine, &resumed));
      busy.startTask(everyEnd(&resumed));
    }
  }
  for (FrameStage stage : {FrameStage::Input, FrameStage::Tweens, FrameStage::Draw, FrameStage::EndOfFrame})
    engine.addFrameHook(stage, [&hooks] { ++hooks; });
  engine.runFrames(10);

  counting = true;
  engine.runFrames(60);
  counting = false;
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(resumed, 60 * 10);  // the tasks did run
  EXPECT_EQ(hooks, 70 * 4);
}

}  // namespace
}  // namespace plat
