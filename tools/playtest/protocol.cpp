/*
 * Answers one line of text, a command and its arguments, with one JSON object. `respond` has the
 * command carried out first and adds the game's state afterwards, so the answer shows what the
 * command led to. A command that cannot be carried out throws, and its reason goes into the answer
 * beside the state. Events are handed over once and then forgotten, whereas errors and missing
 * items are listed in full each time.
 */
#include "playtest/protocol.hpp"

#include <cmath>
#include <sstream>
#include <utility>

#include "engine/io/json.hpp"
#include "playtest/command_line.hpp"

namespace nidrello::playtest {
namespace {

constexpr float farthest = 1e6;
constexpr double longest_wait_ms = 1e10;
constexpr double longest_absence_s = 1e10;

const std::map<std::string, TouchPhase> touch_commands{{"down", TouchPhase::began},
                                                       {"move", TouchPhase::moved},
                                                       {"up", TouchPhase::ended},
                                                       {"cancel", TouchPhase::cancelled}};

// The exception ends the command, and `respond` turns its text into the "refused" entry.
void require(bool condition, const std::string& reason) {
  if (!condition) throw std::invalid_argument{reason};
}

/// Two decimals say all there is to say of a place on a screen.
double tidy(float value) {
  // The sum is done in double, so that a float's tail does not show: 0.1f comes out as 0.1 and
  // 12.3456 as 12.35.
  return std::round(value * 100.0) / 100;
}

Json describe(const RecordedEvent& event) {
  using enum RecordedEvent::Kind;
  switch (event.kind) {
    case sound: return {{"kind", "sound"}, {"file", event.subject}};
    case request: return {{"kind", "request"}, {"url", event.subject}};
    case open_url: return {{"kind", "open_url"}, {"url", event.subject}};
    case plugin: break;
  }
  // The arguments are parsed so that they arrive as a real array and not as a string holding JSON;
  // text that does not parse becomes an empty array.
  return {{"kind", "plugin"},
          {"plugin", event.subject},
          {"call", event.call},
          {"args", parse_json(event.args).value_or(Json::array())}};
}

void add_sight(const Harness& game, Json& answer) {
  Json& pictures = answer["pictures"] = Json::array();
  for (const SeenPicture& picture : game.pictures()) {
    pictures.push_back({{"file", picture.file},
                        {"x", tidy(picture.position.x)},
                        {"y", tidy(picture.position.y)},
                        {"width", tidy(picture.size.x)},
                        {"height", tidy(picture.size.y)},
                        {"alpha", picture.alpha}});
  }
  Json& texts = answer["texts"] = Json::array();
  for (const SeenText& text : game.texts()) {
    texts.push_back(
        {{"text", text.text}, {"x", tidy(text.position.x)}, {"y", tidy(text.position.y)}});
  }
}

// The keys are the same in every state: a scene or an alert that is not there is null, not left
// out.
void add_state(Harness& game, Json& answer) {
  answer["time"] = std::llround(game.engine().now().count());
  answer["scene"] = game.scene().empty() ? Json{} : Json(game.scene());
  answer["exited"] = game.exited();
  answer["alert"] = nullptr;
  if (const Alert* alert = game.alert()) {
    answer["alert"] = {
        {"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
  }
  answer["errors"] = game.errors();
  answer["missing"] = game.missing();
  const LiveCounts live = game.engine().live();
  answer["live"] = {{"nodes", live.nodes},
                    {"timers", live.timers},
                    {"tweens", live.tweens},
                    {"listeners", live.listeners}};
  Json& events = answer["events"] = Json::array();
  // Takes the events and leaves the game's list empty, so the next answer holds only newer ones.
  for (const RecordedEvent& event : std::exchange(game.events, {})) {
    events.push_back(describe(event));
  }
}

/// A refused command throws before it has done anything.
void carry_out(Harness& game, const std::string& line, Json& answer) {
  std::istringstream input{line};
  std::string command;
  std::string rest;
  std::getline(input >> command >> std::ws, rest);
  // With nothing but blanks the search gives npos, and adding 1 wraps it to 0, which erases the
  // whole text.
  rest.erase(rest.find_last_not_of(" \t\r") + 1);

  std::vector<std::string> words;
  std::istringstream arguments{rest};
  for (std::string word; arguments >> word;) words.push_back(word);
  // Must come before `words` is indexed, as nothing else checks that the word is there.
  const auto takes = [&](std::size_t fewest, std::size_t most) {
    require(fewest <= words.size() && words.size() <= most,
            "wrong number of arguments for " + command);
  };

  if (const auto touch = touch_commands.find(command); touch != touch_commands.end()) {
    takes(2, 3);
    const Vec2 point{parse_number(words[0], -farthest, farthest),
                     parse_number(words[1], -farthest, farthest)};
    // The finger is parsed before the call is made, so a bad one is refused without a touch. Left
    // out, it is finger 1, as in `Driver`.
    game.touch(touch->second, point,
               words.size() == 3 ? parse_number<FingerId>(words[2], 0, INT64_MAX) : 1);
  } else if (command == "wait") {
    takes(1, 1);
    game.wait(Duration{parse_number(words[0], 0.0, longest_wait_ms)});
  } else if (command == "back") {
    takes(0, 0);
    game.back();
  } else if (command == "answer") {
    takes(1, 1);
    // The condition is itself the deed: the call presses the button, and its false becomes the
    // refusal. The scene change and the screenshot below work the same way.
    require(game.answer(parse_number(words[0], 1, 1000)), "no open alert has that button");
  } else if (command == "suspend") {
    takes(0, 0);
    game.suspend();
  } else if (command == "resume") {
    takes(1, 1);
    // Counts in seconds, unlike "wait", which takes milliseconds: "resume 90" is a minute and a
    // half away.
    game.resume(1s * parse_number(words[0], 0.0, longest_absence_s));
  } else if (command == "goto") {
    takes(1, 1);
    require(game.go_to(words[0]), "there is no scene '" + words[0] + "'");
  } else if (command == "look") {
    takes(0, 0);
    add_sight(game, answer);
  } else if (command == "shot") {
    // Uses the untouched rest of the line instead of the words, so a file name may contain spaces.
    require(game.shot(rest), "cannot write '" + rest + "'");
  } else {
    throw std::invalid_argument{"unknown command '" + command + "'"};
  }
}

}  // namespace

std::string respond(Harness& game, const std::string& line) {
  Json answer = Json::object();
  try {
    carry_out(game, line, answer);
  } catch (const std::exception& refusal) {
    answer["refused"] = refusal.what();
  }
  // Stands outside the try block so that a refused command gets the state too.
  add_state(game, answer);
  return encode_json(answer);
}

}  // namespace nidrello::playtest
