#pragma once

#include <string>
#include <vector>

#include "engine/basics/random.hpp"
#include "engine/display/group.hpp"
#include "engine/display/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/io/http.hpp"
#include "engine/io/mixer.hpp"
#include "engine/io/plugins.hpp"
#include "engine/motion/scheduler.hpp"
#include "engine/particles/particles.hpp"
#include "engine/ports/platform.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/skeleton/skeleton_library.hpp"
#include "engine/widgets/alerts.hpp"

namespace nidrello {

struct LiveCounts {
  std::size_t nodes = 0, timers = 0, tweens = 0, listeners = 0;

  bool operator==(const LiveCounts&) const = default;
};

/// One running stage with its clock, input, sound and files. Whoever owns it feeds it input and
/// frames; everything else happens in callbacks on that one thread.
class Engine {
 public:
  explicit Engine(Platform platform, const EngineConfig& config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Running

  /// Input, answers from outside, timers and tweens, the frame event, scene changes; in that order.
  /// Does nothing while suspended.
  void frame(Duration delta = frame_time);
  void draw();

  /// The stage, or one node of it alone, as pixels.
  Bitmap capture();
  Bitmap capture(Node& node);

  /// Cancels the touch, and holds the clock and the sound.
  void suspend();
  void resume();
  bool suspended() const { return suspended_; }

  /// Destroys every node. Call it before anything goes that their destroy hooks use.
  void shut_down();

  // Time and chance

  Duration now() const { return scheduler_.now(); }
  WallTime wall_time() const { return device().wall_time(); }
  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }

  // Events

  template <class Event>
  bool dispatch(const Event& event) {
    return events_.dispatch(event);
  }
  Events& events() { return events_; }

  // The screen

  const Screen& screen() const { return screen_; }

  /// The scenes lie at its bottom; what is added here stays above them all, and below the alerts.
  Group& stage() { return stage_; }
  SceneManager& scenes() { return scenes_; }
  Alerts& alerts() { return alerts_; }
  Input& input() { return input_; }
  Pictures& pictures() { return pictures_; }
  SkeletonLibrary& skeletons() { return skeletons_; }
  Particles& particles() { return particles_; }

  /// Every text is drawn this much lower than it is placed.
  float text_drop = 0;

  // The world outside

  Device& device() const { return platform_.device; }
  Graphics& graphics() const { return platform_.graphics; }
  const Folder& resources() const { return resources_; }
  const Folder& documents() const { return documents_; }
  const Folder& folder(Directory directory) const {
    return directory == Directory::resources ? resources_ : documents_;
  }
  Mixer& mixer() { return mixer_; }
  Http& http() { return http_; }
  Plugins& plugins() { return plugins_; }
  void log(std::string_view line) const { device().log(line); }
  bool open_url(const std::string& url);

  // How the run is going

  void report_missing(const std::string& resource);
  const std::vector<std::string>& missing() const { return missing_; }
  const std::vector<std::string>& errors() const { return errors_; }
  LiveCounts live() const;

 private:
  friend class Node;
  friend class Group;

  void bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }
  void record(const UnhandledError& error, bool handled);
  const DrawList& compose(Node& node);

  Platform platform_;
  Screen screen_;
  Folder resources_;
  Folder documents_;
  Random random_;
  std::vector<std::string> missing_;
  std::vector<std::string> errors_;
  Events events_;
  Scheduler scheduler_{events_};
  Pictures pictures_{*this};
  SkeletonLibrary skeletons_;
  Particles particles_;
  Mixer mixer_;
  Http http_;
  Plugins plugins_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  Group root_{*this};
  Group& stage_ = root_.add_group();
  Input input_{*this, root_};
  SceneManager scenes_{stage_.add_group()};
  Alerts alerts_{root_.add_group()};
  DrawList draw_list_;
  bool started_ = false;
  bool suspended_ = false;
};

}  // namespace nidrello
