#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/basics/geometry.hpp"

namespace nidrello {

/// Pixels that can be drawn. They need not be decoded until they first are.
class Texture {
 public:
  virtual ~Texture() = default;

  /// In pixels.
  virtual Vec2 size() const = 0;

  /// What the texture lets through as a mask (brightness times alpha), at `uv` from 0 to 1.
  virtual float coverage(Vec2 uv) = 0;
};

enum class Blend : std::uint8_t { normal, add, multiply };

struct Vertex {
  Vec2 position;  ///< In content units on the stage.
  Vec2 uv;
  std::array<std::uint8_t, 4> color;  ///< Premultiplied red, green, blue, alpha.
};

/// Multiplies what is drawn by a texture's coverage. Outside the texture nothing shows.
struct DrawMask {
  Texture* texture = nullptr;  ///< None lets the whole of the unit square through.
  Transform stage_to_uv;

  bool operator==(const DrawMask&) const = default;
};

/// What a run of triangles has in common.
struct DrawState {
  static constexpr std::size_t max_masks = 3;

  Texture* texture = nullptr;  ///< None draws the vertices' colours alone.
  Blend blend = Blend::normal;
  Rect clip;  ///< In content units on the stage.
  std::uint8_t mask_count = 0;
  std::array<DrawMask, max_masks> masks{};

  /// Consecutive batches with the same value below 1 are drawn together on black, and that picture
  /// is laid over the frame with this alpha: a cross-fade in which no part shows through another.
  float layer_alpha = 1;

  bool operator==(const DrawState&) const = default;
};

struct DrawBatch {
  DrawState state;
  std::size_t first = 0;  ///< Index into the vertices; three make a triangle.
  std::size_t count = 0;
};

/// One frame, back to front, over black.
struct DrawList {
  Rect view;  ///< The content units that the screen shows.
  std::vector<Vertex> vertices;
  std::vector<DrawBatch> batches;
};

/// Rows from the top; red, green, blue and alpha bytes.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// A picture's size in pixels as the decoder of its format reads it from the header alone, or why
/// there is none: the bytes begin no picture, or a header that the decoder refuses, in its words.
struct PictureHeader {
  std::optional<Vec2> size;
  std::string fault;
};

/// What can be told of picture files from outside: functions of the bytes alone that any thread may
/// call at any time.
struct PictureChecks {
  std::function<PictureHeader(std::string_view bytes)> header;
  /// Why the bytes are refused by `Graphics::picture_fault` or else by their decoder, which decodes
  /// them as at their draw but keeps no pixels; none when they pass.
  std::function<std::optional<std::string>(std::string_view bytes)> whole;
};

struct TextureLimits {
  int largest_size = 0;  ///< In pixels.
  int units = 0;
};

/// Paths are whole paths of the file system.
class Graphics {
 public:
  virtual ~Graphics() = default;

  /// None when the file is absent, no picture or absurdly large. `blur` is the Gaussian's reach in
  /// the picture's pixels. `on_refused`, when given, is called once on the game's thread with why,
  /// after a draw or a mask has found that the file's decoder refuses it, or gives another size
  /// than its header; not for a file that has changed since, nor for one too large for this device
  /// to draw. A JPEG's decoder refuses it at its first warning.
  virtual std::shared_ptr<Texture> load_picture(
      const std::string& path, float blur,
      std::function<void(std::string_view why)> on_refused) = 0;

  /// From the header alone however large it says, as the decoder of its format reads it.
  virtual PictureHeader picture_header(std::string_view bytes) = 0;

  /// Why bytes from outside are not a whole picture file, every part of it there and undamaged and
  /// within what encoders write, as far as can be told without decoding it; none when they are. The
  /// reason names the rule, and its figure against its limit.
  virtual std::optional<std::string> picture_fault(std::string_view bytes) = 0;
  /// The header and, after the same check, the decode, for any thread.
  virtual PictureChecks picture_checks() = 0;

  /// The width and height of one line of UTF-8 text at size 1; an empty text has the height too.
  virtual Vec2 measure_text(const std::string& font_path, std::string_view line) = 0;

  /// One line in white, at a size in pixels. None when there is nothing to show.
  virtual std::shared_ptr<Texture> render_text(const std::string& font_path, float size,
                                               std::string_view line) = 0;

  /// Draws the frame, to its last pixel, and shows it where there is a window.
  virtual void present(const DrawList& frame) = 0;

  /// Draws the frame without showing it, and reads it back.
  virtual Bitmap capture(const DrawList& frame) = 0;

  /// The bytes of a picture file.
  virtual std::string encode_png(const Bitmap& bitmap) = 0;
  virtual std::string encode_jpeg(const Bitmap& bitmap) = 0;

  virtual std::size_t texture_bytes() const = 0;
  virtual TextureLimits texture_limits() = 0;
};

}  // namespace nidrello
