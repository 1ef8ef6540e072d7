/*
 * Checks a PNG download in two steps, first on its headers and then on the finished body.
 */
#include "lib_ads/png_answer.hpp"

#include <fmt/core.h>

namespace nidrello::ads {

Network::HeaderCheck png_headers(std::string what) {
  return [what = std::move(what)](int status,
                                  std::string_view content_type) -> std::optional<std::string> {
    // A 304 passes this test only to be refused by the next, so its message names the content
    // type, not the status.
    if (status != 200 && status != 304) return fmt::format("{}status: {}", what, status);
    // Only a 200 has a picture to keep.
    if (status != 200 || content_type != "image/png") {
      return fmt::format("{}content_type error: {}", what, content_type);
    }
    return std::nullopt;
  };
}

bool is_png(const HttpResponse& response) {
  return response.content_type == "image/png" && response.body.starts_with("\x89PNG");
}

}  // namespace nidrello::ads
