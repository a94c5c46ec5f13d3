#pragma once
// DeadRenderers: the draw back end's free pool, the hidden renderers in the order they were
// hidden; a new key takes the one hidden last. A hidden renderer whose own key is drawn again
// leaves the pool from wherever it stands, so the pool is a list threaded through the renderers
// themselves: adding, taking the last and taking one out are each one step, and none allocates.
#include <cstddef>
#include <iterator>
#include <vector>

#include "core/exceptions.h"
#include "render/kelvane_sprite_renderer.h"

namespace render {

class DeadRenderers {
 public:
  class const_iterator {
   public:
    using value_type = KelvaneSpriteRenderer*;
    using reference = KelvaneSpriteRenderer* const&;
    using pointer = KelvaneSpriteRenderer* const*;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;
    const_iterator() = default;
    explicit const_iterator(KelvaneSpriteRenderer* at) : at_(at) {}
    reference operator*() const { return at_; }
    const_iterator& operator++() {
      at_ = at_->deadNext_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator r = *this;
      ++*this;
      return r;
    }
    bool operator==(const const_iterator&) const = default;

   private:
    KelvaneSpriteRenderer* at_ = nullptr;
  };
  using iterator = const_iterator;
  using value_type = KelvaneSpriteRenderer*;

  DeadRenderers() = default;
  DeadRenderers(const DeadRenderers&) = delete;
  DeadRenderers& operator=(const DeadRenderers&) = delete;

  void push_back(KelvaneSpriteRenderer* r) {
    if (r->inDeadPool_) return;
    r->deadPrev_ = last_;
    r->deadNext_ = nullptr;
    (last_ ? last_->deadNext_ : first_) = r;
    last_ = r;
    r->inDeadPool_ = true;
    ++size_;
  }
  void pop_back() {
    if (last_) remove(last_);
  }
  // Takes r out of the pool; nothing when it is not in it.
  void remove(KelvaneSpriteRenderer* r) {
    if (!r->inDeadPool_) return;
    (r->deadPrev_ ? r->deadPrev_->deadNext_ : first_) = r->deadNext_;
    (r->deadNext_ ? r->deadNext_->deadPrev_ : last_) = r->deadPrev_;
    r->deadPrev_ = r->deadNext_ = nullptr;
    r->inDeadPool_ = false;
    --size_;
  }

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  KelvaneSpriteRenderer* back() const { return last_; }
  // Walks the pool: for tests and diagnostics.
  KelvaneSpriteRenderer* at(std::size_t i) const {
    if (i >= size_) throw core::ArgumentOutOfRangeException("index");
    KelvaneSpriteRenderer* r = first_;
    while (i--) r = r->deadNext_;
    return r;
  }
  const_iterator begin() const { return const_iterator(first_); }
  const_iterator end() const { return const_iterator(); }

  bool operator==(const std::vector<KelvaneSpriteRenderer*>& list) const {
    if (list.size() != size_) return false;
    std::size_t i = 0;
    for (KelvaneSpriteRenderer* r : *this)
      if (list[i++] != r) return false;
    return true;
  }

 private:
  KelvaneSpriteRenderer* first_ = nullptr;
  KelvaneSpriteRenderer* last_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace render
