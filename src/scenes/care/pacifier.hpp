#pragma once

#include "scenes/care/tool.hpp"

namespace nidrello::care {

/// Grows on its pillow in one of ten colours. The baby keeps the last one that it was given.
class Pacifier : public Tool {
 public:
  explicit Pacifier(CareGame& care);

 private:
  void on_given() override;
  void on_fallen(bool given) override;

  std::string skin_;
};

}  // namespace nidrello::care
