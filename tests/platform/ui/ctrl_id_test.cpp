// Tests of control ids: set and read on widgets, and lookup by id below a dialog, nested controls
// included.
#include "platform/ui/CtrlId.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(CtrlId, FindsControlsByIdAtAnyDepth) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new QLineEdit;
    auto* group = new QGroupBox;
    auto* check = new QCheckBox(group);
    layout->addWidget(edit);
    layout->addWidget(group);
    SetCtrlId(edit, 1688);
    SetCtrlId(check, 1085);

    EXPECT_EQ(GetCtrlId(edit), 1688);
    EXPECT_EQ(edit->property("ctrlId").toInt(), 1688);
    EXPECT_EQ(GetCtrlId(group), 0);
    EXPECT_EQ(GetCtrlId(nullptr), 0);
    EXPECT_EQ(FindCtrl(&dialog, 1688), edit);
    EXPECT_EQ(FindCtrl(&dialog, 1085), check);
    EXPECT_EQ(FindCtrlAs<QCheckBox>(&dialog, 1085), check);
    EXPECT_EQ(FindCtrlAs<QLineEdit>(&dialog, 1085), nullptr);
    EXPECT_EQ(FindCtrl(&dialog, 4242), nullptr);
    EXPECT_EQ(FindCtrl(&dialog, 0), nullptr); // widgets without an id never match
    EXPECT_EQ(FindCtrl(nullptr, 1688), nullptr);
    EXPECT_EQ(FindCtrl(group, 1688), nullptr); // only below the given parent
}

TEST(CtrlId, ShallowerControlWinsOverADeeperOneOfTheSameId) {
    QDialog dialog;
    auto* group = new QGroupBox(&dialog);
    auto* deep = new QLineEdit(group);
    auto* direct = new QLineEdit(&dialog);
    SetCtrlId(deep, 1001);
    SetCtrlId(direct, 1001);
    EXPECT_EQ(FindCtrl(&dialog, 1001), direct);
    SetCtrlId(direct, 1002); // an id can change
    EXPECT_EQ(FindCtrl(&dialog, 1001), deep);
}

TEST(CtrlId, AShownControlWinsOverAHiddenFormsOfTheSameId) {
    // A window with two forms carrying the same ids, the first of them hidden: the shown form's
    // control is found, and the hidden one only when no other has the id.
    QDialog dialog;
    auto* hiddenForm = new QGroupBox(&dialog);
    auto* shownForm = new QGroupBox(&dialog);
    auto* hiddenPrice = new QLineEdit(hiddenForm);
    auto* shownPrice = new QLineEdit(shownForm);
    auto* onlyHidden = new QCheckBox(hiddenForm);
    SetCtrlId(hiddenPrice, 1310);
    SetCtrlId(shownPrice, 1310);
    SetCtrlId(onlyHidden, 1085);
    hiddenForm->hide();
    EXPECT_EQ(FindCtrl(&dialog, 1310), shownPrice);
    EXPECT_EQ(FindCtrl(&dialog, 1085), onlyHidden);
    EXPECT_EQ(FindCtrl(hiddenForm, 1310), hiddenPrice) << "below a hidden parent its own controls count";
}
