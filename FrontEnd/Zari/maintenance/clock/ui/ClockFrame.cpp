// The clock window: the two clock controls over the client area, the settings they are given, the
// server's offsets as they change, the menu and the settings dialog.
#include "FrontEnd/Zari/maintenance/clock/ui/ClockFrame.h"

#include "FrontEnd/Zari/maintenance/clock/ui/ClockSettingsDlg.h"
#include "gui/controls/ClockCtrl.h"
#include "gui/controls/DigitalClock.h"
#include "gui/controls/StatusBar.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

namespace tvl::clock {

namespace {
// Hosts a digital and an analogue clock stacked over the same area, one shown at a time, and feeds
// both from one set of settings. The constructor loads the settings first, because the font, bars
// and geometry follow from them. Apply pushes settings and server offset to both clocks, while an
// offset event pushes the offset alone. Accepting the settings dialog copies its choices back,
// applies them and saves. The settings file name, offset, hot keys and main commands come from the
// shell, which is held by reference and must outlive the window's use of it.
QColor FromRef(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
QString Res(unsigned id) { return QString::fromStdString(::LoadResString(id)); }
} // namespace

CClockFrame::CClockFrame(IClockShell& shell) : m_Shell(shell)
{
    SetWindowKind(kClockKind);
    m_strSection = kClockSection;
    SetCtrlId(this, kClockKind);
    // The system's short time format only supplies the default for a 24-hour key that was never
    // saved.
    const bool hours24 = LocaleUses24Hours(QLocale::system().timeFormat(QLocale::ShortFormat).toStdString());
    m_Settings.Load(m_Shell.SettingsFile(), hours24, m_Shell.OpenedByRestore());
    // Without a usable face name and size, the saved weight and italic flag are passed over too
    // and the application font is taken as it is.
    if (m_Settings.HasOwnFont()) {
        m_Font = QFont(QString::fromStdString(m_Settings.fontName));
        m_Font.setPointSize(m_Settings.fontSize);
        m_Font.setWeight(m_Settings.fontWeight == 700 ? QFont::Bold : QFont::Normal);
        m_Font.setItalic(m_Settings.fontItalic);
    } else {
        m_Font = QApplication::font();
    }

    m_pView = new QWidget(this);
    SetCtrlId(m_pView, 237);
    m_pDigital = new CTvlDigitalClock(m_pView);
    m_pAnalogue = new CClockCtrl(m_pView);
    setCentralWidget(m_pView);

    auto* status = new CTvlStatusBar(this);
    status->SetPanes({-1, 15});
    AttachStatusBar(status);
    setStatusBar(status);
    status->setVisible(m_Settings.status);
    // Panes count from 0, so this is the second of the two set above; a double click elsewhere on
    // the bar does nothing here.
    m_nMailPane = 1;
    connect(status, &CTvlStatusBar::doubleClicked, this, [this, status](QPoint at) {
        if (status->GetPaneAtPoint(at) == m_nMailPane)
            m_Shell.RunMainCommand(ID_MAIL);
    });
    SetMenuBar(m_Settings.menu);
    if (!ApplyFrameKeys(m_Settings))
        resize(400, 200);
    // Needs m_Font and both clocks to exist, since it calls into them unconditionally.
    Apply();
    // The clocks cover the whole window: a right-button drag on them moves it, a right click opens
    // the window's popup (its menus, the window menu, Close Window and Exit Application).
    auto* drag = new tvl::maintenance::CRightDrag(this, [this](const QPoint& at) { ShowPopup(at); });
    for (QWidget* w : {static_cast<QWidget*>(m_pView), static_cast<QWidget*>(m_pDigital), static_cast<QWidget*>(m_pAnalogue)})
        drag->Watch(w);
    // Started after Apply, so font, offset and colours are already set.
    m_pDigital->Start();
    RouteHotKeys([this] { return m_Shell.HotKeys(); },
                 [this](const CHotKeyRow& row) { m_Shell.RunGlobalHotkeyAction(GetIdentity(), row); });
}

void CClockFrame::SaveWindowPos()
{
    const tvl::frames::WindowPlace g = WindowPlaceNow();
    // SavePlace is given just a section and a file, so the new rectangle has to be in m_Settings
    // before the call. The rectangle holds edges, not a width and height.
    m_Settings.windowPos = tvl::maintenance::FrameRect{g.left, g.top, g.right, g.bottom};
    m_Settings.SavePlace(kClockSection, m_Shell.SettingsFile());
}

void CClockFrame::StartUp()
{
    SetCaption(m_Shell.Title());
}

void CClockFrame::Apply()
{
    // Read once, so both clocks get the same offset.
    const std::int64_t delta = m_Shell.TimeDelta();
    m_pDigital->SetFontIndirect(m_Font);
    m_pDigital->SetShowSeconds(m_Settings.showSecs);
    m_pDigital->Set24Hours(m_Settings.hours24);
    m_pDigital->SetTimeDelta(delta);
    m_pDigital->SetServerTime(m_Settings.serverTime);
    // The digital clock takes the packed 0x00BBGGRR value; the analogue one needs a QColor, hence
    // FromRef below.
    m_pDigital->SetBkgndColor(m_Settings.backColor);
    m_pDigital->SetTextColor(m_Settings.foreColor);
    m_pDigital->RedrawTime();
    m_pAnalogue->SetTimeDelta(delta);
    m_pAnalogue->SetServerTime(m_Settings.serverTime);
    m_pAnalogue->SetShowSeconds(m_Settings.showSecs);
    m_pAnalogue->SetBackgroundColor(FromRef(m_Settings.backColor));
    m_pAnalogue->SetHourMinutesHandColor(FromRef(m_Settings.foreColor));
    // One flag drives all four calls, so exactly one clock is shown and enabled. The hidden one
    // has received its settings too and is ready for a switch.
    m_pDigital->setVisible(m_Settings.digital);
    m_pDigital->setEnabled(m_Settings.digital);
    m_pAnalogue->setVisible(!m_Settings.digital);
    m_pAnalogue->setEnabled(!m_Settings.digital);
}

void CClockFrame::OnGeneralCode90000()
{
    const std::int64_t delta = m_Shell.TimeDelta();
    // The hidden clock gets the offset as well, so neither is left with an old one.
    m_pDigital->SetTimeDelta(delta);
    m_pAnalogue->SetTimeDelta(delta);
    m_pDigital->RedrawTime();
}

void CClockFrame::OnGeneralCode90016() { OnGeneralCode90000(); }

void CClockFrame::OnBlink()
{
    UpdateMailPane();
    if (CTvlStatusBar* bar = GetStatusBar())
        bar->update();
}

void CClockFrame::resizeEvent(QResizeEvent* e)
{
    CBaseFrame::resizeEvent(e);
    // The clocks are children of the view without a layout, so they must be sized by hand on each
    // resize to keep covering it.
    const QRect r = m_pView->rect();
    m_pDigital->setGeometry(r);
    m_pAnalogue->setGeometry(r);
}

void CClockFrame::FillMenus(QMenu* commands, QMenu* view)
{
    QAction* settings = commands->addAction(tr("&Settings..."));
    settings->setData(ID_SETTINGS);
    connect(settings, &QAction::triggered, this, [this] { RunCommand(ID_SETTINGS); });
    QAction* menu = view->addAction(Res(ID_MENU_BAR).isEmpty() ? tr("&Menu Bar") : Res(ID_MENU_BAR));
    menu->setData(ID_MENU_BAR);
    menu->setCheckable(true);
    menu->setChecked(m_Settings.menu);
    connect(menu, &QAction::triggered, this, [this] { RunCommand(ID_MENU_BAR); });
}

bool CClockFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_SETTINGS: OpenSettings(); return true;
    case ID_MENU_BAR: SetMenuBar(!m_Settings.menu); return true;
    case ID_CLEAR_LINK: m_Shell.NotifyLinkGroup(GetIdentity(), ""); return true;
    // Ids not handled here go to the base frame, whose answer is passed on.
    default: return OnFrameCommand(id);
    }
}

CClockSettings* CClockFrame::OpenSettings()
{
    // One dialog at a time: a second request returns the open one.
    if (m_pDialog)
        return m_pDialog;
    m_pDialog = new CClockSettings(m_Settings, m_Font, this);
    m_pDialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is shown without blocking, so its result arrives by signal. Deletion on close is
    // deferred to the event loop, so the pointer is still good when accepted is delivered.
    connect(m_pDialog, &QDialog::accepted, this, [this] { TakeDialog(*m_pDialog); });
    // Clears the pointer once the dialog is gone; otherwise the next OpenSettings would return a
    // deleted object.
    connect(m_pDialog, &QObject::destroyed, this, [this] { m_pDialog = nullptr; });
    m_pDialog->setModal(true);
    m_pDialog->show();
    return m_pDialog;
}

// Copies field by field, because the dialog's values began as a snapshot: assigning the whole
// struct would put back bar and place keys that changed while it was open.
void CClockFrame::TakeDialog(const CClockSettings& dialog)
{
    const ClockSettings chosen = dialog.Values();
    m_Settings.digital = chosen.digital;
    m_Settings.showSecs = chosen.showSecs;
    m_Settings.hours24 = chosen.hours24;
    m_Settings.serverTime = chosen.serverTime;
    m_Settings.backColor = chosen.backColor;
    m_Settings.foreColor = chosen.foreColor;
    // The font comes separately, since the font fields in Values() are still those the dialog was
    // opened with.
    m_Font = dialog.ChosenFont();
    m_Settings.fontName = m_Font.family().toStdString();
    m_Settings.fontSize = m_Font.pointSize();
    // The settings know two weights, so a demi-bold font is stored as 400.
    m_Settings.fontWeight = m_Font.weight() == QFont::Bold ? 700 : 400;
    m_Settings.fontItalic = m_Font.italic();
    Apply();
    SaveSettings(0);
}

} // namespace tvl::clock
