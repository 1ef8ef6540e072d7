#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace asset_builder::sound {

std::vector<std::string> split(std::string_view text, char separator);

/// A number, or the pitch in hertz of a note such as "C5" or "F#6".
double to_value(std::string_view text);

/// A value that moves in straight lines through points, written "400,0.1:600,500,450". A point may
/// have its time before a colon; the others are spread evenly between their neighbours.
class Curve {
 public:
  using Reader = std::function<double(std::string_view)>;

  Curve(std::string_view text, double length, const Reader& read = to_value);

  double at(double time) const;

 private:
  std::vector<double> times_;
  std::vector<double> values_;
};

}  // namespace asset_builder::sound
