// The ladder as a trader meets it in Zari against the test server program on 127.0.0.1: opened from
// the menu, the server's depth, a refused click trade, the cancel-all question and the settings dialog.
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeSettingsDlg.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/ladder/ui/LadderCells.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using tvl::ladder::CDomeFrame;
using tvl::ladder::CDomeSettingsDlg;
using tvl::ladder::CDomeView;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct LadderLive : tvltest::LiveZariTest {};

void SendMouse(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The entry of a command in a popup menu, searched through its submenus; the holder is the menu
// that shows it.
QAction* FindCommand(QMenu* menu, int command, QMenu*& holder, QAction*& opener)
{
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu()) {
            for (QAction* b : sub->actions())
                if (b->data().toInt() == command) {
                    holder = sub;
                    opener = a;
                    return b;
                }
        } else if (a->data().toInt() == command) {
            holder = menu;
            opener = nullptr;
            return a;
        }
    }
    return nullptr;
}

std::string ReadFile(const std::filesystem::path& p)
{
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST_F(LadderLive, OpensFromTheMenuRefusesAnUncheckedClickAndTakesItsSettingsDialog)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32931)) << "no enabled Price Ladder command in the menus";
    auto* dome = OpenFrameOf<CDomeFrame>(global);
    ASSERT_NE(dome, nullptr) << "the ladder did not open";
    dome->resize(440, 640);
    CDomeView* v = dome->View();
    // Keys go where the trader's focus is: the symbol box's edit.
    QWidget* symbolEdit = v->SymbolBox()->lineEdit();
    symbolEdit->setFocus();
    QTest::keyClicks(symbolEdit, "IBM");
    QTest::keyClick(symbolEdit, Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return v->Ladder().Quote() != nullptr && v->Ladder().Quote()->last > 0; }))
        << "the server's quote did not reach the ladder: symbol '" << dome->Symbol() << "' box '"
        << v->SymbolBoxText() << "'";
    EXPECT_EQ(dome->Symbol(), "IBM");
    const double last = v->Ladder().Quote()->last;
    ASSERT_TRUE(PumpLive([&] {
        dome->OnSlowTick();
        return v->Ladder().RowOfPrice(v->Ladder().PriceOf(last)) > 0;
    })) << "no ladder row for the last price";

    // The depth service's levels fill the size columns around the inside.
    ASSERT_TRUE(PumpLive([&] {
        dome->OnSlowTick();
        v->grab();
        const int askRow = v->Ladder().RowOfPrice(v->Ladder().PriceOf(v->Ladder().Quote()->ask));
        return askRow > 0 && !tvltest::LadderCellText(v, askRow, tvl::ladder::kAskSize).empty();
    })) << "the depth did not reach the ladder";

    // A click on the ask side buys there, but the order checks stop it first: this station's server
    // offers no futures destination, so the trader is told and nothing goes out.
    const int row = v->Ladder().RowOfPrice(v->Ladder().PriceOf(last));
    QWidget* vp = nullptr;
    QPoint cell;
    ASSERT_TRUE(tvltest::LadderCellCentre(v, row, tvl::ladder::kAskSize, vp, cell));
    answers.Clear();
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, cell);
    ASSERT_GE(answers.Count(), 1u) << "the click was neither refused nor sent";
    const std::string refusal = answers.LastText();
    EXPECT_TRUE(refusal == LoadResString(2896) || refusal == LoadResString(2904) || refusal == LoadResString(2895))
        << refusal;
    EXPECT_FALSE(v->PriceEntry()->currentText().isEmpty());  // the click took the row's price
    tvltest::SaveScreenshot(dome, "ladder_live");

    // The cancel-all button asks first; answered with anything but Yes it cancels nothing.
    answers.Clear();
    QTest::mouseClick(FindCtrlAs<QPushButton>(dome, 1193), Qt::LeftButton);
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.LastText(), LoadResString(2863));
    EXPECT_EQ(answers.Boxes().back().caption, LoadResString(2865));

    // The window menu of a still right click on the heading row, then its settings command. The
    // dialog runs modally: the trader's moves happen while it is up.
    v->ShowHeaders(true);
    QApplication::processEvents();
    SendMouse(vp, QEvent::MouseButtonPress, QPoint(30, 5), Qt::RightButton, Qt::RightButton);
    SendMouse(vp, QEvent::MouseButtonRelease, QPoint(31, 6), Qt::RightButton, Qt::NoButton);
    QMenu* menu = v->LastWindowMenu();
    ASSERT_NE(menu, nullptr) << "no window menu";
    ASSERT_TRUE(PumpLive([&] { return menu->isVisible(); }, 3000));
    QMenu* holder = nullptr;
    QAction* opener = nullptr;
    QAction* settings = FindCommand(menu, 32942, holder, opener);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->text().toStdString(), LoadResString(32942));
    if (opener != nullptr) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(opener).center());
        ASSERT_TRUE(PumpLive([&] { return holder->isVisible(); }, 3000)) << "the submenu did not open";
    }

    bool drove = false;
    std::string negativeRefusal;
    bool focusOnPreset = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(PumpLive([&] { return qobject_cast<CDomeSettingsDlg*>(QApplication::activeModalWidget()) != nullptr; },
                             3000));
        auto* dlg = qobject_cast<CDomeSettingsDlg*>(QApplication::activeModalWidget());
        auto* preset3 = FindCtrlAs<QLineEdit>(dlg, 1239);
        auto* ok = FindCtrlAs<QPushButton>(dlg, 1);
        tvltest::TypeInto(preset3, "-1");
        answers.Clear();
        QTest::mouseClick(ok, Qt::LeftButton);
        negativeRefusal = answers.LastText();
        focusOnPreset = dlg->focusWidget() == preset3;
        tvltest::TypeInto(preset3, "25");
        auto* themes = FindCtrlAs<QComboBox>(dlg, 1062);
        themes->setCurrentIndex(4);  // Ocean
        tvltest::SaveScreenshot(dlg, "ladder_settings_live");
        drove = true;
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(holder, Qt::LeftButton, {}, holder->actionGeometry(settings).center());
    ASSERT_TRUE(PumpLive([&] { return drove && QApplication::activeModalWidget() == nullptr; }, 5000))
        << "the settings dialog did not run";
    EXPECT_EQ(negativeRefusal, LoadResString(4661));
    EXPECT_TRUE(focusOnPreset);
    EXPECT_EQ(FindCtrlAs<QRadioButton>(v, 1204)->text(), "25");  // the third preset shows its quantity
    tvl::ladder::CDomeSettings st;
    v->CollectSettings(st);
    EXPECT_EQ(st.presets[2], 25);
    EXPECT_EQ(st.theme, 6);

    // Closed without a save, the window writes its settings into the template section.
    QPointer<CDomeFrame> guard(dome);
    dome->close();
    ASSERT_TRUE(PumpLive([&] { return guard.isNull(); }, 3000)) << "the closed window was not deleted";
    std::string ini;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().extension() == ".ini" && ReadFile(e.path()).find("[Dome-0]") != std::string::npos)
            ini = ReadFile(e.path());
    ASSERT_FALSE(ini.empty()) << "no settings file holds the ladder's section";
    const std::string section = ini.substr(ini.find("[Dome-0]"));
    EXPECT_NE(section.find("QtyButtons=100,50,25,10,5,"), std::string::npos) << section.substr(0, 400);
    EXPECT_NE(section.find("Theme=6"), std::string::npos);
    QTest::qWait(300);
}
