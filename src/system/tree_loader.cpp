#include "system/tree_loader.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tree::detail {

std::string className(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Tree::detail

namespace Tree {

plat::Task<> TreeLoaderBase::loadAndLoadChildren() {
  if (iisLoaded()) co_return;
  // This task may run nested on another host (a loading phase on the asset file system), so
  // it must not touch the loader again once the loader is gone; the name is kept for that.
  const std::string name = toString();
  plat::Log& log = engine().log();
  log.write(name + " is to be Loaded");
  co_await plat::nextFrame();

  loadStartTime = engine().clock().time();
  plat::TaskHandle own = startTask(load());
  co_await own;
  if (own.cancelled()) throw core::IllegalStateException(name + " was destroyed while it was loading");

  loadEndTime = engine().clock().time();
  TreeLoaderExt::ioLog(core::format("{0}: {1}", name, loadEndTime - loadStartTime), true, "/log.txt");
  co_await loadChildren();

  ssetLoaded(true);
  log.write(name + " is Loaded");
}

plat::Task<> TreeLoaderBase::loadChildren() {
  const TreeLoaderList* listed = ggetChildren();
  if (!listed) co_return;
  // Copies: a child's load may change the list it came from, and a child's load ends when
  // this loader is destroyed, after which only the name may be used.
  const TreeLoaderList children = *listed;
  const std::string name = toString();
  for (TreeLoaderIF* child : children) {
    if (!child) throw core::ArgumentNullException("child loader of " + name);
    plat::TaskHandle h = startTask(child->loadAndLoadChildren());
    co_await h;
    if (h.cancelled()) throw core::IllegalStateException(name + ": a child's load ended with its host");
  }
}

}  // namespace Tree
