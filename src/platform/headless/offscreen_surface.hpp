#pragma once

#include "platform/graphics/gl_surface.hpp"

namespace nidrello {

/// A surface that needs no display. Its context is made when it is first wanted.
class OffscreenSurface final : public GlSurface {
 public:
  explicit OffscreenSurface(Vec2 size) : size_{size} {}
  ~OffscreenSurface() override;
  OffscreenSurface(const OffscreenSurface&) = delete;
  OffscreenSurface& operator=(const OffscreenSurface&) = delete;

  void make_current() override;
  Vec2 size_in_pixels() const override { return size_; }
  void show() override;

 private:
  void create();

  Vec2 size_;
  void* surface_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace nidrello
