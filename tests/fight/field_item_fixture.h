#pragma once
// Test doubles of the items subsystem for field items: an item that records
// who it was used on, a drop as the items subsystem builds one, a one-draw
// table, and a stand-in for the marker state that makes the drop's single
// pick-up spot. Include it after the fight fixtures (they name
// fight::SpaceState unqualified, and the movers' headers declare a namespace
// of that name).
#include <memory>
#include <vector>

#include "fight/seams/drop_item.h"
#include "fight/items/field_item_sub_owner.h"
#include "fight/items/item_get_spot.h"
#include "fight/seams/item_view.h"
#include "media/kelvane_sound_fp.h"
#include "motion/mover.h"
#include "platform/audio_clip.h"

namespace fielditemtest {

using arithmetic::Dim3;
using fight::Attacker;
using fight::DropItem;
using fight::DropItemPack;
using fight::FieldItemSubOwner;
using fight::ItemView;
using fight::Owner;
using fight::TransactionUser;
using Spot::ItemGetSpotSupplier;

// A sound whose clip is already there, played through a recording output.
struct PickUpSound final : sys::KelvaneSoundFP {
  explicit PickUpSound(sys::AudioManager* audioManager) : KelvaneSoundFP({nullptr, audioManager}) {
    soundKey = "get";
    audioClip = std::make_shared<plat::AudioClip>(plat::AudioClip{"get.wav", nullptr});
  }
  plat::Task<> readAudio() override { co_return; }
};

// An item that records who it was used on; its first `refusals` uses fail.
struct Item final : ItemView {
  bool isUserItem() const override { return onUser; }
  bool useBy(TransactionUser& user) override {
    users.push_back(&user);
    return accept();
  }
  bool useBy(Owner& owner) override {
    owners.push_back(&owner);
    return accept();
  }
  const sys::KelvaneSoundFP* fieldGetSe() const override { return se; }
  bool isFieldVisible() const override { return visible; }
  const render::Scr* scr() const override { return nullptr; }
  const ::SpaceState::Mover& mover() const override { return stay; }
  bool accept() { return refusals-- <= 0; }

  bool onUser = false;
  bool visible = true;
  int refusals = 0;
  const sys::KelvaneSoundFP* se = nullptr;
  ::SpaceState::Mover stay{&::SpaceState::MoverType::STAY};
  std::vector<TransactionUser*> users;
  std::vector<Owner*> owners;
};

// Stands in for the marker state: the drop's one pick-up supplier makes its
// spot on the first run, with the item's pick-up sound, and never again.
struct OnceMarking final : Tree::TreeRunner {
  OnceMarking(const ItemGetSpotSupplier& supplier, const Attacker& attacker, const sys::KelvaneSoundFP* se)
      : supplier(supplier), attacker(attacker), se(se) {}
  void run() override {
    if (made) return;
    supplier.createSpot(attacker, se);
    made = true;
  }
  const ItemGetSpotSupplier& supplier;
  Attacker attacker;
  const sys::KelvaneSoundFP* se;
  bool made = false;
};

// A drop as the items subsystem builds one: the visible box can be touched,
// the unseen one cannot.
struct Drop final : DropItem {
  explicit Drop(Item& item)
      : it(&item),
        supplier(this, item.visible ? Dim3(-300, -500, 500) : Dim3(10, 10, -10),
                 item.visible ? Dim3(300, 500, -500) : Dim3(-10, -10, 10), !item.visible) {}
  bool isBadge() const override { return false; }
  std::shared_ptr<Tree::DeadableTreeRunnerWithFrame> createFieldItemState(Owner& dropOwner) const override {
    return FieldItemSubOwner::create(*this, dropOwner);
  }
  ItemView* item() const override { return it; }
  std::unique_ptr<Tree::TreeRunner> createMarkingerState(const Attacker& attacker) const override {
    return std::make_unique<OnceMarking>(supplier, attacker, it->fieldGetSe());
  }
  Item* it;
  ItemGetSpotSupplier supplier;
};

struct OnePack final : DropItemPack {
  const DropItem* lot(bool, Owner&) const override { return drop; }
  const DropItem* drop = nullptr;
};

}  // namespace fielditemtest
