// The "Dome-%d" section: presets and hotkey buttons round-trip, the template rules, the window
// keys of numbered sections only, and defaults for missing keys.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ladder/model/DomeSettings.h"
#include "tests/support/TempWorkDir.h"

using namespace tvl::ladder;

TEST(DomeSettings, QtyButtonsAndHotkeyButtonsRoundTrip) {
    CDomeSettings s;
    // The sixth number is not a quantity but the zero-based index of the selected preset, here 2
    // for the 30; the sixth preset follows it as the last number. Reading the first six numbers as
    // presets would turn the index into a quantity of 2.
    ASSERT_TRUE(s.ParseQtyButtons("10,20,30,40,50,2,60"));
    EXPECT_EQ(s.presets, (std::array<int, 6>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(s.selectedPreset, 2);
    EXPECT_EQ(s.QtyButtonsText(), "10,20,30,40,50,2,60");
    EXPECT_FALSE(s.ParseQtyButtons(""));

    // Each button is a group opened by a tilde: command, first colour, second colour. Buttons
    // beyond the groups given keep command 0, which the loop checks for the remaining 22.
    s.ParseHkButtons("~33001,255,65280,~40000,1,2,");
    EXPECT_EQ(s.hotkeys[0].command, 33001);
    EXPECT_EQ(s.hotkeys[0].colour2, 65280);
    EXPECT_EQ(s.hotkeys[1].command, 40000);  // above 32767: kept whole
    for (std::size_t i = 2; i < 24; ++i)
        EXPECT_EQ(s.hotkeys[i].command, 0);
    CDomeSettings back;
    // The text is parsed into a fresh object, so the values checked can only have come through the
    // written form.
    back.ParseHkButtons(s.HkButtonsText());
    EXPECT_EQ(back.hotkeys[1].command, 40000);
    EXPECT_EQ(back.hotkeys[1].colour1, 1);
}

TEST(DomeSettings, TemplateRulesAndWindowKeys) {
    tvltest::TempWorkDir dir;
    const std::string file = (dir.path() / "w.ini").string();
    CDomeSettings s;
    s.linkGroup = 3;
    s.defQty = 7;
    s.theme = 9;
    s.columns = {{kPrice, 70}, {kBidSize, 45}};
    // The last argument asks for the template section to be written. For a window other than 1 the
    // call returns false and leaves the file empty.
    EXPECT_FALSE(s.Save("Dome-2", file, true));  // only window 1 writes the template
    EXPECT_TRUE(dir.read("w.ini").empty());
    EXPECT_TRUE(s.Save("Dome-1", file, true));
    EXPECT_TRUE(s.Save("Dome-2", file, false));
    const std::string ini = dir.read("w.ini");
    // The slice relies on the template standing before Dome-2 in the file, which the order of the
    // two saves gives. If the template were missing, find would return npos and substr would
    // throw.
    const std::string tmpl = ini.substr(ini.find("[Dome-0]"), ini.find("[Dome-2]") - ini.find("[Dome-0]"));
    EXPECT_EQ(tmpl.find("LinkGroup"), std::string::npos);  // no window keys in the template
    EXPECT_NE(tmpl.find("DefQty=7"), std::string::npos);   // but the default quantity

    CDomeSettings fromTemplate;
    fromTemplate.Load("Dome-0", file);
    EXPECT_EQ(fromTemplate.theme, 9);
    EXPECT_EQ(fromTemplate.defQty, -1);  // read from numbered sections only: the window keeps its own
    CDomeSettings window;
    window.Load("Dome-2", file);
    EXPECT_EQ(window.linkGroup, 3);
    EXPECT_EQ(window.defQty, 7);
    ASSERT_EQ(window.columns.size(), 2u);
    EXPECT_EQ(window.columns[0].kind, kPrice);
    EXPECT_EQ(window.columns[0].width, 70);

    // Loading a section that does not exist leaves the defaults in place: the bar shown, 100 as
    // the first preset and a blue bid ground.
    CDomeSettings missing;
    missing.Load("Dome-9", file);
    EXPECT_TRUE(missing.oeBar);
    EXPECT_EQ(missing.presets[0], 100);
    EXPECT_EQ(missing.colours.bidBack, Rgb(0, 0, 255));
}

TEST(DomeSettings, SkinFontReadsFourteenFieldsWithASizeAndRoundTrips) {
    const auto f = ParseSkinFont("Arial,10,1,0,0,0,0,0,0,0,3,2,1,34");
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->face, "Arial");
    EXPECT_EQ(f->points, 10);
    EXPECT_TRUE(f->bold);
    EXPECT_FALSE(f->italic);
    EXPECT_EQ(SkinFontText(*f), "Arial,10,1,0,0,0,0,0,0,0,3,2,1,34");  // the other numbers are kept
    // The format takes the face and the size; the style words are added after it only when their
    // flag is set, so the italic word does not appear.
    EXPECT_EQ(FontDescription(*f, "%s, %d pt", " Bold", " Italic"), "Arial, 10 pt Bold");
    // The four refusals are an empty text, too few fields, a size of 0 and an empty face.
    for (const char* bad : {"", "Arial,10,1,0", "Arial,0,1,0,0,0,0,0,0,0,3,2,1,34", ",10,1,0,0,0,0,0,0,0,3,2,1,34"})
        EXPECT_FALSE(ParseSkinFont(bad).has_value()) << bad;  // the application's font applies

    tvltest::TempWorkDir dir;
    const std::string file = (dir.path() / "w.ini").string();
    CDomeSettings s;
    s.font = f;
    ASSERT_TRUE(s.Save("Dome-3", file, false));
    CDomeSettings back;
    back.Load("Dome-3", file);
    ASSERT_TRUE(back.font.has_value());
    // Comparing the written texts covers all fourteen fields, including those without a check of
    // their own above.
    EXPECT_EQ(SkinFontText(*back.font), SkinFontText(*f));
    // ShowGrid is written as it stands.
    s.showGrid = true;
    ASSERT_TRUE(s.Save("Dome-3", file, false));
    back.Load("Dome-3", file);
    EXPECT_TRUE(back.showGrid);
}
