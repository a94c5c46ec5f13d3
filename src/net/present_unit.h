#pragma once
// PresentUnit: a present one player sends another through the game server, as its request line
// "tag:payload". The server stores the line with the sender's account appended
// ("tag:payload:sender", net/server_present_lines.h) until the receiver's game fetches it.
//
//   FriendPoint   "fp:{point}"     friend points for the receiver's wallet
//   FriendApply   "fa:{0}"         a friend application, {0} the applicant's account
//   FriendOk      "fok:{0}"        the answer to an accepted application, {0} the accepting account
//   FriendRemove  "frmv:{0}"       the sender is no longer the receiver's friend
#include <cstdint>
#include <string>

namespace net {

class PresentUnit {
 public:
  explicit PresentUnit(std::int64_t fromUserId) : fromUserId(fromUserId) {}
  virtual ~PresentUnit() = default;
  // The line the server stores; empty sends nothing.
  virtual std::string presentLine() const = 0;

  std::int64_t fromUserId;
};

class FriendPoint final : public PresentUnit {
 public:
  FriendPoint(std::int64_t fromUserId, std::int32_t point) : PresentUnit(fromUserId), point(point) {}
  // No present of no points.
  std::string presentLine() const override {
    return point > 0 ? "fp:" + std::to_string(point) : std::string();
  }
  std::int32_t point;
};

class FriendApply final : public PresentUnit {
 public:
  explicit FriendApply(std::int64_t fromUserId) : PresentUnit(fromUserId) {}
  std::string presentLine() const override { return "fa:" + std::to_string(fromUserId); }
};

class FriendOk final : public PresentUnit {
 public:
  explicit FriendOk(std::int64_t fromUserId) : PresentUnit(fromUserId) {}
  std::string presentLine() const override { return "fok:" + std::to_string(fromUserId); }
};

class FriendRemove final : public PresentUnit {
 public:
  explicit FriendRemove(std::int64_t fromUserId) : PresentUnit(fromUserId) {}
  std::string presentLine() const override { return "frmv:" + std::to_string(fromUserId); }
};

}  // namespace net
