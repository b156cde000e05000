// The opener's and the layouts' host over the frame list, the window factories and Qt.
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"

#include "FrontEnd/Zari/settings/Conversion.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/windows/EventLogConverter.h"
#include "FrontEnd/Zari/shell/windows/SettingsBackup.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <filesystem>

namespace tvl::windows {

namespace {
// Carries out the requests of the window opener and the layouts on real frames, Qt and the
// application's hooks. Windows travel through the interfaces as void* and are cast back to
// CBaseFrame here, so only frame pointers may be passed in. A window is created by its kind's
// factory, added to the frame lists, then shown and started in separate calls, whose order the
// caller decides. Answers come from the core where there is one, and from optional hooks for what
// only the application knows. The progress window, link group, wait timer and cursor count are
// state kept between calls.
CBaseFrame* F(void* window) { return static_cast<CBaseFrame*>(window); }
bool Bit(std::uint32_t word, int bit) { return (word >> bit) & 1u; }
constexpr int kCloseWithoutSavingCode = 1;
} // namespace

CShellWindows::CShellWindows(tvl::frames::CFrameList& frames, CGlobalCore* core)
    : m_Frames(frames), m_pCore(core), m_pWaitTimer(std::make_unique<QTimer>())
{
    m_pWaitTimer->setSingleShot(true);
    // The lambda holds a bare this; that works because the timer is a member declared after
    // m_Opener and so is destroyed before it.
    QObject::connect(m_pWaitTimer.get(), &QTimer::timeout, [this] { m_Opener.OnProgramWaitOver(); });
}

CShellWindows::~CShellWindows()
{
    // The main frame is the dialog's Qt parent and may have deleted it already; the QPointer is
    // then null and a second delete is avoided.
    if (m_pProgress)
        delete m_pProgress.data();
}

std::vector<OpenWindowRef> CShellWindows::OpenWindows()
{
    std::vector<OpenWindowRef> out;
    for (CBaseFrame* f : m_Frames.Host().OpenFrames())
        if (f)
            out.push_back({f, f->GetWindowKind()});
    return out;
}

std::vector<SatelliteRef> CShellWindows::Satellites()
{
    std::vector<SatelliteRef> out;
    for (const auto& s : m_Frames.Host().Satellites())
        out.push_back({s.Connection, s.Kind});
    return out;
}

bool CShellWindows::Permitted(Permission test, const CWindowArgs& args)
{
    // Answered before the core is looked at, so a missing core does not grant this one; an empty
    // hook refuses it.
    if (test == Permission::PreparedOrders)
        return Hooks.PreparedOrdersSwitch && Hooks.PreparedOrdersSwitch();
    // Without a core every remaining permission is granted.
    if (!m_pCore)
        return true;
    const CGlobalCore& c = *m_pCore;
    const auto& features = c.m_StationCfg.Features;
    switch (test) {
    case Permission::None: return true;
    case Permission::LevelOne: return c.IsLevelOneAllowed();
    case Permission::LevelTwo: return c.IsLevelTwoAllowed();
    case Permission::MiniOe: return c.IsMiniOeAllowed();
    case Permission::StockWatch: return c.IsStockWatchAllowed();
    case Permission::Tas: return c.IsTasAllowed();
    case Permission::Charts: return c.IsStockChartAllowed();
    case Permission::ImbMon: return c.IsImbMonAllowed();
    case Permission::Mdx: return c.IsMdxAllowed();
    case Permission::Basket: return c.IsBasketAllowed();
    case Permission::PriceLadder: return c.IsFuturesEnabled();
    case Permission::Options: return c.IsOptionsEnabled();
    case Permission::Desk: return c.IsDeskAllowed();
    case Permission::Algo: return c.IsAlgoHotkeysEnabled();
    case Permission::Locate: return Bit(features[1], 19);
    case Permission::OrderMaint: return Bit(features[0], 3);
    case Permission::CardedTe: return Bit(features[0], 18);
    case Permission::TradeMaint:
        // The first number picks the bit: {5} needs bit 3, as OrderMaint does, while an empty list
        // or {0} needs bit 18, as CardedTe does.
        return !args.Numbers.empty() && args.Numbers[0] > 0 ? Bit(features[0], 3) : Bit(features[0], 18);
    case Permission::PreparedOrders: break;
    }
    return false;
}

// Without a core the answer is 0, which the interface defines as no limit.
int CShellWindows::MaxWindows() { return m_pCore ? m_pCore->GetMaxWindows() : 0; }

void CShellWindows::BringToFront(void* window) { m_Frames.Host().ActivateFrame(F(window)); }

void* CShellWindows::CreateWindow(const CWindowArgs& args)
{
    const WindowFactory* factory = FindWindowFactory(args.Kind);
    if (!factory)
        return nullptr;
    CBaseFrame* frame = (*factory)(args);
    // The property is set only after the factory returns, so a frame's constructor has to take the
    // flag from args.
    if (frame)
        frame->setProperty("restoreFlag", args.Restore);
    return frame;
}

void CShellWindows::DestroyWindow(void* window)
{
    // The frame leaves the lists while its pointer is still valid; deleting first would hand
    // RemoveFrame a dangling one.
    m_Frames.RemoveFrame(F(window));
    delete F(window);
}

std::string CShellWindows::SectionOf(void* window) { return F(window)->m_strSection; }

int CShellWindows::KindOf(void* window) { return F(window)->GetWindowKind(); }

void CShellWindows::AddToLists(void* window, unsigned tickLists)
{
    auto& host = m_Frames.Host();
    host.OpenFrames().push_back(F(window));
    // The two bits are independent: a window may join both tick lists, one or neither.
    if (tickLists & FastTicks)
        host.FastTickFrames().push_back(F(window));
    if (tickLists & SlowTicks)
        host.SlowTickFrames().push_back(F(window));
}

void CShellWindows::ShowAndStart(void* window, const CWindowArgs&)
{
    F(window)->show();
    F(window)->StartUp();
}

void CShellWindows::ReloadBasket(void* window, const CWindowArgs& args)
{
    // The kind is read from the frame, not from args; a kind without a registered reload is left
    // as it is.
    if (const WindowReload* reload = FindWindowReload(F(window)->GetWindowKind()))
        (*reload)(F(window), args);
}

bool CShellWindows::SendGeneralToServer(int code, const std::string& text)
{
    return Hooks.SendGeneralToServer && Hooks.SendGeneralToServer(code, text);
}

void CShellWindows::SendGeneralToSatellite(void* connection, int code, const std::string& text)
{
    m_Frames.Host().SendToClient(connection, code, text);
}

void CShellWindows::ShowBox(const std::string& text, const std::string& caption, BoxIcon icon)
{
    XMessageBox(m_Frames.Host().MainFrame(), text, caption,
                MB_OK | (icon == BoxIcon::Information ? MB_ICONINFORMATION : MB_ICONWARNING));
}

std::string CShellWindows::ResString(int id) { return LoadResString(static_cast<unsigned>(id)); }

std::string CShellWindows::AppTitle() { return Hooks.AppTitle ? Hooks.AppTitle() : std::string(); }

bool CShellWindows::LinkingMode() { return m_Frames.m_bLinkingMode; }

void CShellWindows::AssignFreeLinkGroup(void* window)
{
    // Remembered so that companion windows opened later can join the same group through
    // JoinCurrentLinkGroup.
    m_nCurrentLinkGroup = m_Frames.Host().GetFreeLinkGroup();
    F(window)->SetLinkGroup(m_nCurrentLinkGroup);
}

void CShellWindows::JoinCurrentLinkGroup(void* window)
{
    // Zero means that no group has been assigned yet, and the window keeps the one it has.
    if (m_nCurrentLinkGroup > 0)
        F(window)->SetLinkGroup(m_nCurrentLinkGroup);
}

bool CShellWindows::OesFlag(const std::string& section, const std::string& key)
{
    const CGlobalSettings* s = m_pCore ? m_pCore->GlobalSettings() : nullptr;
    if (!s)
        return false;
    // In each section the conditional binds last: the first key returns its own flag, "AutoLink"
    // returns the other, and an unknown key gives false.
    if (section == "OES-LevelOne")
        return key == "OpenTasChart" ? s->L1OpenTasChart : key == "AutoLink" && s->L1AutoLink;
    if (section == "OES-LevelTwo")
        return key == "OpenTasChart" ? s->L2OpenTasChart : key == "AutoLink" && s->L2AutoLink;
    if (section == "OES-Ooe")
        return key == "OpenTas" ? s->OpenTas : key == "AutoLink" && s->OoeAutoLink;
    return false;
}

std::string CShellWindows::ReadSetting(const std::string& section, const std::string& key)
{
    // The file name is taken from the layouts at each call, so a change of settings file applies
    // to the next read or write.
    return GetPrivateProfileString(section.c_str(), key.c_str(), "", m_Layouts.m_strSettingsFile.c_str());
}

void CShellWindows::WriteSetting(const std::string& section, const std::string& key, const std::string& value)
{
    WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), m_Layouts.m_strSettingsFile.c_str());
}

void CShellWindows::CreateProgress(int textId, int step)
{
    DestroyProgress();
    m_pProgress = new QProgressDialog(m_Frames.Host().MainFrame());
    m_pProgress->setObjectName("windowsProgress");
    m_pProgress->setWindowTitle(QString::fromStdString(AppTitle()));
    m_pProgress->setLabelText(QString::fromStdString(ResString(textId)));
    m_pProgress->setCancelButton(nullptr);
    m_pProgress->setRange(0, 1000);
    m_pProgress->setMinimumDuration(0);
    m_pProgress->setValue(0);
    // With both switched off, reaching 1000 neither hides nor resets the dialog; it stays until
    // DestroyProgress.
    m_pProgress->setAutoClose(false);
    m_pProgress->setAutoReset(false);
    m_nProgressStep = step;
    m_pProgress->hide();
    m_pProgress->show();
    // Paints at once, without waiting for control to return to the event loop.
    m_pProgress->repaint();
}

void CShellWindows::StepProgress()
{
    // Capped at the range's end: a step of 300 gives 300, 600, 900, then 1000.
    if (m_pProgress)
        m_pProgress->setValue(std::min(1000, m_pProgress->value() + m_nProgressStep));
}

void CShellWindows::DestroyProgress()
{
    // The QPointer clears itself on deletion, so a repeated call does nothing.
    if (m_pProgress)
        delete m_pProgress.data();
}

bool CShellWindows::StartProgram(int processType) { return Hooks.StartProgram && Hooks.StartProgram(processType); }

void CShellWindows::StartWaitTimer(int ms) { m_pWaitTimer->start(ms); }

void CShellWindows::StopWaitTimer() { m_pWaitTimer->stop(); }

bool CShellWindows::ProfileTextsMissing() { return Hooks.ProfileTextsMissing && Hooks.ProfileTextsMissing(); }

void CShellWindows::PostMainCommand(int command)
{
    if (Hooks.PostMainCommand)
        Hooks.PostMainCommand(command);
}

void CShellWindows::SetLayoutChangeFlag(bool on)
{
    if (Hooks.SetLayoutChangeFlag)
        Hooks.SetLayoutChangeFlag(on);
}

void CShellWindows::SaveMainWindowSettings()
{
    if (Hooks.SaveMainWindowSettings)
        Hooks.SaveMainWindowSettings();
}

void CShellWindows::SaveWindowSettings(void* window, int number) { F(window)->SaveSettings(number); }

void CShellWindows::SetMainCaption(const std::string& text)
{
    if (CBaseFrame* main = m_Frames.Host().MainFrame())
        main->SetCaption(text);
}

int CShellWindows::CloseAllWithoutSaving()
{
    // Works on a copy, because removing frames changes the host's list during the loop.
    const std::vector<CBaseFrame*> frames = m_Frames.Host().OpenFrames();
    for (CBaseFrame* f : frames) {
        // CloseWindow may delete the frame; the guard then turns null and the forced removal is
        // skipped. A frame that survives is unlisted, hidden and deleted later from the event
        // loop.
        QPointer<CBaseFrame> guard(f);
        f->CloseWindow();
        if (guard) {
            m_Frames.RemoveFrame(guard);
            guard->hide();
            guard->deleteLater();
        }
    }
    int told = 0;
    // DDE programs are neither told nor counted; the result is the number of satellites that were
    // sent the message.
    for (const auto& s : m_Frames.Host().Satellites())
        if (s.Kind != kDdeProgram) {
            m_Frames.Host().SendToClient(s.Connection, kCloseWithoutSavingCode, "NoSave");
            ++told;
        }
    return told;
}

void CShellWindows::Wait(int ms)
{
    // A nested event loop keeps timers, painting and messages running during the wait, so other
    // handlers can run before this returns.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void CShellWindows::RunConversion()
{
    // A hook replaces the built-in conversion entirely; with neither a hook nor a settings store
    // nothing is converted.
    if (Hooks.RunConversion) {
        Hooks.RunConversion();
        return;
    }
    if (CGlobalSettings* s = m_pCore ? m_pCore->GlobalSettings() : nullptr)
        CConversion(s->Host()).Run();
}

void CShellWindows::LoadGeneral()
{
    if (Hooks.LoadGeneral)
        Hooks.LoadGeneral();
}

std::string CShellWindows::TraderId() { return Hooks.TraderId ? Hooks.TraderId() : std::string(); }

std::string CShellWindows::StartingLayout()
{
    // Read from a fixed file, not from the layouts' current settings file.
    return GetPrivateProfileString("General", "StartingLayout", "", ".\\$TvlValues.ini");
}

void CShellWindows::SetWaitCursor(bool on)
{
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Qt stacks override cursors; the count ensures that only those pushed here are popped,
        // and an extra "off" is ignored.
        ++m_nWaitCursors;
    } else if (m_nWaitCursors > 0) {
        QApplication::restoreOverrideCursor();
        --m_nWaitCursors;
    }
}

void CShellWindows::BackupSettings(const std::string& destination)
{
    SetWaitCursor(true);
    // The qualification is needed: inside the class the plain name finds this member, not the free
    // function.
    const bool ok = tvl::windows::BackupSettings(std::filesystem::current_path(), destination);
    // The cursor is restored before the result box appears.
    SetWaitCursor(false);
    ShowBox(ResString(ok ? kBackupDoneText : kBackupFailedText), AppTitle(),
            ok ? BoxIcon::Information : BoxIcon::Warning);
}

void CShellWindows::RestoreSettings(const std::string& source)
{
    SetWaitCursor(true);
    const bool ok = tvl::windows::RestoreSettings(source, std::filesystem::current_path());
    SetWaitCursor(false);
    ShowBox(ResString(ok ? kRestoreDoneText : kRestoreFailedText), AppTitle(),
            ok ? BoxIcon::Information : BoxIcon::Warning);
}

void CShellWindows::ConvertEventLog(const std::string& path)
{
    SetWaitCursor(true);
    const EventLogResult result = tvl::windows::ConvertEventLog(path, [this](int id) { return ResString(id); });
    SetWaitCursor(false);
    // Nothing is the one outcome without a box; every other is shown as a warning.
    if (result.Result != EventLogResult::Nothing)
        ShowBox(result.Text, result.Caption, BoxIcon::Warning);
}

} // namespace tvl::windows
