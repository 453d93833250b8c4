// What each kind of push button does with each message, sent straight through its message
// handler: dropped (nothing drawn, the image control never sees it), shown in a state and passed
// on to the image control, or passed on without drawing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ControlsFixture.h"

namespace controlstest {
namespace {

using plat::Message;
using plat::MessageType;

struct Outcome {
    bool passedOn = false;
    std::optional<ButtonState> shown;  // drawn in this state; nothing drawn when empty
};

constexpr Outcome kDropped{false, std::nullopt};
constexpr Outcome kPassedOn{true, std::nullopt};
constexpr Outcome Shown(ButtonState s) { return Outcome{true, s}; }

struct Row {
    const char* what;
    MessageType type;
    bool ownerActive;
    Outcome c, p, w;
};

const Outcome& For(const Row& row, Kind kind) {
    switch (kind) {
        case Kind::C: return row.c;
        case Kind::P: return row.p;
        case Kind::W: return row.w;
    }
    return row.c;
}

constexpr auto N = ButtonState::Normal;
constexpr auto H = ButtonState::Highlighted;
constexpr auto D = ButtonState::Pressed;

const std::vector<Row> kTable = {
    {"mouse enters an inactive form", MessageType::MouseEnter, false, kDropped, kDropped, kDropped},
    {"double click", MessageType::LButtonDblClk, true, kDropped, kPassedOn, kPassedOn},
    {"paint", MessageType::Paint, true, Shown(N), Shown(N), kPassedOn},
    {"mouse leaves", MessageType::MouseLeave, true, Shown(N), Shown(N), Shown(N)},
    {"left button down", MessageType::LButtonDown, true, Shown(D), Shown(D), Shown(D)},
    {"left button up", MessageType::LButtonUp, true, Shown(H), Shown(H), Shown(H)},
    {"mouse enters the active form", MessageType::MouseEnter, true, Shown(H), Shown(H), Shown(H)},
};

// Sends the row's message and reports what happened.
struct Observation {
    bool ownHandling = false;
    std::optional<plat::Colour> drawn;  // the colour inside the shape, when not the sentinel
    ButtonState state = N;
};

Observation Send(ButtonBench& bench, const Row& row) {
    plat::Form cover;  // shown on top when the owner must not be the active form
    bench.form.Show();
    if (!row.ownerActive) {
        cover.SetBounds(150, 100, 40, 40);
        cover.Show();
    }
    EXPECT_EQ(bench.form.Active(), row.ownerActive);

    plat::Image& image = bench.Control();
    Observation seen;
    auto own = [&seen](auto&&...) { seen.ownHandling = true; };
    image.OnMouseEnter = own;
    image.OnMouseLeave = own;
    image.OnMouseDown = own;
    image.OnMouseUp = own;
    image.OnDblClick = own;
    // The image control's own painting draws its picture: a one-pixel marker on a probe canvas.
    plat::Bitmap marker(1, 1);
    marker.SetPixel(0, 0, plat::kLime);
    image.SetPicture(marker);
    plat::Bitmap probe(4, 4);

    bench.MarkButtonPlace();
    Message m = Message::Of(row.type);
    m.X = kInsideX;
    m.Y = kInsideY;
    m.PaintCanvas = &probe.GetCanvas();
    m.PaintRect = image.ClientRect();
    image.Perform(m);

    if (probe.Pixel(0, 0) == plat::kLime) seen.ownHandling = true;
    const plat::Colour inside = bench.OnForm(ButtonBench::kX + kInsideX, ButtonBench::kY + kInsideY);
    if (inside != kSentinel) seen.drawn = inside;
    seen.state = bench.State();
    return seen;
}

TEST(PushButtonMessages, EachKindDropsHandlesOrPassesOnAsItsTableSays) {
    for (const Row& row : kTable) {
        for (Kind kind : {Kind::C, Kind::P, Kind::W}) {
            SCOPED_TRACE(std::string(NameOf(kind)) + ": " + row.what);
            ButtonBench bench(kind);
            const Outcome& expected = For(row, kind);
            const Observation seen = Send(bench, row);
            EXPECT_EQ(seen.ownHandling, expected.passedOn);
            if (expected.shown) {
                ASSERT_TRUE(seen.drawn.has_value());
                EXPECT_EQ(*seen.drawn, ColourOf(*expected.shown));
                EXPECT_EQ(seen.state, *expected.shown);
            } else {
                EXPECT_FALSE(seen.drawn.has_value()) << std::hex << seen.drawn.value_or(0);
                EXPECT_EQ(seen.state, N);
            }
        }
    }
}

// The visibility change carries no own handling to observe; what shows is the drawing.
TEST(PushButtonMessages, VisibilityChangeDrawsOnlyThePButton) {
    for (Kind kind : {Kind::C, Kind::P, Kind::W}) {
        SCOPED_TRACE(NameOf(kind));
        ButtonBench bench(kind);
        bench.form.Show();
        bench.MarkButtonPlace();
        Message m = Message::Of(MessageType::VisibleChanged);
        bench.Control().Perform(m);
        const plat::Colour inside = bench.OnForm(ButtonBench::kX + kInsideX, ButtonBench::kY + kInsideY);
        EXPECT_EQ(inside, kind == Kind::P ? kNormal : kSentinel);
    }
}

// A state shown while the control is hidden would paint a button that is not there.
TEST(PushButtonMessages, HiddenButtonsChangeNoState) {
    for (Kind kind : {Kind::C, Kind::P, Kind::W}) {
        SCOPED_TRACE(NameOf(kind));
        ButtonBench bench(kind);
        bench.form.Show();
        bench.Control().SetVisible(false);
        bench.MarkButtonPlace();
        for (MessageType t : {MessageType::MouseEnter, MessageType::LButtonDown, MessageType::Paint}) {
            Message m = Message::Of(t);
            bench.Control().Perform(m);
        }
        EXPECT_EQ(bench.State(), N);
        EXPECT_EQ(bench.OnForm(ButtonBench::kX + kInsideX, ButtonBench::kY + kInsideY), kSentinel);
    }
}

// The P button shows itself over a copy of the background and never writes into it; the outside
// of its shape shows the background, whatever lay on the form there before.
TEST(PushButtonMessages, PButtonComposesOverTheBackgroundWithoutChangingIt) {
    ButtonBench bench(Kind::P);
    bench.form.Show();
    bench.MarkButtonPlace();
    Message m = Message::Of(MessageType::LButtonDown);
    bench.p->Perform(m);
    EXPECT_EQ(bench.OnForm(ButtonBench::kX, ButtonBench::kY), kBack);
    EXPECT_EQ(bench.OnForm(ButtonBench::kX + kInsideX, ButtonBench::kY + kInsideY), kPressed);
    for (int y = 0; y < 150; y += 3)
        for (int x = 0; x < 200; x += 3) ASSERT_EQ(bench.background.Pixel(x, y), kBack) << x << "," << y;
}

}  // namespace
}  // namespace controlstest
