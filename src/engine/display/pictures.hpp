#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/io/folder.hpp"
#include "engine/ports/graphics.hpp"

namespace nidrello {

class Engine;

/// A picture's name without "-hd", and where it lies.
struct PictureFile {
  PictureFile(std::string file, Directory in = Directory::resources)
      : name(std::move(file)), directory(in) {}
  PictureFile(const char* file) : name(file) {}
  PictureFile(std::string_view file) : name(file) {}

  std::string name;
  Directory directory = Directory::resources;
};

struct Picture {
  std::shared_ptr<Texture> texture;  ///< None when the file is missing.
  Vec2 size{};                       ///< In content units.
};

/// Hands out textures in the size that suits the screen. They are shared, and those that nothing
/// uses any more are kept, the latest first, within a budget.
class Pictures {
 public:
  explicit Pictures(Engine& engine) : engine_(engine) {}

  /// A missing picture is reported to the engine. `blur` is in content units. A document that its
  /// decoder refuses is removed once it has been drawn, so that whatever keeps it fetches it again.
  Picture load(const PictureFile& file, float blur = 0);

  void trim();

 private:
  struct Entry {
    Picture picture;
    std::uint64_t last_used = 0;
  };

  Picture read(const PictureFile& file, float blur) const;
  std::function<void(std::string_view why)> refusal(Directory directory,
                                                    const std::string& name) const;

  Engine& engine_;
  std::map<std::string, Entry, std::less<>> cache_;
  std::uint64_t clock_ = 0;
};

}  // namespace nidrello
