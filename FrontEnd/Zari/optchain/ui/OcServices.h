// What the options chain window needs of the running program beyond its rules' hosts: its frame,
// the settings file, texts, the modal sheet runner, the window it opens and the account list.
#pragma once
#include "FrontEnd/Zari/optchain/OcChainModel.h"
#include "FrontEnd/Zari/optchain/OcCellText.h"
#include "FrontEnd/Zari/optchain/OcChainLinks.h"
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadBuilders.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadChoices.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadSend.h"

#include <string>
#include <vector>

class CBaseFrame;
class QDialog;

namespace tvl::optchain {

class IOcServices : public IOcChainHost, public IOcSpreadHost {
public:
    // The frame the requests and replies belong to; the services become its child.
    virtual void SetFrame(CBaseFrame* frame) = 0;
    std::string SeriesRoot(const std::string& symbol) const override { return OptionRoot(symbol); }
    int PriceDecimals() const override { return FormatOptions().Decimals; }
    // The current settings file ($TvlLast.ini or the loaded layout); the defaults section's file.
    virtual std::string SettingsFile() const = 0;
    virtual std::string DefaultsFile() const = 0;
    virtual std::string ResText(int id, const char* english) const = 0;
    virtual std::string TraderId() const { return {}; }
    // True when the sheet was confirmed.
    virtual bool RunSheet(QDialog& sheet) = 0;
    // A message box with the window's caption; the answer is not needed.
    virtual void Warn(const std::string& caption, const std::string& text) = 0;
    // A Yes/No question with a question icon; true for Yes.
    virtual bool Ask(const std::string& caption, const std::string& text) { (void)caption, (void)text; return false; }
    virtual std::vector<std::string> Accounts() const { return {}; }
    virtual OcFormatOptions FormatOptions() const { return {}; }
    // Symbols first in the caption ("[ABC] name") or last ("name [ABC]").
    virtual bool SymbolFirstInCaption() const { return false; }
    // Registers the window for the position messages (type 35) of every account.
    virtual void RegisterPositions(bool on) { (void)on; }
    // An options order entry for a series with the clicked column's price, exchange and side.
    virtual void OpenOptionOrder(const std::string& series, const OcClickedPrice& price) { (void)series, (void)price; }
    // The application's exit command (57665), as the main window's menu runs it.
    virtual void ExitApplication() {}
    // The cache recomputes the option values of the underlying (a root) at the current time; the
    // windows hear that the rates were applied.
    virtual void RecalcOptions(const std::string& underlying) { (void)underlying; }
    // The order fields a spread built from the chain starts with (the defaults for options).
    virtual spreads::SpreadDefaults SpreadOrderDefaults() const { return {}; }
    // The order gate and the order connection for spread orders; null where nothing can send.
    virtual spreads::ISpreadSendHost* SpreadSender() { return nullptr; }
    // The separator of saved lists: the first character of [General] Delimiter, ',' without one.
    virtual char ListSeparator() const { return ','; }
    // The choice lists of the spread rows' cells, by what the trader is permitted.
    virtual spreads::SpreadChoices SpreadCellChoices() const { return spreads::BuildSpreadChoices({}); }
};

} // namespace tvl::optchain
