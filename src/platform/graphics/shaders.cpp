/*
 * Builds a GLSL program for a mix of features when it is first asked for, keeps it in a map and
 * makes it current. One pair of sources serves the different mixes, through defines put in front
 * of them. Uniform values live in their program, so the view is remembered per program and sent
 * again only when it changes, while mask transforms are sent on each use that has masks.
 */
#include "platform/graphics/shaders.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace nidrello {
namespace {

// Needs the defines from build in front. u_stage_to_clip holds the scale in xy and the offset in
// zw, and a mask takes two rows of u_stage_to_mask, one for u and one for v.
constexpr const char* vertex_source = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_stage_to_clip;
varying vec2 v_uv;
varying vec4 v_color;
#if MASKS
uniform vec3 u_stage_to_mask[2 * MASKS];
varying vec2 v_mask_uv[MASKS];
#endif

void main() {
  gl_Position = vec4(a_position * u_stage_to_clip.xy + u_stage_to_clip.zw, 0.0, 1.0);
  v_uv = a_uv;
  v_color = a_color;
#if MASKS
  vec3 point = vec3(a_position, 1.0);
  for (int i = 0; i < MASKS; ++i) {
    v_mask_uv[i] = vec2(dot(u_stage_to_mask[2 * i], point), dot(u_stage_to_mask[2 * i + 1], point));
  }
#endif
}
)";

// Mesa's software renderer has a path that is more than twice as fast for shaders that do next to
// nothing; a sampler of low precision adds a conversion, which rules it out. Tinted pictures must
// stay off that path, as Mesa 22 takes their texture coordinates for the colour there.
constexpr const char* fragment_source = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#if !TINTED
precision highp sampler2D;
#endif
#else
precision mediump float;
#endif
uniform sampler2D u_picture;
varying vec2 v_uv;
varying vec4 v_color;
#if MASKS
uniform sampler2D u_masks[MASKS];
varying vec2 v_mask_uv[MASKS];
#endif

void main() {
#if TEXTURED && TINTED
  vec4 color = texture2D(u_picture, v_uv) * v_color;
#elif TEXTURED
  vec4 color = texture2D(u_picture, v_uv);
#else
  vec4 color = v_color;
#endif
#if MASKS
  for (int i = 0; i < MASKS; ++i) {
    vec2 inside = step(abs(v_mask_uv[i] - 0.5), vec2(0.5));
    float brightness = dot(texture2D(u_masks[i], v_mask_uv[i]).rgb, vec3(0.25, 0.5, 0.25));
    color *= brightness * inside.x * inside.y;
  }
#endif
  gl_FragColor = color;
}
)";

void attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* const text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The shader is only marked here and goes away with its program. Compile errors are not checked,
  // as they make the link fail.
  glDeleteShader(shader);
}

void link(GLuint program) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  std::array<char, 512> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  throw std::runtime_error{fmt::format("the graphics driver refused a shader: {}", reason.data())};
}

}  // namespace

void Shaders::use(Features features, const Rect& view, std::span<const DrawMask> masks) {
  Program& program = programs_[features];
  // A new entry has name 0. If build throws, the entry stays that way and the next use tries
  // again.
  if (program.name == 0) program = build(features);
  // Skips needless switches, which works only while nothing else changes the context's program
  // behind `current_`; build does, but its new name differs and is set here.
  if (current_ != program.name) glUseProgram(current_ = program.name);

  if (program.view != view) {
    program.view = view;
    // Maps the view to -1 to 1 with y turned upwards. For a view of 1920 by 1080 from 0, the
    // offset is (-1, 1), so the top left lands on (-1, 1).
    const Vec2 scale{2 / view.width(), -2 / view.height()};
    const Vec2 offset = -view.centre() * scale;
    glUniform4f(program.stage_to_clip, scale.x, scale.y, offset.x, offset.y);
  }
  if (masks.empty()) return;
  std::array<std::array<float, 6>, DrawState::max_masks> rows{};
  for (std::size_t i = 0; i < masks.size(); ++i) {
    const Transform& map = masks[i].stage_to_uv;
    // Laid out so that a dot product with (x, y, 1) gives u = a * x + c * y + tx, and likewise v.
    rows[i] = {map.a, map.c, map.tx, map.b, map.d, map.ty};
  }
  glUniform3fv(program.stage_to_mask, static_cast<GLsizei>(2 * masks.size()), rows[0].data());
}

Shaders::Program Shaders::build(Features features) {
  // Bools print as 1 or 0, as the sources' #if lines need.
  const std::string defines =
      fmt::format("#define TEXTURED {:d}\n#define TINTED {:d}\n#define MASKS {}\n",
                  features.textured, features.tinted, features.masks);
  const GLuint name = glCreateProgram();
  attach(name, GL_VERTEX_SHADER, defines + vertex_source);
  attach(name, GL_FRAGMENT_SHADER, defines + fragment_source);
  // Locations take effect at linking, so they are bound before it. Being the same in each program,
  // they let vertex pointers outlast a program switch.
  glBindAttribLocation(name, position, "a_position");
  glBindAttribLocation(name, uv, "a_uv");
  glBindAttribLocation(name, color, "a_color");
  link(name);

  // Uniforms are set on the current program. u_picture keeps its initial 0, which is its unit.
  glUseProgram(name);
  constexpr std::array<GLint, DrawState::max_masks> mask_units{1, 2, 3};
  // Without masks the location is -1, which the call ignores.
  glUniform1iv(glGetUniformLocation(name, "u_masks"), static_cast<GLsizei>(features.masks),
               mask_units.data());
  return {name, glGetUniformLocation(name, "u_stage_to_clip"),
          glGetUniformLocation(name, "u_stage_to_mask")};
}

}  // namespace nidrello
