// Tests of the message box: the answerer records boxes and answers in their place, the default
// caption applies, and a real box maps its buttons, default button and escape onto the system's ids.
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

TEST(MessageBoxAnswerer, RecordsEveryBoxAndAnswersQueuedThenDefault) {
    SetMessageBoxDefaultCaption("Zari");
    MessageBoxAnswerer answerer(IDNO);
    answerer.Queue(IDYES);
    EXPECT_EQ(XMessageBox(nullptr, "Close all?", "", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), IDYES);
    EXPECT_EQ(XMessageBox(nullptr, "Again?", "Orders", MB_YESNO), IDNO);
    auto boxes = answerer.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Close all?");
    EXPECT_EQ(boxes[0].caption, "Zari");
    EXPECT_EQ(boxes[0].style, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_EQ(boxes[1].caption, "Orders");
    EXPECT_EQ(answerer.LastText(), "Again?");
    SetMessageBoxDefaultCaption("");
}

TEST(MessageBoxAnswerer, NestedAnswerersRestoreTheOuterOne) {
    MessageBoxAnswerer outer(IDOK);
    {
        MessageBoxAnswerer inner(IDCANCEL);
        EXPECT_EQ(XMessageBox(nullptr, "inner", "", MB_OKCANCEL), IDCANCEL);
    }
    EXPECT_EQ(XMessageBox(nullptr, "outer", "", MB_OKCANCEL), IDOK);
    EXPECT_EQ(outer.Count(), 1u);
    EXPECT_EQ(outer.LastText(), "outer");
}

namespace {

// Acts on the real box once it is up: `act` gets the box and returns after pressing something.
void WhenBoxShows(std::function<void(QMessageBox*)> act) {
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            WhenBoxShows(act); // not shown yet: try on the next turn of the loop
            return;
        }
        act(box);
    });
}

} // namespace

TEST(MessageBox, RealBoxMapsButtonsAndIcon) {
    struct Case {
        unsigned style;
        QMessageBox::StandardButton press;
        int expected;
    };
    const Case cases[] = {
        {MB_OK, QMessageBox::Ok, IDOK},
        {MB_OKCANCEL, QMessageBox::Cancel, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes, IDYES},
        {MB_YESNOCANCEL, QMessageBox::No, IDNO},
        {MB_ABORTRETRYIGNORE, QMessageBox::Ignore, IDIGNORE},
        {MB_RETRYCANCEL, QMessageBox::Retry, IDRETRY},
    };
    for (const Case& c : cases) {
        int buttons = 0;
        WhenBoxShows([&](QMessageBox* box) {
            buttons = static_cast<int>(box->buttons().size());
            box->button(c.press)->click();
        });
        EXPECT_EQ(XMessageBox(nullptr, "Text", "Caption", c.style), c.expected) << "style " << c.style;
        EXPECT_GT(buttons, 0);
    }
}

TEST(MessageBox, DefaultButtonEscapeAndScreenshot) {
    bool defaultIsNo = false;
    WhenBoxShows([&](QMessageBox* box) {
        defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Caption"));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        tvltest::SaveScreenshot(box, "message_box_yesno_warning");
        QTest::keyClick(box, Qt::Key_Escape);
    });
    int result = XMessageBox(nullptr, "Delete 3 orders?\nThis cannot be undone.", "Caption",
                             MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
    EXPECT_TRUE(defaultIsNo);
    EXPECT_EQ(result, IDNO);

    WhenBoxShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(XMessageBox(nullptr, "Text", "Caption", MB_YESNOCANCEL), IDCANCEL);
}

// The window a box runs under, closed or deleted from inside the box's own loop (an exit or a
// signal handled there): the box is never freed twice, the code that opened it gets a refusing
// answer, and a window closed for deletion goes only once the box's loop has ended.
TEST(MessageBox, OwnerClosedOrDeletedUnderItsBox) {
    struct Case {
        const char* name;
        unsigned style;
        bool deleteAtOnce; // delete instead of a close that deletes later
        int answer;
    } cases[] = {
        {"closed, yes/no", MB_YESNO, false, IDCANCEL}, // closed without a button
        {"closed, OK", MB_OK, false, IDOK},
        {"deleted, yes/no/cancel", MB_YESNOCANCEL, true, IDCANCEL},
        {"deleted, yes/no", MB_YESNO, true, IDNO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<QWidget> window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        bool aliveAfterClose = false;
        WhenBoxShows([&](QMessageBox* box) {
            if (c.deleteAtOnce) {
                delete window.data();
                return;
            }
            window->close();
            // Events of the box's loop run, the window's deletion among them: it waits.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            aliveAfterClose = !window.isNull();
            box->done(0);
        });
        const int answer = XMessageBox(window, "Send the order?", "Caption", c.style);
        if (!c.deleteAtOnce) {
            EXPECT_TRUE(aliveAfterClose) << "the window went while its box was up";
            EXPECT_FALSE(window.isNull()) << "the window went before the box's caller returned";
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(answer, c.answer);
        EXPECT_TRUE(window.isNull()) << "the closed window was never deleted";
        delete window.data();
    }
}
