/*
 * Renders a recipe into a finished clip. Renderer reads it line by line; a line that makes sound
 * becomes a layer, performed anew for each start time, brought to a common loudness and added to
 * the mix. A "play" line goes back into mix with another recipe, passing on its tuning and sharing
 * the dice. Mastering is applied once, to the outermost mix.
 */
#include "asset_builder/sound/recipe.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "asset_builder/sound/generators.hpp"
#include "asset_builder/sound/mixing.hpp"
#include "asset_builder/sound/score.hpp"

namespace asset_builder::sound {
namespace {

/// In decibels. Vorbis overshoots a little, and the decoded clip has to stay under -3.
constexpr double highest_peak = -4.5;
// The outermost recipe has depth 0, so eight levels below it work and a ninth throws. This is what
// ends a recipe that plays itself.
constexpr int deepest_nesting = 8;

struct Generator {
  std::string_view kind;
  Samples (*generate)(const Take&);
  double attack;
  double release;
};

// An attack or release on the line replaces these times. Grains have no attack because add_grain
// already starts each one from zero.
constexpr Generator generators[] = {
    {"tone", tone, 0.001, 0.01},
    {"noise", noise, 0.001, 0.01},
    {"grains", grains, 0, 0.01},
    {"voice", voice, 0.02, 0.05},
};

/// What a recipe's "clip" line says about the whole.
struct Mastering {
  double loudness = -17;
  double room = 0.1;
  /// 0 lets the clip ring out.
  double length = 0;
  double fade = 0.03;
  /// The length of music that repeats, which is also all that stays in stereo.
  double loop = 0;

  // The present values serve as fallbacks, so a setting that the line leaves out keeps its value.
  void read(Line& line) {
    loudness = line.number("loudness", loudness);
    room = line.number("room", room);
    length = line.seconds("length", length);
    fade = line.seconds("fade", fade);
    loop = line.seconds("loop", loop);
  }

  void apply(Clip& clip) const {
    // The room comes first because it lengthens the clip, and its tail must then be folded or
    // trimmed. The gain comes last because the steps before it change the peak.
    if (room > 0) add_room(clip, room);
    remove_rumble(clip);
    // Tested in samples because a tiny loop can round to 0, and fold_into_loop would then divide
    // by zero.
    if (to_samples(loop) > 0) {
      fold_into_loop(clip, to_samples(loop));
    } else {
      fold_to_mono(clip);
      length > 0 ? clip[0].resize(to_samples(length)) : trim_tail(clip);
      fade_edges(clip[0], 0.002, fade);
    }
    // The smaller gain wins. At the default -17 dB, a clip with loudness 0.1 and peak 0.9 asks for
    // 1.41, but the peak allows only 0.66. The member loudness hides the function, hence the
    // qualified name.
    amplify(clip, std::min(from_decibels(loudness) / sound::loudness(clip),
                           from_decibels(highest_peak) / peak(clip)));
  }
};

Clip synthesise(Line& line, Dice& dice, double tuning) {
  const auto* generator = std::ranges::find(generators, line.kind(), &Generator::kind);
  if (generator == std::end(generators)) throw std::runtime_error("there is no " + line.kind());

  const double decay = line.seconds("decay", 0);
  // With a decay, the length may be left out and is then the time taken to fall by 60 dB; without
  // one it is required.
  const double length = decay > 0 ? line.seconds("length", decay) : line.seconds("length");
  const Take take{line, dice, length, tuning};
  Samples samples = generator->generate(take);

  const Curve level = take.curve("level", "1");
  const double roughness = line.number("rough", 0);
  // This draws from the shared dice even when rough is 0, so leaving it out would alter the random
  // sounds that follow.
  Wander flutter(dice, line.number("flutter", 60));
  const double fading = decay > 0 ? decay_factor(decay) : 1;
  double left = 1;
  for (std::size_t i = 0; i < samples.size(); ++i, left *= fading) {
    samples[i] *= left * level.at(to_seconds(i)) * (1 + roughness * flutter.next());
  }
  fade_edges(samples, line.seconds("attack", generator->attack),
             line.seconds("release", generator->release));
  return {std::move(samples)};
}

// Gives at least one time, in order, which add_layer relies on. Repeats go on from the last time
// in "at", up to and including "until": at=0 every=0.5 until=1.2 gives 0, 0.5 and 1.
std::vector<double> start_times(Line& line) {
  std::vector<double> times;
  for (const std::string& time : split(line.text("at", "0"), ',')) times.push_back(to_value(time));
  if (times.empty() || times.front() < 0 || !std::ranges::is_sorted(times)) {
    throw std::runtime_error("the times of at must rise from 0");
  }
  if (!line.has("every")) return times;

  const double first = times.back();
  const double until = line.seconds("until");
  const Curve every(line.text("every"), until - first);
  while (true) {
    // The curve runs from the first repeat, not from the start of the clip. A gap of 0 would keep
    // the loop from ending.
    const double gap = every.at(times.back() - first);
    if (gap <= 0) throw std::runtime_error("every must be more than 0");
    if (times.back() + gap > until) return times;
    times.push_back(times.back() + gap);
  }
}

class Renderer {
 public:
  // The seed is the recipe's name, so a recipe renders the same each time, while equal text under
  // another name gets other random numbers.
  Renderer(Workshop& workshop, const std::string& source)
      : workshop_(workshop), source_(source), dice_(std::seed_seq(source.begin(), source.end())) {}

  Clip render() {
    // The whole recipe is read before mastering, so the "clip" line may stand anywhere in it.
    Clip clip = mix(source_, 1, 0);
    mastering_.apply(clip);
    return clip;
  }

 private:
  Clip mix(const std::string& source, double tuning, int depth) {
    if (depth > deepest_nesting) throw std::runtime_error("plays itself");
    Clip clip;
    int number = 0;
    for (const std::string& text : split(workshop_.read(source), '\n')) {
      ++number;
      try {
        Line line(text);
        if (line.kind() == "clip" && depth == 0) {
          mastering_.read(line);
        } else if (!line.kind().empty()) {
          add_layer(clip, line, source, tuning, depth);
        }
        // Settings count as read only once the layer has been made, so this cannot come earlier.
        line.check_all_read();
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("line {} of {}: {}", number, source, error.what()));
      }
    }
    if (clip.empty()) throw std::runtime_error(source + " has no sound in it");
    return clip;
  }

  /// Every repeat is made afresh, so that no two shakes of a rattle are alike.
  void add_layer(Clip& clip, Line& line, const std::string& source, double tuning, int depth) {
    const std::vector<double> times = start_times(line);
    const auto last = static_cast<double>(times.size() - 1);
    // Time on these two curves is the number of the repeat, not seconds: with five repeats,
    // 0:0,4:-12 gives the third one -6 dB.
    const Curve gain(line.text("gain", "0"), last);
    // play_score takes no tuning, so shift is left unread on a score and check_all_read rejects
    // it.
    const Curve shift(line.kind() == "score" ? "0" : line.text("shift", "0"), last);
    for (std::size_t i = 0; i < times.size(); ++i) {
      const Clip take = perform(line, source, tuning * from_semitones(shift.at(i)), depth);
      const double heard = loudness(take);
      if (!(heard > 0)) throw std::runtime_error("it is silent");
      // Dividing by the measured loudness makes gain mean the same for every kind of sound,
      // whatever level its generator gives.
      mix_in(clip, take, to_samples(times[i]), from_decibels(gain.at(i)) / heard);
    }
  }

  Clip perform(Line& line, const std::string& source, double tuning, int depth) {
    if (line.kind() == "play") return mix(beside(source, line.text("file")), tuning, depth + 1);
    if (line.kind() == "score")
      return play_score(workshop_.read(beside(source, line.text("file"))));
    return synthesise(line, dice_, tuning);
  }

  Workshop& workshop_;
  std::string source_;
  Dice dice_;
  Mastering mastering_;
};

}  // namespace

Clip render_recipe(Workshop& workshop, const std::string& source) {
  return Renderer(workshop, source).render();
}

}  // namespace asset_builder::sound
