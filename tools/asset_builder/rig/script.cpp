/*
 * Reads the acting language into scripts. Each line is split at its colon into a head, which picks
 * what to do, and items, which fill a move with bone and slot values or add a cue. Poses are kept
 * as text and read again wherever they are named, so that one text serves both sides. Timed lines
 * and blinks go to the animation begun last, until a pose closes it.
 */
#include "asset_builder/rig/script.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "asset_builder/table.hpp"

namespace asset_builder::rig {
namespace {

using Words = std::vector<std::string>;

constexpr double seconds_a_breath = 2.2;
constexpr double seconds_a_blink = 0.2;

// Smooth has no word here because it is what a move does when none is given. A line that gives
// repeats therefore has to name another manner.
const std::map<std::string, Manner> manners = {
    {"even", Manner::even}, {"in", Manner::in},     {"out", Manner::out}, {"pop", Manner::pop},
    {"dip", Manner::dip},   {"wave", Manner::wave}, {"bob", Manner::bob}, {"hop", Manner::hop}};

const std::map<std::string, Property> properties = {{"x", shift_x},  {"y", shift_y},
                                                    {"turn", turn},  {"sx", scale_x},
                                                    {"sy", scale_y}, {"show", shown}};

Words words_of(const std::string& text) {
  Words words;
  std::istringstream stream(text);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

const std::string& word_at(const Words& words, std::size_t index) {
  if (index >= words.size()) throw std::runtime_error("something is missing");
  return words[index];
}

/// A pose is written for the right; "name_l" is its mirror image.
enum class Side { both, left, right };

Side side_of(const std::string& name) {
  return is_left(name) ? Side::left : name.ends_with("_r") ? Side::right : Side::both;
}

std::string opposite(std::string name) {
  if (side_of(name) != Side::both) name.back() = is_left(name) ? 'r' : 'l';
  return name;
}

class Parser {
 public:
  Parser(Workshop& workshop, const Figure& figure) : workshop_(workshop), figure_(figure) {}

  std::map<std::string, Script> run() {
    read_file("all.txt");
    for (auto& [name, script] : scripts_) {
      // Stable, so that moves with the same start stay in the order they were added. The rest
      // pose, added first at time 0, thus lies underneath the others that start there.
      std::ranges::stable_sort(script.moves, {}, &Move::start);
      std::ranges::stable_sort(script.cues, {}, &Cue::time);
    }
    return std::move(scripts_);
  }

 private:
  struct Target {
    std::size_t index;
    bool mirrored;
  };

  void read_file(const std::string& name) {
    std::istringstream text(workshop_.read(figure_source("acting/" + name)));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
      ++number;
      try {
        read_line(line.substr(0, line.find('#')));
      } catch (const std::runtime_error& error) {
        // Each including file puts its own place in front, so the message leads from the outermost
        // file down to the mistake.
        throw std::runtime_error(fmt::format("{}:{}: {}", name, number, error.what()));
      }
    }
  }

  void read_line(const std::string& line) {
    const std::size_t colon = line.find(':');
    const Words head = words_of(line.substr(0, colon));
    const std::string items = colon == std::string::npos ? "" : line.substr(colon + 1);
    if (head.empty()) return;
    // An included file shares the poses and the current animation, so the lines after it go on
    // from wherever it stopped.
    if (head[0] == "include") return read_file(word_at(head, 1));
    if (head[0] == "pose") return define_pose(word_at(head, 1), items);
    if (head[0] == "animation") return begin(word_at(head, 1), to_number(word_at(head, 2)), items);
    if (!script_) throw std::runtime_error("this belongs to no animation");
    if (head[0] == "blink") return add_blinks({head.begin() + 1, head.end()});
    add_timed(head, items);
  }

  void define_pose(const std::string& name, const std::string& items) {
    Move trial;  // Reports a mistake on its own line, and keeps a pose from using itself.
    // Without a script, cues are refused, and timed lines after the pose need a new animation
    // first.
    script_ = nullptr;
    read_items(trial, items, Side::both);
    if (!poses_.emplace(name, items).second) throw std::runtime_error("a second pose " + name);
  }

  void begin(const std::string& name, double duration, const std::string& items) {
    if (duration <= 0) throw std::runtime_error(name + " takes no time");
    const auto [entry, is_new] = scripts_.emplace(name, Script{.duration = duration});
    if (!is_new) throw std::runtime_error("a second animation " + name);
    // Entries of a map stay where they are, so the pointer survives the animations added later.
    script_ = &entry->second;
    // This move starts and ends at 0, so it holds from the first frame. The items follow the rest
    // pose and override it.
    add({}, "rest;" + items);
    // Whole breaths bring the bob back to zero at the end: 5 seconds make 2.27, so 2 breaths, and
    // 1 second makes none.
    add({0, duration, Manner::bob, std::round(duration / seconds_a_breath)}, "breath");
  }

  void add_blinks(const Words& times) {
    for (const std::string& time : times) {
      // The whole blink has to fit in: in an animation of 2 seconds, the last can start at 1.8.
      add({to_number(time), to_number(time) + seconds_a_blink, Manner::dip}, "blink");
    }
  }

  void add_timed(const Words& head, const std::string& items) {
    // Without a dash the move ends where it starts and its values hold at once; "1-1.5" spreads
    // them over half a second.
    const std::size_t dash = head[0].find('-');
    Move move{.start = to_number(head[0].substr(0, dash))};
    move.end = dash == std::string::npos ? move.start : to_number(head[0].substr(dash + 1));
    if (head.size() > 1) {
      if (!manners.contains(head[1])) throw std::runtime_error("no move goes " + head[1]);
      move.manner = manners.at(head[1]);
    }
    if (head.size() > 2) move.repeats = to_number(head[2]);
    add(std::move(move), items);
  }

  void add(Move move, const std::string& items) {
    if (move.end < move.start || move.end > script_->duration + 1e-6) {
      throw std::runtime_error("the time lies outside the animation");
    }
    read_items(move, items, Side::both);
    script_->moves.push_back(std::move(move));
  }

  // Tells the items apart by their number of words and the first two of them. It and read_pose
  // call each other until nested poses are read through. Cues go straight to the script, at the
  // start of the move.
  void read_items(Move& move, const std::string& items, Side side) {
    std::istringstream list(items);
    for (std::string item; std::getline(list, item, ';');) {
      const Words words = words_of(item);
      if (words.empty()) continue;
      if (words.size() == 1) {
        read_pose(move, words[0], side);
      } else if (words[0] == "say" || words[0] == "sound") {
        read_cue(move.start, words[1], words[0] == "sound");
      } else if (words[1] == "=") {
        read_slot(move, words[0], word_at(words, 2), side);
      } else {
        read_bone(move, words, side);
      }
    }
  }

  void read_pose(Move& move, std::string name, Side side) {
    if (name == "neutral") return set_neutral(move);
    if (side_of(name) != Side::both) {
      // Inside a mirrored pose the sides swap as well: a name ending in "_r", read for the left,
      // means the left one. A name without a side keeps the side of the pose around it.
      side = side_of(side == Side::left ? opposite(name) : name);
      name.resize(name.size() - 2);
    }
    if (!poses_.contains(name)) throw std::runtime_error("no pose is named " + name);
    read_items(move, poses_.at(name), side);
  }

  void set_neutral(Move& move) const {
    // The resting values are written out, since a property that a move doesn't mention keeps what
    // earlier moves gave it. They also override what stood before them in the same move.
    for (std::size_t bone = 0; bone < figure_.bones.size(); ++bone) {
      for (const auto& [name, property] : properties) {
        set(move, {bone, property, neutral_values[property]});
      }
    }
    for (std::size_t slot = 0; slot < figure_.slots.size(); ++slot) {
      move.slots.push_back({slot, figure_.slots[slot].at_rest});
    }
  }

  void read_cue(double time, const std::string& event, bool free_channel) {
    if (!script_) throw std::runtime_error("a pose makes no sound");
    if (std::ranges::count(figure_.events, event) == 0) {
      throw std::runtime_error("no event is named " + event);
    }
    script_->cues.push_back({time, event, free_channel});
  }

  /// The named one, or those of a pair (left, right) that `side` wants.
  static std::vector<Target> targets(const std::vector<std::size_t>& found, const std::string& name,
                                     Side side) {
    if (found.empty()) throw std::runtime_error("the figure has no " + name);
    // A single match is mirrored only when read for the left, so a left bone named outright takes
    // its numbers as they stand. Of a pair the left comes first: "x 5" gives it -5 and the right
    // one 5.
    if (found.size() == 1) return {{found[0], side == Side::left}};
    std::vector<Target> wanted;
    if (side != Side::right) wanted.push_back({found[0], true});
    if (side != Side::left) wanted.push_back({found[1], false});
    return wanted;
  }

  void read_slot(Move& move, std::string name, const std::string& drawing, Side side) const {
    if (side == Side::left) name = opposite(name);
    for (const Target& target : targets(figure_.slots_named(name), name, side)) {
      if (drawing != "none" && !std::ranges::count(figure_.slots[target.index].drawings, drawing)) {
        throw std::runtime_error(name + " cannot show " + drawing);
      }
      move.slots.push_back({target.index, drawing == "none" ? "" : drawing});
    }
  }

  void read_bone(Move& move, const Words& words, Side side) const {
    const std::string name = side == Side::left ? opposite(words[0]) : words[0];
    for (const auto [bone, mirrored] : targets(figure_.bones_named(name), name, side)) {
      const double sign = mirrored ? -1 : 1;
      for (std::size_t i = 1; i < words.size();) {
        const std::string& what = words[i++];
        const double value = to_number(word_at(words, i++));
        if (what == "at") {
          // The place is given on the figure but stored as a shift from rest. For a pair resting
          // at 30 and -30, "at 40 10" shifts the right one sideways by 10 and the left one by -10.
          const Point rest = figure_.bones[bone].position;
          set(move, {bone, shift_x, value * sign - rest.x});
          set(move, {bone, shift_y, to_number(word_at(words, i++)) - rest.y});
        } else if (what == "to") {
          aim(move, bone, {value * sign, to_number(word_at(words, i++))});
        } else if (what == "scale") {
          set(move, {bone, scale_x, value});
          set(move, {bone, scale_y, value});
        } else if (properties.contains(what)) {
          const Property property = properties.at(what);
          set(move,
              {bone, property, property == shift_x || property == turn ? value * sign : value});
        } else {
          throw std::runtime_error("a bone has no " + what);
        }
      }
    }
  }

  /// Turns a joint, and slides its first child in or out, so that the child comes to `goal`. As a
  /// turn and a length, the way there is an arc.
  void aim(Move& move, std::size_t joint, Point goal) const {
    const Bone& bone = figure_.bones[joint];
    const auto child = std::ranges::find(figure_.bones, std::optional(joint), &Bone::parent);
    if (child == figure_.bones.end()) throw std::runtime_error(bone.name + " has nothing to aim");
    Point span = goal - bone.position;
    // Shifts of the joint in the same move change the way to the goal, so they are taken off. They
    // count only if they were said before "to".
    for (const BoneValue& said : move.bones) {
      if (said.bone == joint && said.property == shift_x) span.x -= said.value;
      if (said.bone == joint && said.property == shift_y) span.y -= said.value;
    }
    const Point rest = child->position - bone.position;
    // Measured from 80 degrees, the jump between -180 and 180 lies just inside of straight up.
    // From a rest straight down, a goal at -60 gives a turn of -150, round the outside, and one at
    // -120 gives 150, across the inside.
    const double side = is_left(bone.name) ? -1 : 1;
    // A hand goes up on the outside, but reaches the face across the tummy.
    const auto heading = [&](Point p) { return wrapped(direction({p.x * side, p.y}) - 80); };
    // Only the distance changes here: with 40 at rest and 50 to the goal, the child moves out by a
    // quarter of its rest offset. It must not rest on the joint itself, as its distance is the
    // divisor.
    const Point slide = rest * (glm::length(span) / glm::length(rest) - 1);
    const auto end = static_cast<std::size_t>(child - figure_.bones.begin());
    set(move, {joint, turn, (heading(span) - heading(rest)) * side});
    set(move, {end, shift_x, slide.x});
    set(move, {end, shift_y, slide.y});
  }

  /// Within one move, the last word on a property holds.
  static void set(Move& move, const BoneValue& value) {
    std::erase_if(move.bones, [&](const BoneValue& other) {
      return other.bone == value.bone && other.property == value.property;
    });
    move.bones.push_back(value);
  }

  Workshop& workshop_;
  const Figure& figure_;
  std::map<std::string, std::string> poses_;
  std::map<std::string, Script> scripts_;
  Script* script_ = nullptr;
};

}  // namespace

std::map<std::string, Script> read_scripts(Workshop& workshop, const Figure& figure) {
  return Parser(workshop, figure).run();
}

}  // namespace asset_builder::rig
