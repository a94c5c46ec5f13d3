#pragma once
// The previewers over a headless engine: a scripted development server, a body whose poses
// st000 .. st003 are default poses turned apart, a small effect catalogue of one-image
// particles, and the page's frame step by hand.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../motion/motion_fixture.h"
#include "body/person_body.h"
#include "core/kelvanes_text.h"
#include "media/in_out_manager_fp.h"
#include "motion/aura_context.h"
#include "motion/effect.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/headless/scripted_http.h"
#include "render/particle_image.h"
#include "system/const.h"
#include "tools/preview/preview_services.h"

namespace previewtest {

inline const std::string kServer = "http://127.0.0.1:8888/";

struct Rig : Pages::PreviewServices {
  Rig() {
    Const::Const::setLaunchType(&Const::LaunchType::AMEX_MODE);
    files =
        &engine.scene().create("ZorqSystem", "ZorqSystem").addComponent<sys::InOutManagerFP>(store, &http);
    person.bodyType = &body.bodyType;
    aura.effect = [this](const std::string& key) -> const Aura::Effect* {
      auto it = effects.find(key);
      return it == effects.end() ? nullptr : it->second.get();
    };
    aura.particleImage = [this](const std::string&) { return &image; };
    addEffect("SPARK", "=== p|A|$a*3");
  }

  // A catalogue effect from the text of its file; made again from it at every refill.
  void addEffect(const std::string& key, const std::string& text) {
    texts[key] = text;
    auto e = std::make_unique<Aura::Effect>();
    e->name = key;
    e->effectArgs = Aura::EffectArgs::parse(&aura, core::split(text, "\n"), 100, key + ".txt");
    effects[key] = std::move(e);
  }
  // The catalogues taken out that are still kept (by the previewer, for what may read them).
  int keptCatalogues() const {
    return static_cast<int>(
        std::count_if(takenOut.begin(), takenOut.end(), [](const auto& w) { return !w.expired(); }));
  }
  void serve(const std::string& file, const std::string& text, int delay = 0) {
    http.reply(kServer + file, text, 200, delay);
  }
  void down(const std::string& file) { http.failTransport(kServer + file, "connection refused"); }
  int asked(const std::string& file) const {
    int n = 0;
    for (const auto& r : http.requests()) n += r == kServer + file ? 1 : 0;
    return n;
  }

  bool iisLoaded() const override { return true; }
  sys::InOutManagerFP& io() override { return *files; }
  body::PersonBody* personBody() override { return &person; }
  motion::MotionLoadContext motionLoadContext() override {
    motion::MotionLoadContext ctx = body.context();
    ctx.io = files;
    ctx.aura = &aura;
    return ctx;
  }
  const Aura::AuraContext* auraContext() override { return &aura; }
  // As the system object's: the effects taken out live only as long as what the previewer keeps
  // of them, so that a read of one let go too early is caught.
  std::shared_ptr<const void> clearEffects() override {
    ++cleared;
    ++aura.catalogueGeneration;
    auto out = std::make_shared<std::map<std::string, std::unique_ptr<Aura::Effect>>>(std::move(effects));
    effects.clear();
    takenOut.push_back(out);
    return out;
  }
  plat::Task<> loadEffects() override {
    ++refilled;
    for (const auto& [key, text] : std::map<std::string, std::string>(texts)) addEffect(key, text);
    co_return;
  }
  render::Renders* renders() override { return nullptr; }
  plat::Component& taskHost() override { return *files; }

  plat::headless::HeadlessEngine engine;
  plat::headless::MemoryAssetStore store{engine};
  plat::headless::ScriptedHttp http{engine};
  plat::headless::LogCapture logs{engine.log()};
  sys::InOutManagerFP* files = nullptr;
  motiontest::Body body;
  body::PersonBody person =
      body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, motiontest::Body::SIZE);
  Aura::AuraContext aura;
  render::ParticleImage image{"aura/particleImage/100/a.png"};
  std::map<std::string, std::unique_ptr<Aura::Effect>> effects;
  std::map<std::string, std::string> texts;
  std::vector<std::weak_ptr<const void>> takenOut;
  int cleared = 0;
  int refilled = 0;
};

}  // namespace previewtest
