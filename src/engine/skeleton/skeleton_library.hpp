#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace nidrello {

/// Skeletons and animations as they were read from their files, so that a figure that is made
/// again is not read again. Each figure works on a copy of the data; the animations fit every copy.
class SkeletonLibrary {
 public:
  /// What `read` gives, the first time that the key is asked for. It may throw, and is then asked
  /// again the next time.
  const SkeletonData& skeleton(std::string_view key, const std::function<SkeletonData()>& read);

  /// An animation of the skeleton of that key, which `read` appends to the data's animations the
  /// first time. The data itself keeps none of them.
  std::shared_ptr<const Animation> animation(std::string_view key, std::string_view name,
                                             const std::function<void(SkeletonData&)>& read);

 private:
  struct Entry {
    SkeletonData data;
    std::map<std::string, std::shared_ptr<const Animation>, std::less<>> animations;
  };

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace nidrello
