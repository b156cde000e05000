// Report popups: mapping, reuse and the modal form.
#include "FrontEnd/Zari/frames/ReportPopups.h"

#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/ReportRules.h"

#include <QDialog>

namespace tvl::frames {

// Shows execution reports either in modeless popups or in a modal dialog, with the dialogs built
// by a factory and the icons mapped first. The order variants find an owner and drop the report
// when there is none. A reused popup is remembered as a raw pointer plus a QPointer to its dialog,
// and the raw pointer may be used only through the check in Current().
IExeReportDlg* CReportPopups::ShowExeReport(QWidget* owner, ExeReport report, bool reuse)
{
    report.IconId = MapReportIcon(report.IconId);
    report.Colour = MapReportColour(report.Colour);
    if (reuse && Current()) {
        // An open collecting popup takes just the report itself; the owner passed with this call
        // is not used.
        m_pCurrent->AddReport(report.Report);
        return m_pCurrent;
    }
    IExeReportDlgFactory* factory = ExeReportDlgFactory();
    if (!factory)
        return nullptr;
    IExeReportDlg* popup = factory->CreateModeless(owner, report);
    if (!popup)
        return nullptr;
    if (reuse) {
        // Set both together: once the dialog is destroyed the QPointer turns null and Current()
        // stops returning m_pCurrent.
        m_pCurrent = popup;
        m_CurrentDlg = popup->Dialog();
    }
    if (QDialog* d = popup->Dialog()) {
        // The trader's typing stays where it was.
        d->setAttribute(Qt::WA_ShowWithoutActivating, true);
        d->show();
    }
    return popup;
}

QWidget* CReportPopups::FindOwner(const void* satelliteInfo, QWidget* defaultOwner) const
{
    if (m_FindOwner)
        return m_FindOwner(satelliteInfo, defaultOwner);
    return satelliteInfo ? nullptr : defaultOwner;
}

IExeReportDlg* CReportPopups::ShowExeReportForOrder(const void* satelliteInfo, QWidget* defaultOwner,
                                                    const ExeReport& report)
{
    QWidget* owner = FindOwner(satelliteInfo, defaultOwner);
    if (!owner)
        return nullptr;
    return ShowExeReport(owner, report, true);
}

void CReportPopups::ShowReportModal(QWidget* owner, ExeReport report)
{
    report.IconId = MapReportIcon(report.IconId);
    IExeReportDlgFactory* factory = ExeReportDlgFactory();
    if (!factory)
        return;
    // The unique_ptr keeps the popup alive until DoModal returns.
    std::unique_ptr<IExeReportDlg> popup = factory->CreateModal(owner, report);
    if (popup)
        m_Frames.DoModal(popup->Dialog(), 0, true);
}

void CReportPopups::ShowReportModalForOrder(const void* satelliteInfo, QWidget* defaultOwner,
                                            const ExeReport& report)
{
    if (QWidget* owner = FindOwner(satelliteInfo, defaultOwner))
        ShowReportModal(owner, report);
}

} // namespace tvl::frames
