#pragma once
// PersonRef: what a person's body needs to know of its person: the person's
// key name (named in the message of a missing image folder) and the name of
// its folder ("person/<name>/"). The person table fills one per person.
#include <string>

namespace body {

struct PersonRef {
  std::string key;   // e.g. "ARIA"
  std::string name;  // e.g. "Aria"
};

}  // namespace body
