#pragma once

#include <string>

#include "engine/ports/network.hpp"

namespace nidrello::ads {

/// Refuses, on its headers and before its body comes, an answer that cannot be a PNG to keep: one
/// whose status is not 200, or whose content type is not "image/png". Its words begin with `what`.
Network::HeaderCheck png_headers(std::string what);

/// Whether a complete answer is a PNG, by its content type and its signature.
bool is_png(const HttpResponse& response);

}  // namespace nidrello::ads
