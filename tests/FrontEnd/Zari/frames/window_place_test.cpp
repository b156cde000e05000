// A window's saved place over a window manager that puts decorations around it: saved and restored
// ten times it stands in the same place with the same size, whatever the frame adds.
#include "FrontEnd/Zari/frames/WindowPlace.h"

#include <gtest/gtest.h>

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
