// Converts the babies' two animation tables by hand, as the asset build does by itself.

#include <exception>
#include <iostream>

#include "asset_builder/rig/animation_tables.hpp"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: table_converter CSV_FOLDER JSON_FOLDER [SUFFIX]\n";
    return 2;
  }
  try {
    asset_builder::Workshop workshop(argv[1], argv[2]);
    asset_builder::rig::export_tables(workshop, argc == 4 ? argv[3] : "", std::cout);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
