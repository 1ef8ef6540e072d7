#include "lib_ads/house/template_record.hpp"

#include <algorithm>

#include "engine/io/json.hpp"
#include "lib_ads/house/house_endpoint.hpp"
#include "lib_ads/loose_json.hpp"

namespace nidrello::ads {
namespace {

std::optional<float> bearable(const Json& value) {
  constexpr double limit = 10000;
  const auto number = loose_number(value);
  if (!number) return std::nullopt;
  return static_cast<float>(std::clamp(*number, -limit, limit));
}

}  // namespace

const Json& TemplateRecord::operator[](std::string_view key) const {
  return member(json_, key);
}

std::optional<float> TemplateRecord::number(std::string_view key) const {
  return bearable((*this)[key]);
}

Vec2 TemplateRecord::point(const std::string& prefix, Vec2 otherwise) const {
  return {number(prefix + "x", otherwise.x), number(prefix + "y", otherwise.y)};
}

std::string TemplateRecord::text(std::string_view key, std::string_view otherwise) const {
  return loose_text((*this)[key]).value_or(std::string{otherwise});
}

bool TemplateRecord::flag(std::string_view key) const {
  return is_set((*this)[key]);
}

std::optional<Color> TemplateRecord::color(std::string_view key) const {
  const Json& list = (*this)[key];
  if (!list.is_array() || list.size() < 3) return std::nullopt;
  const auto part = [&](std::size_t i) {
    return i < list.size() ? bearable(list[i]).value_or(1) : 1;
  };
  return Color{part(0), part(1), part(2), part(3)};
}

}  // namespace nidrello::ads
