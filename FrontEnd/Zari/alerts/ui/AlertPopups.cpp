// Opening, reusing, placing and closing the alert pop-ups.
#include "FrontEnd/Zari/alerts/ui/AlertPopups.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#ifdef TVL_HAVE_QT_MULTIMEDIA
#include <QSoundEffect>
#endif

#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/alerts/ui/AlertTriggeredDlg.h"

namespace tvl::alerts {

// Turns the alert engine's calls into pop-ups, sounds and notices to the windows. Open pop-ups are
// kept by the alert's address, and their last places by alert id, so a place outlasts its window.
// ShowAlertPopup reuses an open window or places, connects and registers a new one; the window's
// closing signal or CloseAlertPopup stores its frame and takes it out again. The pointers are
// QPointers, which turn null when Qt deletes a window, so each is tested before use.
CAlertPopups::~CAlertPopups() {
    for (auto& [alert, dlg] : m_Popups)
        if (dlg)
            delete dlg.data();
    if (m_LastScannerPopup)
        delete m_LastScannerPopup.data();
}

void CAlertPopups::OnPriceAlert(CAlert& alert, const std::string& line) {
    if (PriceAlertNotice)
        PriceAlertNotice(alert, line);
}

void CAlertPopups::OnScannerAlert(CAlert& alert, const std::string& line) {
    if (ScannerAlertNotice)
        ScannerAlertNotice(alert, line);
}

void CAlertPopups::Beep() { QApplication::beep(); }

void CAlertPopups::PlaySound(const std::string& file) {
    // A set SoundPlayer takes over completely, with no beep after it. Otherwise an existing file
    // is played if multimedia support is built in, and all else, such as a missing file, ends in a
    // beep.
    if (SoundPlayer) {
        SoundPlayer(file);
        return;
    }
#ifdef TVL_HAVE_QT_MULTIMEDIA
    if (QFileInfo::exists(QString::fromStdString(file))) {
        // One effect object is shared by all sounds and kept alive, because play() returns before
        // the sound has ended.
        static QSoundEffect* effect = new QSoundEffect(qApp);
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
        effect->play();
        return;
    }
#else
    (void)file;
#endif
    QApplication::beep();
}

// Null both when the alert has no entry and when its window has already been deleted.
CAlertTriggeredDlg* CAlertPopups::FindPopup(const CAlert& alert) const {
    auto it = m_Popups.find(&alert);
    return it == m_Popups.end() ? nullptr : it->second.data();
}

CAlertTriggeredDlg* CAlertPopups::LastPopup() const { return m_LastPopup.data(); }

int CAlertPopups::OpenPopups() const {
    int n = 0;
    for (const auto& [alert, dlg] : m_Popups)
        n += dlg ? 1 : 0;
    return n;
}

namespace {
PopupRect RectOf(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }
} // namespace

void CAlertPopups::Place(CAlertTriggeredDlg* dlg, const CAlert& alert) {
    // The size must be settled first, because the placing below works with the dialog's width and
    // height.
    dlg->adjustSize();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    std::optional<PopupRect> remembered, last;
    if (auto it = m_Rects.find(alert.AlertId); it != m_Rects.end())
        remembered = RectOf(it->second);
    if (m_LastPopup)
        last = RectOf(m_LastPopup->frameGeometry());
    // The new dialog is not yet registered, so the count and the last pop-up describe only earlier
    // windows. The lambda tells whether a point lies on a connected screen.
    const PopupPoint at = PlacePopup(remembered, OpenPopups() > 0, last, dlg->width(), dlg->height(), RectOf(avail),
                                     [](int x, int y) { return QGuiApplication::screenAt(QPoint(x, y)) != nullptr; });
    dlg->move(at.X, at.Y);
}

void CAlertPopups::ShowAlertPopup(CAlert& alert, CQuoteInfo* quote, CSpreadInfo* spread) {
    // An alert that fires again refreshes its open window instead of stacking another; the window
    // is raised unless it was already the latest.
    if (CAlertTriggeredDlg* open = FindPopup(alert)) {
        if (m_LastPopup != open)
            open->raise();
        m_LastPopup = open;
        open->ShowValues(quote, spread);
        return;
    }
    auto* dlg = new CAlertTriggeredDlg(alert, quote, spread);
    Place(dlg, alert);
    connect(dlg, &CAlertTriggeredDlg::closing, this, [this](CAlertTriggeredDlg* d, QRect frame) {
        m_Rects[d->Alert().AlertId] = frame;
        // The entry is found by its window, not by the alert. Erasing ends the loop, since the
        // iterator is no longer valid.
        for (auto it = m_Popups.begin(); it != m_Popups.end(); ++it)
            if (it->second == d) {
                m_Popups.erase(it);
                break;
            }
    });
    connect(dlg, &CAlertTriggeredDlg::alertSwitchedOff, this, [this](CAlert* a) {
        if (SwitchedOffNotice)
            SwitchedOffNotice(*a);
    });
    // Registered after Place, or the dialog would count itself as open and be placed relative to
    // its own frame.
    m_Popups[&alert] = dlg;
    m_LastPopup = dlg;
    dlg->show();
}

// Every scanner firing opens a window of its own, with no reuse and no remembered place.
void CAlertPopups::ShowScannerPopup(CAlert& alert, const CAlert2Msg& msg) {
    auto* dlg = new CScannerTriggeredDlg(alert, msg);
    m_LastScannerPopup = dlg;
    dlg->show();
}

void CAlertPopups::CloseAlertPopup(const CAlert& alert) {
    // after the application is gone its windows are gone too
    if (QCoreApplication::instance() == nullptr) {
        // Without an application object no widget may be touched, so just the entry goes.
        m_Popups.erase(&alert);
        return;
    }
    if (CAlertTriggeredDlg* dlg = FindPopup(alert)) {
        // The frame is read while the window is still up. Deletion is deferred, so a call made
        // from one of the dialog's own handlers returns into a live object.
        m_Rects[alert.AlertId] = dlg->frameGeometry();
        m_Popups.erase(&alert);
        dlg->deleteLater();
        dlg->hide();
    }
}

} // namespace tvl::alerts
