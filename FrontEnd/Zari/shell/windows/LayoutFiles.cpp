// Saving and loading layouts over the current settings file, with whole-file atomic copies.
#include "FrontEnd/Zari/shell/windows/LayoutFiles.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "platform/core/ProfileBatch.h"
#include "platform/core/ResFormat.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace tvl::windows {

namespace {
// Saving runs from BeginLayoutChange, which remembers the target and asks each satellite to store
// its settings, through the answers counted in OnSatelliteLayoutAnswer, to ContinueLayoutChange,
// which writes the open windows' sections and copies the settings file onto the layout. Loading
// goes the other way: the layout is copied over the settings file and the window opener replays
// the list found there. The window counters and the saved list belong to the opener and serve both
// directions, so they are reset around a save. The settings file must be complete on disk before
// it is copied.
constexpr int kRestoringProgramsText = 6595;
constexpr int kLayoutSavedText = 6596;
constexpr int kLayoutAnswerCode = 28;
// Ends in a separator because StartingLayoutFile appends the bare file name directly to it.
constexpr const char* kLayoutsFolder = ".\\Layouts\\";

std::string TrimBlanks(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    // AddToOpenApps leaves a blank after each id, and RestoreOpenWindows counts windows as blanks
    // plus one: "101 102 " would count as three, the trimmed "101 102" as two.
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
} // namespace

bool HasWindowCounter(int kind)
{
    // Must stay in ascending order for the binary search, and the size must equal the number of
    // entries, or trailing zeros would break that order.
    static constexpr std::array<int, 36> kCounted{101, 102, 104, 105, 106, 110, 117, 118, 120, 122, 124, 125,
                                                  126, 129, 132, 134, 135, 136, 137, 138, 139, 141, 142, 145,
                                                  146, 149, 150, 152, 153, 156, 158, 159, 161, 162, 163, 164};
    return std::binary_search(kCounted.begin(), kCounted.end(), kind);
}

std::string FileNameOf(const std::string& path)
{
    const auto sep = path.find_last_of("\\/");
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

bool CopyFileAtomically(const std::string& from, const std::string& to, std::string* error)
{
    // The source is read completely before the target is touched, so an unreadable source leaves
    // the target as it was.
    std::string bytes;
    if (tvl::ReadWholeFile(tvl::MapPath(from), bytes, nullptr, error) != tvl::ReadResult::Ok) {
        if (error && error->empty())
            *error = "missing";
        return false;
    }
    return tvl::WriteFileAtomically(tvl::MapPath(to), bytes, nullptr, error);
}

void CLayoutFiles::SetCaption(const std::string& layout)
{
    m_Host.SetMainCaption(m_Host.TraderId() + " - [" + FileNameOf(layout) + "] ");
}

void CLayoutFiles::BeginLayoutChange(const std::string& layout)
{
    IWindowHost& host = m_Opener.Host();
    m_Host.SetLayoutChangeFlag(true);
    // Must be set before a satellite is asked, because answers are ignored while it is false.
    m_bChanging = true;
    m_strChangeTarget = layout;
    // The layout saved becomes the current one: the next plain save and the exit write to it.
    m_strCurrentLayout = layout;
    m_nAnswers = 0;
    // Numbering restarts at 1 and the list starts empty, so it will hold just the windows open
    // now.
    m_Opener.ResetWindowCounters();
    m_Host.SaveMainWindowSettings();
    const auto satellites = host.Satellites();
    m_nExpected = static_cast<int>(satellites.size());
    // With no satellite no answer would ever arrive to finish the change, so it is finished here.
    if (satellites.empty()) {
        ContinueLayoutChange();
        return;
    }
    const int windows = static_cast<int>(host.OpenWindows().size());
    // Three satellites and seven windows give steps of 1000 / 10 = 100. The divisor cannot be
    // zero, since there is at least one satellite here.
    host.CreateProgress(kRestoringProgramsText, 1000 / (std::min(m_nExpected, 100) + windows));
    for (const auto& s : satellites) {
        m_Opener.AddToOpenApps(s.ProcessType);
        // Chart programs are told their section numbers, "1", "2" and so on, in the order they are
        // listed; other programs get "0".
        const std::string text =
            s.ProcessType == kChartProgram ? std::to_string(++m_Opener.Counter(kChartProgram)) : "0";
        host.SendGeneralToSatellite(s.Connection, kLayoutAnswerCode, text);
    }
}

void CLayoutFiles::OnSatelliteLayoutAnswer()
{
    if (!m_bChanging)
        return;
    // With three satellites the third answer completes the change; OnSatelliteGone counts through
    // here too, so a closed program does not hold it up.
    if (++m_nAnswers >= m_nExpected)
        ContinueLayoutChange();
}

void CLayoutFiles::ContinueLayoutChange()
{
    IWindowHost& host = m_Opener.Host();
    int number = 0;
    std::string error;
    bool copied = false;
    {
        // Every window's keys are held and the settings file written once, before it is copied.
        tvl::ProfileBatch save;
        // The order of this walk becomes the order in which the windows reopen, after the
        // satellites already listed.
        for (const auto& w : host.OpenWindows()) {
            m_Opener.AddToOpenApps(w.Kind);
            // OpenWindowByType counts up the same way on replay: two windows of kind 102 are saved
            // as 1 and 2 and find those sections again.
            if (HasWindowCounter(w.Kind))
                number = ++m_Opener.Counter(w.Kind);
            m_Host.SaveWindowSettings(w.Window, number);
            host.StepProgress();
        }
        host.WriteSetting("Zari", "OpenApps", TrimBlanks(m_Opener.SavedList()));
        // The copy below reads the file from disk, so the held keys must be written out first.
        copied = save.Commit();
    }
    if (copied)
        copied = CopyFileAtomically(m_strSettingsFile, m_strChangeTarget, &error);
    else
        error = "the settings file could not be written";
    host.DestroyProgress();
    if (copied) {
        SetCaption(m_strChangeTarget);
        host.ShowBox(tvl::FormatResText(host.ResString(kLayoutSavedText), {m_strChangeTarget}), host.AppTitle(),
                     BoxIcon::Information);
    } else {
        // A layout that was not written must not be reported as saved.
        host.ShowBox("The layout could not be saved to " + m_strChangeTarget + " (" + error + ").", host.AppTitle(),
                     BoxIcon::Warning);
    }
    m_Opener.ResetWindowCounters();
    m_nAnswers = 0;
    m_nExpected = 0;
    m_bChanging = false;
    m_Host.SetLayoutChangeFlag(false);
}

void CLayoutFiles::LoadLayout(const std::string& layout)
{
    m_Host.SetWaitCursor(true);
    // The pause gives the satellites that were told to close time to do so before the settings
    // file is replaced.
    if (m_Host.CloseAllWithoutSaving() > 0)
        m_Host.Wait(kCloseWaitMs);
    m_strCurrentLayout = layout;
    // A failed copy leaves the current settings as they were; loading goes on with them.
    if (CopyFileAtomically(layout, m_strSettingsFile)) {
        m_Host.RunConversion();
        // The layout file takes over whatever the conversion changed in the settings file.
        CopyFileAtomically(m_strSettingsFile, layout);
    } else {
        m_Host.RunConversion();
    }
    SetCaption(layout);
    m_Host.LoadGeneral();
    // RestoreOpenWindows returns at once while this flag is set, so a second layout would open no
    // windows without this line.
    m_Opener.m_bWindowsRestored = false;
    m_Opener.RestoreOpenWindows();
    m_Host.SetWaitCursor(false);
}

std::string StartingLayoutFile(const std::string& value)
{
    const std::string name = FileNameOf(value);
    const std::string folder = tvl::MapPathAbsolute(kLayoutsFolder);
    std::string path;
    if (!tvl::JoinUserName(folder, name, path))
        return {};
    // A value with a folder must name the layouts folder itself.
    if (name != value) {
        // "Morning.lyt" skips this test and ".\Layouts\Morning.lyt" passes it, while a path to the
        // same name in another folder is refused. The comparison works on the text of the paths
        // and does not resolve links.
        std::filesystem::path given(tvl::MapPathAbsolute(value));
        if (given.lexically_normal() != std::filesystem::path(path).lexically_normal())
            return {};
    }
    struct stat st{};
    // lstat looks at the link itself rather than its target, so a symbolic link fails the
    // regular-file test, as a folder or a missing file does.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return std::string(kLayoutsFolder) + name;
}

void CLayoutFiles::LoadStartingLayout()
{
    m_strCurrentLayout = StartingLayoutFile(m_Host.StartingLayout());
    const bool named = !m_strCurrentLayout.empty();
    // With no valid starting layout nothing is copied, and the settings file stays as the last run
    // left it.
    const bool copied = named && CopyFileAtomically(m_strCurrentLayout, m_strSettingsFile);
    m_Host.RunConversion();
    // Written back only after a successful copy; otherwise unrelated settings would overwrite a
    // layout that could not be read.
    if (copied)
        CopyFileAtomically(m_strSettingsFile, m_strCurrentLayout);
}

} // namespace tvl::windows
