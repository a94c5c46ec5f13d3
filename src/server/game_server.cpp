/*
 * Turns form posts into storage calls and text replies. GameServer::route registers the endpoints,
 * most of them through one of three wrappers: one checks an account and its pass, one the
 * administrator's credential, one answers from the clock alone. All bodies come in through the
 * same form reader, which caps their size before a handler sees them. Handlers run on several
 * worker threads at once and share the storage, the log and the clock. Refusals by the game's
 * rules are KX codes under status 200, while bad credentials, malformed requests and exceptions
 * get 4xx or 500. Routing has to be done before the server starts serving.
 */
#include "server/game_server.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <sys/socket.h>

#include <exception>
#include <memory>
#include <optional>

#include "core/checked_number.h"
#include "core/kelvanes_text.h"
#include "net/ranking_types.h"
#include "net/transfer_code.h"
#include "net/web_api.h"

namespace server {

namespace {

constexpr const char* kAccepted = "KX0000";
constexpr const char* kRefused = "KX0001";
// Answers load_user_data for an account without a saved copy, and extend_load when no record is
// found; the status stays 200 in both cases.
constexpr const char* kNoUser = "KX0009";
constexpr int kOtherIdsOffered = 10;

// A missing field and an empty one look the same to the handlers, which is why they test only for
// empty text.
std::string param(const httplib::Request& req, const char* name) {
  return req.has_param(name) ? req.get_param_value(name) : std::string();
}

std::optional<std::int64_t> idParam(const httplib::Request& req, const char* name) {
  return core::checked::parseInt64(param(req, name)).value;
}

void reply(httplib::Response& res, const std::string& text, int status = 200) {
  res.status = status;
  res.set_content(text, "text/plain; charset=utf-8");
}

// Draws one random byte per letter: byte 227 gives 227 & 31 = 3, the alphabet's fourth letter. As
// 256 is 8 times 32, each letter answers to eight byte values.
std::string newTransferCode() {
  std::string code;
  unsigned char bytes[net::kTransferCodeLength];
  // With no random bytes there is no code: extend_save sees the empty string and answers kRefused
  // instead of storing a record.
  if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
  // 32 letters: a byte's low five bits pick one without bias.
  for (const unsigned char b : bytes) code += net::kTransferCodeAlphabet[b & 31];
  return code;
}

// Only the tags players send each other, and the sender named where the line names one.
bool presentAllowed(const std::string& line, std::int64_t sender) {
  // receive_all_present sends the stored presents one per line, so a line break inside one would
  // reach the receiver as two presents.
  if (line.empty() || line.size() > 200 || line.find_first_of("\r\n") != std::string::npos) return false;
  const std::size_t colon = line.find(':');
  // Exactly one colon is allowed, because the sender is appended behind another: "fp:50" from
  // account 7 is stored as "fp:50:7", and the fields stay countable.
  if (colon == std::string::npos || line.find(':', colon + 1) != std::string::npos) return false;
  const std::string tag = line.substr(0, colon);
  const std::string payload = line.substr(colon + 1);
  if (tag == "fp") return core::checked::parseInt32(payload, 1, 100000).value.has_value();
  // Compared as text with the sender's decimal number: from account 7 "fa:7" passes, while "fa:8"
  // and "fa:07" are refused.
  if (tag == "fa" || tag == "fok" || tag == "frmv") return payload == std::to_string(sender);
  return false;
}

// A form post, its fields read here: the library's own reading of a form refuses bodies above 8 KB,
// far below a saved record, so the body is taken as it streams in, up to kMaxBodyBytes.
void postForm(httplib::Server& http, const std::string& path,
              std::function<void(const httplib::Request&, httplib::Response&)> handler) {
  // The handler is captured by value, since the library keeps this lambda and runs it long after
  // postForm has returned.
  http.Post(path, [handler](const httplib::Request& req, httplib::Response& res,
                            const httplib::ContentReader& read) {
    std::string body;
    bool tooLarge = false;
    const bool whole = read([&](const char* data, std::size_t length) {
      // Tested before the append, so the body never grows past the limit, even by one chunk;
      // returning false makes the library stop reading.
      if (body.size() + length > GameServer::kMaxBodyBytes) {
        tooLarge = true;
        return false;
      }
      body.append(data, length);
      return true;
    });
    // The library refuses a body above its own limit (the same) by ending the read.
    if (tooLarge || !whole) {
      // Two ways lead to 413: our own count went over, or the library refused the body itself and
      // left its status in res. Other broken reads are 400.
      const bool large = tooLarge || res.status == 413;
      reply(res, large ? "too large" : "bad request", large ? 413 : 400);
      return;
    }
    // The request is const, so a copy carries the fields. Clearing its params first drops those of
    // the URL's query: handlers see only what the body holds.
    httplib::Request form = req;
    form.params.clear();
    // Splits the body at "&" and "=" and decodes it as a query string. It lives in the library's
    // internal namespace, so look at it again when the library is upgraded.
    httplib::detail::parse_query_text(body, form.params);
    handler(form, res);
  });
}

}  // namespace

// The label goes into the hash, so one text used as a pass and as a transfer code gives two
// unrelated values ("pass:abc" and "transfer:abc"). Changing a label or this layout would leave
// hashes already stored without a match.
std::string hashOf(const std::string& label, const std::string& text) {
  const std::string input = label + ":" + text;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // High half of the byte first, then the low one: 0xAF becomes "af". SHA-256's 32 bytes make 64
    // letters.
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

// Only opens the port; connections wait in the queue until the caller runs listen_after_bind. The
// hook stays in the server after this returns, hence the shared pointer instead of a reference to
// a local.
int bindAndListen(httplib::Server& http, const std::string& host, int port) {
  // The listening socket is only seen by the socket-options hook, which runs before the bind.
  auto listening = std::make_shared<int>(-1);
  http.set_socket_options([listening](int sock) {
    // Setting a hook replaces the library's default one, so its options are applied here by hand.
    httplib::default_socket_options(sock);
    *listening = sock;
  });
  // The two calls report differently, one with a port or -1, the other with a bool; both are
  // brought to a port or -1.
  const int bound = port == 0 ? http.bind_to_any_port(host) : (http.bind_to_port(host, port) ? port : -1);
  // A second listen on a listening socket only lengthens its queue.
  if (bound >= 0 && (*listening < 0 || ::listen(*listening, kListenBacklog) != 0)) return -1;
  return bound;
}

namespace {
// Keeps the last two decimal digits, with a leading zero: 7 gives "07".
std::string twoDigits(unsigned v) {
  return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10);
}
std::chrono::year_month_day dayOf(std::chrono::sys_seconds t) {
  return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(t));
}
std::string ymdText(const std::chrono::year_month_day& ymd) {
  return std::to_string(static_cast<int>(ymd.year())) + twoDigits(static_cast<unsigned>(ymd.month())) +
         twoDigits(static_cast<unsigned>(ymd.day()));
}
// Subtracted from the time before its day is taken, which moves the turn from midnight to 04:00.
constexpr std::chrono::hours kDayTurn{4};
}  // namespace

// The plain calendar date and time, without kDayTurn: between 00:00 and 04:00 its date is one day
// ahead of gameDayText.
std::string serverDateText(std::chrono::sys_seconds now) {
  const auto day = std::chrono::floor<std::chrono::days>(now);
  const std::chrono::hh_mm_ss time(now - day);
  return ymdText(dayOf(now)) + twoDigits(static_cast<unsigned>(time.hours().count())) +
         twoDigits(static_cast<unsigned>(time.minutes().count())) +
         twoDigits(static_cast<unsigned>(time.seconds().count()));
}

std::string gameDayWeekdayCode(std::chrono::sys_seconds now) {
  // Monday 03:59 less four hours is Sunday 23:59 and gives "0"; Monday 04:00 becomes Monday 00:00
  // and gives "1".
  const std::chrono::weekday w(std::chrono::floor<std::chrono::days>(now - kDayTurn));
  return std::to_string(w.c_encoding());
}

std::string gameDayText(std::chrono::sys_seconds now) {
  return ymdText(dayOf(now - kDayTurn));
}

std::optional<std::chrono::sys_seconds> parseServerDate(const std::string& text) {
  // Length and digits are checked first, so the fixed positions below exist and stoi cannot throw.
  if (text.size() != 14 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  // stoi reads base ten by default, so "08" is 8 and not a bad octal number.
  const auto num = [&text](std::size_t at, std::size_t n) { return std::stoi(text.substr(at, n)); };
  const std::chrono::year_month_day ymd{std::chrono::year(num(0, 4)), std::chrono::month(num(4, 2)),
                                        std::chrono::day(num(6, 2))};
  const int h = num(8, 2), m = num(10, 2), sec = num(12, 2);
  // ok() knows the length of each month and leap years, so the 30th of February is refused here. A
  // seconds field of 60 is refused too.
  if (!ymd.ok() || h > 23 || m > 59 || sec > 59) return std::nullopt;
  return std::chrono::sys_days(ymd) + std::chrono::hours(h) + std::chrono::minutes(m) +
         std::chrono::seconds(sec);
}

// The storage is held by reference and has to outlive this object. Only the credential's hash is
// kept; an empty credential stays an empty string instead of being hashed, which is what the
// administrator's check looks for.
GameServer::GameServer(Storage& storage, std::function<void(const std::string&)> log, Clock clock,
                       std::string adminToken)
    : storage_(storage),
      log_(std::move(log)),
      clock_(std::move(clock)),
      adminTokenHash_(adminToken.empty() ? std::string() : hashOf("admin", adminToken)) {
  if (!clock_)
    clock_ = [] { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); };
}

// The registered handlers hold `this`, so the GameServer must live as long as `http` serves
// requests.
void GameServer::route(httplib::Server& http) {
  using net::WebApiEndpoint;
  http.set_payload_max_length(kMaxBodyBytes);
  // A kept-alive connection holds its worker thread until it goes quiet: enough workers for a
  // crowd of clients, so that no client waits behind another's idle one.
  http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };

  // A player's request: the handler runs only when "id" and "pw" name an account whose pass
  // matches (or, with `newAccountOk`, an account not seen yet).
  auto player = [this, &http](WebApiEndpoint endpoint, bool newAccountOk,
                              std::function<void(const httplib::Request&, httplib::Response&, std::int64_t,
                                                 const std::string&, bool)>
                                  handler) {
    const std::string name(net::endpointName(endpoint));
    // Everything the request handler needs is captured by value: the wrapper and its arguments are
    // gone once route returns. `http` is used only while registering.
    postForm(http, kRoot + std::string("/") + name,
             [this, name, newAccountOk, handler](const httplib::Request& req, httplib::Response& res) {
               const std::optional<std::int64_t> id = idParam(req, "id");
               const std::string pw = param(req, "pw");
               // Refused before the storage is asked anything.
               if (!id || pw.empty()) {
                 log_(name + ": refused: no account or no pass");
                 reply(res, "unauthorized", 401);
                 return;
               }
               const std::string passHash = hashOf("pass", pw);
               try {
                 const PassCheck check = storage_.checkPass(*id, passHash);
                 // An unknown account, where one is not accepted, gets the same reply and log line
                 // as a wrong pass, so the answer does not tell which it was.
                 if (check == PassCheck::WRONG || (check == PassCheck::NO_ACCOUNT && !newAccountOk)) {
                   log_(name + ": refused: wrong pass for account " + std::to_string(*id));
                   reply(res, "unauthorized", 401);
                   return;
                 }
                 // The last argument tells the handler that the account is not known yet.
                 handler(req, res, *id, passHash, check == PassCheck::NO_ACCOUNT);
               } catch (const std::exception& e) {
                 // An exception from a handler or the storage ends here: the log gets its text,
                 // the client only "error".
                 log_(name + ": failed: " + e.what());
                 reply(res, "error", 500);
               }
             });
  };

  player(WebApiEndpoint::LOAD_USER_VERSION, true,
         [this](const httplib::Request&, httplib::Response& res, std::int64_t id, const std::string&, bool) {
           const auto copy = storage_.copyOf(id);
           // 0 stands for no saved copy; save_user_data parses versions with a lower bound of 1,
           // so the two cannot be confused.
           reply(res, std::to_string(copy ? copy->first : 0));
         });
  player(WebApiEndpoint::LOAD_USER_DATA, true,
         [this](const httplib::Request&, httplib::Response& res, std::int64_t id, const std::string&, bool) {
           const auto copy = storage_.copyOf(id);
           reply(res, copy ? copy->second : kNoUser);
         });
  player(WebApiEndpoint::SAVE_USER_DATA, true,
         [this](const httplib::Request& req, httplib::Response& res, std::int64_t id,
                const std::string& passHash, bool) {
           SavedCopy copy;
           const auto version = core::checked::parseInt32(param(req, "version"), 1).value;
           copy.data = param(req, "data");
           copy.friendDocument = param(req, "friend");
           copy.rankingUser = param(req, "ranking_user");
           // Empty pieces are skipped, so a trailing line break adds no blank entry.
           for (std::string& line : core::split(param(req, "ranking_ups"), "\n"))
             if (!line.empty()) copy.rankingUps.push_back(std::move(line));
           if (!version || copy.data.empty()) {
             reply(res, "bad request", 400);
             return;
           }
           copy.version = *version;
           // The hash is handed over again because the wrapper's check was a separate call, and
           // another request may have changed the account since. WRONG_PASS therefore still has to
           // end in 401 here.
           const SaveResult result = storage_.save(id, passHash, copy);
           if (result == SaveResult::WRONG_PASS) {
             log_("save_user_data: refused: wrong pass for account " + std::to_string(id));
             reply(res, "unauthorized", 401);
             return;
           }
           reply(res, result == SaveResult::STORED ? kAccepted : kRefused);
         });
  player(
      WebApiEndpoint::SEND_PRESENT, false,
      [this](const httplib::Request& req, httplib::Response& res, std::int64_t id, const std::string&, bool) {
        const std::optional<std::int64_t> to = idParam(req, "to");
        const std::string line = param(req, "present");
        if (!to || *to == id || !presentAllowed(line, id)) {
          log_("send_present: refused a present of account " + std::to_string(id));
          reply(res, kRefused);
          return;
        }
        // An acceptance answers the application the other player sent this one, and only that.
        const std::string tag = line.substr(0, line.find(':'));
        // The arguments are applicant, then the one applied to. Account 5 sends "fa:5" to 7, noted
        // as (5, 7); when 7 answers 5 with "fok:7", `to` is 5 and `id` is 7, which asks for that
        // same pair.
        if (tag == "fok" && !storage_.takeApplication(*to, id)) {
          log_("send_present: refused an acceptance of account " + std::to_string(id) +
               " without an application");
          reply(res, kRefused);
          return;
        }
        const bool sent = storage_.addPresent(*to, line + ":" + std::to_string(id));
        // Noted only once the present is stored, so an application that was not delivered cannot
        // be accepted.
        if (sent && tag == "fa") storage_.noteApplication(id, *to);
        reply(res, sent ? kAccepted : kRefused);
      });
  player(WebApiEndpoint::RECEIVE_ALL_PRESENT, true,
         [this](const httplib::Request&, httplib::Response& res, std::int64_t id, const std::string&,
                bool fresh) {
           std::string text;
           // An account not seen yet gets an empty reply without asking the storage. Handing out
           // and completing are separate requests: the client confirms with
           // receive_present_complete.
           if (!fresh)
             for (const std::string& line : storage_.handOutPresents(id)) text += line + "\n";
           reply(res, text);
         });
  player(WebApiEndpoint::RECEIVE_PRESENT_COMPLETE, true,
         [this](const httplib::Request&, httplib::Response& res, std::int64_t id, const std::string&,
                bool fresh) {
           if (!fresh) storage_.completePresents(id);
           reply(res, kAccepted);
         });
  player(WebApiEndpoint::LOAD_FRIEND_DATA, true,
         [this](const httplib::Request& req, httplib::Response& res, std::int64_t, const std::string&, bool) {
           std::vector<std::int64_t> ids;
           // Pieces that do not parse are skipped, and ids past the first 200 are dropped without
           // an error.
           for (const std::string& piece : core::split(param(req, "ids"), ","))
             if (const auto id = core::checked::parseInt64(piece).value; id && ids.size() < 200)
               ids.push_back(*id);
           std::string text;
           for (const std::string& doc : storage_.friendDocuments(ids)) text += doc + "\n";
           reply(res, text);
         });
  player(WebApiEndpoint::LOAD_OTHER_IDS, true,
         [this](const httplib::Request&, httplib::Response& res, std::int64_t id, const std::string&, bool) {
           std::string text;
           for (const std::int64_t other : storage_.otherIds(id, kOtherIdsOffered))
             text += std::to_string(other) + "\n";
           reply(res, text);
         });
  player(
      WebApiEndpoint::LOAD_RANKING, false,
      [this](const httplib::Request& req, httplib::Response& res, std::int64_t id, const std::string&, bool) {
        const std::string type = param(req, "type");
        const net::RankingTypeIFIF* kind = nullptr;
        // Only "ups" selects the characters' rankings; any other value, or none, means the users'.
        if (param(req, "kind") == "ups")
          kind = net::RankingTypeForUps::valueOf(type);
        else
          kind = net::RankingTypeForUser::valueOf(type);
        // The lookup doubles as the check of the type: what goes to the storage below is taken
        // from the entry found, not from the request's text.
        if (!kind) {
          reply(res, "no such ranking", 400);
          return;
        }
        std::string text;
        for (const std::string& line :
             storage_.rankingLines(id, kind->recordKind() == "ups", std::string(kind->typeName()),
                                   kind->rankedField(), kind->lessIsBetter()))
          text += line + "\n";
        reply(res, text);
      });
  player(
      WebApiEndpoint::EXTEND_SAVE, false,
      [this](const httplib::Request& req, httplib::Response& res, std::int64_t id, const std::string&, bool) {
        const std::string data = param(req, "data");
        const std::string code = newTransferCode();
        if (data.empty() || code.empty()) {
          reply(res, kRefused);
          return;
        }
        // The storage gets the code's hash only, so this reply is the one place where the code
        // itself appears.
        storage_.putTransfer(hashOf("transfer", code), id, data);
        reply(res, code);
      });
  // The clock's answers need no account: every player's start asks for them first.
  const auto open = [this, &http](WebApiEndpoint endpoint, std::string (*text)(std::chrono::sys_seconds)) {
    // The clock is read anew for each request, while the formatting function is fixed at
    // registration.
    postForm(http, kRoot + std::string("/") + std::string(net::endpointName(endpoint)),
             [this, text](const httplib::Request&, httplib::Response& res) { reply(res, text(clock_())); });
  };
  open(WebApiEndpoint::GET_SERVER_DATE, &serverDateText);
  open(WebApiEndpoint::GET_SERVER_DAY_OF_THE_WEEK, &gameDayWeekdayCode);
  open(WebApiEndpoint::GET_RANKING_UPDATE_DATE, &gameDayText);
  // The administrator's requests: the credential's hash against the server's, in constant time.
  auto admin = [this, &http](WebApiEndpoint endpoint,
                             std::function<void(const httplib::Request&, httplib::Response&)> handler) {
    const std::string name(net::endpointName(endpoint));
    postForm(http, kRoot + std::string("/") + name,
             [this, name, handler](const httplib::Request& req, httplib::Response& res) {
               const std::string given = param(req, "admin");
               const std::string givenHash = given.empty() ? std::string() : hashOf("admin", given);
               // The order matters: the comparison reads the same number of bytes from both
               // strings, so the sizes must be equal first. The test for an empty server hash
               // comes before it because two empty strings would compare equal and let a request
               // without a credential in.
               if (adminTokenHash_.empty() || givenHash.size() != adminTokenHash_.size() ||
                   CRYPTO_memcmp(givenHash.data(), adminTokenHash_.data(), givenHash.size()) != 0) {
                 log_(name + ": refused: not the administrator");
                 reply(res, "unauthorized", 401);
                 return;
               }
               try {
                 handler(req, res);
               } catch (const std::exception& e) {
                 log_(name + ": failed: " + e.what());
                 reply(res, "error", 500);
               }
             });
  };
  // Users' lines, an empty line, then the characters' lines.
  admin(WebApiEndpoint::LOAD_ALL_RANKING, [this](const httplib::Request&, httplib::Response& res) {
    std::string text;
    for (const std::string& line : storage_.allRankingLines(false)) text += line + "\n";
    // Sent even when either list is empty, so the reader can always split the reply at it.
    text += "\n";
    for (const std::string& line : storage_.allRankingLines(true)) text += line + "\n";
    reply(res, text);
  });
  admin(WebApiEndpoint::STORE_RANKING_RESULT, [this](const httplib::Request& req, httplib::Response& res) {
    const std::string type = param(req, "type");
    const bool ofCharacters = param(req, "kind") == "ups";
    // The two lookups return pointers to different classes; casting one to the shared base gives
    // the conditional a common type.
    const net::RankingTypeIFIF* kind =
        ofCharacters ? static_cast<const net::RankingTypeIFIF*>(net::RankingTypeForUps::valueOf(type))
                     : net::RankingTypeForUser::valueOf(type);
    if (!kind) {
      reply(res, "no such ranking", 400);
      return;
    }
    std::vector<std::string> lines;
    for (std::string& line : core::split(param(req, "lines"), "\n"))
      if (!line.empty()) lines.push_back(std::move(line));
    storage_.putRankingResults(ofCharacters, std::string(kind->typeName()), lines,
                               param(req, "append") == "1");
    reply(res, kAccepted);
  });
  // The code is the only key to the record, so it is asked for without an account.
  postForm(http, kRoot + std::string("/") + std::string(net::endpointName(WebApiEndpoint::EXTEND_LOAD)),
           [this](const httplib::Request& req, httplib::Response& res) {
             // The hash must equal the one extend_save stored, so the typed code is brought to its
             // normal form before hashing.
             const std::string code = net::normalizedTransferCode(param(req, "code"));
             try {
               // Text that is not shaped like a code never reaches the storage, and is answered
               // just as an unknown code is.
               const auto data = net::isTransferCode(code) ? storage_.transferData(hashOf("transfer", code))
                                                           : std::optional<std::string>();
               if (!data) log_("extend_load: no record under the code given");
               reply(res, data ? *data : kNoUser);
             } catch (const std::exception& e) {
               log_(std::string("extend_load: failed: ") + e.what());
               reply(res, "error", 500);
             }
           });
}

}  // namespace server
