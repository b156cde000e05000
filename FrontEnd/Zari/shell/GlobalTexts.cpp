// The application object's side of the texts and the message conversions: resource strings of the
// loaded language library, the user's separators, the factory joined with this object's forms, the
// decode-error report by connection, the status bar and the shared drawing resources.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/DrawingResources.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/ResFormat.h"
#include "gui/controls/BaseCombo.h"
#include "gui/controls/StatusBar.h"
#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "gui/skin/Skin.h"
#include "platform/ui/ResourceText.h"
#include "utility/enums/MsgTypes.h"
#include "utility/enums/SocketStates.h"

CTextSettings CGlobal::GetTextSettings() const
{
    CTextSettings s = m_NumberFormats;
    s.DecimalSep = m_strDecimalSep;
    s.ThousandSep = m_strThousandSep;
    return s;
}

void CGlobal::SplitPriceEntry(const std::string& entry, std::string& keyword, double& offset) const
{
    ParsePriceStr(entry, keyword, offset);
}

double CGlobal::EntryToDouble(const std::string& entry) const { return StringToDouble(entry); }

tvl::zari::TypedMsg CGlobal::CreateTypedMsg(CBaseMsg* received, void* connection)
{
    return tvl::zari::CreateTypedMsg(received, connection, *this);
}

void CGlobal::ConvertForServer(CBaseMsg* msg) const { tvl::zari::ConvertForServer(msg, *this); }

std::string CGlobal::OrderSideText(char side, bool flag) const
{
    return flag ? SideCharToText(side) : TvlGuiOrderSideCodeToString(side);
}

std::string CGlobal::TradeSideText(char side, bool flag) const
{
    return flag ? SideCharToText(side) : TvlGuiTradeSideCodeToString(side);
}

void CGlobal::AddMultiListNames(CBaseCombo* combo, char instrument, const CGlobalSettings& settings) const
{
    if (combo != nullptr)
        combo->AddMultiListNames(MultiListEntries(settings, instrument));
}

void CGlobal::PutTextFirst(CBaseCombo* combo, const std::string& text) const
{
    if (combo != nullptr)
        combo->PutTextFirst(QString::fromStdString(text));
}

void CGlobal::SetStatusPane(int pane, const std::string& text)
{
    if (m_pMainWnd == nullptr || m_pMainWnd->StatusBar() == nullptr)
        return;
    CTvlStatusBar* bar = m_pMainWnd->StatusBar();
    bar->SetPaneText(pane, QString::fromStdString(text));
    // Drawn now, so the text shows in the middle of a long operation too.
    bar->repaint();
}

void CGlobal::CreateDrawingResources()
{
    if (!m_pDrawing)
        m_pDrawing = std::make_unique<CDrawingResources>();
    m_pDrawing->Create(GetSkinColor(kColorBtnFace), IsSkinned());
}
