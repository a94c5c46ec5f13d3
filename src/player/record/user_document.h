#pragma once
// The saved user document: the whole user record as one compact JSON object, members named as
// the record's saved fields and in their order (user.h and the records it holds), written and
// read with the save form (core/save_form.h) inside the running boot's save context, so the
// records' hooks turn their maps, enumeration members and catalogue rows into text companions
// and back.
//
//   {"identity":{"userId":20240131120000123,"name":"noname","systemId":482913,"appVersion":2},
//    "growth":{"exp":1210.0,"rank":1},"asset":{...},"badgeBox":{"keyListForSave":["EP_UP"]},
//    "characterBox":{"test":"test","personKeys":["ARIA"],"vals":[{...}]},"itemBox":{...},
//    "inbox":{"itemList":[]},"partyBox":{"parties":[...],"selectedIndex":0},"config":{...},
//    "storyFlagBox":{"storyFlagsForSave":[]},"savedViewParam":{...},"history":{...},
//    "friendBox":{"friendIds":[],"friendNumMax":20,"friendApplyIds":[]}}
//
// Reading is tolerant: a member the document lacks keeps the new record's default, a member of
// the wrong kind or a number its field cannot hold is logged and keeps it too, members the record
// does not know are ignored, and names that match nothing fall back as each record says. Only a
// text that is no JSON object at all gives no record. The encrypted local save and the web API
// store and send exactly these texts.
#include <memory>
#include <string>
#include <string_view>

namespace player {

class User;

// The texts that stand for "no user record" where a document is stored: the empty text, and the
// server's "KX0009".
bool isNoUserDocument(std::string_view text);

// The compact document of the record. Bytes of its texts that are not UTF-8 are written as U+FFFD.
std::string writeUserDocument(User& user);

// The record of a document, its parties bound to its characters and its characters to it
// (userZORQbind); null for a text that stands for no record or is no JSON object (logged, naming
// `source`).
std::unique_ptr<User> readUserDocument(std::string_view text, std::string_view source = "saved user document");

// The public friend record of the user (user_views.h) as a compact document.
std::string writeFriendDocument(const User& user);

}  // namespace player
