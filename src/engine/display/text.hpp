#pragma once

#include <string>
#include <vector>

#include "engine/display/image.hpp"

namespace nidrello {

inline constexpr const char* system_font = "default";
inline constexpr const char* system_font_bold = "default-bold";

enum class TextAlign { left, centre, right };

struct TextStyle {
  std::string font = system_font;  ///< A file of the resource folder "fonts/"; ".ttf" is optional.
  float size = 16;
  Color color = white;
  std::optional<float> wrap_width;  ///< Also the text's width, however short it is.
  TextAlign align = TextAlign::left;
};

/// UTF-8 text of one or more lines. Its `size` follows from the text; its colour is `fill`.
class Text : public Filled {
 public:
  Text(Engine& engine, std::string text, const TextStyle& style);

  const std::string& text() const { return text_; }
  void set_text(std::string text);

 protected:
  void draw(Canvas& canvas) override;

 private:
  struct Row {
    std::string text;
    float width = 0;
    std::shared_ptr<Texture> texture;
  };

  Vec2 measure(std::string_view line) const;
  void lay_out();
  void add_paragraph(std::string_view paragraph);

  std::string text_;
  TextStyle style_;
  std::string font_path_;
  std::vector<Row> rows_;
};

}  // namespace nidrello
