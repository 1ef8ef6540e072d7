#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/basics/geometry.hpp"

namespace nidrello {

class Engine;

/// Pictures from outside that are kept among the documents, none larger in pixels than their place
/// can use. A file counts only once it has been seen whole and within that size, which is checked
/// once a run without decoding it; one that fails is removed, so that it is fetched again.
class StoredPictures {
 public:
  StoredPictures(Engine& engine, float longest_side)
      : engine_(engine), longest_side_(longest_side) {}

  /// Why bytes from outside are not to be kept, or nothing when they may be.
  std::optional<std::string> refusal(std::string_view bytes) const;

  /// In pixels, from the header alone. None when the bytes begin no picture.
  std::optional<Vec2> size(std::string_view bytes) const;

  /// The size of the document, when it is there and may be kept.
  std::optional<Vec2> held(const std::string& name);
  bool holds(const std::string& name) { return held(name).has_value(); }

  /// Writes bytes to which `refusal` has no objection.
  bool save(const std::string& name, std::string_view bytes);

  void remove(const std::string& name);

 private:
  Engine& engine_;
  float longest_side_;
  std::map<std::string, Vec2, std::less<>> checked_;
};

}  // namespace nidrello
