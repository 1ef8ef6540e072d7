/*
 * Holds the shapes with their candidate pieces, and draws one set together with a colour and the
 * order of its holders.
 */
#include "scenes/puzzles/rules/blocks.hpp"

namespace nidrello::puzzles {
namespace {

// The first piece of each set fills exactly the cells that the shape leaves blank: a top row of
// ".XXX" is met by "X...". The two others differ from it in at least one cell. has_block() counts
// on four cells and one blank per row, so every string must keep that spacing.
constexpr ShapeSet shape_sets[] = {
    {{".XXX ..XX ..XX ...X"},
     {{{"X... XX.. XX.. XXX."}, {"XXX. XX.. X... XX.."}, {"XX.. XX.. X... XXX."}}}},
    {{"...X ..XX ..XX .XXX"},
     {{{"XXX. XX.. XX.. X..."}, {"XXX. XX.. XX.. XX.."}, {"XX.. X... XXX. XX.."}}}},
    {{".... ..X. XXXX XXXX"},
     {{{"XXXX XX.X .... ...."}, {"XXXX XXXX ..X. ...."}, {"XXXX XX.. .... ...."}}}},
    {{"XX.. XXX. X... XXXX"},
     {{{"..XX ...X .XXX ...."}, {"..XX ...X ..XX ...X"}, {"..XX ...X .XXX ..X."}}}},
    {{"...X .XXX .XX. ...."},
     {{{"XXX. X... X..X XXXX"}, {".XXX ...X X..X XXXX"}, {"XXXX X..X X... XX.."}}}},
    {{"XXXX X..X X... X..."},
     {{{".... .XX. .XXX .XXX"}, {".... ..X. .XX. .XXX"}, {"..X. .XX. .XX. .XXX"}}}},
    {{"XXXX .... X.X. X.XX"},
     {{{".... XXXX .X.X .X.."}, {".... XXXX .X.. .X.."}, {".... XXXX .X.X ...."}}}},
    {{"XXXX .... X.XX X.XX"},
     {{{".... XXXX .X.. .X.."}, {".... XXXX .X.X .X.."}, {".... XXX. .X.. .X.."}}}},
    {{"...X X..X X..X XXXX"},
     {{{"XXX. .XX. .XX. ...."}, {"XXX. .XX. .X.. ...."}, {"XXXX .XX. .XX. ...."}}}},
    {{"XXX. .XX. .XX. ...."},
     {{{"...X X..X X..X XXXX"}, {"...X X..X X.XX XXXX"}, {".... X..X X..X XXXX"}}}},
};

}  // namespace

BlockDraw draw_blocks(Random& random) {
  BlockDraw draw{
      .color = random.between(1, 4), .set = random.pick(shape_sets), .places = {0, 1, 2}};
  // Drawing 2 gives places 2, 1, 0: the completing piece lies at the right, and the second near
  // miss at the left. Drawing 0 leaves the order as it is.
  std::swap(draw.places[0], draw.places[random.between(0, 2)]);
  return draw;
}

}  // namespace nidrello::puzzles
