// The board: lifting, dragging, dropping and the flights home, on a form of a headless
// application; the mouse is handed to the board as the framework hands it on.
#include <gtest/gtest.h>

#include "ScribeFixtures.h"
#include "games/scribe/CKompTable.h"
#include "platform/Form.h"
#include "support/HeadlessApp.h"

namespace scribetest {
namespace {

constexpr int kTop = 100;  // the board's place on the form
constexpr plat::Colour kBoardColour = plat::MakeColour(200, 180, 150);

class Board : public testing::Test {
protected:
    Board() : buffer(300, 200), board(form, buffer, [this](int ms) { pauses.push_back(ms); }) {
        form.SetBounds(0, 0, 300, 200);
        form.Show();  // a form has pixels only once shown
        board.Place(0, kTop, 0, 0, 100, 300);
        board.BackColour = kBoardColour;
        board.OnBoxDrop = [this](CTableBox&, bool correct) { boxDrops.push_back(correct); };
        board.OnTableDrop = [this](CTable&) { ++tableDrops; };
        board.OnActivity = [this] { ++activity; };
        board.Show();
        box = RowOf(glyphs, {"s_red", "a", "m"}, 20, 10, 30);  // slots at x 20, 50, 80
        box->FixCorrect = true;
        table.AddBack(glyphs.Block("m", 20, 60));
        table.AddBack(glyphs.Block("a", 50, 60));
        table.AddBack(glyphs.Block("s_red", 80, 60));
        board.SetTable(&table);
        board.SetBox(box.get());
        board.RepaintBoard();
    }
    plat::Colour OnBoard(int x, int y) const { return form.Surface().Pixel(x, y + kTop); }
    void Send(plat::MessageType type, int x, int y) {
        plat::Message m = plat::Message::Of(type);
        m.X = x;
        m.Y = y;
        board.WndProc(m);
    }
    // Press on (fx, fy), move to (tx, ty), release there: board coordinates.
    void Drag(int fx, int fy, int tx, int ty) {
        board.MouseDown(plat::MouseButton::Left, fx, fy);
        board.MouseMove((fx + tx) / 2, (fy + ty) / 2);
        board.MouseMove(tx, ty);
        board.MouseUp(tx, ty);
    }
    const CTableBox::SSlot& Slot(int i) const { return box->Slots.At(i)->Value; }

    testsupport::HeadlessApp app{300, 200};
    plat::Form form;
    plat::Bitmap buffer;
    CKompTable board;
    Glyphs glyphs;
    CTable table;
    std::unique_ptr<CTableBox> box;
    std::vector<int> pauses;
    std::vector<bool> boxDrops;
    int tableDrops = 0;
    int activity = 0;
};

TEST_F(Board, ALetterLetGoBesideTheRowStaysThereOnTopOfTheOthers) {
    EXPECT_EQ(OnBoard(85, 65), glyphs.ColourOf("s_red"));
    board.MouseDown(plat::MouseButton::Left, 85, 65);
    ASSERT_TRUE(board.Dragged());
    EXPECT_EQ(board.Dragged()->Text, "s_red");
    EXPECT_EQ(board.DragBackground().Width(), 300);
    board.MouseMove(62, 70);  // over "a"
    EXPECT_EQ(OnBoard(60, 70), glyphs.ColourOf("s_red"));
    board.MouseUp(62, 70);
    EXPECT_FALSE(board.Dragged());
    EXPECT_TRUE(board.DragBackground().Empty());
    EXPECT_EQ(table.At(0)->Text, "s_red");
    EXPECT_EQ(table.At(0)->X, 57);
    EXPECT_EQ(table.At(0)->Y, 65);
    EXPECT_EQ(OnBoard(58, 66), glyphs.ColourOf("s_red"));  // drawn above "a"
    EXPECT_EQ(tableDrops, 1);
    EXPECT_TRUE(boxDrops.empty());
    EXPECT_EQ(activity, 3);  // lift, drag, drop
}

TEST_F(Board, ADraggedLetterStopsAtTheEdges) {
    board.MouseDown(plat::MouseButton::Left, 25, 65);
    board.MouseMove(-50, 500);
    EXPECT_EQ(board.Dragged()->X, 0);
    EXPECT_EQ(board.Dragged()->Y, 100 - kH);
    board.MouseMove(1000, -40);
    EXPECT_EQ(board.Dragged()->X, 300 - kW);
    EXPECT_EQ(board.Dragged()->Y, 0);
}

TEST_F(Board, OnlyTheLeftButtonLiftsAndAnyReleaseDrops) {
    Send(plat::MessageType::RButtonDown, 25, 65);
    EXPECT_FALSE(board.Dragged());
    Send(plat::MessageType::LButtonDown, 25, 65);
    ASSERT_TRUE(board.Dragged());
    Send(plat::MessageType::RButtonUp, 25, 65);
    EXPECT_FALSE(board.Dragged());
    EXPECT_EQ(table.Count(), 3);
    Send(plat::MessageType::LButtonUp, 25, 65);
}

TEST_F(Board, ARightDropIsJudgedLockedAndReported) {
    Drag(85, 65, 25, 15);  // "s_red" onto slot 0
    ASSERT_EQ(boxDrops, (std::vector<bool>{true}));
    EXPECT_EQ(pauses, std::vector<int>(5, 40));
    EXPECT_EQ(Slot(0).State, CTableBox::kCorrect);
    EXPECT_EQ(OnBoard(25, 15), glyphs.ColourOf("s_red"));
    EXPECT_EQ(OnBoard(20 - 1, 15), CTableBox::kDefaultColours[1]);
    // Fixed now: no hand cursor and no drag.
    board.MouseMove(25, 15);
    EXPECT_EQ(board.Cursor(), plat::Cursor::Default);
    board.MouseMove(55, 65);
    EXPECT_EQ(board.Cursor(), plat::Cursor::HandPoint);
    board.MouseDown(plat::MouseButton::Left, 25, 15);
    EXPECT_FALSE(board.Dragged());
}

TEST_F(Board, LiftingAWrongLetterOutOfItsSlotTurnsTheFrameNeutralAtOnce) {
    Drag(25, 65, 55, 15);  // "m" onto the slot of "a"
    ASSERT_EQ(boxDrops, (std::vector<bool>{false}));
    EXPECT_EQ(OnBoard(49, 15), CTableBox::kDefaultColours[2]);
    board.MouseDown(plat::MouseButton::Left, 55, 15);
    ASSERT_TRUE(board.Dragged());
    EXPECT_EQ(Slot(1).Placed, nullptr);
    EXPECT_EQ(OnBoard(49, 15), CTableBox::kDefaultColours[0]);  // before any move
    EXPECT_EQ(OnBoard(55, 15), glyphs.ColourOf("m"));           // the letter itself still there
    board.MouseUp(55, 15);  // dropped back: judged again
    EXPECT_EQ(boxDrops, (std::vector<bool>{false, false}));
}

TEST_F(Board, WrongLettersFlyHomeOneByOneInWordOrder) {
    Drag(55, 65, 85, 15);  // "a" onto the slot of "m"
    Drag(25, 65, 55, 15);  // "m" onto the slot of "a"
    Drag(85, 65, 25, 15);  // "s_red" right
    pauses.clear();
    tableDrops = 0;
    board.TakeBackWrong(true);
    EXPECT_EQ(pauses, std::vector<int>(20, 30));
    EXPECT_EQ(tableDrops, 1);
    EXPECT_EQ(Texts(table), (std::vector<std::string>{"a", "m"}));  // "m" (slot 1) flew first
    EXPECT_EQ(table.At(0)->X, 50);
    EXPECT_EQ(table.At(1)->X, 20);
    EXPECT_EQ(Slot(1).State, CTableBox::kNeutral);
    EXPECT_EQ(Slot(2).State, CTableBox::kNeutral);
    EXPECT_EQ(OnBoard(25, 65), glyphs.ColourOf("m"));
    board.TakeBackWrong(true);
    EXPECT_EQ(tableDrops, 1);  // nothing wrong left: nothing happens
}

TEST_F(Board, GatheringPutsEveryLetterHomeUnfixed) {
    Drag(85, 65, 25, 15);
    Drag(25, 65, 55, 15);
    board.GatherBlocks();
    EXPECT_EQ(box->Count(), 0);
    EXPECT_EQ(table.Count(), 3);
    for (const auto& block : table.Blocks) {
        EXPECT_FALSE(block->Fixed);
        EXPECT_EQ(block->X, block->HomeX);
        EXPECT_EQ(block->Y, block->HomeY);
    }
}

TEST_F(Board, TheAnswerShowsTheTargetsWithoutTheLooseRow) {
    board.ShowAnswer();
    EXPECT_EQ(OnBoard(55, 15), glyphs.ColourOf("a"));
    EXPECT_EQ(OnBoard(55, 65), kBoardColour);
    board.RepaintBoard();
    EXPECT_EQ(OnBoard(55, 65), glyphs.ColourOf("a"));
    EXPECT_EQ(OnBoard(55, 15), CTableBox::kDefaultColours[3]);
}

// A drag that ends without a drop never loses its letter or carries it elsewhere.
TEST_F(Board, AnInterruptedDragPutsTheLetterBackHomeOnItsOwnTable) {
    const auto lift = [&](int x, int y) {
        board.MouseDown(plat::MouseButton::Left, x, y);
        board.MouseMove(x + 40, y - 30);
        ASSERT_TRUE(board.Dragged());
    };
    const auto home = [&](const std::string& text) {
        for (const auto& block : table.Blocks)
            if (block->Text == text) return block->X == block->HomeX && block->Y == block->HomeY;
        return false;
    };
    lift(25, 65);
    board.CancelDrag();
    EXPECT_EQ(table.Count(), 3);
    EXPECT_TRUE(home("m"));
    EXPECT_EQ(OnBoard(25, 65), glyphs.ColourOf("m"));

    lift(25, 65);
    Send(plat::MessageType::CancelMode, 0, 0);  // the pointer was taken away
    EXPECT_EQ(table.Count(), 3);

    lift(25, 65);
    board.MouseDown(plat::MouseButton::Left, 55, 65);  // a second press during the drag
    ASSERT_TRUE(board.Dragged());
    EXPECT_EQ(board.Dragged()->Text, "a");
    EXPECT_TRUE(home("m"));
    board.MouseUp(55, 65);

    // A new task while a letter is held: it stays with the task it came from.
    CTable other;
    auto otherBox = RowOf(glyphs, {"x"}, 20, 10, 30);
    lift(25, 65);
    board.SetTable(&other);
    board.SetBox(otherBox.get());
    EXPECT_FALSE(board.Dragged());
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(other.Count(), 0);
    board.MouseUp(25, 15);
    EXPECT_EQ(otherBox->Count(), 0);
}

TEST_F(Board, ALetterLiftedFromASlotGoesBackIntoTheRowWhenThereIsNoTable) {
    Drag(25, 65, 55, 15);  // a wrong "m" in slot 1
    board.SetTable(nullptr);
    board.MouseDown(plat::MouseButton::Left, 55, 15);
    board.MouseMove(150, 80);
    board.MouseUp(150, 80);
    EXPECT_EQ(box->Count(), 1);
    EXPECT_EQ(Slot(1).Placed, box->At(0));  // the slot it came from
    EXPECT_FALSE(board.Dragged());
}

TEST_F(Board, FreedTasksLeaveNothingBehind) {
    board.MouseDown(plat::MouseButton::Left, 25, 65);
    board.SetTable(nullptr);
    board.SetBox(nullptr);
    box.reset();
    table.DeleteAll();
    board.MouseMove(30, 30);
    board.MouseUp(30, 30);
    board.MouseDown(plat::MouseButton::Left, 25, 65);
    EXPECT_FALSE(board.Dragged());
    board.RepaintBoard();
    EXPECT_EQ(OnBoard(25, 65), kBoardColour);
}

}  // namespace
}  // namespace scribetest
