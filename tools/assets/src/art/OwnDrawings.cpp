/*
 * Builds the word pictures the header lists, each as a complete SVG document string of 128 by 128
 * made by SvgDocument. Most are fixed SVG text in which later elements paint over earlier ones, so
 * the order of the shapes decides what covers what. The chessboard is computed instead: OnBoard
 * maps an 8 by 8 grid of board coordinates onto a trapezoid, and Pawn places two pieces on it.
 * Each pawn carries its own gradient id because both end up in the same document.
 */
#include "OwnDrawings.h"

#include "Fmt.h"
#include "SvgRenderer.h"

namespace assets {

// The perch is painted first and the head last. The white ruff circles come after the body and
// wing so they hide the neck's base, and the pink neck stroke runs from the ruff up under the head
// ellipse.
std::string DrawVulture() {
    return SvgDocument(128, 128, R"svg(
<defs>
 <linearGradient id="body" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a3a33"/><stop offset="1" stop-color="#2a201c"/></linearGradient>
 <linearGradient id="wing" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#6a5448"/><stop offset="1" stop-color="#3a2c26"/></linearGradient>
 <radialGradient id="head" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffc8c0"/><stop offset="1" stop-color="#e58e86"/></radialGradient>
</defs>
<path d="M4 114 Q64 104 124 112 L124 121 Q64 113 4 123 Z" fill="#8d5a35"/>
<path d="M4 114 Q64 104 124 112" fill="none" stroke="#b07a4c" stroke-width="2"/>
<path d="M90 96 L122 124 L110 125 L102 120 L96 124 L84 106 Z" fill="#241b17"/>
<path d="M36 62 C26 80 32 104 54 110 L86 110 C104 104 110 84 100 68 C90 54 56 48 36 62 Z" fill="url(#body)"/>
<path d="M52 64 C72 54 100 64 106 84 C110 100 102 112 92 116 C84 108 74 104 66 96 C58 88 52 78 52 64 Z" fill="url(#wing)"/>
<path d="M64 74 C74 80 84 84 98 84 M66 86 C76 92 86 96 100 96 M72 98 C80 104 88 106 96 108" fill="none" stroke="#2a201c" stroke-width="2.2" stroke-linecap="round"/>
<g fill="#ffffff" stroke="#d8d2c8" stroke-width="1">
 <circle cx="30" cy="62" r="8"/><circle cx="40" cy="58" r="8.5"/><circle cx="51" cy="57" r="8"/>
 <circle cx="60" cy="60" r="7"/><circle cx="35" cy="68" r="7"/><circle cx="46" cy="66" r="7.5"/>
</g>
<path d="M38 56 C36 46 30 40 29 32" fill="none" stroke="#e8958e" stroke-width="9" stroke-linecap="round"/>
<ellipse cx="30" cy="26" rx="14" ry="12" fill="url(#head)"/>
<path d="M19 20 C9 19 3 26 5 35 C8 31 12 30 17 31 Z" fill="#efe2c4" stroke="#7a664c" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M5 35 C5 31 7 29 9 30 C8 32 7 34 5 35 Z" fill="#4a3d2e"/>
<circle cx="28" cy="22" r="3.6" fill="#ffffff"/><circle cx="27.3" cy="22.3" r="2.2" fill="#1a1a1a"/><circle cx="26.6" cy="21.5" r="0.8" fill="#ffffff"/>
<g fill="#c9b48a" stroke="#6d5a3a" stroke-width="1.2">
 <path d="M58 106 l-6 8 l5 -1 l2 4 l3 -4 l4 3 l-1 -9 Z"/><path d="M76 106 l-4 9 l5 -2 l3 4 l2 -5 l4 2 l-2 -8 Z"/>
</g>
)svg");
}

// The offset ellipse at (66, 70) peeks out below and right of the face as a shadow. The four holes
// come after the dish, and both thread crosses come after the holes so the stitches lie over them;
// the thinner, lighter strokes are offset by about a unit to give the thread a sheen.
std::string DrawButton() {
    return SvgDocument(128, 128, R"svg(
<defs>
 <radialGradient id="face" cx="0.38" cy="0.32" r="0.8"><stop offset="0" stop-color="#7fc4f4"/><stop offset="0.7" stop-color="#2f86d0"/><stop offset="1" stop-color="#1f5f9c"/></radialGradient>
 <radialGradient id="dish" cx="0.6" cy="0.65" r="0.7"><stop offset="0" stop-color="#2a78c0"/><stop offset="1" stop-color="#5aa9e6"/></radialGradient>
</defs>
<ellipse cx="66" cy="70" rx="54" ry="52" fill="#16446f" opacity="0.35"/>
<circle cx="64" cy="64" r="56" fill="url(#face)" stroke="#17507f" stroke-width="3"/>
<circle cx="64" cy="64" r="40" fill="url(#dish)" stroke="#1d5f98" stroke-width="2"/>
<path d="M30 40 C38 26 56 18 72 20" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.55"/>
<g fill="#0e2f4d"><circle cx="50" cy="50" r="7.5"/><circle cx="78" cy="50" r="7.5"/><circle cx="50" cy="78" r="7.5"/><circle cx="78" cy="78" r="7.5"/></g>
<g stroke="#e0342c" stroke-width="5.5" stroke-linecap="round">
 <path d="M52 52 L76 76"/><path d="M76 52 L52 76"/>
</g>
<g stroke="#ff8a80" stroke-width="1.6" stroke-linecap="round" opacity="0.8">
 <path d="M53 51 L76 74"/><path d="M75 51 L52 74"/>
</g>
)svg");
}

// The handle and the spout are drawn before the body so the body's outline covers their inner
// ends. The milk ellipse sits on the body's top edge at y 22.
std::string DrawJug() {
    return SvgDocument(128, 128, R"svg(
<defs>
 <radialGradient id="clay" cx="0.35" cy="0.4" r="0.75"><stop offset="0" stop-color="#fffdf4"/><stop offset="0.75" stop-color="#f1e6c8"/><stop offset="1" stop-color="#d9c9a0"/></radialGradient>
 <linearGradient id="milk" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#eef2f6"/></linearGradient>
</defs>
<path d="M92 44 C116 40 122 64 110 82 C104 92 94 96 88 96 L88 86 C96 84 104 78 106 70 C110 58 104 50 92 54 Z" fill="#e9dcb8" stroke="#8a7650" stroke-width="3" stroke-linejoin="round"/>
<path d="M34 24 L22 14 C20 12 22 10 25 11 L44 18 Z" fill="#f1e6c8" stroke="#8a7650" stroke-width="3" stroke-linejoin="round"/>
<path d="M34 22 L88 22 C90 30 88 36 84 42 C100 56 104 78 96 98 C92 110 82 118 64 118 C46 118 36 110 32 98 C24 78 28 56 44 42 C40 36 36 30 34 22 Z" fill="url(#clay)" stroke="#8a7650" stroke-width="3" stroke-linejoin="round"/>
<ellipse cx="61" cy="23" rx="27" ry="5" fill="url(#milk)" stroke="#8a7650" stroke-width="2.5"/>
<path d="M30 66 C50 72 78 72 100 66 M29 80 C50 87 78 87 101 80" fill="none" stroke="#2f7fd0" stroke-width="6" stroke-linecap="round"/>
<path d="M34 98 C52 104 76 104 94 98" fill="none" stroke="#2f7fd0" stroke-width="4" stroke-linecap="round"/>
<path d="M44 52 C40 62 40 74 44 86" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>
)svg");
}

// The dorsal, tail and lower fins come before the body so only their outer parts show. The barbels
// are stroked last, from around the mouth at the left end, so they cross over the body.
std::string DrawCatfish() {
    return SvgDocument(128, 128, R"svg(
<defs>
 <linearGradient id="skin" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5b6648"/><stop offset="0.6" stop-color="#8a8f6a"/><stop offset="1" stop-color="#d9d3b0"/></linearGradient>
</defs>
<path d="M48 44 C52 30 62 30 68 44 Z" fill="#4b5539"/>
<path d="M98 60 C110 44 126 46 125 64 C126 82 110 88 98 74 Z" fill="#4b5539"/>
<path d="M60 86 C70 98 92 98 104 80 L100 74 C88 82 72 84 60 86 Z" fill="#4b5539"/>
<path d="M8 66 C8 52 26 42 52 42 C76 42 94 52 104 62 C106 66 106 70 104 74 C94 84 76 90 52 90 C26 90 8 80 8 66 Z" fill="url(#skin)"/>
<path d="M8 69 C16 74 26 75 34 71" fill="none" stroke="#2d3322" stroke-width="2.5" stroke-linecap="round"/>
<g fill="#3f4830" opacity="0.6"><circle cx="52" cy="54" r="2.5"/><circle cx="64" cy="50" r="2"/><circle cx="74" cy="56" r="2.5"/><circle cx="86" cy="58" r="2"/><circle cx="60" cy="62" r="2"/><circle cx="44" cy="50" r="1.8"/></g>
<path d="M36 76 C38 88 48 92 54 84 C50 80 44 78 36 76 Z" fill="#4b5539"/>
<circle cx="26" cy="58" r="4.2" fill="#fff7d8"/><circle cx="25" cy="58.5" r="2.6" fill="#151515"/><circle cx="24.3" cy="57.5" r="0.9" fill="#ffffff"/>
<g fill="none" stroke="#2d3322" stroke-width="2.6" stroke-linecap="round">
 <path d="M12 66 C2 72 0 88 8 104"/>
 <path d="M14 67 C8 80 12 96 24 106"/>
 <path d="M14 64 C6 56 4 46 10 36"/>
 <path d="M22 78 C20 84 18 88 14 92"/>
 <path d="M28 79 C28 85 27 89 24 94"/>
</g>
)svg");
}

namespace {

// A point of a board seen from the front and above: u, v in 0..8 across and into the board.
struct BoardPoint {
    // Picture coordinates in the 128 by 128 view box.
    double X, Y;
};
// Interpolates linearly between the near edge (v 0: y 118, half width 60) and the far edge (v 8: y
// 70, half width 40) about the centre x 64. For example, (0, 0) gives (4, 118), (8, 8) gives (104,
// 70), and v 4 gives y 94 with half width 50. Values outside 0..8 extrapolate, which the board's
// rim uses.
BoardPoint OnBoard(double u, double v) {
    const double nearY = 118, farY = 70, nearHalf = 60, farHalf = 40, cx = 64;
    const double t = v / 8.0;
    const double y = nearY + (farY - nearY) * t;
    const double half = nearHalf + (farHalf - nearHalf) * t;
    return BoardPoint{cx - half + 2 * half * u / 8.0, y};
}

// The pawn's base ellipse is centred on (cx, baseY) and the head reaches 52 units above it before
// scaling. The id names the gradient defined here, so each pawn in one document needs a different
// id or one would take the other's colours.
std::string Pawn(double cx, double baseY, double scale, const char* light, const char* dark,
                 const char* id) {
    return Fmt(R"svg(<defs><linearGradient id="%s" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>
<g transform="translate(%g %g) scale(%g)" stroke="#222" stroke-width="1.2" fill="url(#%s)">
 <ellipse cx="0" cy="0" rx="15" ry="4.5"/>
 <path d="M-15 0 L-15 -4 C-15 -8 -9 -9 -8 -12 L8 -12 C9 -9 15 -8 15 -4 L15 0 Z"/>
 <path d="M-8 -12 C-6 -22 -5 -28 -4 -32 L4 -32 C5 -28 6 -22 8 -12 Z"/>
 <ellipse cx="0" cy="-33" rx="9" ry="3.5"/>
 <circle cx="0" cy="-43" r="9"/>
</g>)svg",
               id, light, dark, cx, baseY, scale, id);
}

}  // namespace

std::string DrawChess() {
    std::string body;
    // The board's wooden edge, then the 64 squares in perspective.
    const BoardPoint a = OnBoard(-0.35, -0.5), b = OnBoard(8.35, -0.5), c = OnBoard(8.3, 8.3), d = OnBoard(-0.3, 8.3);
    // The rim corners lie a third of a square or more outside the grid, and half a square in front
    // where v is negative: a is at y 121, below the near edge at 118.
    body += Fmt("<path d=\"M%g %g L%g %g L%g %g L%g %g Z\" fill=\"#8a5a2b\"/>", a.X, a.Y, b.X, b.Y, c.X, c.Y, d.X, d.Y);
    // A strip 6 units high hangs below the front edge, from a and b, as the board's front face.
    body += Fmt("<path d=\"M%g %g L%g %g L%g %g L%g %g Z\" fill=\"#6b4320\"/>", a.X, a.Y, b.X, b.Y, b.X, b.Y + 6, a.X, a.Y + 6);
    // The squares are painted after the rim so they cover its middle, leaving only the border
    // visible.
    for (int v = 0; v < 8; ++v) {
        for (int u = 0; u < 8; ++u) {
            const BoardPoint p0 = OnBoard(u, v), p1 = OnBoard(u + 1, v), p2 = OnBoard(u + 1, v + 1), p3 = OnBoard(u, v + 1);
            // An even u plus v picks the dark colour, so the near left square (0, 0) is dark.
            // Coordinates keep two decimals.
            body += Fmt("<path d=\"M%.2f %.2f L%.2f %.2f L%.2f %.2f L%.2f %.2f Z\" fill=\"%s\"/>", p0.X, p0.Y,
                        p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, (u + v) % 2 ? "#f3e2bf" : "#5e3b1c");
        }
    }
    // The black pawn stands further back (y about 85, x about 81) than the white one (y about 107,
    // x about 36). It is drawn first and smaller, so the nearer white pawn overlaps it.
    const BoardPoint black = OnBoard(5.5, 5.5), white = OnBoard(2.0, 1.8);
    body += Pawn(black.X, black.Y, 1.05, "#5a5a5a", "#141414", "pawnDark");
    body += Pawn(white.X, white.Y, 1.3, "#ffffff", "#cfc6b8", "pawnLight");
    return SvgDocument(128, 128, body);
}

// The straps are drawn after the trousers and waistband so they lie on them. The grey clips come
// next, over the straps' lower ends, and the gold studs last.
std::string DrawBraces() {
    return SvgDocument(128, 128, R"svg(
<defs>
 <linearGradient id="cloth" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#3d6fb6"/><stop offset="0.5" stop-color="#4f86d0"/><stop offset="1" stop-color="#2f5e9f"/></linearGradient>
</defs>
<rect x="54" y="0" width="20" height="10" rx="3" fill="#8d5a35"/>
<circle cx="64" cy="12" r="6" fill="#a87045" stroke="#6b4320" stroke-width="1.5"/>
<path d="M30 58 L98 58 L102 124 L72 124 L64 80 L56 124 L26 124 Z" fill="url(#cloth)" stroke="#1f3f70" stroke-width="2" stroke-linejoin="round"/>
<rect x="29" y="56" width="70" height="10" fill="#2f5e9f" stroke="#1f3f70" stroke-width="2"/>
<path d="M64 68 L64 80" stroke="#1f3f70" stroke-width="2"/>
<path d="M36 74 C42 76 48 76 54 73" fill="none" stroke="#9fc0ea" stroke-width="1.5"/>
<path d="M74 73 C80 76 86 76 92 74" fill="none" stroke="#9fc0ea" stroke-width="1.5"/>
<g stroke-linecap="round">
 <path d="M61 14 L40 58" stroke="#d8262e" stroke-width="10"/>
 <path d="M67 14 L88 58" stroke="#d8262e" stroke-width="10"/>
 <path d="M61 14 L40 58 M67 14 L88 58" stroke="#ff8c8c" stroke-width="2" stroke-dasharray="3 3"/>
</g>
<g fill="#d9d9d9" stroke="#555" stroke-width="1.5">
 <rect x="33" y="50" width="14" height="12" rx="2"/><rect x="81" y="50" width="14" height="12" rx="2"/>
</g>
<g fill="#f0c420" stroke="#8a6d00" stroke-width="1"><circle cx="40" cy="63" r="2.6"/><circle cx="88" cy="63" r="2.6"/></g>
)svg");
}

// The open drawer's dark slot and its red and yellow contents are drawn first. The pulled-out
// drawer's side and front come after, so the front hides the contents' lower part and shows only
// what sits above its rim.
std::string DrawDrawers() {
    return SvgDocument(128, 128, R"svg(
<defs>
 <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d9964f"/><stop offset="1" stop-color="#b8742f"/></linearGradient>
</defs>
<path d="M20 24 L96 24 L112 12 L36 12 Z" fill="#e6a864" stroke="#6b3f17" stroke-width="2" stroke-linejoin="round"/>
<path d="M96 24 L112 12 L112 110 L96 122 Z" fill="#9c5f26" stroke="#6b3f17" stroke-width="2" stroke-linejoin="round"/>
<rect x="20" y="24" width="76" height="98" fill="url(#wood)" stroke="#6b3f17" stroke-width="2"/>
<rect x="22" y="120" width="10" height="7" fill="#6b3f17"/><rect x="84" y="120" width="10" height="7" fill="#6b3f17"/>
<g fill="#e0a25e" stroke="#6b3f17" stroke-width="2">
 <rect x="26" y="30" width="64" height="24" rx="2"/>
 <rect x="26" y="92" width="64" height="24" rx="2"/>
</g>
<rect x="26" y="61" width="64" height="24" fill="#4a2a10"/>
<path d="M14 70 L26 61 L90 61 L78 70 Z" fill="#3a200a"/>
<path d="M30 72 C40 64 50 70 56 66 C62 62 70 66 74 64 L70 72 Z" fill="#e8505b"/>
<circle cx="44" cy="68" r="3" fill="#ffd54a"/>
<path d="M78 70 L90 61 L90 86 L78 95 Z" fill="#b8742f" stroke="#6b3f17" stroke-width="2" stroke-linejoin="round"/>
<path d="M14 70 L26 61" stroke="#6b3f17" stroke-width="2"/>
<rect x="12" y="70" width="68" height="26" rx="2" fill="#eeb472" stroke="#6b3f17" stroke-width="2"/>
<g fill="#f7e3a8" stroke="#6b3f17" stroke-width="1.5">
 <circle cx="58" cy="42" r="4"/><circle cx="46" cy="83" r="4.5"/><circle cx="58" cy="104" r="4"/>
</g>
)svg");
}

}  // namespace assets
