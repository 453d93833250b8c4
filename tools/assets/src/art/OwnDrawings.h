// Word pictures that the icon set lacks, drawn by us as SVG on a 128x128 view box like the icons,
// each framed tightly so that it fills a card as well as they do.
#pragma once

#include <string>

namespace assets {

std::string DrawVulture();      // sęp: bald pinkish head, white ruff, dark body
std::string DrawCatfish();      // sum: flat head and long barbels
std::string DrawChess();        // szachy: a chessboard with a white and a black pawn
std::string DrawBraces();       // szelki: trousers hanging on a peg by their red braces
std::string DrawDrawers();      // szuflada: a chest of drawers with one drawer pulled out
std::string DrawButton();       // guzik: a big coat button with four holes, sewn on with red thread
std::string DrawJug();          // dzbanek: a round milk jug with blue stripes, a spout and a handle

}  // namespace assets
