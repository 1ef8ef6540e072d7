#include "engine/io/json.hpp"

namespace nidrello {
namespace {

// Copying and encoding a value recurse, so a deep one could overflow the stack.
bool too_deep(std::string_view text) {
  constexpr int deepest = 64;
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string && c == '\\') {
      ++i;
    } else if (c == '"') {
      in_string = !in_string;
    } else if (!in_string) {
      if ((c == '[' || c == '{') && ++depth > deepest) return true;
      if (c == ']' || c == '}') --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
  if (too_deep(text)) return std::nullopt;
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return std::make_optional(std::move(value));
}

std::string encode_json(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
  static const Json absent;
  const auto found = object.find(key);
  return found == object.end() ? absent : *found;
}

std::optional<bool> as_bool(const Json& value) {
  return value.is_boolean() ? std::optional{value.get<bool>()} : std::nullopt;
}

std::optional<double> as_number(const Json& value) {
  return value.is_number() ? std::optional{value.get<double>()} : std::nullopt;
}

std::optional<std::string> as_text(const Json& value) {
  return value.is_string() ? std::optional{value.get<std::string>()} : std::nullopt;
}

}  // namespace nidrello
