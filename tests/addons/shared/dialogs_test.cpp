// The add-ons' shared small windows: the add-a-name dialogs turn typing to upper case and hand over
// the trimmed name, the about box shows its texts and has no system-information program to start.
#include "addons/shared/ui/frmAbout.h"
#include "addons/shared/ui/frmAddName.h"
#include "platform/ui/MessageBoxAnswerer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tvl::addons;

TEST(AddNameDialogs, TypedNamesTurnUpperCaseAndAreAddedTrimmed) {
    std::vector<std::string> added;
    std::unique_ptr<frmAddName> dest(MakeAddDest([&](const std::string& d) { added.push_back(d); }));
    EXPECT_EQ(dest->windowTitle(), "Add Destination");
    EXPECT_EQ(dest->txtName->objectName(), "txtDest");
    dest->show();
    QTest::keyClicks(dest->txtName, "nsdq");
    EXPECT_EQ(dest->txtName->text(), "NSDQ");
    QTest::keyClick(dest->txtName, Qt::Key_Return); // "&Add" is the default button
    EXPECT_EQ(added, std::vector<std::string>{"NSDQ"});
    EXPECT_FALSE(dest->isVisible());

    // Only blanks is not empty: an empty entry is added. An empty box adds nothing; Cancel neither.
    std::unique_ptr<frmAddName> acct(MakeAddAccount([&](const std::string& a) { added.push_back(a); }));
    EXPECT_EQ(acct->txtName->objectName(), "txtAccount");
    acct->txtName->setText("   ");
    acct->cmdAdd->click();
    acct->txtName->clear();
    acct->cmdAdd->click();
    acct->txtName->setText(" x ");
    acct->cmdCancel->click();
    EXPECT_EQ(added, (std::vector<std::string>{"NSDQ", ""}));
}

TEST(AboutBox, ShowsTitleAndVersionAndSaysSystemInfoIsUnavailable) {
    MessageBoxAnswerer answers{IDOK};
    AboutTexts t{"Notionix", 2, 3, 41, "Orders sized from an amount.", false};
    frmAbout box(t);
    EXPECT_EQ(box.windowTitle(), "About Notionix");
    EXPECT_EQ(box.lblTitle->text(), "Notionix");
    EXPECT_TRUE(box.lblTitle->font().bold());
    EXPECT_EQ(box.lblVersion->text(), "Version 2.3.41");
    EXPECT_TRUE(box.cmdSysInfo->isHidden());
    box.StartSysInfo();
    EXPECT_EQ(answers.LastText(), "System Information Is Unavailable At This Time");
}
