#pragma once

#include "lib_ads/adapters/network.hpp"

namespace nidrello::ads {

/// The adapter of every network with a native side: it does what the network's description says.
/// With no native side, all it does is log.
class PluginAdapter : public AdAdapter {
 public:
  PluginAdapter(AdUtils& utils, Network network);

  void init(const InitParams& params) override;
  bool serves(AdKind kind) const override { return serving(kind).has_value(); }
  void load(AdKind kind, const AdUnit& hook) override;
  void show(AdKind kind, const AdUnit& hook) override;
  void hide(AdKind kind, const AdUnit& hook) override;
  void destroy_banner(const AdUnit& hook) override;
  bool is_rewarded_video_ready(const AdUnit& hook) override;
  void on_system_event(SystemEvent event) override;

  // For the test panels

  std::string_view key() const { return network_.key; }
  AdUtils& utils() const { return utils_; }
  bool has_plugin() const { return !plugin_.empty(); }
  bool plugin_offers(std::string_view operation) const;

  /// Never through a bridge. Null when there is no such operation.
  Json call_plugin(std::string_view operation, const Json& args);
  void note(std::string_view line) const;

  /// The network's own logging, which a test panel switches.
  bool sdk_logging = false;

 protected:
  using Verdict = std::function<void(bool)>;

  /// Whether the call has all the arguments that it needs.
  bool complete(const Call& call, const InitParams& params) const;

  /// To the plugin or the bridge. Null when the call was not made.
  Json send(const Call& call, const InitParams& params = {});
  bool ask(const Call& call, const AdUnit& hook = {});

  /// For an operation that takes a callback as its last argument.
  void ask_later(std::string_view operation, Verdict verdict);

  /// Only a bridge gets it.
  void command(std::string_view word);

  void log_action(std::string_view action) const;
  void answer_preload(AdEventName name, bool success);

  virtual void start(const InitParams& params);
  virtual void send_load(AdKind kind, const AdUnit& hook);
  virtual void send_show(AdKind kind, const AdUnit& hook);
  /// Said when a show finds nothing loaded.
  virtual std::string not_ready_line(AdKind kind, const AdUnit& hook) const;

  /// Gets every answer of the network's event name.
  virtual void on_ads_request(const Json& answer);
  virtual bool is_own(const Json& answer) const;
  void dump_answer(const Json& answer) const;
  void translate(const Json& answer, std::string_view status, const Json& info);

  void use_plugin(std::string name);
  bool has_bridge() const { return !bridge_.empty(); }
  bool on_ios() const;
  const Network& network() const { return network_; }

  bool rewarded_video_preloaded_ = false;

 private:
  const std::optional<Serving>& serving(AdKind kind) const;
  void choose_native_side();
  void on_plugin_event(std::string_view plugin, std::string_view name, const Json& data);
  void log_step(AdKind kind, std::string_view step) const;
  void note_operation(AdKind kind, std::string_view step) const;
  Json arguments(const Call& call, const InitParams& params) const;
  Json send(const Call& call, const InitParams& params, const Json& callback);

  AdUtils& utils_;
  Network network_;
  std::string plugin_;
  std::string bridge_;
  bool initialized_ = false;
  std::map<int, Verdict> verdicts_;
  int last_callback_ = 0;
};

}  // namespace nidrello::ads
