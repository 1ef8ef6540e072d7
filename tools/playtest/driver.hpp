#pragma once

#include <iosfwd>

#include "engine/engine.hpp"
#include "platform/headless/headless_platform.hpp"
#include "playtest/options.hpp"
#include "playtest/sight.hpp"

namespace nidrello {

/// Something that the game did to the world outside.
struct RecordedEvent {
  enum class Kind { sound, request, open_url, plugin };

  Kind kind;
  std::string subject;  ///< The sound's file, the address, or the plugin's name.
  std::string call;     ///< Of a plugin: the operation,
  std::string args;     ///< and its arguments as the text of a JSON array.

  bool operator==(const RecordedEvent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RecordedEvent& event);

/// Plays an engine on the headless platform: its fingers, keys, clock and eyes. Points are in
/// content units, and only the functions that give pixels draw.
class Driver {
 public:
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  Engine& engine() const { return recorder_->engine(); }
  HeadlessDevice& device() { return platform_.device(); }
  StandIns& stand_ins() { return platform_.stand_ins(); }
  const std::string& documents_path() const { return platform_.ports().documents_path; }

  // Time

  void frame();
  void wait(Duration time);

  /// Runs frames until the condition holds. False when the limit comes first.
  bool wait_until(const std::function<bool()>& condition, Duration limit = 30s);

  /// Until the scene is the current one and its cross-fade is over.
  bool wait_for_scene(std::string_view name, Duration limit = 30s);

  // Input; each touch or key is followed by one frame.

  void touch(TouchPhase phase, Vec2 point, FingerId finger = 1);
  void down(Vec2 point, FingerId finger = 1) { touch(TouchPhase::began, point, finger); }
  void move(Vec2 point, FingerId finger = 1) { touch(TouchPhase::moved, point, finger); }
  void up(Vec2 point, FingerId finger = 1) { touch(TouchPhase::ended, point, finger); }
  void cancel(Vec2 point, FingerId finger = 1) { touch(TouchPhase::cancelled, point, finger); }
  void tap(Vec2 point);

  /// Moves a finger that is already down; `drag` also puts it down and lifts it.
  void slide(Vec2 from, Vec2 to, int steps = 10);
  void drag(Vec2 from, Vec2 to, int steps = 10);

  void key(const std::string& name);
  void back() { key("back"); }

  /// Presses a button, from 1, of the open alert. False when there is no such button.
  bool answer(int button) { return engine().alerts().answer(button); }

  void suspend() { engine().suspend(); }
  void resume(Duration away = {});

  /// Changes scene without a cross-fade, once any change under way is over. False when there is no
  /// such scene.
  bool go_to(std::string_view name, SceneParams params = {});

  // What is on the screen

  /// Empty before the first scene.
  const std::string& scene() const { return engine().scenes().current_name(); }
  const Alert* alert() const { return engine().alerts().current(); }
  std::vector<SeenPicture> pictures() const { return look_at(engine().stage()).pictures; }
  std::vector<SeenText> texts() const { return look_at(engine().stage()).texts; }

  /// Those whose file ends with `suffix`, back to front; or the frontmost of them.
  std::vector<SeenPicture> find_pictures(std::string_view suffix) const;
  std::optional<SeenPicture> find_picture(std::string_view suffix) const;
  std::optional<SeenText> find_text(std::string_view text) const;

  /// Writes the screen as a PNG. False when the file cannot be written.
  bool shot(const std::string& file);

  /// Draws the screen and reads it at a point, or reads an earlier capture.
  Color pixel(Vec2 point) { return pixel(engine().capture(), point); }
  Color pixel(const Bitmap& capture, Vec2 point) const;

  // What has happened

  /// Oldest first. Clear it to start afresh; the four functions below pick from it.
  std::vector<RecordedEvent> events;
  std::vector<std::string> sounds() const { return subjects(RecordedEvent::Kind::sound); }
  std::vector<std::string> requests() const { return subjects(RecordedEvent::Kind::request); }
  std::vector<std::string> urls() const { return subjects(RecordedEvent::Kind::open_url); }

  /// The calls into one plugin, or into any.
  std::vector<RecordedEvent> plugin_calls(std::string_view plugin = {}) const;

  const std::vector<std::string>& log() const { return platform_.device().log_lines; }
  const std::vector<std::string>& errors() const { return engine().errors(); }
  const std::vector<std::string>& missing() const { return engine().missing(); }
  bool exited() const { return platform_.device().exited; }

 protected:
  explicit Driver(const HarnessOptions& options);
  ~Driver() = default;

  const Platform& ports() const { return platform_.ports(); }

  /// Called by `go_to`, once no change is under way, just before it changes scene to `next`.
  std::function<void(std::string_view next)> before_jump;

  /// To be called by the constructor of the class that owns the engine.
  void attach(Engine& engine);

 private:
  std::vector<std::string> subjects(RecordedEvent::Kind kind) const;

  HeadlessPlatform platform_;
  std::optional<Owner> recorder_;
};

}  // namespace nidrello
