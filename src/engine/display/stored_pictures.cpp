#include "engine/display/stored_pictures.hpp"

#include "engine/engine.hpp"

namespace nidrello {

bool StoredPictures::decodes(std::string_view bytes) const {
  return engine_.graphics().decodes(bytes);
}

bool StoredPictures::holds(const std::string& name) {
  const Folder& documents = engine_.documents();
  if (!documents.exists(name)) {
    checked_.erase(name);
    return false;
  }
  if (checked_.contains(name)) return true;
  const auto bytes = documents.read(name);
  if (bytes && decodes(*bytes)) {
    checked_.insert(name);
    return true;
  }
  remove(name);
  return false;
}

bool StoredPictures::save(const std::string& name, std::string_view bytes) {
  checked_.erase(name);
  if (!engine_.documents().write(name, bytes)) return false;
  checked_.insert(name);
  return true;
}

void StoredPictures::remove(const std::string& name) {
  checked_.erase(name);
  engine_.documents().remove(name);
}

}  // namespace nidrello
