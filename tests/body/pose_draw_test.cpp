// Drawing a pose: which parts are queued, in which order, under which key,
// with which section and request.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "body/draw_owner.h"
#include "body/ordinal_map.h"
#include "body/person_body.h"
#include "body/pmex_property.h"
#include "body/pose.h"
#include "pose_fixture.h"
#include "render/draw_queue.h"
#include "render/render_key.h"
#include "system/const.h"

namespace {

using namespace pose_test;

struct Queued {
  std::string srkey;
  std::string spriteKey;
  const render::Scr* scr;
  render::RenderToInfo to;
};

struct RecordingQueue : render::DrawQueue {
  std::vector<Queued> queued;
  void push(const render::DrawRequest& r) override {
    queued.push_back({std::string(r.srkey), std::string(r.spriteKey), r.scr, r.to});
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> k;
    for (const Queued& q : queued) k.push_back(q.srkey);
    return k;
  }
};

// Every part with plain views every 45 degrees at elevation 0, the wings with
// their flap variants and the weapons with a sword, on sheets stored at 50
// percent. The sheets need not be loaded to be queued.
PersonBody drawableBody() {
  PersonBody body = PersonBody::body(&BodyTypeLibrary::Key::COMMON, &BodySize::ARIA_SIZE);
  for (const PK* key : PK::values()) {
    auto ppi = std::make_unique<Ppi>(nullptr, PersonRef{"ARIA", "Aria"}, tables().get(key));
    ppi->azieleMinimizeRate = 0.5;
    if (key == &PK::HEAD) {
      ppi->setProperties("0,0:0,0,10,10,5,5", false);
      ppi->setProperties("90,0:10,0,10,10,5,5", false);
    } else {
      for (int azi = -180; azi <= 180; azi += 45)
        ppi->setProperties(std::to_string(azi) + ",0:0,0,10,10,5,5", false);
    }
    if (key == &PK::WING_L || key == &PK::WING_R) {
      ppi->setProperties("0,0#T2:0,0,10,10,5,5", false);
      ppi->setProperties("0,0#T3:0,0,10,10,5,5", false);
    }
    if (key == &PK::WEAPON_L || key == &PK::WEAPON_R) ppi->setProperties("0,0#SWORD:0,0,10,10,5,5", false);
    ppi->scr = std::make_unique<render::Scr>("person/Aria/bodyParts/50/x.png", false, 1.0);
    body.ppiMap.set(tables().get(key), std::move(ppi));
  }
  return body;
}

class PoseDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const PK* key : PK::values()) keys.set(key, "f1:" + std::string(key->name()));
    flags.weaponLeftDrawType = "SWORD";
    flags.weaponRightDrawType = "SWORD";
    flags.wingDraw = true;
    owner.flagManager = &flags;
    owner.uniqueKeyPpi = &keys;
    base.posX = 480;
    base.posY = 400;
    base.zoomX = 2;
    base.zoomY = 2;
  }
  void TearDown() override {
    Const::Const::reset();
    PmexPageWeaponSwitches::leftWeaponDraw() = false;
    PmexPageWeaponSwitches::rightWeaponDraw() = false;
  }

  // The owner's keys of the pose's draw order, without the skipped parts.
  std::vector<std::string> expectedKeys(const std::set<const PK*>& skipped,
                                        const std::string& prefix = "f1:") {
    std::vector<std::string> k;
    for (const PK* key : pose.drawPartsOrder) {
      if (!skipped.contains(key)) k.push_back(prefix + std::string(key->name()));
    }
    return k;
  }

  std::vector<std::string> draw(const DrawOwner* who, std::string_view prefix = "pmexeditorUK") {
    RecordingQueue queue;
    pose.draw(body, {base, prefix}, who, queue);
    return queue.keys();
  }

  PersonBody body = drawableBody();
  PmexProperty pose = defaultPose();
  core::Map<const PK*, std::string> keys;
  DrawFlags flags;
  DrawOwner owner;
  render::RenderToInfo base;
};

TEST_F(PoseDrawTest, InTheGameWeaponsAndWingsFollowTheFighter) {
  ASSERT_EQ(pose.drawPartsOrder[0], &PK::WING_L);
  ASSERT_EQ(pose.drawPartsOrder[1], &PK::WING_R);
  const std::set<const PK*> weapons{&PK::WEAPON_L, &PK::WEAPON_R};
  const std::set<const PK*> wings{&PK::WING_L, &PK::WING_R};

  EXPECT_EQ(draw(&owner), expectedKeys({}));

  flags.weaponLeftDrawType = "";
  flags.weaponRightDrawType = {};
  EXPECT_EQ(draw(&owner), expectedKeys(weapons));
  flags.weaponLeftDrawType = "SWORD";
  EXPECT_EQ(draw(&owner), expectedKeys({&PK::WEAPON_R}));

  flags.wingDraw = false;
  EXPECT_EQ(draw(&owner), expectedKeys({&PK::WEAPON_R, &PK::WING_L, &PK::WING_R}));

  DrawOwner noFlags = owner;
  noFlags.flagManager = nullptr;
  std::set<const PK*> neither = weapons;
  neither.insert(wings.begin(), wings.end());
  EXPECT_EQ(draw(&noFlags), expectedKeys(neither));
  // Without a fighter: neither, and the keys are the prefix and the part's name.
  EXPECT_EQ(draw(nullptr), expectedKeys(neither, "pmexeditorUK"));
}

TEST_F(PoseDrawTest, InTheEditorsWeaponsFollowThePageSwitches) {
  Const::Const::setLaunchType(&Const::LaunchType::PMEX_MODE);
  const std::set<const PK*> wings{&PK::WING_L, &PK::WING_R};
  EXPECT_EQ(draw(&owner), expectedKeys({&PK::WEAPON_L, &PK::WEAPON_R}));
  PmexPageWeaponSwitches::leftWeaponDraw() = true;
  EXPECT_EQ(draw(&owner), expectedKeys({&PK::WEAPON_R}));
  PmexPageWeaponSwitches::rightWeaponDraw() = true;
  flags.weaponRightDrawType = "";
  EXPECT_EQ(draw(&owner), expectedKeys({}));
  std::set<const PK*> noWeaponsNoWings = wings;
  EXPECT_EQ(draw(nullptr, "ed"), expectedKeys(noWeaponsNoWings, "ed"));
}

TEST_F(PoseDrawTest, HiddenPartsAndPartsWithoutImagesAreLeftOut) {
  pose.prop(PK::UPPER).hidden = true;
  body.ppiMap.set(tables().get(PK::HEAD), nullptr);
  body.ppiMap.get(tables().get(PK::LOWER))->scr.reset();
  EXPECT_EQ(draw(&owner), expectedKeys({&PK::UPPER, &PK::HEAD, &PK::LOWER}));
}

TEST_F(PoseDrawTest, EachPartIsQueuedWithItsViewItsVariantAndItsRequest) {
  // The head seen from 80 degrees shows its 90-degree view, from 10 its front.
  pose.prop(PK::LOWER).relazi = Angle(0);
  pose.prop(PK::HEAD).relazi = Angle(80);
  pose.partsJointFix();
  ASSERT_EQ(AngleExt::deg(pose.prop(PK::HEAD).finAzi), 80);
  RecordingQueue queue;
  pose.draw(body, {base, ""}, &owner, queue);
  const auto find = [&](const PK& key) -> const Queued& {
    for (const Queued& q : queue.queued) {
      if (q.srkey == "f1:" + std::string(key.name())) return q;
    }
    ADD_FAILURE() << key.name() << " not queued";
    return queue.queued.front();
  };
  EXPECT_EQ(find(PK::HEAD).spriteKey, "90:0:");
  EXPECT_EQ(find(PK::HEAD).scr, body.ppiMap.get(tables().get(PK::HEAD))->scr.get());
  pose.prop(PK::HEAD).relazi = Angle(10);
  pose.partsJointFix();
  queue.queued.clear();
  pose.draw(body, {base, ""}, &owner, queue);
  EXPECT_EQ(find(PK::HEAD).spriteKey, "0:0:");

  // The request is the part's conversion of the base request at the sheet's
  // publishing zoom, 0.125 / 0.5 on both axes.
  const PartsProperty& upper = pose.prop(PK::UPPER);
  const render::RenderToInfo expected = pose.toArgConvert(upper, upper.typeAndDir, base, 0.25, 0.25);
  const render::RenderToInfo& got = find(PK::UPPER).to;
  EXPECT_EQ(got.posX, expected.posX);
  EXPECT_EQ(got.posY, expected.posY);
  EXPECT_EQ(got.rot, expected.rot);
  EXPECT_DOUBLE_EQ(got.zoomX, 0.5);
  EXPECT_DOUBLE_EQ(got.zoomY, 0.5);

  // Variants: the wings flap with the fighter's frame, the weapons show its weapon type.
  EXPECT_EQ(find(PK::WING_L).spriteKey, "0:0:T2");
  EXPECT_EQ(find(PK::WEAPON_R).spriteKey, "0:0:SWORD");
  owner.frame = 4;
  queue.queued.clear();
  pose.draw(body, {base, ""}, &owner, queue);
  EXPECT_EQ(find(PK::WING_R).spriteKey, "0:0:T3");
}

TEST_F(PoseDrawTest, APoseDrawsWhatItHolds) {
  const Pose held(pose);
  pose = *held.pmexProperty();  // the copy was solved afresh: its order is the one drawn
  RecordingQueue queue;
  held.draw(body, {base, "k"}, &owner, queue);
  EXPECT_EQ(queue.keys(), expectedKeys({}));
  queue.queued.clear();
  Pose::EMPTY.draw(body, {base, "k"}, &owner, queue);
  EXPECT_TRUE(queue.queued.empty());
}

}  // namespace

namespace {

// A fighter that interned its keys once draws every part under them: the same
// texts as its plain keys, and the queue is handed the interned key itself.
TEST_F(PoseDrawTest, InternedKeysAreHandedOnWithTheirTexts) {
  struct KeyQueue : render::DrawQueue {
    std::vector<std::pair<std::string, render::RenderKey>> queued;
    void push(const render::DrawRequest& r) override { queued.emplace_back(std::string(r.srkey), r.key); }
  };
  render::RenderKeys table;
  OrdinalMap<PK, render::RenderKey> interned;
  for (const PK* key : PK::values()) {
    if (key != &PK::HEAD) interned.set(key, table.intern("i:" + std::string(key->name())));
  }
  owner.partRenderKeys = &interned;
  KeyQueue queue;
  pose.draw(body, {base, ""}, &owner, queue);
  ASSERT_EQ(queue.queued.size(), expectedKeys({}).size());
  for (const auto& [text, key] : queue.queued) {
    if (text == "f1:HEAD") {
      EXPECT_FALSE(key.valid());  // no interned key: its plain one
    } else {
      EXPECT_EQ(key.table(), &table) << text;
      EXPECT_EQ(text, key.text());
      EXPECT_TRUE(text.starts_with("i:")) << text;
    }
  }
}

}  // namespace

namespace {

// A drawing without a fighter that brings only its keys interned (a scene showing a person
// alone) draws what a drawing without any owner draws, the fighter's frame, weapons and wings
// left aside, each part under its interned key, and a part without one under the draw's text and
// the part's name.
TEST_F(PoseDrawTest, KeysBroughtWithoutAFighterDrawAsNoOwnerUnderThoseKeys) {
  struct KeyQueue : render::DrawQueue {
    std::vector<std::tuple<std::string, std::string, render::RenderKey>> queued;
    void push(const render::DrawRequest& r) override {
      queued.emplace_back(std::string(r.srkey), std::string(r.spriteKey), r.key);
    }
  };
  KeyQueue plain;
  pose.frame = 0;
  pose.draw(body, {base, "scene"}, nullptr, plain);
  render::RenderKeys table;
  OrdinalMap<PK, render::RenderKey> interned;
  for (const PK* key : PK::values()) {
    if (key != &PK::HEAD) interned.set(key, table.intern("scene" + std::string(key->name())));
  }
  DrawOwner keysOnly = owner;  // a frame, weapons and wings that must not show
  keysOnly.frame = 4;
  keysOnly.fighter = false;
  keysOnly.partRenderKeys = &interned;
  KeyQueue keyed;
  pose.frame = 0;
  pose.draw(body, {base, "scene"}, &keysOnly, keyed);
  ASSERT_EQ(keyed.queued.size(), plain.queued.size());
  for (std::size_t i = 0; i < keyed.queued.size(); ++i) {
    const auto& [text, section, key] = keyed.queued[i];
    EXPECT_EQ(text, std::get<0>(plain.queued[i]));
    EXPECT_EQ(section, std::get<1>(plain.queued[i])) << text;
    EXPECT_EQ(key.valid(), text != "sceneHEAD") << text;
    if (key) {
      EXPECT_EQ(key.text(), text);
    }
  }
}

}  // namespace
