/*
 * Imitates ad networks without any plugin: a load succeeds after a delay, and a show draws a
 * full-screen ad whose end is reported through library events. A preload marks its kind as ready,
 * showing removes the mark, and the ad's finish callback dispatches the closing events. The loaded
 * flag decides which events follow an ad and whether another is preloaded. Adapters made here
 * forward to one shared object, which must outlive them, so readiness is kept by kind and not by
 * provider.
 */
#include "lib_ads/debug/simulated_ads.hpp"

#include "core/display_object.hpp"
#include "core/game.hpp"
#include "lib_ads/lib_ads.hpp"

namespace nidrello::ads {
namespace {

// An interstitial shows ten still figures until the X is touched. Both video kinds animate instead
// and end by themselves with success, or without it when closed early.
class SimulatedAd : public DisplayObject {
 public:
  using Finish = std::function<void(bool success)>;

  SimulatedAd(Game& game, AdKind kind, const std::string& provider, Finish on_finish)
      : DisplayObject(game), on_finish_(std::move(on_finish)) {
    game.key_event_blocked = true;
    move_to(engine().screen().actual.centre());
    // Positions are relative to the screen's centre, because area_ surrounds the origin and the ad
    // has been moved there. On a screen 480 high the top edge is -240, which puts the title at
    // -220 and the provider at -200.
    const float top = area_.top + 20;
    label(kind == AdKind::interstitial     ? "INTERSTITIAL"
          : kind == AdKind::rewarded_video ? "REWARDED VIDEO"
                                           : "INTERSTITIAL VIDEO",
          20, {0, top});
    if (!provider.empty()) label("<= " + provider + " =>", 14, {0, top + 20});
    label("X", 16, {area_.right - 20, top}).on_touch([this](const Touch& touch) {
      if (touch.began()) finish(false);
      return true;
    });
    creative_.swallow_touches();

    if (kind != AdKind::interstitial) {
      play();
      return;
    }
    for (int i = 0; i < 10; ++i) add_shape(next_figure());
  }

 private:
  struct Figure {
    bool square;
    float radius;
    Vec2 centre;
    float rotation;
  };

  // Gives back the key events that the constructor blocked.
  void on_destroy() override { game().key_event_blocked = false; }

  Text& label(std::string text, float size, Vec2 at) {
    return add_text(std::move(text), {system_font_bold, size, black}, at);
  }

  Color random_color() {
    Random& random = engine().random();
    return {random.real(), random.real(), random.real()};
  }

  Figure next_figure() {
    const auto whole = [&random = engine().random()](float low, float high) {
      return static_cast<float>(random.between(static_cast<int>(low), static_cast<int>(high)));
    };
    const float radius = whole(30, 60);
    // Shrinks the area by the radius so that the whole figure fits, and the extra 50 at the top
    // keeps figures below the title lines. The counter makes every third figure a square: among an
    // interstitial's ten, the 3rd, 6th and 9th.
    const Rect room = area_.widened(-radius);
    return {++shape_counter_ % 3 == 0,
            radius,
            {whole(room.left, room.right), whole(room.top + 50, room.bottom)},
            20 * whole(0, 18)};
  }

  Node& add_shape(const Figure& figure) {
    // The side is the radius times the square root of two, so the corners lie on the circle:
    // radius 50 gives a side of about 70.7. A square therefore stays within the same room at any
    // rotation.
    Shape& shape = figure.square ? content_.add_rect(Vec2{1.4142f * figure.radius})
                                 : content_.add<Circle>(engine(), figure.radius);
    shape.move_to(figure.centre);
    shape.rotation = figure.rotation;
    shape.fill = random_color();
    return shape;
  }

  void play() {
    // Counts 3, 2, 1 and finishes at 0, three seconds after the start. The second label shows how
    // many figures currently exist.
    Text& timer = label(std::to_string(play_time_), 16, {});
    every(1s, [this, &timer] {
      timer.set_text(std::to_string(--play_time_));
      if (play_time_ == 0) finish(true);
    });
    Text& count = label("0", 10, {0, area_.bottom - 10});
    every(50ms, [this, &count] {
      burst();
      count.set_text(std::to_string(content_.children().size()));
    });
  }

  void burst() {
    // One figure is drawn for the whole burst, so its ten copies share place and shape and differ
    // in colour.
    const Figure figure = next_figure();
    const Duration duration{engine().random().between(1000, 3000)};
    for (int i = 0; i < 10; ++i) {
      Node& shape = add_shape(figure);
      // Hidden until its turn. With a duration of 2000, copy 3 waits 600, then grows for 2000 and
      // is destroyed.
      shape.visible = false;
      shape.set_scale(0.1f);
      shape.sequence()
          .wait(duration * i / 10)
          .then([&shape] { shape.visible = true; })
          .tween(shape, duration, {.scale = 1, .easing = Easing::out_sine})
          .then([&shape] { shape.destroy(); });
    }
  }

  void finish(bool success) {
    destroy();
    on_finish_(success);
  }

  Finish on_finish_;
  Rect area_ = Rect::around({}, engine().screen().actual.size());
  // Declaration order matters: the size comes from area_ above, and this backdrop is added before
  // the figures' group and before the constructor's labels.
  Node& creative_ = add_rect(area_.size(), {}, random_color());
  Group& content_ = Group::add_group();
  int play_time_ = 3;
  int shape_counter_ = 0;
};

class SimulatedAdapter : public AdAdapter {
 public:
  SimulatedAdapter(SimulatedAds& ads, std::string provider)
      : AdAdapter(ads.engine()), ads_(ads), provider_(std::move(provider)) {}

  void init(const InitParams& /*params*/) override { ads_.note("init " + provider_); }

  bool serves(AdKind kind) const override {
    return kind == AdKind::interstitial || kind == AdKind::interstitial_video ||
           kind == AdKind::rewarded_video;
  }

  // The hook is ignored, and kinds that are not served are skipped without a note or an event.
  void load(AdKind kind, const AdUnit& /*hook*/) override {
    if (serves(kind)) ads_.preload(kind, true, 2s, provider_);
  }

  void show(AdKind kind, const AdUnit& /*hook*/) override {
    if (serves(kind)) ads_.show(kind, provider_);
  }

  bool is_rewarded_video_ready(const AdUnit& /*hook*/) override {
    return ads_.ready(AdKind::rewarded_video);
  }

 private:
  SimulatedAds& ads_;
  std::string provider_;
};

}  // namespace

std::unique_ptr<AdAdapter> SimulatedAds::get_lib_ads_simulated_plugin(std::string provider) {
  return std::make_unique<SimulatedAdapter>(*this, std::move(provider));
}

bool SimulatedAds::load_simulated_ads(bool force, bool on) {
  if (!utils_.settings().debug) {
    engine().log("SIMULATED ADS NOT ALLOWED IN PRODUCTION MODE");
    return false;
  }
  // Only the production check returns false. Being refused on a real device, or asking for the
  // state already in force, still returns true.
  if (!force && engine().device().info().kind != DeviceKind::simulator) {
    note("SIMULATED ADS DISABLED");
  } else if (on == loaded_) {
    note(on ? "simulated ads already loaded" : "simulated ads not loaded");
  } else if ((loaded_ = on)) {
    // Starting afresh drops marks left from earlier loads. Switching off does not clear them.
    ready_.clear();
    preload(AdKind::rewarded_video);
  }
  return true;
}

void SimulatedAds::preload(AdKind kind, bool success, Duration delay, const std::string& provider) {
  // The delayed call needs its own copy of the provider string, which [=] makes although the
  // parameter is a reference. Until the delay ends, an earlier ready mark stays; a failed load
  // then removes it.
  after(delay, [=, this] {
    ready_.erase(kind);
    if (success) ready_.insert(kind);
    const bool rewarded = kind == AdKind::rewarded_video;
    if (rewarded) engine().dispatch(RewardedVideoEvent{AdAction::preload, success});
    engine().dispatch(AdEvent{rewarded ? AdEventName::video_event : AdEventName::interstitial_event,
                              provider, AdAction::preload, success});
  });
}

void SimulatedAds::show(AdKind kind, const std::string& provider) {
  // Each load is good for one show. Readiness is not checked here, so the ad appears even when
  // nothing was loaded.
  ready_.erase(kind);
  engine().stage().add<SimulatedAd>(utils_.game(), kind, provider,
                                    guard([this, kind](bool success) { finish(kind, success); }));
}

void SimulatedAds::finish(AdKind kind, bool success) {
  // Interstitials report their closing without passing on the success value. When loaded is off,
  // they stop after that one event and nothing new is preloaded.
  if (kind != AdKind::rewarded_video) {
    engine().dispatch(AdEvent{AdEventName::interstitial_event, {}, AdAction::closed});
    if (!loaded_) return;
    engine().dispatch(InterstitialClose{});
    preload(AdKind::interstitial);
  } else if (loaded_) {
    engine().dispatch(RewardedVideoEvent{AdAction::playback_ended, success});
    preload(kind);
  } else {
    engine().dispatch(AdEvent{AdEventName::video_event, {}, AdAction::playback_ended, success});
  }
}

}  // namespace nidrello::ads
