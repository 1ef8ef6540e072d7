/*
 * Builds the kindergarten and its four babies, and puts a new outfit on one of them when a scene
 * hands it over. `on_create` makes the layers and seats the babies, each with either a wish in a
 * bubble or a spell of free play. `on_show` runs later and so can rely on the babies being there
 * when it calls `dress`. The slot to dress comes from the shared `game_`, the outfit from the
 * scene parameters, and both are needed.
 */
#include "scenes/hub/hub_scene.hpp"

#include <set>

#include "core/rate_dialog.hpp"
#include "scenes/hub/room.hpp"

namespace nidrello {
namespace {

struct Seat {
  Vec2 position;
  float scale;
  Channel voice;
};

// The order gives the slots: the first seat is slot 1, which `baby` and `dressup_baby_id` count
// from.
constexpr std::array<Seat, hub::slot_count> seats{{
    {{87, 264}, 1, 32},
    {{344, 184}, 0.5f, 31},
    {{396, 298}, 0.7f, 30},
    {{209, 274}, 0.6f, 29},
}};

void idle(BabyCharacter& baby) {
  baby.set_sequence("playroom_mg", {.loop = true, .to_setup = true});
}

void take_off_diaper(BabyCharacter& baby) {
  if (baby.diaper) baby.remove_skin(*baby.diaper);
  baby.diaper.reset();
}

}  // namespace

void HubScene::on_create(const SceneParams& /*params*/) {
  engine().particles().clean_up();
  root_.add_layer("back").add<hub::Room>(game_);
  add_babies(root_.add_layer("middle"));
  root_.add_layer("front");
  root_.add_layer("very_near")
      .add_image("images/kindergarden/close_objects.png", {704, 360}, {240, 160})
      .visible = false;

  ui_ = root_.add_layer("ui");
  home_ = ui_->add<HomeButton>(game_, Vec2{game_.screen.left + 30, game_.screen.calc_y(20)},
                               [this] { root_.change_scene(scene_names::menu, 100ms); });
  // The counter takes its height from the home button, which therefore has to exist first.
  star_counter_ = add_star_counter(game_, *ui_, home_->y);
  root_.enable(true);
}

void HubScene::add_babies(Group& layer) {
  const auto looks = hub::random_looks(engine().random());
  const auto wishes = hub::draw_suggestions(engine().random(), game_.occurrences,
                                            [this](std::string_view line) { note(line); });
  for (std::size_t i = 0; i < seats.size(); ++i) {
    BabyCharacter& figure = new_baby(game_, layer, seats[i].scale, looks[i], Rig::hub);
    figure.move_to(seats[i].position);
    figure.id = static_cast<int>(i) + 1;
    figure.sound_channel = seats[i].voice;
    if (figure.id == 2) idle(figure);
    if (wishes[i]) {
      figure.add_speech_bubble(wishes[i]);
    } else {
      play_freely(figure);
    }
    babies_[i] = figure;
  }
  // This waits until the loop is over, because it goes through all the handles in `babies_`.
  make_playsuits_unique();
}

// One of eight animations plays first, and its end hands over to the idle loop.
void HubScene::play_freely(BabyCharacter& baby) {
  baby.set_animation("random_n_" + std::to_string(engine().random().between(1, 8)), false,
                     [&baby] { idle(baby); });
  take_off_diaper(baby);
  put_on_random_playsuit(baby);
}

void HubScene::put_on_random_playsuit(BabyCharacter& baby) {
  baby.playsuit = playsuit_skin(engine().random().between(1, playsuit_count));
  baby.add_skin(*baby.playsuit);
  baby.load(true);
}

// A suit already worn by an earlier baby is drawn again until it is new. With suits 3, 5, 3 and 7,
// the third baby draws until it has neither 3 nor 5; should it get 7, the fourth has to draw too.
// The loop can end only if there are at least as many suits as babies wearing one.
void HubScene::make_playsuits_unique() {
  std::set<std::string> worn;
  for (const auto& figure : babies_) {
    while (figure->playsuit && !worn.insert(*figure->playsuit).second) {
      note("two suits are the same");
      put_on_random_playsuit(*figure);
    }
  }
}

void HubScene::on_show(ScenePhase phase, const SceneParams& params) {
  if (phase == ScenePhase::did) return void(game_.analytics.log_screen(name()));
  // `rate_dialog` is asked on every visit, even from the menu, as it stands first in the
  // condition. The ad is left out if the dialog answers true or the player comes from the menu.
  if (!rate_dialog(game_) && engine().scenes().previous_name() != scene_names::menu) {
    game_.ads->show_interstitial("change_scene", false, true);
  }
  if (const auto* outfit = params.get<OutfitRecord>(); outfit && game_.dressup_baby_id) {
    dress(*game_.dressup_baby_id, *outfit);
    // The slot is used up here, so that a later outfit needs a newly set one.
    game_.dressup_baby_id.reset();
  }
}

void HubScene::dress(int slot, const OutfitRecord& outfit) {
  BabyCharacter& figure = baby(slot);
  idle(figure);
  figure.gender.reset();  // So that `load` puts on the hair named in `hair`.
  note("baby id " + std::to_string(slot));
  if (slot == 3) figure.to_front();
  if (slot == 2) figure.to_back();

  figure.remove_skin("poop");
  figure.full_diaper = false;
  take_off_diaper(figure);
  // A part missing from the outfit leaves the baby's present one as it is.
  const auto put_on = [&](BabyCharacter::SkinName& worn, const std::optional<std::string>& skin) {
    if (!skin) return;
    figure.add_skin(*skin);
    worn = skin;
    figure.load(true);
  };
  put_on(figure.playsuit, outfit.playsuit);
  put_on(figure.sock_l, outfit.sock_l);
  put_on(figure.sock_r, outfit.sock_r);
  if (outfit.accessory) note("add accessory");
  put_on(figure.accessory, outfit.accessory);
  put_on(figure.eye, outfit.eye);
  // Hair does not go through `put_on`: `load` itself puts it on by the name in `hair`, now that
  // `gender` is empty.
  if (outfit.hair) {
    note("HAIRD " + *outfit.hair);
    figure.hair = outfit.hair;
    figure.load(true);
  }
  figure.remove_bubble_touch();
}

void HubScene::on_hide(ScenePhase phase) {
  // The scene must last until the change is over, so only the `did` phase destroys it.
  if (phase == ScenePhase::will) return;
  game_.show_rate_dialog = true;
  destroy();
}

bool HubScene::on_back_button_pressed() {
  note("onBackButtonPressed kindergarden");
  // Once `gift` has hidden the close button, the popup is on its way out and the back button leads
  // home instead.
  if (popup_ && popup_->close_button().visible) {
    popup_->close_button().press();
  } else {
    home_->press();
  }
  return true;
}

void HubScene::check_daily_bonus() {
  if (hub::daily_bonus_due(game_)) popup_ = ui_->add<hub::BonusPopup>(game_, star_counter_);
}

}  // namespace nidrello
