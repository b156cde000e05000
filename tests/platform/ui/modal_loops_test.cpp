// A window closed from inside a dialog's loop outlives that loop (the dialog on its opener's stack
// is never freed by the window's deletion), and the modal windows are ended, refusing ones too.
#include "platform/ui/ModalLoops.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs fn from inside a loop of its own, as the application's main loop runs a window's handler.
void InMainLoop(const std::function<void()>& fn)
{
    QEventLoop main;
    QTimer::singleShot(0, &main, [&] {
        fn();
        main.quit();
    });
    main.exec();
}

// Refuses Esc and the close box, as a dialog that insists on an answer does.
struct RequiredDialog : QDialog {
    using QDialog::QDialog;
    void reject() override {}
};

QMainWindow* NewHeldWindow()
{
    auto* w = new QMainWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    tvl::ui::HoldDeletionUnderModalLoops(w);
    w->show();
    return w;
}

} // namespace

TEST(ModalLoops, AWindowClosedUnderItsDialogsLoopGoesOnlyOnceTheLoopHasReturned)
{
    QPointer<QMainWindow> window = NewHeldWindow();
    bool aliveAfterExec = false, runningInside = false;
    InMainLoop([&] {
        // The window's own handler: a dialog on its stack, owned by the window.
        QDialog dialog(window);
        QTimer::singleShot(0, &dialog, [&] {
            runningInside = tvl::ui::ModalLoopsRunning();
            window->close(); // the exit or the server closes the window under the dialog
            QTest::qWait(50);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(window.isNull()) << "deleted inside the dialog's loop";
            dialog.reject();
        });
        dialog.exec();
        aliveAfterExec = !window.isNull();
        EXPECT_FALSE(tvl::ui::ModalLoopsRunning());
    });
    EXPECT_TRUE(runningInside);
    EXPECT_TRUE(aliveAfterExec);
    // Back in a loop that runs nothing modal: the deletion goes through.
    InMainLoop([&] { QTest::qWait(200); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(ModalLoops, AWindowClosedWithNoLoopUnderItGoesAtOnce)
{
    QPointer<QMainWindow> window = NewHeldWindow();
    InMainLoop([&] {
        EXPECT_FALSE(tvl::ui::ModalLoopsRunning());
        window->close();
    });
    InMainLoop([] {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(ModalLoops, EndingTheModalWindowsEndsARefusingDialogABoxOverItAndAMenu)
{
    QPointer<QMainWindow> window = NewHeldWindow();
    int outerResult = -1, innerResult = -1;
    bool menuReturned = false, endedAll = false;
    InMainLoop([&] {
        RequiredDialog outer(window);
        QTimer::singleShot(0, &outer, [&] {
            QDialog inner(&outer);
            QTimer::singleShot(0, &inner, [&] {
                QMenu menu(&inner);
                menu.addAction("one");
                QTimer::singleShot(20, &menu, [&] {
                    outer.reject(); // refused, as Esc is
                    EXPECT_TRUE(outer.isVisible());
                    EXPECT_EQ(tvl::ui::EndModalWindows(), 3);
                });
                menu.exec(QPoint(10, 10));
                menuReturned = true;
            });
            innerResult = inner.exec();
        });
        outerResult = outer.exec();
        endedAll = !tvl::ui::ModalLoopsRunning();
    });
    EXPECT_TRUE(menuReturned);
    EXPECT_EQ(innerResult, QDialog::Rejected);
    EXPECT_EQ(outerResult, QDialog::Rejected);
    EXPECT_TRUE(endedAll);
    delete window.data();
}
