// The installed dialog factories.
#include "FrontEnd/Zari/frames/DialogInterfaces.h"

#include <utility>

namespace tvl::frames {

namespace {
// Nothing here deletes these plain pointers, so an installed factory must outlive its use, and a
// null slot means that dialog cannot be opened.
IAddToGroupDlgFactory* g_AddToGroup = nullptr;
IExeReportDlgFactory* g_ExeReport = nullptr;
IProfileDlgFactory* g_Profile = nullptr;
} // namespace

IAddToGroupDlgFactory* AddToGroupDlgFactory() { return g_AddToGroup; }
// Keeping the returned pointer lets a test put the earlier factory back afterwards.
IAddToGroupDlgFactory* SetAddToGroupDlgFactory(IAddToGroupDlgFactory* f) { return std::exchange(g_AddToGroup, f); }
IExeReportDlgFactory* ExeReportDlgFactory() { return g_ExeReport; }
IExeReportDlgFactory* SetExeReportDlgFactory(IExeReportDlgFactory* f) { return std::exchange(g_ExeReport, f); }
IProfileDlgFactory* ProfileDlgFactory() { return g_Profile; }
IProfileDlgFactory* SetProfileDlgFactory(IProfileDlgFactory* f) { return std::exchange(g_Profile, f); }

} // namespace tvl::frames
