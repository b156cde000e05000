// The numbered-section window: every way it saves or closes runs through its close rules, so the
// window the trader closes leaves its settings as the next one's defaults.
#include "FrontEnd/Zari/frames/SectionFrame.h"

#include <QCloseEvent>

namespace tvl::frames {

CSectionFrame::CSectionFrame(std::string prefix, std::function<void(bool)> write, QWidget* parent)
    : CBaseFrame(parent), m_Close(*this, std::move(prefix), m_strSection, std::move(write))
{
}

void CSectionFrame::SaveAndClose(int number) { m_Close.SaveAndClose(number); }

void CSectionFrame::SaveSettings(int number) { m_Close.Save(number); }

void CSectionFrame::CloseWindow() { m_Close.CloseWithoutSaving(); }

void CSectionFrame::ReadTabAndSnap(const std::function<int(const char*, int)>& num)
{
    m_bTabStop = num("Tabstop", 0) != 0;
    m_bSnapParent = num("SnapParent", 0) != 0;
    m_nSnapGroup = num("SnapGroup", 0);
    m_nSnapSide = num("SnapSide", 0);
}

void CSectionFrame::ReadLinkTabAndSnap(const std::function<int(const char*, int)>& num)
{
    if (num("LinkGroup", 0) > 0)
        SetLinkGroup(num("LinkGroup", 0));
    ReadTabAndSnap(num);
}

void CSectionFrame::closeEvent(QCloseEvent* e)
{
    if (!m_Close.OnClose(e))
        return;
    OnClosing();
    CBaseFrame::closeEvent(e);
}

} // namespace tvl::frames
