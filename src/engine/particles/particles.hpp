#pragma once

#include <map>

#include "engine/particles/emitter.hpp"

namespace nidrello {

/// The emitters and particle types, by name. An emitter belongs to the tree and goes with its
/// group.
///
///     Emitter& smoke = particles.create_emitter("Smoke", layer, true);
///     smoke.attach(particles.create_type("Puff", {.image = "puff.png"}), 5, 2000ms);
///     smoke.start();
class Particles {
 public:
  /// Both replace what had that name.
  Emitter& create_emitter(const std::string& name, Group& parent, bool loop = false);
  std::shared_ptr<ParticleType> create_type(const std::string& name, ParticleType type);

  /// None when there is no such thing, or no longer.
  Emitter* emitter(const std::string& name) const;
  ParticleType* type(const std::string& name) const;

  void delete_emitter(const std::string& name);
  void delete_type(const std::string& name) { types_.erase(name); }

  /// Removes every emitter, with its particles, and every type.
  void clean_up();

 private:
  std::map<std::string, Handle<Emitter>> emitters_;
  std::map<std::string, std::shared_ptr<ParticleType>> types_;
};

}  // namespace nidrello
