// Answers the order confirmation dialog as a trader does: reads each one's order and value lines,
// takes its picture and presses the next queued button (OK when none is queued).
#pragma once
#include "FrontEnd/Zari/dialogs/OrderConfirmDlg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <string>
#include <vector>

namespace tvltest {

struct ConfirmAnswers {
    struct Seen {
        std::string orderLine, valueLine;
        bool overWindow = false; // centred over the window that sent the order
    };
    std::vector<Seen> seen;
    std::deque<int> buttons;
    QTimer timer;

    explicit ConfirmAnswers(const std::string& shot, QWidget* window = nullptr)
    {
        timer.setInterval(30);
        QObject::connect(&timer, &QTimer::timeout, [this, shot, window] {
            auto* dlg = qobject_cast<tvl::dialogs::COrderConfirmDlg*>(QApplication::activeModalWidget());
            if (!dlg || dlg->property("answered").toBool())
                return;
            dlg->setProperty("answered", true);
            Seen s;
            s.orderLine = dlg->OrderLineText().toStdString();
            s.valueLine = dlg->ValueLineText().toStdString();
            s.overWindow = window != nullptr && window->frameGeometry().contains(dlg->frameGeometry().center());
            seen.push_back(s);
            SaveScreenshot(dlg, shot + "_" + std::to_string(seen.size()));
            const int button = buttons.empty() ? IDOK : buttons.front();
            if (!buttons.empty())
                buttons.pop_front();
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, button), Qt::LeftButton);
        });
        timer.start();
    }
};

} // namespace tvltest
