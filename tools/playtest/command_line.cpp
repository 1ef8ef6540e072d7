/*
 * Turns command line arguments into HarnessOptions, from left to right, so a repeated option takes
 * its last value. Options that need a value take it from the next argument; numbers go through
 * parse_number() and fixed words through choose(). Anything unknown, missing or out of range
 * throws std::invalid_argument.
 */
#include "playtest/command_line.hpp"

#include <cstdint>

namespace nidrello::playtest {
namespace {

template <class T>
T choose(const std::string& name, const std::map<std::string, T>& choices) {
  const auto found = choices.find(name);
  if (found == choices.end()) throw std::invalid_argument{"'" + name + "' is none of the choices"};
  return found->second;
}

// Splits at the first "x": "1280x720" gives 1280 and 720. A second "x" stays in the height, which
// parse_number then refuses, as it does an empty side.
Vec2 parse_screen(const std::string& text) {
  constexpr int longest_side = 8192;
  const std::size_t x = text.find('x');
  if (x == std::string::npos) throw std::invalid_argument{"a screen is given as WxH"};
  return {parse_number(text.substr(0, x), 1, longest_side),
          parse_number(text.substr(x + 1), 1, longest_side)};
}

}  // namespace

HarnessOptions parse_options(std::span<const std::string> arguments) {
  HarnessOptions options{.echo_log = true};
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& name = *next++;
    // Moves `next` past the value, so call it once per option. It takes the next argument whatever
    // it looks like, even one that starts with dashes.
    const auto value = [&] {
      if (next == arguments.end()) throw std::invalid_argument{name + " needs a value"};
      return *next++;
    };
    if (name == "--target") {
      options.target = value();
    } else if (name == "--debug") {
      options.debug = true;
    } else if (name == "--device") {
      options.device = choose<DeviceKind>(value(), {{"android", DeviceKind::android},
                                                    {"ios", DeviceKind::ios},
                                                    {"windows", DeviceKind::windows},
                                                    {"simulator", DeviceKind::simulator}});
    } else if (name == "--api") {
      options.api = parse_number(value(), 1, 1000);
    } else if (name == "--screen") {
      options.screen = parse_screen(value());
    } else if (name == "--locale") {
      options.locale = value();
    } else if (name == "--seed") {
      // The type is spelled out because 0 and UINT64_MAX differ in type and could not be deduced
      // as one.
      options.seed = parse_number<std::uint64_t>(value(), 0, UINT64_MAX);
    } else if (name == "--documents") {
      options.documents = value();
    } else if (name == "--host") {
      options.host = value();
    } else if (name == "--ads") {
      options.ads_fill = choose<bool>(value(), {{"fill", true}, {"empty", false}});
    } else {
      throw std::invalid_argument{"unknown option " + name};
    }
  }
  return options;
}

}  // namespace nidrello::playtest
