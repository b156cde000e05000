// The order-entry pages' labels and their text ids: every label of the pages' value tables has an id,
// and each id's English text is that label, so the other tables translate the words the page shows.
#include "FrontEnd/Zari/oesettings/core/BasketModel.h"
#include "FrontEnd/Zari/oesettings/core/FoeModel.h"
#include "FrontEnd/Zari/oesettings/core/KeyboardModels.h"
#include "FrontEnd/Zari/oesettings/core/LevelPageModels.h"
#include "FrontEnd/Zari/oesettings/core/MessagesMiscModels.h"
#include "FrontEnd/Zari/oesettings/core/OptionsOeModel.h"
#include "FrontEnd/Zari/oesettings/core/QuickOeModel.h"
#include "FrontEnd/Zari/oesettings/ui/PageLabels.h"
#include "platform/ui/ResourceText.h"

#include <gtest/gtest.h>
#include <cstring>
#include <set>
#include <string>

TEST(PageLabels, EveryLabelHasOneIdWhoseEnglishTextItIs)
{
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    std::set<std::string> labels;
    std::set<unsigned> ids;
    for (const auto& [english, id] : PageLabelIds()) {
        EXPECT_TRUE(labels.insert(english).second) << english << " twice";
        EXPECT_TRUE(ids.insert(id).second) << id << " twice";
        EXPECT_EQ(LoadResString(id), english) << "id " << id;
        EXPECT_EQ(PageLabel(english).toStdString(), english);
    }
    const CBasketModel basket;
    const CFoeModel futures;
    const COesKeyboardModel keyboard;
    const CLevelOneModel levelOne;
    const CLevelTwoModel levelTwo;
    const CMessagesModel messages;
    const CMiscOesModel misc;
    const COptionsOeModel options;
    const CQuickOeModel quick;
    const std::vector<OesField>* tables[] = {&basket.Fields(),   &futures.Fields(), &keyboard.Fields(),
                                             &levelOne.Fields(), &levelTwo.Fields(), &messages.Fields(),
                                             &misc.Fields(),     &options.Fields(), &quick.Fields(),
                                             &LevelTwoMiscFields()};
    int seen = 0;
    for (const auto* fields : tables)
        for (const OesField& f : *fields)
            if (f.label && *f.label) {
                ++seen;
                EXPECT_TRUE(labels.count(f.label)) << "label \"" << f.label << "\" of control " << f.ctrl << " has no id";
            }
    EXPECT_GT(seen, 100);
    // A label no table has is shown as it stands.
    EXPECT_EQ(PageLabel("Not a label").toStdString(), "Not a label");
}
