#pragma once
// Pool<T>: objects of one kind made again and again in the same memory and handed out as
// std::shared_ptr: what an event of a steady frame makes (a blow's spot and settlement, a
// particle, a popup) comes from a pool owned by what outlives it instead of from the heap.
//
// An object goes back to its pool at the very moment its last std::shared_ptr goes, exactly when
// the heap would have freed it, so everybody that holds it (its list, a frame proceeder waiting
// to advance it, a settlement that still reads it) keeps it as long as before; the next make()
// takes it back. The pool asks the heap only when none is free, and keeps the reference-count
// blocks of its objects too, so after a warm-up a steady frame allocates nothing.
//
// How a kind is kept while it is free:
//   by default  it is destroyed when it goes back and constructed anew in the same memory by the
//               next make(args...): exactly a fresh object, for kinds that own no memory;
//   PoolReused  a kind that owns lists says so by defining `poolReturn()` and
//               `reuse(args...)`: it stays constructed, poolReturn() lets go of all it holds (as
//               its destructor would, keeping the lists' memory) and reuse(args...) makes it what
//               its constructor with those arguments makes. Such a kind grows one object at a
//               time, unless it also has a constructor taking PoolSpare, which makes it as it is
//               once it went back (no life, its lists empty and sized): then it grows by half
//               again as the others do.
//
// Peaks: a pool remembers the most objects it ever had out at once. topUp(), called between
// fights (never in a frame), grows it to half as many again as that peak, objects and count
// blocks alike, so that a fight a little busier than every one before it still finds room: a
// pool that only grew when it ran out would be exactly full at its last peak.
//
// Lifetime: the pool's owner may go first. Objects still held elsewhere then live on, and each
// one's memory goes with its last reference; the pool's bookkeeping goes with the last of them.
// Like the fight it serves, a pool is used from one thread.
//
//   core::Pool<Popup> popups;                        // beside the owner that outlives them
//   std::shared_ptr<Popup> p = popups.make(owner, value);
//   list.push_back(std::move(p));                    // back in the pool once the list drops it
//
// PoolSet: the pools of one owner (a fight), one per kind, each made the first time it is asked
// for (set.of<Popup>()), so that kinds of any folder pool with the fight without the fight
// knowing them. Where a kind is made from a set, a comment says who gives it back and when.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace core {

template <class T>
concept PoolReused = requires(T& t) {
  t.poolReturn();
};

// The tag of a kept kind's constructor of spares.
struct PoolSpare {
  explicit PoolSpare() = default;
};

template <class T>
concept PoolSpareMade = PoolReused<T> && std::constructible_from<T, PoolSpare>;

template <class T>
class Pool {
 public:
  Pool() : core_(new Core) {}
  ~Pool() { core_->ownerGone(); }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  template <class... A>
  std::shared_ptr<T> make(A&&... args) {
    Core& c = *core_;
    T* object;
    if (!c.free.empty()) {
      object = c.free.back();
      if constexpr (PoolReused<T>) {
        object->reuse(std::forward<A>(args)...);
      } else {
        std::construct_at(object, std::forward<A>(args)...);
      }
      c.free.pop_back();
    } else {
      // A kind without lists grows by half as much memory again at once, so that the peaks of
      // a fight after its first ones rarely find the pool empty.
      const std::size_t spare = PoolReused<T> && !PoolSpareMade<T> ? 0 : c.made / 2;
      // Room for every object to come back without the free list growing then.
      c.free.reserve(c.made + 1 + spare);
      for (std::size_t i = 0; i < spare; ++i) c.addSpare();
      void* memory = ::operator new(sizeof(T), std::align_val_t(alignof(T)));
      try {
        object = ::new (memory) T(std::forward<A>(args)...);
        ++c.made;
      } catch (...) {
        ::operator delete(memory, std::align_val_t(alignof(T)));
        throw;
      }
    }
    ++c.live;
    c.peak = std::max(c.peak, c.made - c.free.size());
    // Should the count block fail, the object goes straight back.
    return std::shared_ptr<T>(object, Return{&c}, CountAllocator<T>{&c});
  }

  // Objects' memories taken from the heap so far, the objects free now, and the most that were
  // ever out at once.
  std::size_t made() const { return core_->made; }
  std::size_t freeCount() const { return core_->free.size(); }
  std::size_t peak() const { return core_->peak; }
  // Count blocks taken from the heap so far.
  std::size_t countsMade() const { return core_->countsMade; }

  // Grows the pool to half as many again as its peak, objects and their count blocks (a kind
  // kept constructed without a constructor of spares grows its count blocks only).
  void topUp() {
    Core& c = *core_;
    const std::size_t target = c.peak + c.peak / 2;
    if constexpr (!PoolReused<T> || PoolSpareMade<T>) {
      if (c.made < target) {
        c.free.reserve(target);
        while (c.made < target) c.addSpare();
      }
    }
    // The count blocks' size is known once the first was made.
    if (c.countBytes != 0 && c.countsMade < target) {
      c.freeCounts.reserve(target);
      while (c.countsMade < target) {
        c.freeCounts.push_back(::operator new(c.countBytes));
        ++c.countsMade;
      }
    }
  }

 private:
  struct Core {
    std::vector<T*> free;  // PoolReused: constructed objects; otherwise their bare memory
    std::vector<void*> freeCounts;
    std::size_t countBytes = 0;
    std::size_t countsMade = 0;
    std::size_t made = 0;
    std::size_t peak = 0;  // the most objects out at once
    std::size_t live = 0;  // objects and count blocks out
    bool gone = false;

    // One more free object (a kind kept constructed is made as a spare, any other is bare
    // memory); the free list has room for it.
    void addSpare() {
      void* bare = ::operator new(sizeof(T), std::align_val_t(alignof(T)));
      if constexpr (PoolSpareMade<T>) {
        try {
          ::new (bare) T(PoolSpare{});
        } catch (...) {
          ::operator delete(bare, std::align_val_t(alignof(T)));
          throw;
        }
      }
      free.push_back(static_cast<T*>(bare));
      ++made;
    }
    static void release(T* object) {
      if constexpr (PoolReused<T>) std::destroy_at(object);
      ::operator delete(object, std::align_val_t(alignof(T)));
    }
    void ownerGone() {
      gone = true;
      // Held while the free objects go: their going may hand count blocks back.
      ++live;
      for (T* object : free) release(object);
      free.clear();
      for (void* block : freeCounts) ::operator delete(block);
      freeCounts.clear();
      --live;
      dropIfDone();
    }
    void dropIfDone() {
      if (gone && live == 0) delete this;
    }
    void back(T* object) noexcept {
      if constexpr (PoolReused<T>) {
        object->poolReturn();
      } else {
        std::destroy_at(object);
      }
      if (gone) {
        if constexpr (PoolReused<T>) std::destroy_at(object);
        ::operator delete(object, std::align_val_t(alignof(T)));
      } else {
        free.push_back(object);  // never grows: reserved when the object was made
      }
      --live;
      dropIfDone();
    }
    void* takeCount(std::size_t bytes) {
      if (bytes == countBytes && !freeCounts.empty()) {
        ++live;
        void* block = freeCounts.back();
        freeCounts.pop_back();
        return block;
      }
      if (countBytes == 0) countBytes = bytes;
      if (bytes == countBytes) {
        // Grown by half as much again at once, as the objects are; room for every block to
        // come back without the free list growing then.
        const std::size_t spare = countsMade / 2;
        freeCounts.reserve(countsMade + 1 + spare);
        for (std::size_t i = 0; i < spare; ++i) {
          freeCounts.push_back(::operator new(bytes));
          ++countsMade;
        }
        ++countsMade;
      }
      void* block = ::operator new(bytes);
      ++live;
      return block;
    }
    void giveCount(void* block, std::size_t bytes) noexcept {
      if (gone || bytes != countBytes) {
        ::operator delete(block);
      } else {
        freeCounts.push_back(block);
      }
      --live;
      dropIfDone();
    }
  };

  struct Return {
    Core* core;
    void operator()(T* object) const noexcept { core->back(object); }
  };

  template <class U>
  struct CountAllocator {
    using value_type = U;
    Core* core;
    explicit CountAllocator(Core* c) : core(c) {}
    template <class V>
    CountAllocator(const CountAllocator<V>& o) : core(o.core) {}
    U* allocate(std::size_t n) { return static_cast<U*>(core->takeCount(n * sizeof(U))); }
    void deallocate(U* p, std::size_t n) noexcept { core->giveCount(p, n * sizeof(U)); }
    template <class V>
    bool operator==(const CountAllocator<V>& o) const {
      return core == o.core;
    }
  };

  Core* core_;
};

// Makes from the pool, or from the heap without one (a thing made outside any fight).
template <class T, class... A>
std::shared_ptr<T> makeShared(Pool<T>* pool, A&&... args) {
  return pool ? pool->make(std::forward<A>(args)...) : std::make_shared<T>(std::forward<A>(args)...);
}

class PoolSet {
 public:
  PoolSet() = default;
  ~PoolSet() {
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) it->destroy(it->pool);
  }
  PoolSet(const PoolSet&) = delete;
  PoolSet& operator=(const PoolSet&) = delete;

  template <class T>
  Pool<T>& of() {
    const void* tag = &kTag<T>;
    for (const Slot& s : slots_)
      if (s.tag == tag) return *static_cast<Pool<T>*>(s.pool);
    slots_.reserve(slots_.size() + 1);
    auto* made = new Pool<T>();
    slots_.push_back(Slot{tag, made, [](void* p) { delete static_cast<Pool<T>*>(p); },
                          [](void* p) { static_cast<Pool<T>*>(p)->topUp(); }});
    return *made;
  }

  // Every pool of the set grown to half as many again as its peak (Pool::topUp): between fights.
  void topUp() {
    for (const Slot& s : slots_) s.topUp(s.pool);
  }

 private:
  struct Slot {
    const void* tag;
    void* pool;
    void (*destroy)(void*);
    void (*topUp)(void*);
  };
  template <class T>
  static constexpr char kTag = 0;
  std::vector<Slot> slots_;
};

// A set's pool of a kind, or none without a set.
template <class T>
Pool<T>* poolOf(PoolSet* set) {
  return set ? &set->of<T>() : nullptr;
}

}  // namespace core
