// The address index: every line an address, its prefix folders a tree.
#include "core/kelvanes_text.h"
#include "fuzz_support.h"
#include "media/folder_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> addresses = fuzz::lines(data, size);
  sys::FolderTree tree;
  for (const std::string& address : addresses) tree.addPrefixesOf(address);
  // Each address's folders are found again, and listed as the game lists them.
  for (const std::string& address : addresses) {
    const std::string folder = core::cutLastSlash(address);
    const int node = tree.find(folder);
    (void)tree.childNames(node);
    (void)tree.grandchildNames(node);
    if (node != sys::FolderTree::NONE && tree.pathOf(node) != folder) {
      // A folder found by its path gives that path back.
      __builtin_trap();
    }
  }
  return 0;
}
