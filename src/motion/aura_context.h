#pragma once
// AuraContext: what effects, particles and effect creators look up while they are built and
// fired: the effect catalogue, the particle images and the sound effects. The system object
// puts one together over its catalogues (it outlives every effect); tests make their own.
#include <cstdint>
#include <functional>
#include <string>

namespace render {
class ParticleImage;
class Scr;
}  // namespace render
namespace sys {
class KelvaneSoundFP;
}

namespace Aura {

class Effect;

struct AuraContext {
  std::function<const Effect*(const std::string& key)> effect;
  std::function<const render::ParticleImage*(const std::string& key)> particleImage;
  std::function<const sys::KelvaneSoundFP*(const std::string& key)> sound;
  // The shadow drawn under every particle (the graphic "shade"); asked once per particle.
  std::function<const render::Scr*()> shade;
  // Raised whenever the effect catalogue is emptied (the action previewer reloads it): creators
  // look their effect up again instead of keeping one that the emptied catalogue held.
  std::uint32_t catalogueGeneration = 0;

  const Effect* effectOf(const std::string& key) const { return effect ? effect(key) : nullptr; }
  const render::ParticleImage* imageOf(const std::string& key) const {
    return particleImage ? particleImage(key) : nullptr;
  }
  const sys::KelvaneSoundFP* soundOf(const std::string& key) const { return sound ? sound(key) : nullptr; }
  const render::Scr* shadeScr() const { return shade ? shade() : nullptr; }
};

}  // namespace Aura
