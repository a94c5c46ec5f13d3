#pragma once
// SaveContext: whether the save hooks of the saved classes may act now. The hooks of a saved
// record (filling its text companions, resolving saved names against the tables) must run only
// while a document is being written or read, never when a record is merely copied or checked, so
// the writer and reader of a saved document open a Scope for exactly that long:
//
//   {
//     core::SaveContext::Scope saving(core::SaveContext::current());
//     text = core::toJsonText(user);        // hooks act
//   }
//   core::toJsonText(user);                 // hooks do nothing: companions stay as they are
//
// Each boot owns its own context (core/per_boot.h), so a save running in one boot never lets the
// hooks of another act, and nothing here points at the system object: the after-load hooks take
// their tables from their own folder's per-boot services.
#include <cstdint>

#include "core/per_boot.h"

namespace core {

class SaveContext {
 public:
  // True while a Scope of this context is open.
  bool prepared() const { return depth_ > 0; }

  // Scopes nest (a document read inside a save); the context is prepared until the outermost ends.
  class Scope {
   public:
    explicit Scope(SaveContext& context) : context_(&context) { ++context_->depth_; }
    ~Scope() { --context_->depth_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    SaveContext* context_;
  };

  // The running boot's context.
  static SaveContext& current() { return PerBoot::current().get<SaveContext>(); }

 private:
  std::int32_t depth_ = 0;
};

// The name the saved classes' hooks ask by.
struct Savables {
  static bool prepared() { return SaveContext::current().prepared(); }
};

}  // namespace core
