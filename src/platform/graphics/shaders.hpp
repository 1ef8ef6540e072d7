#pragma once

#include <compare>
#include <map>
#include <span>

#include <GLES2/gl2.h>

#include "engine/ports/graphics.hpp"

namespace nidrello {

/// The programs of one context. On a software renderer every instruction of a fragment shader
/// shows in the frame time, so each mix of features has a program that does nothing else.
class Shaders {
 public:
  enum Attribute : GLuint { position, uv, color };

  /// The picture is read from texture unit 0, and the masks from the following ones.
  struct Features {
    bool textured = false;
    bool tinted = false;
    std::size_t masks = 0;

    auto operator<=>(const Features&) const = default;
  };

  void use(Features features, const Rect& view, std::span<const DrawMask> masks = {});

 private:
  struct Program {
    GLuint name = 0;
    GLint stage_to_clip = -1;
    GLint stage_to_mask = -1;
    Rect view;
  };

  static Program build(Features features);

  std::map<Features, Program> programs_;
  GLuint current_ = 0;
};

}  // namespace nidrello
