// A window put where its "WindowPos" text keeps it: four numbers with right above left and bottom
// above top give its inner size; anything else leaves it at its default size.
#include "FrameFixture.h"

#include "FrontEnd/Zari/frames/WindowPosPlace.h"

using namespace tvltest;

namespace {
struct WindowPosPlaceTest : FrameFixture {};
} // namespace

TEST_F(WindowPosPlaceTest, AKeptPlaceGivesTheInnerSizeAndAnyOtherTextTheDefault)
{
    const std::pair<const char*, QSize> cases[] = {
        {"10 20 330 260", QSize(320, 240)}, // kept: right - left by bottom - top
        {"10 20 5 260", QSize(500, 300)},   // right not above left
        {"10 20 330 20", QSize(500, 300)},  // bottom not above top
        {"10 20 330", QSize(500, 300)},     // three numbers
        {"", QSize(500, 300)},
    };
    for (const auto& [pos, size] : cases) {
        TestFrame& w = Open(std::string("w") + pos, 101);
        w.resize(100, 100);
        tvl::frames::PlaceByWindowPos(w, pos, false, 500, 300);
        EXPECT_EQ(w.size(), size) << "\"" << pos << "\"";
    }
}
