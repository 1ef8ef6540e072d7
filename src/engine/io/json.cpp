/*
 * Turns text from outside into JSON values without exceptions for malformed input, and reads
 * members and types leniently. The limited `parse_json` checks size and depth first, then parses
 * through `Counted`, which passes events to a builder until the count runs out. `json_refusal`
 * runs the same count over `Nothing`, so both agree on what is too many. Callers then use `member`
 * and the `as_` functions, where absence and a wrong type look alike.
 */
#include "engine/io/json.hpp"

#include <fmt/core.h>

namespace nidrello {
namespace {

// Copying and encoding a value recurse, so a deep one could overflow the stack.
bool too_deep(std::string_view text) {
  // 64 nested containers pass, and the 65th opening bracket is refused.
  constexpr int deepest = 64;
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string && c == '\\') {
      // Skips the escaped character, so that \" does not end the string and brackets after it are
      // still taken as text.
      ++i;
    } else if (c == '"') {
      in_string = !in_string;
    } else if (!in_string) {
      if ((c == '[' || c == '{') && ++depth > deepest) return true;
      // Stray closing brackets can take this below zero, which changes no result: the parser
      // rejects the text at the first of them.
      if (c == ']' || c == '}') --depth;
    }
  }
  return false;
}

// Hands each event of a parse to `Next`, and stops the parse at the value past `most`.
template <typename Next>
class Counted {
 public:
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  Counted(Next& next, std::size_t most) : next_(next), most_(most) {}

  // Tells a parse stopped by the count from one stopped by malformed text; `sax_parse` returns
  // false for both.
  bool over() const { return over_; }

  // Counting comes first, so the value past the limit never reaches `Next`. Returning false is
  // what stops the parser.
  bool null() { return counts() && next_.null(); }
  bool boolean(bool value) { return counts() && next_.boolean(value); }
  bool number_integer(Json::number_integer_t value) {
    return counts() && next_.number_integer(value);
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    return counts() && next_.number_unsigned(value);
  }
  bool number_float(Json::number_float_t value, const string_t& text) {
    return counts() && next_.number_float(value, text);
  }
  bool string(string_t& value) { return counts() && next_.string(value); }
  bool binary(binary_t& value) { return counts() && next_.binary(value); }
  bool start_object(std::size_t size) { return counts() && next_.start_object(size); }
  bool key(string_t& value) { return counts() && next_.key(value); }
  // An end is not counted, as its container was at the start: {"a":[1,2]} costs 5, for the object,
  // the key, the array and two numbers.
  bool end_object() { return next_.end_object(); }
  bool start_array(std::size_t size) { return counts() && next_.start_array(size); }
  bool end_array() { return next_.end_array(); }
  template <typename Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    return next_.parse_error(position, token, error);
  }

 private:
  bool counts() {
    // With a limit of 3 the third value passes and the fourth sets `over_`.
    over_ = ++count_ > most_;
    return !over_;
  }

  Next& next_;
  std::size_t most_;
  std::size_t count_ = 0;
  bool over_ = false;
};

// Takes every event and builds nothing.
struct Nothing {
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(Json::number_integer_t) { return true; }
  bool number_unsigned(Json::number_unsigned_t) { return true; }
  bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
  bool string(Json::string_t&) { return true; }
  bool binary(Json::binary_t&) { return true; }
  bool start_object(std::size_t) { return true; }
  bool key(Json::string_t&) { return true; }
  bool end_object() { return true; }
  bool start_array(std::size_t) { return true; }
  bool end_array() { return true; }
  template <typename Exception>
  bool parse_error(std::size_t, const std::string&, const Exception&) {
    return false;
  }
};

std::string too_large(std::size_t bytes, std::size_t most) {
  return fmt::format("too large: {} bytes, at most {}", bytes, most);
}

std::string too_many(std::size_t most) {
  return fmt::format("too many values: more than {}", most);
}

}  // namespace

std::optional<std::string> json_refusal(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.most_bytes) return too_large(text.size(), limits.most_bytes);
  Nothing nothing;
  Counted counted(nothing, limits.most_values);
  // The result is dropped on purpose, since malformed text is no refusal here. Nor is depth
  // judged, so a text that passes may still give none in `parse_json`.
  Json::sax_parse(text, &counted);
  if (counted.over()) return too_many(limits.most_values);
  return std::nullopt;
}

std::optional<Json> parse_json(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.most_bytes || too_deep(text)) return std::nullopt;
  Json value;
  // False turns exceptions off: a syntax error marks the value as discarded instead of throwing.
  nlohmann::detail::json_sax_dom_parser<Json> builder(value, false);
  Counted counted(builder, limits.most_values);
  if (!Json::sax_parse(text, &counted) || value.is_discarded()) {
    return std::nullopt;
  }
  return std::make_optional(std::move(value));
}

std::optional<Json> read_json(const Folder& folder, std::string_view name,
                              const JsonLimits& limits) {
  // The limit goes to `read` too, so that a larger file is turned down by its size.
  const auto text = folder.read(name, limits.most_bytes);
  return text ? parse_json(*text, limits) : std::nullopt;
}

std::optional<Json> parse_json(std::string_view text) {
  if (too_deep(text)) return std::nullopt;
  // No callback and no exceptions; malformed text gives a discarded value. The text "null" is
  // valid and gives a null value, not none.
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return std::make_optional(std::move(value));
}

std::string encode_json(const Json& value) {
  // The arguments mean one line without indentation, characters beyond ASCII left unescaped, and
  // U+FFFD for invalid bytes, where the default handler would throw.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
  // Static, so that the reference returned outlives the call. `find` gives `end` for anything but
  // an object, so no type test is needed.
  static const Json absent;
  const auto found = object.find(key);
  return found == object.end() ? absent : *found;
}

std::optional<bool> as_bool(const Json& value) {
  return value.is_boolean() ? std::optional{value.get<bool>()} : std::nullopt;
}

std::optional<double> as_number(const Json& value) {
  // Integers count as numbers too, but beyond 2^53 a double may not hold them exactly. A boolean
  // or a text such as "1" gives none.
  return value.is_number() ? std::optional{value.get<double>()} : std::nullopt;
}

std::optional<std::string> as_text(const Json& value) {
  return value.is_string() ? std::optional{value.get<std::string>()} : std::nullopt;
}

}  // namespace nidrello
