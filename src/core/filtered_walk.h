#pragma once
// FilteredWalk: a lazy walk over a vector-like container by position, giving project(container, i)
// for each position i where keep(container, i) holds, in order.
//
// Why by position: the walks the fight makes (an owner's active decorators, the owners of the other
// team) run while what they walk may grow (a decorator in use adds another), so the walk re-reads
// the size at every step and never holds a container iterator that growth would invalidate. Any
// iterator that has run off the end equals end(). keep() is asked only when the walk reaches a
// position, after the earlier elements were used. Nothing allocates; the function objects are
// small values copied into the iterator. (A range of our own rather than std::views::filter, which
// clang 14, the fuzz build's compiler, cannot instantiate over every container here.)
//
//   auto live = core::FilteredWalk(&list, [](const auto& l, std::size_t i) { return l[i]->alive; },
//                                  [](const auto& l, std::size_t i) { return l[i].get(); });
//   for (Item* item : live) ...
#include <cstddef>
#include <iterator>
#include <utility>

namespace core {

template <class Container, class Keep, class Project>
class FilteredWalk {
 public:
  class iterator {
   public:
    using value_type = std::remove_cvref_t<decltype(std::declval<Project>()(std::declval<Container&>(), 0))>;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::input_iterator_tag;

    iterator() = default;
    iterator(Container* c, std::size_t at, Keep keep, Project project)
        : c_(c), at_(at), keep_(std::move(keep)), project_(std::move(project)) {
      skip();
    }
    decltype(auto) operator*() const { return project_(*c_, at_); }
    iterator& operator++() {
      ++at_;
      skip();
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& o) const { return done() == o.done() && (done() || at_ == o.at_); }

   private:
    bool done() const { return !c_ || at_ >= std::size(*c_); }
    void skip() {
      while (!done() && !keep_(*c_, at_)) ++at_;
    }
    Container* c_ = nullptr;
    std::size_t at_ = 0;
    Keep keep_{};
    Project project_{};
  };

  FilteredWalk(Container* c, Keep keep, Project project)
      : c_(c), keep_(std::move(keep)), project_(std::move(project)) {}
  iterator begin() const { return iterator(c_, 0, keep_, project_); }
  iterator end() const { return iterator(); }

 private:
  Container* c_;
  Keep keep_;
  Project project_;
};

}  // namespace core
