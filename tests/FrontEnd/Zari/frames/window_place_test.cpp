// A window's saved place over a window manager that puts decorations around it: saved and restored
// ten times it stands in the same place with the same size, whatever the frame adds.
#include "FrontEnd/Zari/frames/WindowPlace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tvl::frames::FormatWindowPos;
using tvl::frames::ParseWindowPos;
using tvl::frames::SavedPlace;
using tvl::frames::WindowPlace;

// A top-level window as a window manager keeps it: a move places the frame's corner, a resize gives
// the inside its size; the inside stands off the frame by the border and the title bar.
struct DecoratedWindow {
    int border = 0, title = 0;
    int frameX = 0, frameY = 0, innerW = 0, innerH = 0;
    void Move(int x, int y) { frameX = x, frameY = y; }
    void Resize(int w, int h) { innerW = w, innerH = h; }
    int InnerX() const { return frameX + border; }
    int InnerY() const { return frameY + title; }
    int FrameW() const { return innerW + 2 * border; }
    int FrameH() const { return innerH + title + border; }
};

TEST(WindowPlace, SavedAndRestoredTenTimesThePlaceAndSizeStayWhateverTheDecorations)
{
    struct Decoration {
        int border, title;
    } const decorations[] = {{0, 0}, {0, 20}, {4, 25}, {1, 30}};
    for (const Decoration& d : decorations) {
        DecoratedWindow w{d.border, d.title};
        w.Move(120, 80);
        w.Resize(640, 300);
        const DecoratedWindow start = w;
        for (int round = 0; round < 10; ++round) {
            const std::string text = FormatWindowPos(SavedPlace(w.frameX, w.frameY, w.innerW, w.innerH));
            const auto place = ParseWindowPos(text);
            ASSERT_TRUE(place) << text;
            DecoratedWindow next{d.border, d.title};
            next.Resize(place->Width(), place->Height());
            next.Move(place->left, place->top);
            w = next;
        }
        EXPECT_EQ(w.InnerX(), start.InnerX()) << "title " << d.title;
        EXPECT_EQ(w.InnerY(), start.InnerY()) << "title " << d.title;
        EXPECT_EQ(w.FrameW(), start.FrameW()) << "title " << d.title;
        EXPECT_EQ(w.FrameH(), start.FrameH()) << "title " << d.title;
    }
}

TEST(WindowPlace, TheKeyHoldsLeftTopRightBottomAndRefusesEmptyOrBrokenRectangles)
{
    EXPECT_EQ(FormatWindowPos(SavedPlace(-10, 5, 300, 200)), "-10 5 290 205");
    EXPECT_EQ(ParseWindowPos("-10 5 290 205"), (WindowPlace{-10, 5, 290, 205}));
    for (const char* bad : {"", "10 20", "10 20 10 40", "10 20 30 20", "10 20 5 40", "a b c d"})
        EXPECT_FALSE(ParseWindowPos(bad)) << '"' << bad << '"';
}

} // namespace

// Two screens side by side, the second lower: a title bar on either stays; one off both goes onto
// the nearest by the least move, keeping a grip of it on the screen.
TEST(WindowPlace, ATitleBarOffEveryScreenIsMovedOntoTheNearest)
{
    const std::vector<WindowPlace> screens = {{0, 0, 1920, 1040}, {1920, 200, 3200, 1200}};
    const struct {
        const char* name;
        WindowPlace saved, back;
    } cases[] = {
        {"on the first", {100, 100, 500, 400}, {100, 100, 500, 400}},
        {"across both", {1700, 300, 2300, 600}, {1700, 300, 2300, 600}},
        {"above the first", {100, -90, 500, 210}, {100, 0, 500, 300}},
        {"in the gap above the second", {2500, 50, 2900, 350}, {2500, 200, 2900, 500}},
        {"past the right", {9000, 300, 9400, 600}, {3140, 300, 3540, 600}},
        {"left of the first, a sliver on it", {-350, 100, 50, 400}, {-340, 100, 60, 400}},
        {"half past the right of the second", {3000, 300, 3400, 600}, {3000, 300, 3400, 600}},
        {"below every screen", {200, 1500, 600, 1800}, {200, 1010, 600, 1310}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tvl::frames::KeepTitleBarOnScreen(c.saved, screens, 30), c.back) << c.name;
    EXPECT_EQ(tvl::frames::KeepTitleBarOnScreen({5, -500, 50, -400}, {}, 30), (WindowPlace{5, -500, 50, -400}))
        << "no screens known";
}
