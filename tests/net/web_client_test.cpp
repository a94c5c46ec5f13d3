// The web API client over libcurl against a local server of the test's own (cpp-httplib on
// 127.0.0.1), over http and over https with a certificate made for the test: form fields arrive
// as sent, a reply's text comes back, and what is not a reply (a refused connection, an error
// status, a certificate nobody trusts, a server that does not answer in time) is none.
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "net/web_api.h"
#include "platform/curl_http.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/task_handle.h"

namespace net::testing {
namespace {

namespace fs = std::filesystem;

// A self-signed certificate for 127.0.0.1 with its key, written into `folder` at test time.
bool makeTestCertificate(const fs::path& cert, const fs::path& key) {
  EVP_PKEY* pkey = EVP_EC_gen("P-256");
  X509* x = X509_new();
  if (!pkey || !x) return false;
  ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
  X509_gmtime_adj(X509_getm_notBefore(x), -60);
  X509_gmtime_adj(X509_getm_notAfter(x), 3600);
  X509_set_pubkey(x, pkey);
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  X509_set_issuer_name(x, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
  const std::pair<const char*, const char*> extensions[] = {{"subjectAltName", "IP:127.0.0.1"},
                                                            {"basicConstraints", "critical,CA:TRUE"}};
  for (const auto& [extName, extValue] : extensions) {
    X509_EXTENSION* e = X509V3_EXT_conf(nullptr, &ctx, extName, extValue);
    if (!e) return false;
    X509_add_ext(x, e, -1);
    X509_EXTENSION_free(e);
  }
  bool ok = X509_sign(x, pkey, EVP_sha256()) > 0;
  FILE* c = std::fopen(cert.c_str(), "wb");
  FILE* k = std::fopen(key.c_str(), "wb");
  ok = ok && c && k && PEM_write_X509(c, x) == 1 &&
       PEM_write_PrivateKey(k, pkey, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  if (c) std::fclose(c);
  if (k) std::fclose(k);
  X509_free(x);
  EVP_PKEY_free(pkey);
  return ok;
}

// The server's endpoints: an echo of the form, an error and one that answers too late.
void route(httplib::Server& server) {
  server.Post("/api/get_news_csv", [](const httplib::Request& req, httplib::Response& res) {
    std::string body = "fields:" + std::to_string(req.params.size());
    for (const auto& [k, v] : req.params) body += "\n" + k + "=" + v;
    res.set_content(body, "text/plain");
  });
  server.Post("/api/get_server_date", [](const httplib::Request&, httplib::Response& res) {
    res.status = 503;
    res.set_content("busy", "text/plain");
  });
  server.Post("/api/get_server_day_of_the_week", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    res.set_content("3", "text/plain");
  });
}

class WebClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vop_web_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override {
    for (auto& [server, thread] : servers) {
      server->stop();
      thread.join();
    }
    fs::remove_all(folder);
  }
  // Starts the server on a free port; its root.
  std::string serve(std::unique_ptr<httplib::Server> server, const char* scheme) {
    route(*server);
    const int port = server->bind_to_any_port("127.0.0.1");
    httplib::Server* s = server.get();
    servers.emplace_back(std::move(server), std::thread([s] { s->listen_after_bind(); }));
    while (!s->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + "/api";
  }
  // One post through the client, ticking the engine until it has ended.
  std::optional<std::string> post(WebClient& client, WebApiEndpoint endpoint, plat::HttpFields fields) {
    std::optional<std::string> got;
    auto& host = engine.scene().create("host").addComponent<plat::Component>();
    struct Runner {
      static plat::Task<> run(WebClient* c, WebApiEndpoint e, plat::HttpFields f,
                              std::optional<std::string>* out) {
        auto p = c->post(e, std::move(f));
        *out = co_await p;
      }
    };
    plat::TaskHandle h = host.startTask(Runner::run(&client, endpoint, std::move(fields), &got));
    // Frames as fast as they come, for at most ten seconds of real time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!h.done() && std::chrono::steady_clock::now() < until) engine.tick();
    EXPECT_TRUE(h.done());
    return got;
  }

  plat::headless::HeadlessEngine engine;
  plat::headless::LogCapture logs{engine.log()};
  fs::path folder;
  std::vector<std::pair<std::unique_ptr<httplib::Server>, std::thread>> servers;
};

plat::CurlHttpOptions testOptions(std::string caFile = {}, double timeout = 5.0) {
  plat::CurlHttpOptions o;
  o.timeoutSeconds = timeout;
  o.caFile = std::move(caFile);
  o.waitMillisecondsPerFrame = 5;
  return o;
}

const plat::HttpFields kFields{{"id", "2026122710150001"}, {"code", "a&b=c d"}, {"name", "ノーネーム"}};
const std::string kEcho = "fields:3\ncode=a&b=c d\nid=2026122710150001\nname=ノーネーム";

TEST_F(WebClientTest, PostsAFormOverHttpAndReadsTheReply) {
  const std::string root = serve(std::make_unique<httplib::Server>(), "http");
  plat::CurlHttp http(engine, testOptions());
  WebClient client(&http, root + "/", 5.0);
  EXPECT_EQ(client.urlOf(WebApiEndpoint::GET_NEWS_CSV), root + "/get_news_csv");
  EXPECT_EQ(post(client, WebApiEndpoint::GET_NEWS_CSV, kFields), kEcho);
  EXPECT_EQ(post(client, WebApiEndpoint::GET_SERVER_DATE, {}), std::nullopt);  // 503
  EXPECT_TRUE(logs.contains("web API get_server_date: HTTP status 503"));
  EXPECT_EQ(post(client, WebApiEndpoint::GET_EVENT_BATTLE_CSV, {}), std::nullopt);  // 404
  for (const std::string& line : logs.lines())
    EXPECT_EQ(line.find("2026122710150001"), std::string::npos) << line;
}

TEST_F(WebClientTest, PostsOverHttpsToAServerItsCertificateVouchesFor) {
  const fs::path cert = folder / "cert.pem", key = folder / "key.pem";
  ASSERT_TRUE(makeTestCertificate(cert, key));
  const std::string root = serve(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()), "https");
  plat::CurlHttp trusting(engine, testOptions(cert.string()));
  WebClient client(&trusting, root, 5.0);
  EXPECT_EQ(post(client, WebApiEndpoint::GET_NEWS_CSV, kFields), kEcho);
  // A client that trusts only the system's roots refuses the same server.
  plat::CurlHttp strict(engine, testOptions());
  WebClient refusing(&strict, root, 5.0);
  EXPECT_EQ(post(refusing, WebApiEndpoint::GET_NEWS_CSV, kFields), std::nullopt);
  EXPECT_TRUE(logs.contains("web API get_news_csv: no reply"));
  // And plain http to the https port is no reply either.
  WebClient plain(&trusting, "http" + root.substr(5), 5.0);
  EXPECT_EQ(post(plain, WebApiEndpoint::GET_NEWS_CSV, {}), std::nullopt);
}

TEST_F(WebClientTest, AReplySlowerThanTheFramesStillCounts) {
  // Thousands of frames pass while the server takes its 2.5 seconds: the call waits for the
  // client's own time-out of real time, not for a count of frames.
  const std::string root = serve(std::make_unique<httplib::Server>(), "http");
  plat::CurlHttpOptions options = testOptions({}, 5.0);
  options.waitMillisecondsPerFrame = 0;
  plat::CurlHttp http(engine, options);
  WebClient client(&http, root, 5.0);
  const std::int64_t before = engine.clock().frameCount();
  EXPECT_EQ(post(client, WebApiEndpoint::GET_SERVER_DAY_OF_THE_WEEK, {}), "3");
  // More frames than five seconds of the game's own 30 a second.
  EXPECT_GT(engine.clock().frameCount() - before, 5 * 30 + 30);
}

TEST_F(WebClientTest, NoServerAndALateServerGiveNoReply) {
  const std::string root = serve(std::make_unique<httplib::Server>(), "http");
  plat::CurlHttp http(engine, testOptions({}, 1.0));
  WebClient slow(&http, root, 1.0);
  EXPECT_EQ(post(slow, WebApiEndpoint::GET_SERVER_DAY_OF_THE_WEEK, {}), std::nullopt);
  EXPECT_TRUE(logs.contains("web API get_server_day_of_the_week: no reply"));
  // A port nobody listens on.
  httplib::Server probe;
  const int port = probe.bind_to_any_port("127.0.0.1");
  probe.stop();
  WebClient refused(&http, "http://127.0.0.1:" + std::to_string(port), 1.0);
  EXPECT_EQ(post(refused, WebApiEndpoint::GET_NEWS_CSV, {}), std::nullopt);
  // Nothing configured: no call at all.
  WebClient none(nullptr, "", 1.0);
  EXPECT_FALSE(none.configured());
  EXPECT_EQ(post(none, WebApiEndpoint::GET_NEWS_CSV, {}), std::nullopt);
}

}  // namespace
}  // namespace net::testing
