/*
 * Text lines become objects that change a user record only when they are later applied. Parsing
 * cuts a line at its first and last colon, requires a numeric sender whatever the tag, then lets
 * the tag choose the kind of present. A line failing a check is logged and skipped without
 * stopping the rest, and the survivors keep their order.
 */
#include "net/server_present_lines.h"

#include <algorithm>
#include <memory>

#include "core/checked_number.h"
#include "core/diag_log.h"
#include "player/items/inbox.h"
#include "player/items/item_library.h"
#include "player/record/user.h"

namespace net {

namespace {

class ItemPresent final : public ServerPresent {
 public:
  explicit ItemPresent(player::Item* item) : item_(item) {}
  void receiveTo(player::User& user) override {
    user.inbox.inboxItemGet(std::make_shared<player::InboxItem>(item_, 1, "present", ""));
  }
  std::int32_t friendPoint() const override { return 0; }

 private:
  player::Item* item_;
};

class FriendPointPresent final : public ServerPresent {
 public:
  explicit FriendPointPresent(std::int32_t point) : point_(point) {}
  void receiveTo(player::User& user) override {
    // Added in 64 bits because the 32-bit sum could overflow: 2147483600 held plus 100 gives
    // 2147483700, which is then capped at 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(user.asset.friendPoint) + point_;
    user.asset.friendPoint = static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
  }
  std::int32_t friendPoint() const override { return point_; }

 private:
  std::int32_t point_;
};

enum class FriendChange { APPLY, OK, REMOVE };

class FriendPresent final : public ServerPresent {
 public:
  FriendPresent(FriendChange change, std::int64_t sender) : change_(change), sender_(sender) {}
  void receiveTo(player::User& user) override {
    player::FriendBox& box = user.friendBox;
    auto& applying = box.friendApplyIds;
    // Looked up before the switch, but it matters only to an application, where it keeps a
    // repeated one from being listed twice.
    const bool pending = std::find(applying.begin(), applying.end(), sender_) != applying.end();
    switch (change_) {
      case FriendChange::APPLY:
        if (!box.isFriend(sender_) && !pending) applying.push_back(sender_);
        break;
      case FriendChange::OK:
        // The check keeps a repeated acceptance from adding the sender again.
        if (!box.isFriend(sender_)) box.friendIds.push_back(sender_);
        break;
      case FriendChange::REMOVE:
        // Removes each matching id; a sender who is not in the list changes nothing.
        std::erase(box.friendIds, sender_);
        break;
    }
  }
  std::int32_t friendPoint() const override { return 0; }

 private:
  FriendChange change_;
  std::int64_t sender_;
};

}  // namespace

ServerPresents::Presents readPresentLines(const std::vector<std::string>& lines,
                                          const player::ItemLibrary* items) {
  ServerPresents::Presents out;
  for (const std::string& raw : lines) {
    std::string_view line = raw;
    // Lines cut at the newline alone may still end in a carriage return, which would otherwise
    // stay attached to the sender's number.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const std::size_t tagEnd = line.find(':');
    // Searching from the end lets a payload contain colons: "item:a:b:42" gives tag "item",
    // payload "a:b" and sender 42.
    const std::size_t senderAt = line.rfind(':');
    auto drop = [&](std::string_view why) {
      core::log::write("presents: a line dropped (" + std::string(why) + "): " + core::checked::quoted(line));
    };
    // With a single colon both searches meet at the same place, so "fp:30" is dropped here, before
    // the payload length below could wrap around.
    if (tagEnd == std::string_view::npos || senderAt == tagEnd) {
      drop("not tag:payload:sender");
      continue;
    }
    const std::string_view tag = line.substr(0, tagEnd);
    // For "fp:30:42" the colons are at 2 and 5, so the payload is the two characters from 3. It
    // may be empty, as in "fa::42", which the friend tags accept because they use only the sender.
    const std::string_view payload = line.substr(tagEnd + 1, senderAt - tagEnd - 1);
    const auto sender = core::checked::parseInt64(line.substr(senderAt + 1));
    if (!sender.value) {
      drop("no sender");
      continue;
    }
    if (tag == "item") {
      const player::Item* item = items ? items->get(payload) : nullptr;
      if (!item) {
        drop("no such item");
        continue;
      }
      // The catalogue owns its items for the whole run; the inbox only points at them.
      out.push_back(std::make_unique<ItemPresent>(const_cast<player::Item*>(item)));
    } else if (tag == "fp") {
      const auto point = core::checked::parseInt32(payload, 1);
      if (!point.value) {
        drop("no points");
        continue;
      }
      out.push_back(std::make_unique<FriendPointPresent>(*point.value));
    } else if (tag == "fa") {
      out.push_back(std::make_unique<FriendPresent>(FriendChange::APPLY, *sender.value));
    } else if (tag == "fok") {
      out.push_back(std::make_unique<FriendPresent>(FriendChange::OK, *sender.value));
    } else if (tag == "frmv") {
      out.push_back(std::make_unique<FriendPresent>(FriendChange::REMOVE, *sender.value));
    } else {
      drop("unknown tag");
    }
  }
  return out;
}

}  // namespace net
