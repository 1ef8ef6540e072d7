#pragma once

#include "engine/particles/particle_type.hpp"

namespace nidrello {

class ParticleCloud;

/// Sends out particles in the direction of its `rotation`, in degrees clockwise from up. It shows
/// nothing itself, and takes its particles with it when it is destroyed.
class Emitter : public Node {
 public:
  Emitter(Engine& engine, bool loops);

  bool loop;

  /// `rate` particles a second for `duration`, beginning `delay` after each start.
  void attach(std::shared_ptr<const ParticleType> type, float rate, Duration duration,
              Duration delay = {});
  void set_emission_rate(float rate);

  void start(bool one_shot = false);
  void stop() { active_ = false; }  ///< Those already sent out live on.
  bool active() const { return active_; }
  void clear_particles();
  std::size_t particle_count() const;

  /// Keeps the emitter at a node, wherever in the tree that is; an empty handle ends that.
  void follow(Handle<Node> target, Vec2 offset = {});

  std::optional<Rect> bounds_under(const Transform& /*placement*/) const override { return {}; }

 private:
  struct Stream {
    std::shared_ptr<const ParticleType> type;
    float rate;
    Duration duration, delay;
    float owed = 0;
    Handle<ParticleCloud> cloud;
  };

  void draw(Canvas& /*canvas*/) override {}
  void on_destroy() override { clear_particles(); }
  void advance(Duration delta);
  ParticleCloud& cloud_of(Stream& stream);

  std::vector<Stream> streams_;
  Handle<Node> target_;
  Vec2 target_offset_{};
  Duration elapsed_{};
  bool active_ = false;
  bool one_shot_ = false;
};

}  // namespace nidrello
