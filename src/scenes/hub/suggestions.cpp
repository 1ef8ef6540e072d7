/*
 * Draws the looks and the wishes for the hub's babies. Both draws take the front of a shuffled
 * list of numbers, so nothing comes twice within one draw. The wishes also read and change the
 * caller's counts, which carry the balance from one draw to the next.
 */
#include "scenes/hub/suggestions.hpp"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "characters/skin_names.hpp"

namespace nidrello::hub {
namespace {

/// `count` different numbers from 1 to `highest`, in random order.
std::vector<int> random_distinct(Random& random, std::size_t count, std::size_t highest) {
  std::vector<int> numbers(highest);
  std::iota(numbers.begin(), numbers.end(), 1);
  random.shuffle(numbers);
  // `count` must not exceed `highest`, or the resize would fill up with zeros, which are no valid
  // number here.
  numbers.resize(count);
  return numbers;
}

}  // namespace

std::array<BabyRecord, slot_count> random_looks(Random& random) {
  const auto eyes = random_distinct(random, slot_count, eye_count);
  const auto hairs = random_distinct(random, slot_count, hair_count);
  std::array<BabyRecord, slot_count> looks;
  for (std::size_t i = 0; i < slot_count; ++i) {
    // Gender and diaper are drawn for each baby on its own, so they may repeat.
    looks[i] = {random.coin() ? Gender::boy : Gender::girl, eyes[i], hairs[i],
                random.between(1, diaper_count)};
  }
  return looks;
}

std::array<std::optional<Activity>, slot_count> draw_suggestions(
    Random& random, Occurrences& occurrences, const std::function<void(std::string_view)>& note) {
  // Activities are numbered from 1 and the counts from 0. The reference lets the swap and the
  // final counting write straight into `occurrences`.
  const auto count_of = [&](int game) -> int& {
    return occurrences[static_cast<std::size_t>(game - 1)];
  };
  // The activities before `undrawn` are the draw, the rest stay out. At least one has to stay out,
  // since `least` is looked for there.
  std::vector<int> games = random_distinct(random, occurrences.size(), occurrences.size());
  const auto undrawn = games.begin() + random.between(3, slot_count);

  const auto most = std::ranges::max_element(games.begin(), undrawn, {}, count_of);
  const auto least = std::ranges::min_element(undrawn, games.end(), {}, count_of);
  const auto [lowest, highest] = std::ranges::minmax(occurrences);
  const auto game_of = [&](auto found) { return std::to_string(found - occurrences.begin() + 1); };
  note("max index " + game_of(std::ranges::max_element(occurrences)));
  note("min index " + game_of(std::ranges::min_element(occurrences)));
  // With counts 5, 2, 3, 1, 2 and activities 1, 3, 2 drawn, 4 takes the place of 1. The counts end
  // as 1, 3, 4, 2, 2. When all counts are equal there is nothing to balance.
  if (lowest != highest && count_of(*most) == highest && count_of(*least) == lowest) {
    note("switching suggestion that has max occurrences with suggestion that has min occurrences");
    std::iter_swap(most, least);
    count_of(*least) = 1;  // The game that gave way starts counting again.
  }

  // After a draw of three the last slot stays empty, and the shuffle decides which baby goes
  // without a wish.
  std::array<std::optional<Activity>, slot_count> wishes;
  std::transform(games.begin(), undrawn, wishes.begin(), [&](int game) {
    ++count_of(game);
    return static_cast<Activity>(game);
  });
  random.shuffle(wishes);
  return wishes;
}

}  // namespace nidrello::hub
