// The execution report popup service: a modeless popup per report, or one popup that collects the
// reports when the caller asks for reuse, shown without taking the trader's focus; and the modal
// form run with every other window disabled.
#pragma once
#include "FrontEnd/Zari/frames/DialogInterfaces.h"

#include <QPointer>
#include <functional>

class QDialog;
class QWidget;

namespace tvl::frames {

class CFrameList;

// Finds the owner of an order's popup: without satellite information the default owner; with it
// the top window of the satellite program that sent the order, brought forward (null when none).
using OwnerFinder = std::function<QWidget*(const void* satelliteInfo, QWidget* defaultOwner)>;

class CReportPopups {
public:
    CReportPopups(CFrameList& frames, OwnerFinder findOwner) : m_Frames(frames), m_FindOwner(std::move(findOwner)) {}

    IExeReportDlg* ShowExeReport(QWidget* owner, ExeReport report, bool reuse);
    IExeReportDlg* ShowExeReportForOrder(const void* satelliteInfo, QWidget* defaultOwner, const ExeReport& report);
    void ShowReportModal(QWidget* owner, ExeReport report);
    void ShowReportModalForOrder(const void* satelliteInfo, QWidget* defaultOwner, const ExeReport& report);
    // The popup that collects reports; null when none is open.
    IExeReportDlg* Current() const { return m_CurrentDlg ? m_pCurrent : nullptr; }

private:
    QWidget* FindOwner(const void* satelliteInfo, QWidget* defaultOwner) const;

    CFrameList& m_Frames;
    OwnerFinder m_FindOwner;
    IExeReportDlg* m_pCurrent = nullptr;
    QPointer<QDialog> m_CurrentDlg;
};

} // namespace tvl::frames
