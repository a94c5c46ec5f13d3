#pragma once
// MasterLibrary: the base of every data library, a loader component (tree_loader.h) that maps
// a key to one row.
//
//   class JointLibrary : public Library::MasterLibrary<JointLibrary, const Key*, Joint> ...
//
// The library owns its rows and hands them out as plain pointers, valid for the library's
// whole life: a row replaced through set() is kept (retired) until the library goes, so that
// no one holding the old row is left with a dangling pointer. get() of a key without a row
// gives nullptr and adds nothing.
//
// Loading follows the loader protocol: loadAndLoadChildren() waits a frame, runs the
// library's own load(), has no children, and sets `loaded`. Each library writes its rows in
// load(), as a rule one small registration task per row run through the throttle
// (TreeLoaderExt::ParallelStartTasks on the asset file system).
//
// The two ways a library fills: load() in the boot, and loadNow() where no engine runs (tools,
// tests). Both write the rows through the library's registerRows(); by default load() writes them
// at once and waits a frame, and a library that registers row by row through the throttle
// overrides load() alone. loadNow() writes them at once and marks the library loaded; a loaded
// library loads nothing more, so rows handed out stay valid.
//
// Rows are held through Row<ELEM>, whose deleter is chosen where the row is made, so that a
// library can own rows of a type it only declares (the user record).
#include <memory>
#include <utility>
#include <vector>

#include "core/map.h"
#include "core/owned.h"
#include "platform/task.h"
#include "platform/waits.h"
#include "system/tree_loader.h"

namespace Library {

// A row is owned as a core::Owned (core/owned.h); these are its names in the libraries.
template <class ELEM>
using RowDeleter = core::OwnedDeleter<ELEM>;

template <class ELEM>
using Row = core::Owned<ELEM>;

// Takes over a row made where its type is complete.
template <class ELEM>
Row<ELEM> makeRow(std::unique_ptr<ELEM> row) {
  return core::makeOwned<ELEM>(std::move(row));
}

template <class ELEM, class... Args>
Row<ELEM> makeRow(Args&&... args) {
  return makeRow(std::make_unique<ELEM>(std::forward<Args>(args)...));
}

template <class MASTER, class LIBKEY, class ELEM>
class MasterLibrary : public Tree::TreeLoader<MASTER> {
 public:
  core::Map<LIBKEY, Row<ELEM>> map;
  bool loaded = false;  // true once the library (and, were there any, its children) has loaded

  // Libraries have no child loaders.
  const Tree::TreeLoaderList* ggetChildren() override { return nullptr; }
  bool iisLoaded() const override { return loaded; }
  void ssetLoaded(bool isLoaded) override { loaded = isLoaded; }

  // The row of the key, or nullptr; never fails, never adds.
  const ELEM* get(const LIBKEY& key) const { return map.get(key).get(); }
  ELEM* get(const LIBKEY& key) { return map.get(key).get(); }
  const ELEM* operator[](const LIBKEY& key) const { return get(key); }
  ELEM* operator[](const LIBKEY& key) { return get(key); }

  // Stores the row under the key, replacing (and retiring) a row already there.
  void set(const LIBKEY& key, Row<ELEM> value) {
    if (Row<ELEM>* slot = map.find(key)) {
      if (*slot) retired_.push_back(std::move(*slot));
      *slot = std::move(value);
      return;
    }
    map.set(key, std::move(value));
  }
  void set(const LIBKEY& key, std::unique_ptr<ELEM> value) { set(key, makeRow(std::move(value))); }

  bool contains(const LIBKEY& key) const { return map.ContainsKey(key); }
  int count() const { return map.Count(); }

  plat::Task<> load() override {
    registerRows();
    co_await plat::nextFrame();
  }
  void loadNow() {
    if (iisLoaded()) return;
    registerRows();
    ssetLoaded(true);
  }

 protected:
  // Writes every row (and what the library derives from them) at once.
  virtual void registerRows() {}

 private:
  std::vector<Row<ELEM>> retired_;
};

}  // namespace Library
