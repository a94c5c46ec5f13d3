#pragma once
// SingleLibrary: the base of a loader that stands for one object only, itself; the system
// object is the one such loader. Its load() is left to the subclass.
#include "system/tree_loader.h"

namespace Library {

template <class MASTER>
class SingleLibrary : public Tree::TreeLoader<MASTER> {
 public:
  MASTER* singleElem = nullptr;  // nothing reads or writes it
  bool loaded = false;

  const Tree::TreeLoaderList* ggetChildren() override { return nullptr; }
  bool iisLoaded() const override { return loaded; }
  void ssetLoaded(bool isLoaded) override { loaded = isLoaded; }
};

}  // namespace Library
