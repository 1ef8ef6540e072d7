// The game's speed, against a unit measured in the same run: one finished frame of a single
// full-screen blended picture. Only ratios count, so a loaded machine slows both sides alike.
//
//   bench            every row and, last, the worst ratio of each kind
//   bench --bare     a child: a bare window with an OpenGL ES 2 context and one frame
//   bench --launch   a child: the game, to the menu, then through every scene

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>
#include <httplib.h>
#include <jpeglib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include "answers.hpp"
#include "app/app.hpp"
#include "core/scene_names.hpp"
#include "engine/display/stored_pictures.hpp"
#include "engine/io/json.hpp"
#include "lib_ads/house/creative_request.hpp"
#include "platform/desktop/desktop_platform.hpp"
#include "platform/graphics/picture_file.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "playtest/engine_harness.hpp"
#include "playtest/harness.hpp"
#include "scenes/minigame_frame/activity_game.hpp"

extern char** environ;

namespace nidrello {
namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr Vec2 screen{1280, 720};

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

template <class Work>
double time_of(Work&& work) {
  const Clock::time_point start = Clock::now();
  work();
  return Millis{Clock::now() - start}.count();
}

/// One frame, drawn to its last pixel.
double finished_frame(Driver& game) {
  return time_of([&] {
    game.frame();
    game.engine().draw();
  });
}

double unit() {
  EngineHarness bare{{.screen = screen}};
  const Rect shown = bare.engine().screen().actual;
  Image& picture =
      bare.stage().add_image("images/kindergarden/2.png", shown.size(), shown.centre());
  picture.alpha = 0.5f;
  for (int i = 0; i < 20; ++i) finished_frame(bare);
  std::vector<double> frames;
  for (int i = 0; i < 300; ++i) frames.push_back(finished_frame(bare));
  return median(frames);
}

/// Frames of ordinary play: a finger wanders over the screen now and then.
std::vector<double> play(Driver& game, int count, bool drawn = true) {
  const Rect area = game.engine().screen().content;
  std::vector<double> frames;
  for (int i = 0; i < count; ++i) {
    const float along = static_cast<float>(i % 60) / 60;
    const Vec2 at =
        Vec2{area.left, area.top} + area.size() * Vec2{0.2f + 0.6f * along, 0.7f - 0.4f * along};
    if (i % 60 == 10) game.engine().input().touch(TouchPhase::began, at, 1);
    if (i % 60 > 10 && i % 60 < 40) game.engine().input().touch(TouchPhase::moved, at, 1);
    if (i % 60 == 40) game.engine().input().touch(TouchPhase::ended, at, 1);
    frames.push_back(drawn ? finished_frame(game) : time_of([&] { game.frame(); }));
  }
  return frames;
}

/// The longest frame from the order to change until the new scene has faded in.
double change(Driver& game, std::string_view name) {
  SceneManager& scenes = game.engine().scenes();
  game.wait_until([&] { return !scenes.changing() && !scenes.change_waiting(); });
  double longest = 0;
  longest = std::max(longest, time_of([&] {
                       scenes.go_to(name, 300ms);
                       game.frame();
                       game.engine().draw();
                     }));
  for (int i = 0;
       i < 600 && (scenes.changing() || scenes.change_waiting() || scenes.current_name() != name);
       ++i) {
    longest = std::max(longest, finished_frame(game));
  }
  return longest;
}

struct PanelWait {
  double frame_ms = 0;    ///< The median, drawn.
  double opening_ms = 0;  ///< The frame that opens the panel.
  double longest_ms = 0;  ///< Of those that follow, drawn.
  double check_ms = 0;    ///< The longest of its checks for the icons, each timed alone.
};

/// The more-games panel over a cached list as large as its limits let an answer be, or over one
/// of six apps, as real ones are, waiting for icons that never come: it checks for them every
/// 500 ms.
PanelWait waiting_panel(bool at_limits = true) {
  const TemporaryFolder documents;
  constexpr JsonLimits most = crosspromo::Catalogue::list_limits;
  const JsonLimits limits = at_limits ? most : JsonLimits{most.most_bytes, 3 + 6 * 14};
  const std::string tail = R"("from_web":true})";
  std::string list = "{";
  // The list and its "from_web", then each entry's key, its object and six fields.
  std::size_t values = 3;
  for (int i = 1;; ++i) {
    const std::string entry = fmt::format(
        R"("{0}":{{"app_id":"app{0}","app_name":"App number {0}","url_icon":"a.example/icons/app{0}.png",)"
        R"("url_icon_hd":"a.example/icons/hd/app{0}.png","url_icon_xhd":"a.example/icons/xhd/app{0}.png",)"
        R"("url_store":"store.example/details?id=com.example.app{0}"}},)",
        i);
    if (values + 14 > limits.most_values ||
        list.size() + entry.size() + tail.size() > limits.most_bytes) {
      break;
    }
    list += entry;
    values += 14;
  }
  list += tail;
  const Folder folder{documents.path()};
  folder.write("crosspromo_v3.json", list);
  folder.write("crosspromo_v3_version_local.json",
               fmt::format(R"({{"version":1,"last_update":{}}})",
                           HeadlessDevice::default_start.time_since_epoch().count()));

  Harness game{{.target = "play",
                .screen = screen,
                .documents = documents.path(),
                .settings = [](Settings& settings) { settings.ads_provider_mode.reset(); }}};
  game.start();
  game.wait_for_scene(scene_names::menu);
  game.wait(6s);  // Past the start of the ad library, whose work is not the panel's.
  PanelWait wait;
  wait.opening_ms = time_of([&] {
    game.app().crosspromo().open_panel();
    game.frame();
    game.engine().draw();
  });
  std::vector<double> frames;
  for (int i = 0; i < 180; ++i) frames.push_back(finished_frame(game));
  // Timed alone: the frames' own work is the menu's behind the panel, a baby's voice among it.
  crosspromo::Catalogue& catalogue = game.app().crosspromo().catalogue();
  for (int i = 0; i < 20; ++i) {
    wait.check_ms = std::max(wait.check_ms,
                             time_of([&] { static_cast<void>(catalogue.all_icons_downloaded()); }));
  }
  wait.frame_ms = median(frames);
  wait.longest_ms = *std::ranges::max_element(frames);
  game.app().crosspromo().destroy();
  game.frame();
  return wait;
}

/// The maker's servers at a start: the remote configuration shows the more-games button, which
/// reads its list, and the ad settings put the house network first, whose creative names pictures.
class MakersServers {
 public:
  MakersServers() : port_{server_.bind_to_any_port("127.0.0.1")} {}
  ~MakersServers() { server_.stop(); }

  std::string host() const { return fmt::format("127.0.0.1:{}", port_); }

  void start(const std::string& creative) {
    const std::string settings =
        R"({"a":"nidrello","uh":"6","h":"change_scene","tba":"30","s":{"play":[)"
        R"({"p":"chartboost","pid":"P","sid":"S","ty":"interstitial","pr":"1","tid":"42","s":1},)"
        R"({"p":"admob","pid":"P","sid":"S","ty":"interstitial","pr":"2","s":1}]}})";
    const std::map<std::string, std::string> answers{
        {"/c/tovaki_rc.php", R"({"success":1,"rd":0,"mg":1})"},
        {"/ads/get_settings_v3.php", settings},
        {"/tovaki_xp.php", creative}};
    server_.Get(".*", [answers](const httplib::Request& request, httplib::Response& response) {
      const auto found = answers.find(request.path);
      if (found == answers.end()) {
        response.status = 404;
        return;
      }
      response.set_content(found->second, "application/json");
    });
    thread_ = std::jthread{[this] { server_.listen_after_bind(); }};
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::jthread thread_;
};

struct StartWait {
  double frame_ms = 0;    ///< The median, drawn.
  double longest_ms = 0;  ///< Drawn, from the launch until the house ad has had its load.
  double check_ms = 0;    ///< The once-a-run check of the cached icons and pictures, timed alone.
  double first_check_ms = 0;  ///< The same where no earlier run has checked them in full.
  std::string house_ad;       ///< How its load ended.
};

/// A start with the more-games list and its 36 icons cached, and a house creative of 8 pictures
/// whose template and pictures are cached too: the icons and pictures are checked once a run.
StartWait start_with_cache(const std::string& icon, const std::string& picture) {
  const TemporaryFolder documents;
  const Folder folder{documents.path()};
  MakersServers servers;
  Json pictures = Json::object();
  for (int i = 1; i <= 8; ++i) {
    pictures[fmt::format("p{}", i)] = fmt::format("{}/p/p{}.png", servers.host(), i);
  }
  servers.start(encode_json({{"success", true},
                             {"request_id", 1},
                             {"assets",
                              {{"template", "t.json"},
                               {"tpl_version", 1},
                               {"url", "market://details?id=x"},
                               {"assets", pictures}}}}));

  Harness game{{.target = "play",
                .api = 19,
                .screen = screen,
                .documents = documents.path(),
                .host = servers.host(),
                .settings = [](Settings& settings) { settings.hide_gdpr_notice = true; }}};
  const std::string suffix = game.engine().screen().hd ? "-hd" : "";
  if (!icon.empty()) {
    Json list = {{"from_web", true}};
    for (int i = 1; i <= 36; ++i) {
      const std::string address = fmt::format("{}/icons/app{}.png", servers.host(), i);
      list[std::to_string(i)] = {{"app_id", fmt::format("app{}", i)},
                                 {"app_name", fmt::format("App {}", i)},
                                 {"url_icon", address},
                                 {"url_icon_hd", address},
                                 {"url_icon_xhd", address},
                                 {"url_store", "store.example/app"}};
      folder.write(fmt::format("app{}.png", i), icon);
    }
    folder.write("crosspromo_v3.json", encode_json(list));
    folder.write("crosspromo_v3_version_local.json",
                 fmt::format(R"({{"version":1,"last_update":{}}})",
                             HeadlessDevice::default_start.time_since_epoch().count()));
    folder.make_directory("xpcache");
    folder.write("xpcache/t.json",
                 R"({"version":1,"layout":{"items":{"art":{"asset":"p1","w":300,"h":200}}}})");
    for (int i = 1; i <= 8; ++i) folder.write(fmt::format("xpcache/p{}{}.png", i, suffix), picture);
  }

  StartWait wait;
  Owner watcher{game.engine()};
  watcher.listen<ads::TovakiAdsEvent>([&](const ads::TovakiAdsEvent& event) {
    if (wait.house_ad.empty() && (event.status == "loaded" || event.status == "noads"))
      wait.house_ad = event.status + (event.info ? ": " + *event.info : "");
  });
  std::vector<double> frames;
  for (int i = 0; i < 28 * 60; ++i) {
    const bool started = !game.scene().empty();
    frames.push_back(finished_frame(game));
    // At once after the deferred start, before any answer can have made the game check the cache.
    if (started || game.scene().empty()) continue;
    // The files were written here, as by an earlier version: the first check is in full. Each
    // later run's, as timed second, finds them recorded as checked.
    const auto check_cached = [&] {
      crosspromo::Catalogue icons{game.app().game()};
      StoredPictures pictures{game.engine(), 2048, ads::house_pictures_record};
      return time_of([&] {
        static_cast<void>(icons.all_icons_downloaded());
        for (int p = 1; p <= 8; ++p) pictures.holds(fmt::format("xpcache/p{}{}.png", p, suffix));
      });
    };
    wait.first_check_ms = check_cached();
    wait.check_ms = check_cached();
  }
  wait.frame_ms = median(frames);
  wait.longest_ms = *std::ranges::max_element(frames);
  return wait;
}

/// A picture such as an artist draws: gradients with some grain, which compress as photos do.
Bitmap drawn_picture(int side) {
  Bitmap bitmap{side, side, {}};
  bitmap.pixels.reserve(std::size_t{4} * side * side);
  std::uint32_t grain = 1;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      grain = grain * 1664525 + 1013904223;
      const int noise = static_cast<int>(grain >> 28);
      for (const int value : {x * 255 / side, y * 255 / side, (x ^ y) & 0xff}) {
        bitmap.pixels.push_back(static_cast<std::uint8_t>(std::min(255, value + noise)));
      }
      bitmap.pixels.push_back(255);
    }
  }
  return bitmap;
}

std::string png_chunk(std::string_view type, std::string_view data) {
  const auto append = [](std::string& to, std::size_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) to += static_cast<char>(value >> shift);
  };
  std::string chunk;
  append(chunk, data.size());
  chunk.append(type).append(data);
  append(chunk, crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4),
                      static_cast<uInt>(chunk.size() - 4)));
  return chunk;
}

/// The PNG with compressed texts, each of `size` bytes once inflated, up to what the checks allow
/// of them together, right after its header.
std::string with_texts(std::string png, std::size_t size) {
  constexpr std::size_t allowed = 256 << 10, signature_and_header = 33;
  const std::string text(size, 'a');
  std::string stream(compressBound(static_cast<uLong>(size)), '\0');
  uLongf length = stream.size();
  compress2(reinterpret_cast<Bytef*>(stream.data()), &length,
            reinterpret_cast<const Bytef*>(text.data()), text.size(), Z_BEST_COMPRESSION);
  stream.resize(length);
  const std::string chunk = png_chunk("zTXt", std::string{"Comment\0\0", 9} + stream);
  std::string chunks;
  for (std::size_t total = size; total <= allowed; total += size) chunks += chunk;
  return png.insert(signature_and_header, chunks);
}

/// Bits from the lowest, as deflate takes them.
struct Bits {
  std::string bytes;
  std::uint64_t held = 0;
  int count = 0;

  void put(std::uint32_t value, int bits) {
    held |= std::uint64_t{value} << count;
    for (count += bits; count >= 8; count -= 8, held >>= 8) bytes += static_cast<char>(held);
  }
  /// A code of a prefix code, which goes from its first bit.
  void put_code(std::uint32_t code, int length) {
    std::uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= (code >> i & 1) << (length - 1 - i);
    put(reversed, length);
  }
};

/// The codes that deflate gives to symbols of these lengths.
std::vector<std::uint32_t> prefix_codes(const std::vector<int>& lengths) {
  std::array<std::uint32_t, 16> count{}, next{};
  for (const int length : lengths) ++count[length];
  count[0] = 0;
  for (int bits = 1; bits < 16; ++bits) next[bits] = (next[bits - 1] + count[bits - 1]) << 1;
  std::vector<std::uint32_t> codes;
  for (const int length : lengths) codes.push_back(length == 0 ? 0 : next[length]++);
  return codes;
}

/// Lengths of `symbols` codes that fill what the given ones leave of the code space, of 15 bits.
std::vector<int> filling(const std::vector<int>& given, std::size_t symbols) {
  int left = 1 << 15;
  for (const int length : given) left -= 1 << (15 - length);
  std::vector<int> weights;
  for (int bit = 15; bit >= 0; --bit) {
    if ((left >> bit & 1) != 0) weights.push_back(1 << bit);
  }
  while (weights.size() < symbols) {
    int& largest = *std::ranges::max_element(weights);
    largest /= 2;
    weights.push_back(largest);
  }
  std::vector<int> lengths = given;
  for (const int weight : weights) lengths.push_back(15 - std::countr_zero(unsigned(weight)));
  return lengths;
}

/// The PNG with as many empty deflate blocks before its rows as the checks let through, each with
/// the code tables that cost the inflater most to build: every length and distance, with codes of
/// 15 bits that need tables of their own, sent without runs.
std::string with_costly_blocks(const std::string& png) {
  constexpr std::size_t signature_and_header = 33;
  std::string stream;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::size_t length = (std::size_t(std::uint8_t(png[at])) << 24) |
                               (std::size_t(std::uint8_t(png[at + 1])) << 16) |
                               (std::size_t(std::uint8_t(png[at + 2])) << 8) |
                               std::uint8_t(png[at + 3]);
    if (png.compare(at + 4, 4, "IDAT") == 0) stream += png.substr(at + 8, length);
    at += 12 + length;
  }
  // The literals have codes of 15 bits, the lengths and the end of a block share the rest; the
  // distances begin a table of 9 bits under one prefix.
  const std::vector<int> literals = filling(std::vector<int>(256, 15), 30);
  const std::vector<int> distances = filling({7, 8, 9, 10, 11, 12, 13, 14, 15, 15}, 20);
  std::vector<int> code_lengths(19, 4);
  for (const int symbol : {16, 17, 18, 0, 1, 2}) code_lengths[symbol] = 5;
  const std::vector<std::uint32_t> literal_codes = prefix_codes(literals);
  const std::vector<std::uint32_t> length_codes = prefix_codes(code_lengths);
  const auto with_blocks = [&](int blocks) {
    Bits bits;
    for (int i = 0; i < blocks; ++i) {
      bits.put(0b100, 3);  // Not the last, with tables of its own.
      bits.put(286 - 257, 5), bits.put(30 - 1, 5), bits.put(19 - 4, 4);
      for (const int symbol : {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15}) {
        bits.put(code_lengths[symbol], 3);
      }
      for (const auto* table : {&literals, &distances}) {
        for (const int length : *table) bits.put_code(length_codes[length], code_lengths[length]);
      }
      bits.put_code(literal_codes[256], literals[256]);
    }
    bits.put(0, 3);  // An empty stored block, so that the stream's own blocks begin at a byte.
    if (bits.count > 0) bits.put(0, 8 - bits.count);
    std::string data = stream.substr(0, 2) + bits.bytes + std::string{"\0\0\xff\xff", 4};
    return png.substr(0, signature_and_header) + png_chunk("IDAT", data.append(stream, 2)) +
           png_chunk("IEND", "");
  };
  // The most that pass, by halves.
  int passes = 0, fails = 1;
  while (!picture_file::fault(with_blocks(fails))) passes = fails, fails *= 2;
  while (fails - passes > 1) {
    const int middle = (passes + fails) / 2;
    (!picture_file::fault(with_blocks(middle)) ? passes : fails) = middle;
  }
  return with_blocks(passes);
}

/// Where the first scan of a JPEG begins and where each ends, and so where the tables of the next
/// one begin. Within a scan's data every 0xff is followed by a zero or a restart.
std::vector<std::size_t> scan_bounds(const std::string& jpeg) {
  std::vector<std::size_t> bounds;
  const auto byte = [&jpeg](std::size_t at) { return static_cast<std::uint8_t>(jpeg[at]); };
  for (std::size_t at = 2; at + 4 <= jpeg.size() && byte(at + 1) != 0xd9;) {
    const bool scan = byte(at + 1) == 0xda;
    if (scan && bounds.empty()) bounds.push_back(at);
    at += 2 + (byte(at + 2) << 8 | byte(at + 3));
    if (!scan) continue;
    while (byte(at) != 0xff || byte(at + 1) == 0 || (byte(at + 1) & 0xf8) == 0xd0) ++at;
    bounds.push_back(at);
  }
  return bounds;
}

/// How libjpeg writes a costly JPEG: as YCbCr 4:2:0 or as four components, sequential or by its
/// usual progression or by these scans, of which the last `repeated` come again `times` times.
struct Progression {
  bool four_components = false;
  bool progressive = true;
  std::vector<jpeg_scan_info> scans;
  int repeated = 1, times = 1;
  int quality = 90;
};

/// The bitmap as a JPEG whose last scans come again, with their tables, by default until each
/// block of a progressive one is decoded 6 times, the most that the checks allow. Its decoder warns
/// of a progressive scan that comes again, unless it is a first scan that gives its coefficients to
/// their last bit; of a sequential one it does not, where the first scan is not of every component.
std::string costly_jpeg(const Bitmap& bitmap, const Progression& progression) {
  jpeg_compress_struct compressor{};
  jpeg_error_mgr errors{};
  compressor.err = jpeg_std_error(&errors);
  jpeg_create_compress(&compressor);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&compressor, &out, &size);
  compressor.image_width = static_cast<JDIMENSION>(bitmap.width);
  compressor.image_height = static_cast<JDIMENSION>(bitmap.height);
  compressor.input_components = 4;
  // Four components take each pixel's bytes for the four inks of a CMYK picture.
  compressor.in_color_space = progression.four_components ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_set_defaults(&compressor);
  jpeg_set_quality(&compressor, progression.quality, TRUE);
  if (progression.progressive) jpeg_simple_progression(&compressor);
  if (!progression.scans.empty()) {
    compressor.scan_info = progression.scans.data();
    compressor.num_scans = static_cast<int>(progression.scans.size());
  }
  jpeg_start_compress(&compressor, TRUE);
  while (compressor.next_scanline < compressor.image_height) {
    JSAMPROW row = const_cast<std::uint8_t*>(bitmap.pixels.data()) +
                   std::size_t{4} * bitmap.width * compressor.next_scanline;
    jpeg_write_scanlines(&compressor, &row, 1);
  }
  jpeg_finish_compress(&compressor);
  jpeg_destroy_compress(&compressor);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  std::free(out);

  const std::vector<std::size_t> bounds = scan_bounds(bytes);
  const std::size_t from = bounds[bounds.size() - 1 - progression.repeated], end = bounds.back();
  const std::string again = bytes.substr(from, end - from);
  bytes.resize(end);
  for (int i = 0; i < progression.times; ++i) bytes += again;
  return bytes + "\xff\xd9";
}

/// The DC values of all the components, then their coefficients in `steps` + 1 steps of precision,
/// a component a scan: each block is decoded `steps` + 2 times.
std::vector<jpeg_scan_info> refined(int components, int steps) {
  std::vector<jpeg_scan_info> scans{{components, {0, 1, 2, 3}, 0, 0, 0, 0}};
  for (int step = 0; step <= steps; ++step) {
    for (int component = 0; component < components; ++component) {
      scans.push_back({1, {component}, 1, 63, step == 0 ? 0 : steps - step + 1, steps - step});
    }
  }
  return scans;
}

/// A square JPEG of its own making, of a side that its MCUs divide, whose scans have no coded data
/// at all, or only a restart marker after each interval but the last. Its components are numbered
/// from 1, sampled alike across and down as in the frame header, with quantization table 0 and, but
/// in an arithmetic-coded frame, Huffman tables 0 of one code each: a DC difference of 0 and an AC
/// coefficient of -1, so that from the zeros that its decoder makes up at a marker it decodes every
/// coefficient of a block, by its costliest path.
struct Shape {
  struct Scan {
    std::string components;
    char first = 0, last = 63;  ///< Coefficients.
  };
  char frame = '\xc0';
  std::string sampling = "\x11\x11\x11\x11";
  int interval = 1;
  bool markers = true;
  std::vector<Scan> scans;
};
std::string jpeg_without_data(int side, const Shape& shape) {
  const auto segment = [](char marker, const std::string& data) {
    const std::size_t size = data.size() + 2;
    return std::string{'\xff', marker, static_cast<char>(size >> 8), static_cast<char>(size)} +
           data;
  };
  const auto two = [](int value) {
    return std::string{static_cast<char>(value >> 8), static_cast<char>(value)};
  };
  std::string components;
  int most = 1;
  for (std::size_t i = 0; i < shape.sampling.size(); ++i) {
    components += {static_cast<char>(i + 1), shape.sampling[i], '\0'};
    most = std::max(most, shape.sampling[i] & 0xf);
  }
  std::string jpeg =
      "\xff\xd8" + segment('\xdb', '\0' + std::string(64, '\1')) +
      segment(shape.frame, '\x08' + two(side) + two(side) +
                               static_cast<char>(shape.sampling.size()) + components) +
      segment('\xdd', two(shape.interval));
  if (shape.frame != '\xca') {
    for (const char table : {'\0', '\x10'}) {
      jpeg +=
          segment('\xc4', table + ('\1' + std::string(15, '\0')) + (table == '\0' ? '\0' : '\1'));
    }
  }
  for (const auto& [names, first, last] : shape.scans) {
    std::string header{static_cast<char>(names.size())};
    for (const char name : names) header += {name, '\0'};
    jpeg += segment('\xda', header + std::string{first, last, '\0'});
    // One component is coded block by block, its own blocks alone; several, MCU by MCU.
    const int mcus = side / 8 / most;
    const int across = names.size() == 1 ? mcus * (shape.sampling[names[0] - 1] & 0xf) : mcus;
    for (int i = 0; shape.markers && i + 1 < across * across / shape.interval; ++i) {
      jpeg += {'\xff', static_cast<char>(0xd0 + i % 8)};
    }
  }
  return jpeg + "\xff\xd9";
}

/// The shape of an icon that made every start stall: progressive and arithmetic-coded, of four
/// components, whose 32 scans of the DC values have no data, so that its decoder decodes every
/// block of every scan from zeros.
std::string arithmetic_jpeg_of_zeros(int side) {
  Shape shape{.frame = '\xca', .interval = 64, .markers = false};
  shape.scans.assign(32, {"\1\2\3\4", 0, 0});
  return jpeg_without_data(side, shape);
}

/// Grey JPEGs whose blocks are all one colour, each of the fewest bits that a Huffman code can give
/// it: progressive with a single scan of the DC values, a bit a block, or baseline, two bits a
/// block. Small for the pixels that their headers claim, they cost their decoders what a photo of
/// that size would.
std::string grey_jpeg_of_one_colour(int side, bool progressive) {
  const auto segment = [](char marker, const std::string& data) {
    const std::size_t size = data.size() + 2;
    return std::string{'\xff', marker, static_cast<char>(size >> 8), static_cast<char>(size)} +
           data;
  };
  const std::string two{static_cast<char>(side >> 8), static_cast<char>(side)};
  // One code of one bit: a DC difference of 0 and, for a baseline scan, the end of a block.
  const auto one_code = [&](char table) {
    return segment('\xc4', table + ('\1' + std::string(15, '\0')) + '\0');
  };
  std::string jpeg = "\xff\xd8" + segment('\xdb', '\0' + std::string(64, '\1')) +
                     segment(progressive ? '\xc2' : '\xc0',
                             '\x08' + two + two + "\x01\x01\x11" + std::string(1, '\0')) +
                     one_code('\0');
  if (!progressive) jpeg += one_code('\x10');
  jpeg +=
      segment('\xda', std::string{"\x01\x01\x00\x00", 4} + (progressive ? '\0' : '\x3f') + '\0');
  const std::uint64_t blocks = std::uint64_t((side + 7) / 8) * ((side + 7) / 8);
  const std::uint64_t bits = blocks * (progressive ? 1 : 2);
  std::string data((bits + 7) / 8, '\0');
  // The last byte is padded with ones.
  if (bits % 8 != 0) data.back() = static_cast<char>(0xff >> (bits % 8));
  return jpeg + data + "\xff\xd9";
}

/// A grey PNG of 999,999 x 16,000 pixels, all black: 250 copies of one deflate run of 64 M zeros.
std::string png_of_zero_rows() {
  constexpr std::uint32_t width = 999'999, height = 16'000;
  constexpr std::size_t run = 64'000'000, copies = 250;
  static_assert(run * copies == std::size_t{height} * (1 + width));
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  const std::vector<Bytef> zeros(1 << 20, 0);
  std::string once;
  std::array<Bytef, 1 << 16> out;
  for (std::size_t left = run; left > 0;) {
    stream.next_in = const_cast<Bytef*>(zeros.data());
    stream.avail_in = static_cast<uInt>(std::min(left, zeros.size()));
    left -= stream.avail_in;
    do {
      stream.next_out = out.data();
      stream.avail_out = out.size();
      // Each copy ends on a byte, its blocks not final, and none refers to what comes before it.
      deflate(&stream, left == 0 ? Z_FULL_FLUSH : Z_NO_FLUSH);
      once.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  // Of zeros alone, the checksum's first sum stays 1 and its second counts them.
  const std::uint32_t adler = static_cast<std::uint32_t>(run * copies % 65521) << 16 | 1;
  std::string data = "\x78\xda";
  for (std::size_t i = 0; i < copies; ++i) data += once;
  data += std::string{"\x03\x00", 2};  // A last block, empty.
  for (int shift = 24; shift >= 0; shift -= 8) data += static_cast<char>(adler >> shift);
  const auto four = [](std::uint32_t value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
    return bytes;
  };
  return "\x89PNG\r\n\x1a\n" +
         png_chunk("IHDR", four(width) + four(height) + std::string{"\x08\0\0\0\0", 5}) +
         png_chunk("IDAT", data) + png_chunk("IEND", "");
}

/// The checks that a picture has at its arrival on the game's thread: its size from its header.
double check_ms(const std::string& bytes) {
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    best = std::min(best, time_of([&] { static_cast<void>(picture_file::header(bytes).size); }));
  }
  return best;
}

/// The check that the network's thread makes of a picture before its answer comes: whether it is
/// whole and, of a JPEG, whether it decodes strictly.
double whole_check_ms(const std::string& bytes) {
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    best = std::min(best, time_of([&] { static_cast<void>(picture_file::decoded_fault(bytes)); }));
  }
  return best;
}

/// The game's own decode of a kept picture, at its best of three: of one that passes the checks,
/// or that passes those of a kept picture but that its decoder refuses, as one kept by an earlier
/// version may.
double decode_ms(const TemporaryFolder& folder, const std::string& bytes, bool refused = false) {
  const std::string path = folder.path() + "/picture";
  std::ofstream{path, std::ios::binary | std::ios::trunc} << bytes;
  const std::optional<Vec2> size = picture_file::header(bytes).size;
  if (!size || picture_file::fault(bytes) ||
      picture_file::decoded_fault(bytes).has_value() != refused) {
    throw std::runtime_error{"a picture fails the checks"};
  }
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    best = std::min(best, time_of([&] {
                      const picture_file::Decoded decoded = picture_file::decode(path, *size);
                      if (refused ? !decoded.refused : decoded.bitmap.pixels.empty()) {
                        throw std::runtime_error{"a picture does not decode as it should"};
                      }
                    }));
  }
  return best;
}

ActivityGame* activity_in(Node& node) {
  if (auto* const found = dynamic_cast<ActivityGame*>(&node)) return found;
  if (auto* const group = dynamic_cast<Group*>(&node)) {
    for (const auto& child : group->children()) {
      if (ActivityGame* const found = activity_in(*child)) return found;
    }
  }
  return nullptr;
}

std::size_t peak_kilobytes() {
  std::ifstream status{"/proc/self/status"};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6));
  }
  return 0;
}

// The children. Each says "ready" once its first picture is on the screen, and then its peak
// memory in kilobytes.

int bare_window() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* const window = SDL_CreateWindow("bare", 0, 0, static_cast<int>(screen.x),
                                              static_cast<int>(screen.y), SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::cerr << "bench: no OpenGL ES 2 window: " << SDL_GetError() << '\n';
    return 1;
  }
  SDL_GL_SwapWindow(window);
  std::cout << "ready" << std::endl;
  std::cout << peak_kilobytes() << std::endl;
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

int launch() {
  DesktopPlatform desktop{screen};
  App app{desktop.ports(), {.target = Target::vastrelo}};
  Engine& engine = app.engine();
  SceneManager& scenes = engine.scenes();
  Clock::time_point last = Clock::now();
  const auto real_frame = [&] {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    const Clock::time_point now = Clock::now();
    engine.frame(std::min<Duration>(now - last, 100ms));
    engine.draw();
    last = now;
  };
  while (scenes.current_name() != scene_names::menu || scenes.changing()) {
    real_frame();
    std::this_thread::sleep_until(last + 16ms);
  }
  std::cout << "ready" << std::endl;

  // From here on the clock need not be real.
  const Rect area = engine.screen().content;
  for (const std::string_view name : scene_names::all) {
    if (!scenes.go_to(name, 300ms)) continue;
    for (int i = 0; i < 240; ++i) {
      const Vec2 at =
          Vec2{area.left, area.top} + area.size() * Vec2{0.1f + 0.003f * static_cast<float>(i),
                                                         0.5f + 0.4f * ((i / 7) % 2 - 0.5f)};
      engine.input().touch(
          i % 20 == 0 ? TouchPhase::began : (i % 20 == 19 ? TouchPhase::ended : TouchPhase::moved),
          at, 1);
      engine.frame(frame_time);
      engine.draw();
    }
    if (ActivityGame* const activity = activity_in(engine.stage())) {
      activity->win_screen();
      for (int i = 0; i < 180; ++i) {
        engine.frame(frame_time);
        engine.draw();
      }
    }
  }
  std::cout << peak_kilobytes() << std::endl;
  engine.shut_down();
  return 0;
}

struct Child {
  double ready_ms = 0;
  double peak_mb = 0;
};

/// Runs this program again in a mode, from its start to its "ready".
Child run_child(const char* mode) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error{"no pipe"};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  const std::string self = "/proc/self/exe";
  char* const arguments[] = {const_cast<char*>("bench"), const_cast<char*>(mode), nullptr};

  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  if (failed != 0) throw std::runtime_error{"cannot start a child"};

  std::FILE* const said = fdopen(pipe_ends[0], "r");
  Child result;
  char line[64] = {};
  if (std::fgets(line, sizeof line, said)) result.ready_ms = Millis{Clock::now() - start}.count();
  if (std::fgets(line, sizeof line, said)) result.peak_mb = std::atof(line) / 1024;
  std::fclose(said);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || result.peak_mb == 0) {
    throw std::runtime_error{fmt::format("the child {} failed", mode)};
  }
  return result;
}

/// The costliest pictures that pass the checks, and the hostile ones that now fail them, each
/// against the same picture as an artist would send it: its decode in units, how many times that
/// the costly one takes, and the checks of the costly one as it arrives, in units: on the game's
/// thread, and on the network's before the answer comes, where a JPEG is decoded strictly. Of one
/// that its decoder refuses though it passes the checks of a kept picture, as one kept by an
/// earlier version may, the refusal at its draw. A picture of four inks is against a CMYK
/// progressive JPEG of the same picture, as libjpeg writes it; any other, against the ordinary one.
/// The lines that say what a JPEG's checks at its arrival cost come back.
std::vector<std::string> picture_rows(Graphics& graphics, double one) {
  fmt::print("\n{:<64} {:>10} {:>10} {:>10} {:>10} {:>10}\n",
             "decoding a kept picture, the costliest that passes", "ordinary", "times that",
             "its check", "off frame", "refusal");
  const TemporaryFolder pictures;
  std::vector<std::string> arrivals;
  for (const int side : {2048, 1024}) {
    const Bitmap drawn = drawn_picture(side);
    const std::string png = graphics.encode_png(drawn);
    const std::string jpeg = graphics.encode_jpeg(drawn);
    const std::string cmyk = costly_jpeg(drawn, {.four_components = true, .times = 0});
    struct Costly {
      std::string name;
      const std::string& ordinary;
      std::string bytes;
    };
    std::vector<Costly> costly = {
        {fmt::format("PNG {0}x{0}, as drawn", side), png, png},
        {fmt::format("JPEG {0}x{0}, as drawn", side), jpeg, jpeg},
        {fmt::format("JPEG {0}x{0}, four inks, progressive", side), cmyk, cmyk},
        {fmt::format("PNG {0}x{0}, 256 KiB of texts in one chunk", side), png,
         with_texts(png, 256 << 10)},
        // The decoder inflates about a thousand texts and passes over the rest.
        {fmt::format("PNG {0}x{0}, 256 KiB of texts in 900 chunks", side), png,
         with_texts(png, 291)},
        {fmt::format("PNG {0}x{0}, as many costly blocks as may be", side), png,
         with_costly_blocks(png)},
        {fmt::format("JPEG {0}x{0}, progressive, each block 6 times", side), jpeg,
         costly_jpeg(drawn, {})},
        {fmt::format("JPEG {0}x{0}, four components refined 4 times", side), cmyk,
         costly_jpeg(drawn,
                     {.four_components = true, .scans = refined(4, 1), .repeated = 4, .times = 3})},
        {fmt::format("JPEG {0}x{0}, arithmetic-coded, 32 scans of zeros", side), jpeg,
         arithmetic_jpeg_of_zeros(side)},
    };
    // With real data, and each block decoded as often as the checks allow by scans that its decoder
    // takes again without a warning: sequential ones of a component each, or progressive first
    // scans of the AC coefficients to their last bit. Or refined as deep as the visits allow.
    // Dense data, at quality 100, costs the most.
    for (const bool inks : {false, true}) {
      const int components = inks ? 4 : 3;
      std::vector<jpeg_scan_info> sequential;
      for (int i = 0; i < components; ++i) sequential.push_back({1, {i}, 0, 63, 0, 0});
      const std::pair<const char*, Progression> shapes[] = {
          {"progressive, q100", {.times = 0, .quality = 100}},
          {"sequential scans 6 times, q100",
           {.progressive = false,
            .scans = sequential,
            .repeated = components,
            .times = 5,
            .quality = 100}},
          {"progressive, AC scans 5 times",
           {.scans = refined(components, 0), .repeated = components, .times = 4}},
          {"progressive, AC scans 5 times, q100",
           {.scans = refined(components, 0), .repeated = components, .times = 4, .quality = 100}},
          {"AC refined in 5 steps, q100",
           {.scans = refined(components, 4), .times = 0, .quality = 100}},
      };
      for (auto [shape, progression] : shapes) {
        progression.four_components = inks;
        costly.push_back(
            {fmt::format("JPEG {0}x{0}, {1}{2}", side, inks ? "four inks, " : "", shape),
             inks ? cmyk : jpeg, costly_jpeg(drawn, progression)});
      }
    }
    // Data of nothing but restart markers, after each MCU.
    if (side == 1024) {
      Shape sequential{.scans = std::vector<Shape::Scan>(6, {"\1\2\3\4"})};
      sequential.scans[0].components = "\1";
      Shape progressive{.frame = '\xc2', .scans = {{"\1\2\3\4", 0, 0}}};
      for (const char ink : {'\1', '\2', '\3', '\4'}) progressive.scans.push_back({{ink}, 1});
      Shape subsampled{.sampling = "\x22\x11\x11", .scans = sequential.scans};
      for (Shape::Scan& scan : subsampled.scans) {
        if (scan.components.size() == 4) scan.components.pop_back();
      }
      costly.push_back({"JPEG 1024x1024, four inks, sequential, only restart markers", cmyk,
                        jpeg_without_data(side, sequential)});
      costly.push_back({"JPEG 1024x1024, four inks, progressive, only restart markers", cmyk,
                        jpeg_without_data(side, progressive)});
      costly.push_back({"JPEG 1024x1024, 4:2:0, sequential, only restart markers", jpeg,
                        jpeg_without_data(side, subsampled)});
    }
    // Of the JPEGs that pass, the one that takes the longest to decode.
    const Costly* costliest = &costly[1];
    double costliest_ms = 0;
    for (const Costly& picture : costly) {
      const auto& [name, ordinary, bytes] = picture;
      const double ordinary_ms = decode_ms(pictures, ordinary);
      if (picture_file::decoded_fault(bytes)) {
        fmt::print("{:<64} {:>10.2f} {:>10} {:>10.2f} {:>10.2f} {:>10}\n", name, ordinary_ms / one,
                   "refused", check_ms(bytes) / one, whole_check_ms(bytes) / one,
                   picture_file::fault(bytes)
                       ? ""
                       : fmt::format("{:.2f}", decode_ms(pictures, bytes, true) / one));
        continue;
      }
      const double costly_ms = decode_ms(pictures, bytes);
      if (bytes.starts_with("\xff\xd8") && costly_ms > costliest_ms) {
        costliest = &picture, costliest_ms = costly_ms;
      }
      fmt::print("{:<64} {:>10.2f} {:>10.2f} {:>10.2f} {:>10.2f}\n", name, ordinary_ms / one,
                 costly_ms / ordinary_ms, check_ms(bytes) / one, whole_check_ms(bytes) / one);
    }
    const double ordinary_ms = decode_ms(pictures, jpeg);
    arrivals.push_back(fmt::format(
        "the checks of a JPEG {0}x{0} at its arrival: {1:.3f} units on the game's thread, of the "
        "costliest that passes {2:.3f}; on the network's, with its strict decode, in times the "
        "game's decode of an ordinary one: of that one {3:.2f}, of a CMYK progressive one {4:.2f}, "
        "of the costliest that passes ({5}) {6:.2f}",
        side, check_ms(jpeg) / one, check_ms(costliest->bytes) / one,
        whole_check_ms(jpeg) / ordinary_ms, whole_check_ms(cmyk) / ordinary_ms,
        costliest->name.substr(costliest->name.find(", ") + 2),
        whole_check_ms(costliest->bytes) / ordinary_ms));
  }
  return arrivals;
}

/// What the check that the network's thread makes before an answer comes costs a picture whose
/// header claims more than its place can use, as an icon and as a house ad's picture, each with
/// its limits: beside it, where it can be run in a second or two, what the whole check alone costs,
/// as it did before the limits came first.
void huge_header_rows(Graphics& graphics, double one) {
  struct Place {
    std::size_t bytes;
    float side;
  };
  // An icon's limits, and a house ad picture's in a cache with nothing else in it.
  constexpr Place icon{192 << 10, 1024}, house{8 << 20, 2048};
  fmt::print("\n{:<56} {:>10} {:>10} {:>10} {:>12}\n", "the arrival check of a huge header",
             "bytes", "as icon", "as ad", "whole check");
  const struct {
    std::string name;
    std::string bytes;
    bool whole_runs;
  } shapes[] = {
      {"grey progressive JPEG 16384x16384, DC only, a bit a block",
       grey_jpeg_of_one_colour(16'384, true), true},
      {"grey progressive JPEG 23168x23168, DC only, a bit a block",
       grey_jpeg_of_one_colour(23'168, true), true},
      {"grey progressive JPEG 65500x65500, DC only, a bit a block",
       grey_jpeg_of_one_colour(65'500, true), false},
      {"grey baseline JPEG 65500x65500, two bits a block", grey_jpeg_of_one_colour(65'500, false),
       false},
      {"grey PNG 999999x16000 of zeros", png_of_zero_rows(), false},
  };
  std::vector<std::string> refusals;
  for (const auto& [name, bytes, whole_runs] : shapes) {
    std::string said;
    const auto checked = [&](Place place) {
      const Network::BodyCheck check =
          picture_check(place.bytes, place.side, graphics.picture_checks());
      double best = 1e9;
      for (int i = 0; i < 3; ++i) {
        best = std::min(
            best, time_of([&] { said = check(bytes).value_or("passed: the bench is wrong"); }));
      }
      return best / one;
    };
    const double as_icon = checked(icon);
    refusals.push_back(fmt::format("{}: as an icon, {}", name, said));
    const double as_ad = checked(house);
    refusals.back() += fmt::format("; as an ad's picture, {}", said);
    const std::string whole =
        whole_runs
            ? fmt::format("{:.2f}", time_of([&] { picture_file::decoded_fault(bytes); }) / one)
            : "not run";
    fmt::print("{:<56} {:>10} {:>10.5f} {:>10.5f} {:>12}\n", name, bytes.size(), as_icon, as_ad,
               whole);
  }
  for (const std::string& refusal : refusals) fmt::print("  {}\n", refusal);
}

struct Worst {
  double ratio = 0;
  std::string where;

  void take(double value, std::string_view at) {
    if (value > ratio) ratio = value, where = at;
  }
};

int bench() {
  const double one = unit();
  fmt::print("unit: one finished frame of a full-screen blended picture at {}x{}: {:.3f} ms\n\n",
             screen.x, screen.y, one);
  fmt::print("{:<30} {:>10} {:>10} {:>10} {:>10}\n", "scene", "frame", "change 1", "change 2",
             "work");

  Worst frame, work, change_worst;
  Harness game{{.screen = screen}};
  game.start();
  game.wait_for_scene(scene_names::menu);

  const auto row = [&](std::string_view name, double frame_ms, double first_change,
                       double second_change, std::optional<double> work_ms) {
    fmt::print("{:<30} {:>10.2f} {:>10.2f} {:>10.2f} {:>10}\n", name, frame_ms / one,
               first_change / one, second_change / one,
               work_ms ? fmt::format("{:.3f}", *work_ms / one) : "");
    frame.take(frame_ms / one, name);
    change_worst.take(std::max(first_change, second_change) / one, name);
    if (work_ms) work.take(*work_ms / one, name);
  };

  row(scene_names::menu, median(play(game, 180)), 0, 0, std::nullopt);
  const double hub_first = change(game, scene_names::hub);
  const double hub_frame = median(play(game, 180));
  const double hub_work = median(play(game, 300, false));
  const double hub_second =
      std::max(change(game, scene_names::menu), change(game, scene_names::hub));
  row(scene_names::hub, hub_frame, hub_first, hub_second, hub_work);

  for (const std::string_view name : scene_names::all) {
    if (name == scene_names::menu || name == scene_names::hub) continue;
    if (!game.engine().scenes().has(name)) {
      fmt::print("{:<30} {:>10}\n", name, "absent");
      continue;
    }
    const double first_change = change(game, name);
    const double frame_ms = median(play(game, 180));
    const double back = change(game, scene_names::hub);
    const double second_change = std::max(back, change(game, name));
    row(name, frame_ms, first_change, second_change, std::nullopt);
    if (ActivityGame* const activity = activity_in(game.engine().stage())) {
      activity->win_screen();
      game.wait(300ms);
      const std::string won = std::string{name} + " won";
      row(won, median(play(game, 150)), 0, 0, std::nullopt);
    }
    change(game, scene_names::hub);
  }
  const bool clean = game.errors().empty() && game.missing().empty();

  const PanelWait panel = waiting_panel();
  const PanelWait real_panel = waiting_panel(false);
  // The longest frame while it waits is the second column, as after a change; the work is that of
  // one check for its icons, which it makes every 500 ms.
  row("more-games panel, list at limit", panel.frame_ms, 0, panel.longest_ms, panel.check_ms);

  // The longest frame is in the second change's column; each start also has the first scene's
  // frames in it.
  const Bitmap plain{4096, 4096, std::vector<std::uint8_t>(std::size_t{4} * 4096 * 4096, 200)};
  const std::string huge = game.engine().graphics().encode_png(plain);
  const Folder resources = game.engine().resources();
  // The best of three, as the start's own frames vary by tens of milliseconds.
  const auto best_start = [](const std::string& icon, const std::string& picture) {
    StartWait best{1e9, 1e9, 1e9, 1e9, ""};
    for (int i = 0; i < 3; ++i) {
      const StartWait start = start_with_cache(icon, picture);
      best = {std::min(best.frame_ms, start.frame_ms), std::min(best.longest_ms, start.longest_ms),
              std::min(best.check_ms, start.check_ms),
              std::min(best.first_check_ms, start.first_check_ms), start.house_ad};
    }
    return best;
  };
  const std::pair<const char*, StartWait> starts[] = {
      {"start, nothing cached", best_start("", "")},
      {"start, 36 icons and an ad cached",
       best_start(resources.read("cross_v3/chuffle_train.png").value_or(""),
                  resources.read("images/mg_doctor/bg_1-hd.png").value_or(""))},
      {"start, the same huge in pixels", best_start(huge, huge)},
  };
  // Not scene changes: a start's longest frame has the launch in it, which has a limit of its own.
  for (const auto& [name, start] : starts) {
    fmt::print("{:<30} {:>10.2f} {:>10} {:>10.2f}\n", name, start.frame_ms / one, "",
               start.longest_ms / one);
  }

  const std::vector<std::string> arrivals = picture_rows(game.engine().graphics(), one);
  const std::vector<std::string> answers = answer_rows(one);
  huge_header_rows(game.engine().graphics(), one);

  // The ratios hold only while the machine's load stays as it was when the unit was measured.
  const double again = unit();
  fmt::print(
      "\nopening the more-games panel, which reads its list once: over the list at its limits "
      "{:.2f} units, over one of six apps {:.2f}\n",
      panel.opening_ms / one, real_panel.opening_ms / one);
  for (const auto& [name, start] : starts) {
    fmt::print(
        "{}: the check of the cached pictures alone {:.2f} units, at the first start that finds "
        "them unrecorded {:.2f}; the house ad: {}\n",
        name, start.check_ms / one, start.first_check_ms / one, start.house_ad);
  }
  for (const std::string& arrival : arrivals) fmt::print("{}\n", arrival);
  // Counted on the network's thread, parsed on the game's; the peak holds the answer's bytes too.
  fmt::print("\n{:<30} {:>10} {:>10} {:>10}\n", "costliest answer in limits", "count", "parse",
             "peak MB");
  for (const std::string& answer : answers) fmt::print("{}\n", answer);
  fmt::print("unit measured again after the scenes: {:.3f} ms\n", again);
  if (std::max(again, one) > 1.25 * std::min(again, one)) {
    fmt::print("the machine's load changed during the run: its ratios are not to be trusted\n");
  }

  // Launches and memory, in children of their own, the best of three.
  Child bare{1e9, 1e9}, launched{1e9, 1e9};
  for (int i = 0; i < 3; ++i) {
    const Child b = run_child("--bare"), l = run_child("--launch");
    bare = {std::min(bare.ready_ms, b.ready_ms), std::min(bare.peak_mb, b.peak_mb)};
    launched = {std::min(launched.ready_ms, l.ready_ms), std::min(launched.peak_mb, l.peak_mb)};
  }

  fmt::print("\nbare window: on screen in {:.0f} ms, peak memory {:.0f} MB\n", bare.ready_ms,
             bare.peak_mb);
  fmt::print("the game: menu on screen in {:.0f} ms, peak memory after every scene {:.0f} MB\n",
             launched.ready_ms, launched.peak_mb);
  fmt::print("\n{:<44} {:>10} {:>8}  {}\n", "worst", "measured", "limit", "at");
  fmt::print("{:<44} {:>10.2f} {:>8}  {}\n", "finished frame, units", frame.ratio, 5, frame.where);
  fmt::print("{:<44} {:>10.3f} {:>8}  {}\n", "game's work in a frame, units", work.ratio, 0.1,
             work.where);
  fmt::print("{:<44} {:>10.2f} {:>8}  {}\n", "longest frame of a scene change, units",
             change_worst.ratio, 25, change_worst.where);
  fmt::print("{:<44} {:>10.0f} {:>8}  \n", "launch to menu beyond a bare window, ms",
             launched.ready_ms - bare.ready_ms, 350);
  fmt::print("{:<44} {:>10.2f} {:>8}  \n", "peak memory, times a bare window's",
             launched.peak_mb / bare.peak_mb, 1.8);
  if (!clean) fmt::print("\nthe run had unhandled errors or missing resources\n");
  return clean ? 0 : 1;
}

}  // namespace
}  // namespace nidrello

int main(int argc, char** argv) try {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The children's saved games go to a folder of this run.
  if (!std::getenv("NIDRELLO_BENCH_DATA")) {
    char folder[] = "/tmp/nidrello-bench-XXXXXX";
    if (mkdtemp(folder)) {
      setenv("NIDRELLO_BENCH_DATA", folder, 1);
      setenv("XDG_DATA_HOME", folder, 1);
    }
  }
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--bare") return nidrello::bare_window();
  if (mode == "--launch") return nidrello::launch();
  return nidrello::bench();
} catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return 1;
}
