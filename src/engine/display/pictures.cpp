#include "engine/display/pictures.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/engine.hpp"

namespace nidrello {
namespace {

// Enough to keep the hub's pictures and the babies' atlases through an activity, so that going
// back and forth does not decode them again.
constexpr float unused_budget_bytes = 32 << 20;

std::string hd_name(std::string name) {
  return name.insert(std::min(name.rfind('.'), name.size()), "-hd");
}

float bytes_of(const Picture& picture) {
  return 4 * picture.texture->size().x * picture.texture->size().y;
}

}  // namespace

Picture Pictures::load(const PictureFile& file, float blur) {
  // A download can replace a document at any time.
  if (file.directory == Directory::documents || blur > 0) return read(file, blur);

  auto found = cache_.find(file.name);
  if (found == cache_.end()) {
    Picture picture = read(file, 0);
    if (!picture.texture) return picture;
    found = cache_.emplace(file.name, Entry{std::move(picture)}).first;
  }
  found->second.last_used = ++clock_;
  return found->second.picture;
}

Picture Pictures::read(const PictureFile& file, float blur) const {
  const auto read_at = [&](float density) -> Picture {
    const std::string name = density > 1 ? hd_name(file.name) : file.name;
    const auto path = engine_.folder(file.directory).path_of(name);
    auto texture =
        path ? engine_.graphics().load_picture(*path, blur * density, refusal(file.directory, name))
             : nullptr;
    if (!texture) return {};
    const Vec2 size = texture->size() / density;
    return {std::move(texture), size};
  };

  const bool hd = engine_.screen().hd;
  Picture picture = read_at(hd ? 2 : 1);
  if (!picture.texture) picture = read_at(hd ? 1 : 2);
  if (!picture.texture) engine_.report_missing(file.name);
  return picture;
}

// A document came from outside, and whatever checks it passed, its decoder refuses it. Gone, it is
// fetched again; kept, it would be drawn blank at every start. What ships with the game stays.
std::function<void(std::string_view)> Pictures::refusal(Directory directory,
                                                        const std::string& name) const {
  if (directory != Directory::documents) return {};
  return [&engine = engine_, name](std::string_view why) {
    // Said once, though several textures of the file may find it refused.
    if (engine.documents().remove(name)) {
      engine.log(fmt::format("picture refused by its decoder, removed: {} ({})", name, why));
    }
  };
}

void Pictures::trim() {
  std::vector<decltype(cache_)::iterator> unused;
  for (auto entry = cache_.begin(); entry != cache_.end(); ++entry) {
    if (entry->second.picture.texture.use_count() == 1) {
      unused.push_back(entry);
    } else {
      entry->second.last_used = clock_;
    }
  }
  ++clock_;
  std::ranges::sort(unused, std::greater{}, [](auto entry) { return entry->second.last_used; });

  float kept = 0;
  for (const auto entry : unused) {
    kept += bytes_of(entry->second.picture);
    if (kept > unused_budget_bytes) cache_.erase(entry);
  }
}

}  // namespace nidrello
