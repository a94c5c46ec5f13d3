#pragma once
// StatusOrSubstatus: the key of an in-fight value. A Status and an in-fight
// sub-status (a command charge gauge) both derive from it, so one map can hold
// either kind of key, compared by identity like any enumeration member.
namespace fight {

class StatusOrSubstatus {
 protected:
  constexpr StatusOrSubstatus() = default;
  ~StatusOrSubstatus() = default;
};

}  // namespace fight
