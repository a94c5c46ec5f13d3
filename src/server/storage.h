#pragma once
// Storage: what the game server keeps, one operation a request, each one transaction. Accounts
// are known by their number; `passHash` is the server's hash of the access pass a request
// carried (game_server.cpp), which the first save of an account registers and every later request
// on that account must match.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

enum class PassCheck { MATCH, NO_ACCOUNT, WRONG };

struct SavedCopy {
  std::int32_t version = 0;
  std::string data;
  std::string friendDocument;
  std::string rankingUser;              // one CSV line
  std::vector<std::string> rankingUps;  // one CSV line per character
};

enum class SaveResult { STORED, WRONG_PASS, STALE };

class Storage {
 public:
  virtual ~Storage() = default;
  virtual PassCheck checkPass(std::int64_t id, const std::string& passHash) = 0;
  // The account's copy: version and document; none when it has none.
  virtual std::optional<std::pair<std::int32_t, std::string>> copyOf(std::int64_t id) = 0;
  // Stores the copy when its version is above the stored one; registers the pass of a new account.
  virtual SaveResult save(std::int64_t id, const std::string& passHash, const SavedCopy& copy) = 0;
  // False when the receiver has no account.
  virtual bool addPresent(std::int64_t to, const std::string& line) = 0;
  // A friend application of `applicant` to `target` waits for its answer (once however often sent).
  virtual void noteApplication(std::int64_t applicant, std::int64_t target) = 0;
  // Takes the waiting application of `applicant` to `target`; false when there is none.
  virtual bool takeApplication(std::int64_t applicant, std::int64_t target) = 0;
  // The presents waiting, in arrival order; they are marked handed out, and complete removes those.
  virtual std::vector<std::string> handOutPresents(std::int64_t id) = 0;
  virtual void completePresents(std::int64_t id) = 0;
  virtual std::vector<std::string> friendDocuments(const std::vector<std::int64_t>& ids) = 0;
  virtual std::vector<std::int64_t> otherIds(std::int64_t id, int limit) = 0;
  // The account's ranking lines in one kind (`type`, ranked by `field`), each with its place: the
  // administrator's last stored results of that kind when there are any, else the place in the
  // field's order now.
  virtual std::vector<std::string> rankingLines(std::int64_t id, bool ofCharacters, const std::string& type,
                                                std::size_t field, bool lessIsBetter) = 0;
  // Every account's latest ranking lines of users or of characters, as saved, each naming in its
  // second field the account that saved it.
  virtual std::vector<std::string> allRankingLines(bool ofCharacters) = 0;
  // Replaces the stored results of one ranking kind (`append`: adds to them) with lines whose
  // first field is the place.
  virtual void putRankingResults(bool ofCharacters, const std::string& type,
                                 const std::vector<std::string>& lines, bool append) = 0;
  virtual void putTransfer(const std::string& codeHash, std::int64_t id, const std::string& data) = 0;
  virtual std::optional<std::string> transferData(const std::string& codeHash) = 0;
};

}  // namespace server
