#pragma once

#include <set>
#include <string>
#include <string_view>

namespace nidrello {

class Engine;

/// Pictures from outside that are kept among the documents. A file counts only once it has been
/// seen to decode, which is checked once a run; one that does not decode is removed, so that it is
/// fetched again.
class StoredPictures {
 public:
  explicit StoredPictures(Engine& engine) : engine_(engine) {}

  /// Whether the bytes will draw in full.
  bool decodes(std::string_view bytes) const;

  /// Whether the document is there and draws.
  bool holds(const std::string& name);

  /// Writes bytes that `decodes` has agreed to.
  bool save(const std::string& name, std::string_view bytes);

  /// For a document that was checked on its way in.
  void note_checked(const std::string& name) { checked_.insert(name); }

  void remove(const std::string& name);

 private:
  Engine& engine_;
  std::set<std::string, std::less<>> checked_;
};

}  // namespace nidrello
