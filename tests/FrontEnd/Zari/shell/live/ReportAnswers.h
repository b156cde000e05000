// Closes the modal execution reports that refused orders bring up, as a trader does with OK, and
// keeps what each one said: its title, the reason and the order line.
#pragma once
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace tvltest {

struct ReportAnswers {
    struct Seen {
        std::string title, reason, orderLine;
    };
    std::vector<Seen> seen;
    QTimer timer;

    explicit ReportAnswers(const std::string& shot = {})
    {
        timer.setInterval(30);
        QObject::connect(&timer, &QTimer::timeout, [this, shot] {
            auto* dlg = qobject_cast<tvl::dialogs::CExeReportDlg*>(QApplication::activeModalWidget());
            if (!dlg || dlg->property("answered").toBool())
                return;
            dlg->setProperty("answered", true);
            Seen s;
            s.title = dlg->windowTitle().toStdString();
            s.reason = FindCtrlAs<QLabel>(dlg, 1137)->text().toStdString();
            s.orderLine = FindCtrlAs<QLabel>(dlg, 1076)->text().toStdString();
            seen.push_back(s);
            if (!shot.empty() && seen.size() == 1)
                SaveScreenshot(dlg, shot);
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, IDOK), Qt::LeftButton);
        });
        timer.start();
    }
    std::string LastReason() const { return seen.empty() ? std::string() : seen.back().reason; }
};

} // namespace tvltest
