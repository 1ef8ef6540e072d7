#include "engine/display/stored_pictures.hpp"

#include <fmt/core.h>

#include "engine/engine.hpp"

namespace nidrello {

std::optional<std::string> StoredPictures::refusal(std::string_view bytes) const {
  // The header first: a few kilobytes can say that they hold gigabytes of pixels.
  const std::optional<Vec2> pixels = size(bytes);
  if (!pixels) return "damaged";
  if (pixels->x > longest_side_ || pixels->y > longest_side_) {
    return fmt::format("too large in pixels: {}x{}, at most {} a side",
                       static_cast<long long>(pixels->x), static_cast<long long>(pixels->y),
                       static_cast<long long>(longest_side_));
  }
  if (!engine_.graphics().is_whole_picture(bytes)) return "damaged";
  return std::nullopt;
}

std::optional<Vec2> StoredPictures::size(std::string_view bytes) const {
  return engine_.graphics().picture_size(bytes);
}

std::optional<Vec2> StoredPictures::held(const std::string& name) {
  const Folder& documents = engine_.documents();
  if (!documents.exists(name)) {
    checked_.erase(name);
    return std::nullopt;
  }
  if (const auto checked = checked_.find(name); checked != checked_.end()) return checked->second;
  const auto bytes = documents.read(name);
  if (bytes && !refusal(*bytes)) return checked_[name] = size(*bytes).value();
  remove(name);
  return std::nullopt;
}

bool StoredPictures::save(const std::string& name, std::string_view bytes) {
  checked_.erase(name);
  if (!engine_.documents().write(name, bytes)) return false;
  checked_[name] = size(bytes).value_or(Vec2{});
  return true;
}

void StoredPictures::remove(const std::string& name) {
  checked_.erase(name);
  engine_.documents().remove(name);
}

}  // namespace nidrello
