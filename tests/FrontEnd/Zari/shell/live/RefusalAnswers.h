// The trader's answers to a refused login in the live tests: OK on the refusal, then the password
// typed into the login dialog that comes back; each dialog is shown to the test's hook first.
#pragma once
#include "FrontEnd/Zari/login/LoginDlg.h"
#include "FrontEnd/Zari/login/LoginRejectDlg.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace tvltest {

struct RefusalAnswers {
    int refusals = 0, logins = 0, others = 0;
    std::string password = "demo";
    std::function<void(CLoginRejectDlg&)> onRefusal;
    std::function<void(CLoginDlg&)> onLogin;
    // The password typed at the n-th login dialog (from 1); the fixed one when unset.
    std::function<std::string(int)> passwordFor;
    // Any other modal window; counted in `others` either way.
    std::function<void(QWidget&)> onOther;
    QTimer timer;
    QWidget* last = nullptr;

    RefusalAnswers()
    {
        timer.setInterval(30);
        QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
        timer.start();
    }
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last)
            return;
        last = modal;
        if (auto* reject = qobject_cast<CLoginRejectDlg*>(modal)) {
            ++refusals;
            if (onRefusal)
                onRefusal(*reject);
            QTest::mouseClick(FindCtrlAs<QAbstractButton>(reject, IDOK), Qt::LeftButton);
        } else if (auto* login = qobject_cast<CLoginDlg*>(modal)) {
            ++logins;
            const std::string typed = passwordFor ? passwordFor(logins) : password;
            TypeInto(FindCtrl(login, CLoginDlg::kIdcPassword), typed.c_str());
            if (onLogin)
                onLogin(*login);
            QTest::mouseClick(FindCtrlAs<QAbstractButton>(login, CLoginDlg::kIdcLogin), Qt::LeftButton);
        } else {
            ++others;
            if (onOther)
                onOther(*modal);
        }
    }
};

} // namespace tvltest
