#pragma once

#include "engine/particles/particle_type.hpp"

namespace nidrello {

/// The living particles of one type from one emitter. They take no touches.
class ParticleCloud : public Node {
 public:
  ParticleCloud(Engine& engine, std::shared_ptr<const ParticleType> type);

  void spawn(Vec2 origin, float direction);
  std::size_t count() const { return particles_.size(); }

  std::optional<Rect> bounds_under(const Transform& /*placement*/) const override { return {}; }

 private:
  struct Particle {
    Vec2 position, velocity;
    float rotation, spin, alpha, scale;
    Duration age{};
  };

  void draw(Canvas& canvas) override;
  void advance(Duration delta);
  void move(Particle& particle, Duration delta) const;
  Vec2 birthplace(float direction);

  std::shared_ptr<const ParticleType> type_;
  Picture picture_;
  std::vector<Particle> particles_;
};

}  // namespace nidrello
