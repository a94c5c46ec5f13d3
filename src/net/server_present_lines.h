#pragma once
// The present lines the server hands back, "tag:payload:sender", read into presents that act on
// the user record in their order (net/server_presents.h):
//
//   item:{item's unique name}   the item into the inbox ("present" as the reason)
//   fp:{point}                  friend points into the wallet
//   fa:{applicant}              the sender into the friend applications, unless already a friend
//                               or already applying
//   fok:{accepter}              the sender into the friends
//   frmv:{remover}              the sender out of the friends
//
// The sender is the account the server took the present from, so it, not the payload, names who
// applied, accepted or removed. A line of no known tag, without a sender that is a whole number,
// of an item the catalogue does not know, or of points that are not a positive whole number is
// dropped with a log line.
#include <string>
#include <vector>

#include "net/server_presents.h"

namespace player {
class ItemLibrary;
}

namespace net {

// `items` may be null: item presents are then dropped.
ServerPresents::Presents readPresentLines(const std::vector<std::string>& lines,
                                          const player::ItemLibrary* items);

}  // namespace net
