/*
 * Keeps emitters and particle types under names. The parent group owns an emitter and the map
 * holds only a handle, while types are shared, so streams already attached go on using a type that
 * has been replaced or deleted.
 */
#include "engine/particles/particles.hpp"

#include <utility>

namespace nidrello {

Emitter& Particles::create_emitter(const std::string& name, Group& parent, bool loop) {
  delete_emitter(name);
  auto& emitter = parent.add<Emitter>(parent.engine(), loop);
  emitters_[name] = emitter;
  return emitter;
}

std::shared_ptr<ParticleType> Particles::create_type(const std::string& name, ParticleType type) {
  return types_[name] = std::make_shared<ParticleType>(std::move(type));
}

Emitter* Particles::emitter(const std::string& name) const {
  const auto found = emitters_.find(name);
  return found == emitters_.end() ? nullptr : found->second.get();
}

ParticleType* Particles::type(const std::string& name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second.get();
}

void Particles::delete_emitter(const std::string& name) {
  if (const auto entry = emitters_.extract(name)) entry.mapped().destroy();
}

void Particles::clean_up() {
  // The map is emptied first, so that nothing set off by `destroy` can disturb the loop.
  for (const auto& [name, emitter] : std::exchange(emitters_, {})) emitter.destroy();
  types_.clear();
}

}  // namespace nidrello
