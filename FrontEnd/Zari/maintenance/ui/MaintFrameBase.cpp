// The maintenance frames' shared part: status bar, saved corner, station list, closing, keys.
#include "FrontEnd/Zari/maintenance/ui/MaintFrameBase.h"

#include "gui/controls/StatusBar.h"
#include "msg/station/StationListMsgs.h"
#include "platform/core/Profile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>

#include <cstdio>

namespace tvl::maintenance {

CMaintFrameBase::CMaintFrameBase(IMaintShell& shell, int recordId, std::string acct, char assetClass,
                                 const char* section)
    : m_Shell(shell), m_nRecordId(recordId), m_strAcct(std::move(acct)), m_cAssetClass(assetClass),
      m_pSection(section) {
    m_strSection = section;
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

CMaintFrameBase::~CMaintFrameBase() = default;

void CMaintFrameBase::FinishFrame() {
    auto* status = new CTvlStatusBar(this);
    status->SetPanes({-1});
    AttachStatusBar(status);
    setStatusBar(status);
    int left = 0, top = 0;
    const std::string pos = GetPrivateProfileString(m_pSection, "WindowPos", "", m_Shell.SettingsFile().c_str()).substr(0, 80);
    if (std::sscanf(pos.c_str(), "%d %d", &left, &top) == 2)
        move(left, top);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void CMaintFrameBase::RequestStationList(const std::string& acct) {
    if (const auto cached = m_Shell.CachedStations(acct)) {
        FillStations(*cached);
        if (m_nRecordId > 0)
            RequestRecord();
    } else if (m_Shell.AccountKnown(acct)) {
        m_Shell.RequestStations(GetIdentity(), acct);
    }
}

void CMaintFrameBase::DropDownStations(QComboBox* station, const std::string& acct) {
    if (acct.empty())
        return;
    if (const auto cached = m_Shell.CachedStations(acct)) {
        FillStations(*cached);
    } else if (m_Shell.AccountKnown(acct)) {
        const QString current = station->currentText();
        station->clear();
        station->setEditText(current);
        m_Shell.RequestStations(GetIdentity(), acct);
    }
}

bool CMaintFrameBase::TakeStationListReply(CBaseMsg* msg) {
    auto* r = dynamic_cast<CStationListRplyMsg*>(msg);
    if (!r)
        return false;
    std::vector<std::string> stations;
    for (CStationItem* i = r->GetFirstStationItem(); i != nullptr; i = r->GetNextStationItem())
        stations.push_back(i->Station);
    FillStations(stations);
    if (m_nRecordId > 0)
        RequestRecord();
    return true;
}

void CMaintFrameBase::SetStatusText(const std::string& text) {
    if (CTvlStatusBar* s = GetStatusBar())
        s->SetPaneText(0, QString::fromStdString(text));
}

std::string CMaintFrameBase::StatusText() const {
    return GetStatusBar() ? GetStatusBar()->GetPaneText(0).toStdString() : std::string();
}

void CMaintFrameBase::SaveWindowPos() {
    QRect r = frameGeometry();
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // Minimised or maximised, the window keeps the outer rectangle of its normal place.
        const QRect inner = geometry();
        r = normalGeometry().marginsAdded(QMargins(inner.left() - r.left(), inner.top() - r.top(), r.right() - inner.right(),
                                                   r.bottom() - inner.bottom()));
    }
    char text[64];
    std::snprintf(text, sizeof text, "%d %d %d %d", r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    WritePrivateProfileString(m_pSection, "WindowPos", text, m_Shell.SettingsFile().c_str());
}

void CMaintFrameBase::CloseWindow() {
    m_bSaveOnClose = false;
    close();
}

void CMaintFrameBase::SaveAndClose(int) {
    SaveWindowPos();
    m_bSaveOnClose = false;
    close();
}

void CMaintFrameBase::closeEvent(QCloseEvent* e) {
    if (m_bSaveOnClose)
        SaveWindowPos();
    m_bSaveOnClose = false;
    CBaseFrame::closeEvent(e);
}

bool CMaintFrameBase::eventFilter(QObject* watched, QEvent* event) {
    // Only the first receiver decides: a key the field passes on reaches its parents too.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        bool taken = false;
        // The options as the trader has them now, for the keypad's navigation keys as for its digits.
        const MaintKeyOptions options = m_Shell.KeyOptions();
        m_Keys.m_Settings = QuickSettingsOf(options);
        const MaintKeyAction a = HandleMaintKey(static_cast<QKeyEvent*>(event), QApplication::focusWidget(),
                                                KeyWidgets(), options, m_Keys, taken);
        switch (a.what) {
        case MaintKeyAction::NextWindow: m_Shell.ActivateNextWindow(this, false); break;
        case MaintKeyAction::PrevWindow: m_Shell.ActivateNextWindow(this, true); break;
        case MaintKeyAction::Send:
        case MaintKeyAction::RequestQuote: OnFormKey(a.what); break;
        default: break;
        }
        if (taken)
            return true;
    }
    return CBaseFrame::eventFilter(watched, event);
}

} // namespace tvl::maintenance
