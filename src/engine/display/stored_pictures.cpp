/*
 * Keeps pictures fetched from outside as documents and remembers which of them passed the whole
 * check. New bytes are judged by the function that `picture_check` returns, `refusal` reads that
 * verdict, and `save` writes what passed. For a kept file, `held` asks `checked_` first, then the
 * record, and runs the whole check only when neither knows the file. What `save`, `held` and
 * `remove` learn waits in `unwritten_` until `write_record` merges it into the record document.
 */
#include "engine/display/stored_pictures.hpp"

#include <fmt/core.h>
#include <zlib.h>

#include "engine/engine.hpp"
#include "engine/io/json.hpp"

namespace nidrello {
namespace {

// Raised whenever the whole check of a picture becomes stricter, so that what the earlier check
// passed is checked again in full.
constexpr int check_edition = 1;

// `crc32_z` takes its length as a `size_t`, so the size is not narrowed as it would be for
// `crc32`.
std::uint32_t checksum(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

/// Why the header keeps the picture out: its decoder refuses it, or it has more pixels a side than
/// their place can use.
std::optional<std::string> header_fault(const PictureHeader& header, float longest_side) {
  // Without a size there is nothing to compare, so the decoder's own reason is passed on. The
  // limit holds for each side, not for the area: with a limit of 2048, 2048x100 passes and
  // 2049x100 does not.
  if (!header.size) return header.fault;
  if (header.size->x <= longest_side && header.size->y <= longest_side) return std::nullopt;
  return fmt::format("too large in pixels: {}x{}, at most {} a side",
                     static_cast<long long>(header.size->x), static_cast<long long>(header.size->y),
                     static_cast<long long>(longest_side));
}

}  // namespace

Network::BodyCheck picture_check(std::size_t most_bytes, float longest_side, PictureChecks checks) {
  // The limits and checks are captured by value, as the function runs later on the network's
  // thread and must not reach back into a `StoredPictures`.
  return [most_bytes, longest_side,
          checks = std::move(checks)](std::string_view bytes) -> std::optional<std::string> {
    if (bytes.size() > most_bytes) {
      return fmt::format("too large: {} bytes, at most {}", bytes.size(), most_bytes);
    }
    if (auto fault = header_fault(checks.header(bytes), longest_side)) return fault;
    return checks.whole(bytes);
  };
}

StoredPictures::~StoredPictures() {
  // The waiting task belongs to `tasks_`, which goes with this object, so pending changes are
  // written here.
  if (!unwritten_.empty()) write_record();
}

Network::BodyRules StoredPictures::check(std::size_t most_bytes) const {
  return {most_bytes,
          picture_check(most_bytes, longest_side_, engine_.graphics().picture_checks())};
}

std::optional<std::string> StoredPictures::refusal(const HttpResponse& answer) const {
  if (auto fault = header_refusal(answer.body)) return fault;
  // `body_passed` has three states: empty means that no check ran, which refuses the body just as
  // false does.
  if (!answer.body_passed) return "not checked";
  return *answer.body_passed ? std::nullopt : std::optional{answer.body_fault};
}

// The header first: a few kilobytes can say that they hold gigabytes of pixels.
std::optional<std::string> StoredPictures::header_refusal(std::string_view bytes) const {
  return header_fault(engine_.graphics().picture_header(bytes), longest_side_);
}

std::optional<Vec2> StoredPictures::size(std::string_view bytes) const {
  return engine_.graphics().picture_header(bytes).size;
}

std::optional<Vec2> StoredPictures::held(const std::string& name) {
  const Folder& documents = engine_.documents();
  // Asked on every call, before `checked_`, as the document can vanish another way during the run.
  if (!documents.exists(name)) {
    checked_.erase(name);
    return std::nullopt;
  }
  if (const auto checked = checked_.find(name); checked != checked_.end()) return checked->second;
  const auto bytes = documents.read(name);
  if (bytes) {
    const bool known = checked_before(name, *bytes);
    // The record vouches only that the file is whole, so the header is held against the size limit
    // even for a known file.
    if (!header_refusal(*bytes) && (known || !engine_.graphics().picture_fault(*bytes))) {
      if (!known) record(name, *bytes);
      return checked_[name] = size(*bytes).value();
    }
  }
  // A failed read, a refused header and a failed whole check all end here, and the document is
  // deleted.
  remove(name);
  return std::nullopt;
}

// Checks nothing itself: the bytes are recorded as whole on the caller's word, so `refusal` must
// have passed them. The old size is forgotten before the write, so a failed write leaves no stale
// entry.
bool StoredPictures::save(const std::string& name, std::string_view bytes) {
  checked_.erase(name);
  if (!engine_.documents().write(name, bytes)) return false;
  checked_[name] = size(bytes).value_or(Vec2{});
  record(name, bytes);
  return true;
}

void StoredPictures::remove(const std::string& name) {
  checked_.erase(name);
  engine_.documents().remove(name);
  record(name, std::nullopt);
}

// The record is read and written whole, as others may keep their files in it too.

bool StoredPictures::checked_before(const std::string& name, std::string_view bytes) const {
  const auto matches = [&](const Json& bytes_recorded, const Json& crc32_recorded) {
    return bytes_recorded == bytes.size() && crc32_recorded == checksum(bytes);
  };
  // A pending change is newer than the document, so it decides alone. A pending none means
  // forgotten, hence not checked.
  if (const auto unwritten = unwritten_.find(name); unwritten != unwritten_.end()) {
    return unwritten->second && matches(unwritten->second->bytes, unwritten->second->crc32);
  }
  const Json record = parse_json(engine_.documents().read(record_).value_or("")).value_or(nullptr);
  if (member(record, "check") != check_edition) return false;
  const Json& file = member(member(record, "files"), name);
  return matches(member(file, "bytes"), member(file, "crc32"));
}

void StoredPictures::record(const std::string& name, std::optional<std::string_view> bytes) {
  unwritten_[name] = bytes ? std::optional{Checked{bytes->size(), checksum(*bytes)}} : std::nullopt;
  // One task serves all changes until it runs: of ten pictures saved in one frame, the first
  // starts it and the others only add to `unwritten_`.
  if (!writing_.active()) writing_ = tasks_.after(0ms, [this] { write_record(); });
}

void StoredPictures::write_record() {
  const Folder& documents = engine_.documents();
  Json record = parse_json(documents.read(record_).value_or("")).value_or(nullptr);
  // A record of another edition, or one without a list of files, is started afresh, so its old
  // entries no longer count.
  if (member(record, "check") != check_edition || !member(record, "files").is_object()) {
    record = {{"check", check_edition}, {"files", Json::object()}};
  }
  Json& files = record["files"];
  const Json before = files;
  for (const auto& [name, checked] : std::exchange(unwritten_, {})) {
    files.erase(name);
    if (checked) files[name] = {{"bytes", checked->bytes}, {"crc32", checked->crc32}};
  }
  // What has gone another way, as room was made, leaves nothing behind.
  for (auto file = files.begin(); file != files.end();) {
    // `erase` returns the entry after the removed one, so neither branch steps on from an erased
    // entry.
    file = documents.exists(file.key()) ? std::next(file) : files.erase(file);
  }
  // Skips the write when nothing changed, as after forgetting a name that was not listed.
  if (files != before) documents.write(record_, encode_json(record));
}

}  // namespace nidrello
