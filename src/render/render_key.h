#pragma once
// RenderKey: a render key ("owner3:HEAD") interned once in the key table of the draw back end it
// is drawn on, so that the steady frame never copies, hashes or compares its text.
//
//   RenderKey head = sm.renderKeys().intern("owner3:HEAD");   once, when the owner is made
//   CommonRenderer(head).from(scr, section).to(...).draw(false);  every frame
//
// A key holds the renderer it last drew with: publishing reaches that renderer through the key
// in one step, and giving the renderer to another key clears it here. Drawing by text
// (CommonRenderer("owner3:HEAD")) interns the text on the way: the same key, found by a hash of
// its text in every request.
//
// A later draw of a key in the same frame stands in for its earlier one (scr_manager_fp.h): the
// entry remembers where that earlier one waits in its screen manager's queue.
//
// Keys live as long as their table (the back end, or a screen manager without one); a key is
// never removed, so the table grows with the distinct keys ever drawn, as the renderers do.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace render {

class KelvaneSpriteRenderer;
class RenderKeys;
class ScrManagerFP;

namespace detail {
struct RenderKeyEntry {
  std::string text;
  const RenderKeys* table = nullptr;
  // The renderer the key last drew with; null before its first draw and once another key has
  // taken it.
  KelvaneSpriteRenderer* renderer = nullptr;
  // The queue stamp (RenderKeys::newStamp) of the frame in which the key's request at queue
  // place queuedAt may be stood in for by a later one; 0 for none.
  std::uint64_t queuedIn = 0;
  std::size_t queuedAt = 0;
};
}  // namespace detail

class RenderKey {
 public:
  RenderKey() = default;

  bool valid() const { return entry_ != nullptr; }
  explicit operator bool() const { return valid(); }
  // "" for no key.
  std::string_view text() const { return entry_ ? std::string_view(entry_->text) : std::string_view(); }
  // The table that made the key, nullptr for no key.
  const RenderKeys* table() const { return entry_ ? entry_->table : nullptr; }
  // Whether the key's sprite is on screen: it holds a renderer that has not been hidden.
  bool shown() const;
  bool operator==(const RenderKey&) const = default;

 private:
  friend class RenderKeys;
  friend class Renders;
  friend class ScrManagerFP;
  explicit RenderKey(detail::RenderKeyEntry* entry) : entry_(entry) {}
  detail::RenderKeyEntry* entry_ = nullptr;
};

class RenderKeys {
 public:
  RenderKeys() = default;
  RenderKeys(const RenderKeys&) = delete;
  RenderKeys& operator=(const RenderKeys&) = delete;

  // The key of the text, made on its first use (the only time this allocates).
  RenderKey intern(std::string_view text) {
    ++textLookups_;
    if (const auto found = byText_.find(text); found != byText_.end()) return RenderKey(found->second);
    detail::RenderKeyEntry& entry = entries_.emplace_back();
    entry.text.assign(text);
    entry.table = this;
    byText_.emplace(std::string_view(entry.text), &entry);
    return RenderKey(&entry);
  }
  // The key of the text if it was ever interned, else no key.
  RenderKey find(std::string_view text) const {
    ++textLookups_;
    const auto found = byText_.find(text);
    return found == byText_.end() ? RenderKey() : RenderKey(found->second);
  }
  // key itself when it is one of this table's, else the key of its text here.
  RenderKey adopt(RenderKey key, std::string_view text) {
    return key.table() == this ? key : intern(key ? key.text() : text);
  }
  std::size_t size() const { return entries_.size(); }
  // How many times a key was looked up by its text (intern or find): what a drawing that keeps
  // its keys interned never adds to in a steady frame.
  std::uint64_t textLookups() const { return textLookups_; }
  // True the first time it is asked with the tag: a pool of key texts (the popups' digits, the
  // movers') makes them all known to a table at once, when it first draws there.
  bool firstTimeFor(const void* tag) {
    for (const void* t : tagged_)
      if (t == tag) return false;
    tagged_.push_back(tag);
    return true;
  }
  // A number never handed out before by this table: each screen manager queueing under its
  // keys takes one per frame, so an entry's queuedIn names one frame of one manager.
  std::uint64_t newStamp() { return ++stamps_; }

 private:
  // A deque keeps every entry, and so every text, where it is while others are added.
  std::deque<detail::RenderKeyEntry> entries_;
  std::unordered_map<std::string_view, detail::RenderKeyEntry*> byText_;
  std::uint64_t stamps_ = 0;
  mutable std::uint64_t textLookups_ = 0;
  std::vector<const void*> tagged_;
};

}  // namespace render
