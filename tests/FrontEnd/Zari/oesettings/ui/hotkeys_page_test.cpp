// The hotkeys page: missing action hotkeys with the one warning, delete rules, the enable state,
// a temporary file that cannot be written, and the printout of every row to PDF.
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/oesettings/ui/UiFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestOutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

namespace {

// Leaves opening the page to each test, because the hotkey file must be written, or left out,
// before the page reads it.
class HotkeysPageTest : public hkui::UiTest {
protected:
    // Enable is set before OnInitDialog, yet the page may still turn itself off: without a hotkey
    // file the enable box comes up unchecked.
    void Open()
    {
        page.Enable = true;
        page.OnInitDialog();
        page.resize(900, 500);
        page.show();
    }
    // Counts action rows (kind 3) of one action. Tests expect exactly 1, which catches a default
    // that was not added as well as one added twice.
    int CountAction(int action)
    {
        int n = 0;
        for (const auto& r : page.List().rows())
            n += r->Kind == 3 && r->Action == action;
        return n;
    }
    CHotkeysPage page{&settings};
};

TEST_F(HotkeysPageTest, TakenAltXIsWarnedOnceAndTheFileStaysAsItWas)
{
    // An order hotkey holds Alt+X; actions 10 and 16 (Alt+O, free) are missing.
    ASSERT_TRUE(hk::WriteHotKeyText(hk::kHotKeyFile,
                                    hkui::DefaultFileWithout({10, 16}, "24=1~1=11900~2=88~3=4~13=4~4=1~5=100~\n")));
    // Keeps the file's bytes, since opening the page may add the missing actions to its list only,
    // never to the file. In the line above, key 88 is 'X' and modifier 4 is Alt.
    const std::string before = dir.read("$TvlHotKey.dat");
    Open();
    // One box covers the clash. Action 10 still gets its row, although its default key is held by
    // the order hotkey.
    EXPECT_EQ(BoxesWith(4547), 1);
    EXPECT_EQ(CountAction(10), 1);
    EXPECT_EQ(CountAction(16), 1);
    EXPECT_EQ(dir.read("$TvlHotKey.dat"), before);
    EXPECT_EQ(page.ListCtrl()->topLevelItemCount(), static_cast<int>(page.List().size()));
    EXPECT_EQ(page.ListCtrl()->headerItem()->text(12), "Pref/Strat");
    // Order hotkeys come first, by modifiers and key: F1 Sell before the Alt+X order.
    EXPECT_EQ(page.ListCtrl()->topLevelItem(0)->text(2).toStdString(), LoadResString(2710));
    EXPECT_EQ(page.ListCtrl()->topLevelItem(3)->text(0).toStdString(), LoadResString(3228) + "X");
    tvltest::SaveScreenshot(&page, "hotkeys_page");
}

TEST_F(HotkeysPageTest, NoFileShowsDefaultsSwitchedOff)
{
    // No file was written, so the page falls back to the default hotkeys and switches them off.
    Open();
    EXPECT_FALSE(FindCtrlAs<QCheckBox>(&page, 1303)->isChecked());
    EXPECT_FALSE(FindCtrl(&page, 1090)->isEnabled());
    EXPECT_FALSE(FindCtrl(&page, 1368)->isEnabled());
    FindCtrlAs<QCheckBox>(&page, 1303)->setChecked(true);
    EXPECT_TRUE(FindCtrl(&page, 1090)->isEnabled());
    FindCtrlAs<QComboBox>(&page, 1418)->setCurrentIndex(2); // mode 3 has no override
    EXPECT_FALSE(FindCtrl(&page, 1420)->isEnabled());
    // Restoring the defaults also goes back to the switched-off state, although the box was
    // checked a moment ago.
    page.OnRestoreDefaults();
    EXPECT_FALSE(FindCtrlAs<QCheckBox>(&page, 1303)->isChecked());
}

TEST_F(HotkeysPageTest, DeleteKeyRemovesOnlyOrderHotkeys)
{
    Open();
    // The page opens switched off without a file, so it is enabled first. The count taken below is
    // the base for both deletions: unchanged after the action row, one less after the order row.
    FindCtrlAs<QCheckBox>(&page, 1303)->setChecked(true);
    QTreeWidget* list = page.ListCtrl();
    const int count = list->topLevelItemCount();
    list->setCurrentItem(list->topLevelItem(count - 1)); // an action hotkey (sorted last)
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(list->topLevelItemCount(), count);
    list->setCurrentItem(list->topLevelItem(0)); // an order hotkey
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(list->topLevelItemCount(), count - 1);
    // The answer must be queued before OnDeleteAll, which asks its question (text 4549) while it
    // runs.
    boxes.Queue(IDYES);
    page.OnDeleteAll();
    EXPECT_EQ(BoxesWith(4549), 1);
    for (const auto& r : page.List().rows())
        EXPECT_NE(r->Kind, 4);
}

TEST_F(HotkeysPageTest, LeavingSavesModeAndIdsOrStaysWhenTheFileCannotBeWritten)
{
    Open();
    FindCtrlAs<QComboBox>(&page, 1418)->setCurrentIndex(1); // 6105: mode 1
    FindCtrlAs<QComboBox>(&page, 1420)->setCurrentIndex(2); // 4539: Alt
    // A directory holding the temporary file's name makes the write fail. OnKillActive must then
    // return false, so that the page stays and no temporary file is reported as written.
    std::filesystem::create_directory(dir.path() / "$TvlHotKey.tmp");
    EXPECT_FALSE(page.OnKillActive());
    EXPECT_FALSE(page.WroteTempFile());
    EXPECT_EQ(boxes.Boxes().back().caption, LoadResString(4551));
    // With the obstacle gone, the same page can be left on a second try, and the choices made
    // before the failure are still saved.
    std::filesystem::remove(dir.path() / "$TvlHotKey.tmp");
    ASSERT_TRUE(page.OnKillActive());
    EXPECT_TRUE(page.WroteTempFile());
    // The lists do not map alike: entry 1 of control 1418 gives mode 1, while entry 2 of control
    // 1420 gives override type 3.
    EXPECT_EQ(page.Mode, 1);
    EXPECT_EQ(page.OverrideType, 3);
    std::vector<std::string> lines;
    ASSERT_TRUE(hk::ReadHotKeyLines(hk::kHotKeyTmpFile, lines));
    // The file holds one line per row. Leaving the page has also given each row a command id of
    // 11000 or more.
    EXPECT_EQ(lines.size(), page.List().size());
    for (const auto& r : page.List().rows())
        EXPECT_GE(r->CommandId, 11000);
}

// Add with every command id taken is refused in the display language's words.
TEST_F(HotkeysPageTest, AddWithEveryCommandIdTakenIsRefusedInPortuguese)
{
    // The language is switched before the page opens and before the message is built.
    ASSERT_TRUE(OpenResourceLibrary("POR"));
    Open();
    FindCtrlAs<QCheckBox>(&page, 1303)->setChecked(true);
    // Adds rows straight to the list, without the dialog, until it reports no free id. The range
    // named in the message, 11000 to 12999, holds 2000 ids.
    while (page.List().HasFreeCommandId())
        page.List().AddRow(CHotKeyRow()).Kind = 4;
    QTest::mouseClick(FindCtrlAs<QPushButton>(&page, 1090), Qt::LeftButton);
    ASSERT_EQ(BoxesWith(65010), 1);
    EXPECT_EQ(boxes.LastText(), "Todos os códigos de comando de tecla de atalho de 11000 a 12999 estão em uso; "
                                "exclua uma tecla de atalho primeiro.");
}

TEST_F(HotkeysPageTest, PrintoutHoldsEveryRow)
{
    Open();
    const std::filesystem::path pdf = tvltest::TestOutputDir() / "hotkeys_printout.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    page.UserName = "trader1";
    // PrintTo returns the number of rows printed, which is compared with the list. The size check
    // after it only makes sure that the PDF has real content.
    EXPECT_EQ(page.PrintTo(printer), static_cast<int>(page.List().size()));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

} // namespace
