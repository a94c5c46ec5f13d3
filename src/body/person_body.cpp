/*
 * Prepares a person's body for fights through a chain of coroutines. init() awaits the body type,
 * the face images and the part images in that order, and moves a shared progress counter as it
 * goes. The part images are loaded by one task per part key, each of which puts its finished set
 * into ppiMap. These tasks write straight into the body object.
 */
#include "body/person_body.h"

#include <functional>
#include <utility>
#include <vector>

#include "body/body_type.h"
#include "body/parts.h"
#include "body/parts_library.h"
#include "core/exceptions.h"
#include "media/in_out_manager_fp.h"
#include "system/const.h"
#include "system/tree_loader_ext.h"

namespace body {

// The slot array has one element per key, so an ordinal is always a valid index; parts itself must
// not be null.
std::size_t PpiMap::slotOf(const Parts* parts) {
  return static_cast<std::size_t>(parts->key->ordinal());
}

namespace {

bool isEditorMode() {
  const Const::LaunchType* mode = Const::Const::LAUNCH_TYPE();
  return mode == &Const::LaunchType::PMEX_MODE || mode == &Const::LaunchType::AMEX_MODE ||
         mode == &Const::LaunchType::EMEX_MODE;
}

void progress(const BodyLoadContext& ctx) {
  // The counter is optional: a null pointer means nobody is counting.
  if (ctx.fightDataLoadProgress) ++*ctx.fightDataLoadProgress;
}

}  // namespace

PersonBody PersonBody::body(const BodyTypeLibrary::Key* key, const BodySize* size) {
  PersonBody b;
  b.bodyTypeKey = key;
  b.bodySize = size;
  return b;
}

plat::Task<> PersonBody::init(PersonRef person, BodyLoadContext ctx) {
  if (isEditorMode() && person.key != pmexPersonKey()) co_return;
  // Counting comes before each step, so the counter has gained 3 while the part images load and
  // reaches 4 only once they are done.
  progress(ctx);
  co_await prepareBodyType(person, ctx);
  progress(ctx);
  co_await preparePfpi(person, ctx);
  progress(ctx);
  co_await preparePpi(person, ctx);
  progress(ctx);
}

plat::Task<> PersonBody::prepareBodyType(PersonRef person, BodyLoadContext ctx) {
  // A missing library and a key without a body type end in the same exception.
  BodyType* type = ctx.bodyTypeLibrary ? ctx.bodyTypeLibrary->get(bodyTypeKey) : nullptr;
  if (!type) {
    throw core::IllegalStateException("no body type " + BodyTypeLibrary::Key::nameOf(bodyTypeKey) + " for " +
                                      person.key + ": the body type library is not loaded");
  }
  // The callback captures this and stores a plain pointer: the body does not own its type, and
  // bodyType stays null until the callback runs.
  std::function<void(BodyType&)> keep = [this](BodyType& loaded) { bodyType = &loaded; };
  // Named: g++ 12 mishandles temporaries with captures inside a co_await expression.
  plat::Task<> load = type->loadIfNotLoaded(ctx, bodySize, std::move(keep));
  co_await load;
}

plat::Task<> PersonBody::preparePfpi(PersonRef person, BodyLoadContext ctx) {
  // Assigned before the load is awaited, so a non-null pfpi does not yet mean that its images are
  // there.
  pfpi = std::make_unique<render::Pfpi>(ctx.io, person.name);
  co_await pfpi->load();
}

plat::Task<> PersonBody::preparePpi(PersonRef person, BodyLoadContext ctx) {
  std::vector<plat::Task<>> units;
  // person and ctx are passed by value, so each unit holds its own copies in its coroutine frame.
  for (const PartsLibrary::Key* key : PartsLibrary::Key::values())
    units.push_back(preparePpiUnit(person, ctx, key));
  co_await Tree::TreeLoaderExt::ParallelStartTasks(ctx.io, std::move(units));
}

plat::Task<> PersonBody::preparePpiUnit(PersonRef person, BodyLoadContext ctx, const PartsLibrary::Key* key) {
  const Parts* parts = ctx.partsLibrary->get(key);
  auto ppi = std::make_unique<Ppi>(ctx.io, std::move(person), parts);
  co_await ppi->load();
  // Reached only when the load succeeded; a load that throws leaves no entry, and ppiMap.get()
  // then gives nullptr for the part.
  ppiMap.set(parts, std::move(ppi));
}

}  // namespace body
