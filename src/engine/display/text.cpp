/*
 * Breaks a text into rows and draws each row as one textured quad. The constructor and `set_text`
 * call `lay_out`, which splits at line breaks, has `add_paragraph` wrap each part into `rows_`,
 * and derives `size` from the result. `draw` renders a row's texture when it first needs it and
 * keeps it until the next layout replaces the rows.
 */
#include "engine/display/text.hpp"

#include <algorithm>

#include "engine/display/canvas.hpp"
#include "engine/engine.hpp"

namespace nidrello {
namespace {

// A server's text can be of any length, and no screen shows more than this.
constexpr std::size_t longest_text = 4096;

std::string find_font(Engine& engine, const std::string& font) {
  const std::string file = "fonts/" + font + (font.ends_with(".ttf") ? "" : ".ttf");
  if (!engine.resources().exists(file)) engine.report_missing(file);
  return engine.resources().path_of(file).value_or("");
}

// Steps over UTF-8 continuation bytes, those of the form 10xxxxxx, so that no row ends inside a
// character: from 0 in a text that starts with a two-byte letter it returns 2. `at` must lie
// within the text.
std::size_t next_character(std::string_view text, std::size_t at) {
  do {
    ++at;
  } while (at < text.size() && (text[at] & 0xc0) == 0x80);
  return at;
}

}  // namespace

Text::Text(Engine& engine, std::string text, const TextStyle& style)
    : Filled(engine, {}),
      text_(std::move(text)),
      style_(style),
      font_path_(find_font(engine, style.font)) {
  fill = style.color;
  lay_out();
}

void Text::set_text(std::string text) {
  // The same text keeps its rows, and with them the textures already rendered.
  if (text == text_) return;
  text_ = std::move(text);
  lay_out();
}

Vec2 Text::measure(std::string_view line) const {
  return engine().graphics().measure_text(font_path_, line) * style_.size;
}

void Text::lay_out() {
  rows_.clear();
  const std::string_view text = std::string_view{text_}.substr(0, longest_text);
  // With `<=`, an empty text still gives one row, and "a\n" gives two, the second empty. So
  // `rows_` is never empty, which the maximum below and the division in `draw` rely on.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    add_paragraph(text.substr(start, end - start));
    start = end + 1;
  }
  size = {style_.wrap_width.value_or(std::ranges::max(rows_, {}, &Row::width).width),
          measure("").y * static_cast<float>(rows_.size())};
}

void Text::add_paragraph(std::string_view rest) {
  const auto fits = [&](std::size_t length) {
    return !style_.wrap_width || measure(rest.substr(0, length)).x <= *style_.wrap_width;
  };
  do {
    std::size_t length = rest.size();
    if (!rest.empty() && !fits(length)) {
      // As many characters as fit, but at least one; then back to the last blank, if any.
      length = next_character(rest, 0);
      while (length < rest.size() && fits(next_character(rest, length))) {
        length = next_character(rest, length);
      }
      // The search includes the position just after what fits. If "hello w" fits of "hello world",
      // `length` is 7, the blank is at 5, and the rows become "hello" and "world".
      const std::size_t blank = rest.rfind(' ', length);
      if (blank != std::string_view::npos && blank > 0) length = blank;
    }
    const std::string_view row = rest.substr(0, length);
    rows_.push_back({std::string{row}, measure(row).x});
    // Blanks at the break are dropped, so the next row does not start with them.
    rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
  } while (!rest.empty());
}

void Text::draw(Canvas& canvas) {
  const float pixels = engine().screen().scale;
  const float row_height = size.y / static_cast<float>(rows_.size());
  // Relies on the order of `TextAlign`: 0, 1 and 2 become 0, 0.5 and 1 of the free width. A row 60
  // wide in a text 100 wide gets its centre at 30, 50 or 70 from the left.
  const float share = static_cast<float>(style_.align) / 2;
  float middle = box().top + row_height / 2 + engine().text_drop;
  for (Row& row : rows_) {
    if (!row.texture && !row.text.empty()) {
      // Rendered in screen pixels and placed in content units: at scale 2, size 16 is rendered as
      // 32, and a texture 40 pixels high takes 20 units.
      row.texture = engine().graphics().render_text(font_path_, style_.size * pixels, row.text);
    }
    if (row.texture) {
      const Vec2 centre{box().left + (size.x - row.width) * share + row.width / 2, middle};
      const Rect place = Rect::around(centre, {row.width, row.texture->size().y / pixels});
      canvas.quad({row.texture.get(), fill, blend}, Canvas::corners_of(place));
    }
    middle += row_height;
  }
}

}  // namespace nidrello
