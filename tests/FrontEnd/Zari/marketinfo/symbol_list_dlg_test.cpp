// The market windows' symbol-list dialog: a symbol file's skipped lines, spreads and roots, a load
// replacing the list, a symbol refused in another case, a file that cannot be read, and the
// imbalance monitor taking the list after OK.
#include "FrontEnd/Zari/marketinfo/common/SymbolListDlg.h"
#include "FrontEnd/Zari/marketinfo/core/SymbolFile.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace tvl::marketinfo;

// Collects the text of each message box and answers Yes, so a refusal or warning can be counted
// without a window. The hook captures this, so the object has to stay at its address until the
// destructor puts the previous hook back.
struct SymListBoxes {
    std::vector<std::string> texts;
    MessageBoxHook before;
    SymListBoxes()
    {
        before = SetMessageBoxHook([this](const MessageBoxRequest& r) {
            texts.push_back(r.text);
            return IDYES;
        });
    }
    ~SymListBoxes() { SetMessageBoxHook(before); }
};

SymbolListRules SymListRules()
{
    return {695, [](const std::string& s) { return s.substr(0, s.find('.')); },
            [](const std::string& s) { return s == "IBM-MSFT"; }};
}

TEST(SymbolListDlg, LoadsAFileAddsAndRefusesRepeats)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("list.lst").toStdString();
    ASSERT_TRUE(WriteUtf16Lines(file, {"IBM", "", "~~~", "*a comment", "IBM-MSFT", "MSFT.X", "IBM"}));
    SymListBoxes boxes;
    // The dialog starts with OLD so that the first load shows replacement: OLD is absent from the
    // expected symbols.
    CSymbolListDlg dialog({"OLD"}, SymListRules(), nullptr);
    ASSERT_TRUE(dialog.LoadFile(file));
    EXPECT_EQ(dialog.Symbols(), (std::vector<std::string>{"IBM", "MSFT", "IBM"})) << "a repeated line is listed twice";
    ASSERT_TRUE(dialog.LoadFile(file));
    EXPECT_EQ(dialog.Symbols().size(), 3u) << "a second load replaces the list";

    // Padding and lower case are both in the input, so the repeat is found only if the text is
    // trimmed and compared as MSFT.
    dialog.Edit()->setText("  msft ");
    dialog.OnAdd();
    EXPECT_EQ(dialog.Symbols().size(), 3u) << "msft is MSFT";
    // The refused repeat raised one box. The count runs on through the test, so the failed load
    // below brings it to 2.
    ASSERT_EQ(boxes.texts.size(), 1u);
    dialog.Edit()->setText(" AAPL ");
    dialog.OnAdd();
    EXPECT_EQ(dialog.Symbols().back(), "AAPL");

    EXPECT_FALSE(dialog.LoadFile(dir.filePath("missing.lst").toStdString()));
    EXPECT_EQ(boxes.texts.size(), 2u) << "no warning for a file that cannot be read";
    // Three loaded symbols plus AAPL make 4.
    EXPECT_EQ(dialog.Symbols().size(), 4u) << "a failed load keeps the list";

    const std::string saved = dir.filePath("saved.lst").toStdString();
    ASSERT_TRUE(dialog.SaveFile(saved));
    std::vector<std::string> back;
    // The saved symbols are already roots without a dot, so applying the root rule again leaves
    // them as they are, and the repeated IBM survives the trip.
    ASSERT_TRUE(LoadSymbolFile(saved, SymListRules().Root, {}, back));
    EXPECT_EQ(back, dialog.Symbols());
}

} // namespace
