/*
 * Turns frame time into particles, stream by stream. `attach` adds a stream, `start` begins a pass
 * over all of them, and on each frame `advance` adds up what every open stream owes and spawns it
 * into that stream's `ParticleCloud`. The clouds are not the emitter's children but stand in its
 * parent or the type's group, so `clear_particles` has to destroy them.
 */
#include "engine/particles/emitter.hpp"

#include <algorithm>

#include "engine/particles/particle_cloud.hpp"

namespace nidrello {

Emitter::Emitter(Engine& engine, bool loops) : Node(engine), loop(loops) {
  listen<FrameEvent>([this](const FrameEvent& frame) { advance(frame.delta); });
}

void Emitter::attach(std::shared_ptr<const ParticleType> type, float rate, Duration duration,
                     Duration delay) {
  streams_.push_back({std::move(type), rate, duration, delay});
}

void Emitter::set_emission_rate(float rate) {
  for (Stream& stream : streams_) stream.rate = rate;
}

void Emitter::start(bool one_shot) {
  active_ = true;
  one_shot_ = one_shot;
  elapsed_ = {};
  // The first comes at once, and the types take turns from there.
  float head_start = 1;
  // Four streams of 5 a second without delay begin owing 1, 0.75, 0.5 and 0.25, so their first
  // particles come about 0, 50, 100 and 150 ms in.
  for (Stream& stream : streams_) {
    stream.owed = head_start;
    head_start -= 1 / static_cast<float>(streams_.size());
  }
}

void Emitter::clear_particles() {
  for (const Stream& stream : streams_) stream.cloud.destroy();
}

std::size_t Emitter::particle_count() const {
  std::size_t count = 0;
  for (const Stream& stream : streams_) count += stream.cloud ? stream.cloud->count() : 0;
  return count;
}

void Emitter::follow(Handle<Node> target, Vec2 offset) {
  target_ = std::move(target);
  target_offset_ = offset;
}

ParticleCloud& Emitter::cloud_of(Stream& stream) {
  Group& home = stream.type->group ? *stream.type->group : *parent();
  // A cloud left in another group, after the emitter has moved or the type's group has changed, is
  // destroyed with its particles.
  if (stream.cloud && stream.cloud->parent() == &home) return *stream.cloud;

  stream.cloud.destroy();
  stream.cloud = home.add<ParticleCloud>(engine(), stream.type);
  const auto siblings = home.children();
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  home.insert_at(static_cast<std::size_t>(place - siblings.begin()), *stream.cloud);
  return *stream.cloud;
}

void Emitter::advance(Duration delta) {
  // Comes before the check for activity, so a stopped emitter still follows.
  if (target_) move_to(stage_to_parent(target_->stage_position()) + target_offset_);
  if (!active_ || !parent()) return;

  elapsed_ += delta;
  Duration pass{};
  for (Stream& stream : streams_) {
    pass = std::max(pass, stream.delay + stream.duration);
    // Skips frames wholly outside the stream's time; one that overlaps it in part counts in full.
    if (elapsed_ <= stream.delay || elapsed_ - delta >= stream.delay + stream.duration) continue;
    ParticleCloud& cloud = cloud_of(stream);
    for (stream.owed += stream.rate * in_seconds(delta); stream.owed >= 1; --stream.owed) {
      cloud.spawn(cloud.stage_to_local(stage_position()), rotation);
    }
  }
  if (elapsed_ < pass) return;
  elapsed_ = {};
  active_ = loop && !one_shot_;
}

}  // namespace nidrello
