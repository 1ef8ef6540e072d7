#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/basics/geometry.hpp"
#include "engine/basics/owner.hpp"
#include "engine/ports/graphics.hpp"
#include "engine/ports/network.hpp"

namespace nidrello {

class Engine;

/// The check of a picture from outside, the cheapest first: its length against `most_bytes`, then
/// its header, as its decoder reads it, against `longest_side`, and only then the whole check of
/// `checks`, whose work grows with what the header claims. Why it refuses the bytes, in the words
/// of the limit or of the check that refuses them; none when they pass.
Network::BodyCheck picture_check(std::size_t most_bytes, float longest_side, PictureChecks checks);

/// Pictures from outside that are kept among the documents, none larger in pixels than their place
/// can use. A file counts only once it has been seen whole and within that size, which is checked
/// once a run without decoding it; one that fails is removed, so that it is fetched again.
///
/// Whether a file is whole costs about as much as decoding it, so that check is made where no frame
/// waits on it: for bytes that arrive, by the request on the network's thread; for a kept file,
/// once and remembered in the document `record` by the file's length and checksum. Until the file
/// changes, each later run then reads only its header. What the record gains is written once, at
/// the next frame or as this goes, not once a file.
class StoredPictures {
 public:
  StoredPictures(Engine& engine, float longest_side, std::string record)
      : engine_(engine), tasks_(engine), longest_side_(longest_side), record_(std::move(record)) {}
  ~StoredPictures();
  StoredPictures(const StoredPictures&) = delete;
  StoredPictures& operator=(const StoredPictures&) = delete;

  /// For the request of bytes that may be kept, of at most `most_bytes`: the transfer stops past
  /// them, and `picture_check` judges what comes.
  Network::BodyRules check(std::size_t most_bytes) const;

  /// Why the answer's body is not to be kept, or nothing when it may be. Whether it is whole is the
  /// verdict of `check`, made with the request, and its reason is given: without one, the body
  /// counts as not checked.
  std::optional<std::string> refusal(const HttpResponse& answer) const;

  /// In pixels, from the header alone. None when the bytes begin no picture.
  std::optional<Vec2> size(std::string_view bytes) const;

  /// The size of the document, when it is there and may be kept.
  std::optional<Vec2> held(const std::string& name);
  bool holds(const std::string& name) { return held(name).has_value(); }

  /// Writes bytes to which `refusal` has no objection.
  bool save(const std::string& name, std::string_view bytes);

  void remove(const std::string& name);

 private:
  /// Why the header keeps the picture out, or none.
  std::optional<std::string> header_refusal(std::string_view bytes) const;

  struct Checked {
    std::uintmax_t bytes = 0;
    std::uint32_t crc32 = 0;
  };

  /// Whether the record has these very bytes as checked whole.
  bool checked_before(const std::string& name, std::string_view bytes) const;
  /// Records the bytes as whole, or, with none, forgets the name.
  void record(const std::string& name, std::optional<std::string_view> bytes);
  void write_record();

  Engine& engine_;
  Owner tasks_;
  float longest_side_;
  std::string record_;
  std::map<std::string, Vec2, std::less<>> checked_;
  std::map<std::string, std::optional<Checked>> unwritten_;  // None forgets the name.
  Ticket writing_;
};

}  // namespace nidrello
