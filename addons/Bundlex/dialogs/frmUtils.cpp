// Each command acts at once on the core's state; nothing here keeps state of its own.
#include "addons/Bundlex/dialogs/frmUtils.h"

#include "addons/Bundlex/core/BasketUpgrade.h"
#include "addons/Bundlex/dialogs/BundlexDialogs.h"
#include "addons/Bundlex/dialogs/DialogTexts.h"
#include "addons/Bundlex/dialogs/Utilities.h"
#include "addons/shared/AddonError.h"
#include "platform/ui/MessageBox.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvl::bundlex {

// Builds a column of maintenance buttons in three titled groups and connects each to its action.
// The work is done by the host, by database functions given the core's connection, or by the
// sequence window; the handlers here only ask, call and report. Each handler reaches the host
// through the stored reference, so the host must outlive the window.
frmUtils::frmUtils(BundlexHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frmUtils"));
    setWindowTitle(QStringLiteral("Basket Utilities"));
    const auto button = [this](const char* text, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        // Keeps Enter from pressing a button by default, which matters where one click clears or
        // creates data.
        b->setAutoDefault(false);
        return b;
    };
    cmdTestConnection = button("Test DB Connection", "cmdTestConnection");
    cmdCreateData = button("Create Initial Data", "cmdCreateData");
    cmdClearTradeData = button("Clear Trading Data", "cmdClearTradeData");
    cmdResetSeq = button("Set Basket/Trade Seq.", "cmdResetSeq");
    cmdCloseOrders = button("Mark All Orders as Closed", "cmdCloseOrders");
    cmdExit = button("E&xit", "cmdExit");
    auto* all = new QVBoxLayout(this);
    const auto frame = [&](const char* title, std::initializer_list<QPushButton*> buttons) {
        auto* g = new QGroupBox(QString::fromUtf8(title), this);
        auto* v = new QVBoxLayout(g);
        for (QPushButton* b : buttons)
            v->addWidget(b);
        all->addWidget(g);
    };
    frame("Database", {cmdTestConnection, cmdCreateData, cmdClearTradeData});
    frame("Sequence Numbers", {cmdResetSeq});
    frame("Trade Maintenance", {cmdCloseOrders});
    all->addWidget(cmdExit);
    // Fixes the size at the layout's own hint but at least 260 wide: a hint of 180 by 300 gives
    // 260 by 300, while one 310 wide stays 310.
    setFixedSize(sizeHint().expandedTo(QSize(260, 0)));

    connect(cmdTestConnection, &QPushButton::clicked, this, [this] {
        const DbTestResult r = TestDbConnection(host_.Core().m_DB);
        XMessageBox(this, r.text, r.title, MB_OK | (r.ok ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
    });
    connect(cmdCreateData, &QPushButton::clicked, this, [this] {
        // The error is caught here because an exception must not escape a slot into Qt's event
        // loop. Success shows no message.
        try {
            CreateInitialData(host_.Core().m_DB);
        } catch (const addons::AddonError& e) {
            XMessageBox(this, kTextCreateDataFailed + e.Text(), "Database Error.", MB_OK | MB_ICONEXCLAMATION);
        }
    });
    connect(cmdClearTradeData, &QPushButton::clicked, this, [this] {
        // The orders go first and the display is redrawn afterwards, so the main window does not
        // go on showing cleared ones.
        host_.ClearTrackedOrders();
        host_.UpdateBasketDisplay();
        XMessageBox(this, "Trading data cleared.", "", MB_OK);
    });
    // The sequence window belongs to the main window, so it outlives the utilities.
    connect(cmdResetSeq, &QPushButton::clicked, this,
            [this] { OpenResetSeq(parentWidget() ? parentWidget() : this, host_); });
    // Only an explicit Yes marks the orders closed; with another answer the handler does nothing.
    connect(cmdCloseOrders, &QPushButton::clicked, this, [this] {
        if (XMessageBox(this, "Do you want to mark all orders closed?", "Order Maint.", MB_YESNO | MB_ICONQUESTION) ==
            IDYES)
            host_.MarkAllOrdersClosed();
    });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace tvl::bundlex
