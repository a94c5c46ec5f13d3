#pragma once
// Loaders: the data libraries and asset catalogues, each a component that loads itself over
// frames, then its child loaders one after another, and only then counts as loaded.
//
// loadAndLoadChildren(), the whole load of one loader:
//   1. Already loaded: it ends at once; nothing is logged and no frame passes. Otherwise it
//      logs "<loader> is to be Loaded" and waits one frame.
//   2. loadStartTime = engine time; load() is started on this component and awaited.
//   3. loadEndTime = engine time; "<loader>: <seconds>" goes to the load-time log
//      (TreeLoaderExt::ioLog, with "/log.txt"); then the children are loaded, nested.
//   4. ssetLoaded(true); logs "<loader> is Loaded".
// A loader is therefore loaded only after its last child, and its " is Loaded" line comes
// after all of theirs. The flag is read only at step 1: two loads started before the first
// has ended both run.
//
// A failure in load() or in a child's load ends the load where it happened, with the loader
// not marked loaded; the failure goes to whoever waits for the load (the loading tree logs it
// and goes on, see loading_process_tree.h).
//
// The loader's text form in those lines is toString(): by default its class name.
#include <string>
#include <typeinfo>
#include <vector>

#include "core/composite_format.h"
#include "core/exceptions.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/task.h"
#include "platform/task_handle.h"
#include "platform/waits.h"
#include "system/tree_loader_ext.h"

namespace sys {
class ZorqSystem;
}

namespace Tree {

class TreeLoaderIF;
using TreeLoaderList = std::vector<TreeLoaderIF*>;

class TreeLoaderIF {
 public:
  virtual ~TreeLoaderIF() = default;

  virtual plat::Task<> loadAndLoadChildren() = 0;
  // The global system object; set once, when the system object adds the loader.
  virtual void ssetZORQ(sys::ZorqSystem* zorq) = 0;
  // How the loader names itself in the loading log.
  virtual std::string toString() const = 0;
};

namespace detail {
// A readable class name ("body::JointLibrary").
std::string className(const std::type_info& type);
}  // namespace detail

// The loader's whole load, defined once (tree_loader.cpp) for every kind of loader: a coroutine
// written in the header would have its frame laid out anew by each file that makes a loader, and
// those layouts differ from file to file: two definitions of one type, which the link-time
// optimisation reports.
class TreeLoaderBase : public plat::Component, public TreeLoaderIF {
 public:
  sys::ZorqSystem* ZORQ = nullptr;
  float loadStartTime = 0.0f;  // engine time when the own load() started
  float loadEndTime = 0.0f;    // and when it ended

  plat::Task<> loadAndLoadChildren() override;
  void ssetZORQ(sys::ZorqSystem* zorq) override { ZORQ = zorq; }
  // The loader's own work, started on this component.
  virtual plat::Task<> load() = 0;
  // The child loaders in load order, or nullptr for none. Read once per load.
  virtual const TreeLoaderList* ggetChildren() = 0;
  virtual bool iisLoaded() const = 0;
  virtual void ssetLoaded(bool loaded) = 0;

  // Starts each child's whole load on this component and waits for it, in list order.
  plat::Task<> loadChildren();
};

template <class MASTER>
class TreeLoader : public TreeLoaderBase {
 public:
  std::string toString() const override { return detail::className(typeid(MASTER)); }
};

}  // namespace Tree
