#pragma once

#include <array>

#include "scenes/feeding/tool.hpp"

namespace nidrello::feeding {

/// Is filled by the teapot, and can be picked up only then.
class Glass : public Tool {
 public:
  Glass(FeedingGame& table, Vec2 home);

  bool full() const { return full_; }
  void fill();

 private:
  void carried() override;
  void dropped() override;
  void drink();
  void empty(Callback done);
  void finish_drinking();

  std::array<Image*, 4> levels_{};  ///< From full to empty.
  bool full_ = false;
};

}  // namespace nidrello::feeding
