/*
 * Checks how picture files are judged before they are kept or used, with PNG and JPEG bytes built
 * for the purpose. A check looks at the length, then the header, then the whole picture, and its
 * verdict travels with a network answer. What passes is noted in a record with its length and
 * checksum, which a later object reads so that it need not check an unchanged file in full again.
 * The tests write files and record by hand, or run a frame so that the record gets written.
 */
#include "engine/display/stored_pictures.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/io/json.hpp"
#include "playtest/engine_harness.hpp"
#include "support/expect_clean.hpp"
#include "support/pixels.hpp"

namespace nidrello {
namespace {

constexpr const char* record = "checked.json";

class StoredPicturesTest : public testing::Test {
 protected:
  void TearDown() override { expect_clean(harness); }

  /// What a later run finds: a record of these bytes as whole, as it would have written for them.
  void recorded_as_whole(const std::string& bytes, int edition = 1) {
    const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    documents.write(
        record, encode_json({{"check", edition},
                             {"files", {{"a.png", {{"bytes", bytes.size()}, {"crc32", crc}}}}}}));
  }

  Json files_recorded() const {
    return member(parse_json(documents.read(record).value_or("")).value_or(nullptr), "files");
  }

  // The order of these members must stay: engine and documents refer into the harness, and damaged
  // is made from good.
  EngineHarness harness;
  Engine& engine = harness.engine();
  const Folder& documents = engine.documents();
  const std::string good = plain_png(16, 8);
  const std::string damaged = damaged_png(good);
};

TEST_F(StoredPicturesTest, AFileCheckedWholeOnceIsNotCheckedInFullAgainUntilItChanges) {
  // A damaged file stands in for one that the whole check would pass: kept, it shows that the
  // check was not made.
  const struct {
    const char* what;
    std::string recorded;
    int edition;
    bool kept;
  } cases[] = {
      {"unchanged since its check", damaged, 1, true},
      {"changed on disk since", good, 1, false},
      {"checked by an earlier, looser check", damaged, 0, false},
  };
  for (const auto& [what, recorded, edition, kept] : cases) {
    SCOPED_TRACE(what);
    // The bytes on disk are the damaged ones in all three cases; only the record differs. If the
    // full check is made, it fails and holds also removes the file, so kept answers for both.
    ASSERT_TRUE(documents.write("a.png", damaged));
    recorded_as_whole(recorded, edition);
    StoredPictures later_run{engine, 64, record};
    EXPECT_EQ(later_run.holds("a.png"), kept);
    EXPECT_EQ(documents.exists("a.png"), kept);
  }
  // Nor does a record that is no record let anything through.
  ASSERT_TRUE(documents.write("a.png", damaged));
  ASSERT_TRUE(documents.write(record, R"({"check":1,"files":[1]})"));
  EXPECT_FALSE(StoredPictures(engine, 64, record).holds("a.png"));
}

TEST_F(StoredPicturesTest, WhatPassesOrIsSavedIsRecordedAtTheNextFrameAndWhatGoesIsForgotten) {
  StoredPictures pictures{engine, 64, record};
  ASSERT_TRUE(documents.write("a.png", good));
  ASSERT_TRUE(pictures.holds("a.png"));
  ASSERT_TRUE(pictures.save("b.png", good));
  // The record is not written along with each change but at the next frame.
  EXPECT_FALSE(documents.exists(record));
  harness.frame();
  const Json files = files_recorded();
  EXPECT_EQ(files.size(), 2u);
  EXPECT_EQ(member(member(files, "a.png"), "bytes"), good.size());
  EXPECT_EQ(member(files, "b.png"), member(files, "a.png"));

  pictures.remove("a.png");
  documents.remove("b.png");  // As what makes room in a cache does.
  ASSERT_TRUE(pictures.save("c.png", good));
  harness.frame();
  // b.png was deleted without telling the pictures, yet its entry goes too when the record is next
  // written, which leaves c.png.
  EXPECT_EQ(files_recorded().size(), 1u);
  EXPECT_TRUE(files_recorded().contains("c.png"));
}

TEST_F(StoredPicturesTest, AnAnswerIsWholeOnlyByItsRequestsVerdict) {
  StoredPictures pictures{engine, 64, record};
  HttpResponse answer{.is_error = false, .status = 200, .body = good};
  EXPECT_EQ(pictures.refusal(answer), "not checked");
  // Does the network's part: it runs the check on the body and stores the verdict, which refusal
  // then reads. An answer with neither a pass nor a fault is refused as not checked.
  const auto check = [&] {
    const std::optional<std::string> fault = pictures.check(1 << 20).check(answer.body);
    answer.body_passed = !fault;
    answer.body_fault = fault.value_or("");
  };
  check();
  EXPECT_EQ(pictures.refusal(answer), std::nullopt);
  answer.body = damaged;
  check();
  EXPECT_EQ(pictures.refusal(answer), "damaged: a chunk runs past the end of the file");
  answer.body = plain_png(128, 8);
  // Marked as passed by hand: the pixel limit of 64 holds even then, and 128 is over it.
  answer.body_passed = true;
  EXPECT_EQ(pictures.refusal(answer), "too large in pixels: 128x8, at most 64 a side");
}

TEST_F(StoredPicturesTest, ABodyIsJudgedByItsLengthThenItsHeaderBeforeAnyCostlyCheck) {
  constexpr std::size_t icon_bytes = 192 << 10;
  // Small files whose headers claim billions of pixels, of the shapes that cost their decoders
  // the most for their size; each claims its own size.
  const JpegScan dc_only{.components = {1}};
  // One row of the PNG below: a filter byte and 999'999 grey pixels make 1'000'000 bytes, while
  // its header claims 16'000 rows.
  const std::string one_row_of_zeros = zlib_stream(std::string(1'000'000, '\0'));
  std::string twelve_bits = plain_jpeg(16, 16);
  // After the two marker bytes and two bytes of length comes the sample precision, here set to 12,
  // which the decoder refuses.
  twelve_bits[twelve_bits.find("\xff\xc0") + 4] = 12;
  const struct {
    const char* what;
    std::string bytes;
    std::optional<std::string> refusal;
    int headers_read, whole_checks;
  } cases[] = {
      {"a progressive JPEG with a DC scan only",
       jpeg_of({.frame = '\xc2', .width = 23'168, .height = 23'168, .scans = {dc_only}}),
       "too large in pixels: 23168x23168, at most 64 a side", 1, 0},
      {"a baseline JPEG",
       jpeg_of({.frame = '\xc0', .width = 65'500, .height = 65'500, .scans = {{{1}, 0, 63}}}),
       "too large in pixels: 65500x65500, at most 64 a side", 1, 0},
      {"a PNG of zero rows", png_file(png_header(999'999, 16'000, 8, 0), one_row_of_zeros),
       "too large in pixels: 999999x16000, at most 64 a side", 1, 0},
      {"more bytes than the limit", good + std::string(icon_bytes, '\0'),
       fmt::format("too large: {} bytes, at most 196608", good.size() + icon_bytes), 0, 0},
      {"a JPEG header that its decoder refuses", twelve_bits,
       "its decoder says: Unsupported JPEG data precision 12", 1, 0},
      {"a PNG header that its decoder refuses", png_file(png_header(16, 16, 4, 2), ""),
       "its decoder says: Invalid color type/bit depth combination in IHDR; Invalid IHDR data", 1,
       0},
      {"neither PNG nor JPEG", "<html>", "damaged: neither PNG nor JPEG", 1, 0},
      {"a picture within the limits", good, std::nullopt, 1, 1},
  };
  const PictureChecks real = engine.graphics().picture_checks();
  StoredPictures pictures{engine, 64, record};
  for (const auto& [what, bytes, refusal, headers_read, whole_checks] : cases) {
    SCOPED_TRACE(what);
    int headers = 0, wholes = 0;
    // Wraps the real checks in counters, so that the table can tell not just the verdict but how
    // far the work went: a body over the length limit costs no header read, and a refused header
    // no whole check.
    const Network::BodyCheck counted = picture_check(icon_bytes, 64,
                                                     {[&](std::string_view bytes) {
                                                        ++headers;
                                                        return real.header(bytes);
                                                      },
                                                      [&](std::string_view bytes) {
                                                        ++wholes;
                                                        return real.whole(bytes);
                                                      }});
    EXPECT_EQ(counted(bytes), refusal);
    EXPECT_EQ(headers, headers_read);
    EXPECT_EQ(wholes, whole_checks);
    // As the pictures hand it to the network, with the limit that stops the transfer.
    const Network::BodyRules rules = pictures.check(icon_bytes);
    EXPECT_EQ(rules.most_bytes, icon_bytes);
    EXPECT_EQ(rules.check(bytes), refusal);
  }
}

}  // namespace
}  // namespace nidrello
