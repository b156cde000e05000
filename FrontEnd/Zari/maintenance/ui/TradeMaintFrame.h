// CTradeMaintFrame and CTradeMaintView: the window in which a trader books a trade by hand or
// corrects or deletes a stored one, with its contra lists, saved defaults and contra settings.
#pragma once
#include "FrontEnd/Zari/maintenance/TradeMaintForm.h"
#include "FrontEnd/Zari/maintenance/ui/MaintFrameBase.h"

#include <QDialog>
#include <QWidget>
#include <memory>
#include <optional>

class CTradeRecordRplyMsg;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace tvl::maintenance {

class CTradeMaintFrame;

// The contra settings: the file, its one-field form, and whether the list comes from it.
class CTradeMaintSettingsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTradeMaintSettingsDlg(const ContraSettings& s, QWidget* parent = nullptr);
    ContraSettings Values() const { return m_Values; }
    void SetPath(const std::string& path);
    void accept() override;

private:
    void UpdateEnabling();
    ContraSettings m_Values;
    QCheckBox* m_pLoad = nullptr;
    QCheckBox* m_pOneField = nullptr;
    QPushButton* m_pChoose = nullptr;
    QLabel* m_pName = nullptr;
};

class CTradeMaintView : public QWidget {
    Q_OBJECT
public:
    explicit CTradeMaintView(CTradeMaintFrame& frame);
    ~CTradeMaintView() override;

    // Fills the lists and applies the new-trade defaults or locks the fields of a stored trade.
    void Initialise(bool existing);
    TradeMaintValues Values() const;
    void SetValues(const TradeMaintValues& v);
    void Load(const CTradeRecordRplyMsg& record);
    void FillStations(const std::vector<std::string>& stations);
    void LoadContraLists();
    void LoadDefaults();
    void SaveDefaults();
    void OnSend();
    void OnClear();
    void OnContraSettings();
    const ContraList& Contras() const { return m_Contras; }
    // The symbol and the asset class letter the quote is asked for.
    std::string QuoteSymbol() const;
    char AssetClassLetter() const;
    // A quote reply for the symbol: the cache record's description as the caption, its put or
    // call letter and the quote's option fields kept for the request.
    void ApplySymbolQuote(const std::string& sym, const std::string& underlying, const std::string& maturity,
                          double strike);
    const OptionFields& Option() const { return m_Option; }

    QComboBox *m_pAction = nullptr, *m_pAcct = nullptr, *m_pStation = nullptr, *m_pSide = nullptr, *m_pSym = nullptr,
              *m_pDest = nullptr, *m_pComm = nullptr, *m_pLiq = nullptr, *m_pAsset = nullptr, *m_pOpenClose = nullptr,
              *m_pCover = nullptr, *m_pContra = nullptr, *m_pFirm = nullptr, *m_pBadge = nullptr, *m_pAck = nullptr,
              *m_pAcronym = nullptr;
    QLineEdit *m_pSeqNo = nullptr, *m_pQty = nullptr, *m_pCoverQty = nullptr, *m_pPrice = nullptr,
              *m_pLocate = nullptr, *m_pCurrency = nullptr, *m_pSettCurrency = nullptr, *m_pSettAmt = nullptr;
    QDateEdit *m_pTradeDate = nullptr, *m_pOrderDate = nullptr, *m_pThirdDate = nullptr;
    QTimeEdit *m_pTradeTime = nullptr, *m_pOrderTime = nullptr, *m_pThirdTime = nullptr;
    QCheckBox *m_pClearable = nullptr, *m_pBillable = nullptr, *m_pPrime = nullptr, *m_pCns = nullptr,
              *m_pAllocation = nullptr, *m_pSolicited = nullptr, *m_pCarded = nullptr, *m_pCurDateTime = nullptr;
    QPushButton *m_pSend = nullptr, *m_pClear = nullptr, *m_pSaveDefaults = nullptr, *m_pSettings = nullptr,
                *m_pClose = nullptr;

private:
    void Fail(const MaintCheck& c);
    void UpdateEnabling();
    // The six pickers at the local time, or at the server's (the new trade's first values).
    void SetPickersNow(bool serverTime = false);
    void OnStationDropDown();
    void ApplyOtherDefaults(const OtherDefaults& d);
    // The contra value of the request; moves the used texts to the top of their lists.
    std::string BuildContraField(const std::string& carried);
    void SaveContraLists();

    CTradeMaintFrame& m_Frame;
    std::unique_ptr<CTradeRecordRplyMsg> m_pLoaded;
    TradeMaintValues m_Snapshot;
    OptionFields m_Option;
    ContraList m_Contras;
    ContraSettings m_ContraSettings;
};

class CTradeMaintFrame : public CMaintFrameBase {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 111;
    CTradeMaintFrame(IMaintShell& shell, int recordId, std::string acct, char assetClass);
    ~CTradeMaintFrame() override;

    void StartUp() override;
    void OnReply(CBaseMsg* msg) override;
    void OnSettingsChanged(int, int) override;
    void RequestQuotes(int type) override;

    // The symbol's quote: asked for with registration (on), or that registration dropped.
    void RequestSymbolQuote(bool on);
    CTradeMaintView* View() const { return m_pView; }
    bool Existing() const { return m_bExisting; }

protected:
    void RequestRecord() override;
    void FillStations(const std::vector<std::string>& stations) override;
    MaintKeyWidgets KeyWidgets() const override;
    void OnFormKey(MaintKeyAction::Kind what) override;

private:
    // The first item of the last quote reply, until the window list hands the reply over.
    struct QuoteItem {
        std::string sym, underlying, maturity;
        double strike = 0;
    };
    bool m_bExisting = false;
    CTradeMaintView* m_pView = nullptr;
    std::optional<QuoteItem> m_PendingQuote;
    // The symbol and class whose quote is registered, empty when none is.
    std::string m_strQuoted;
    char m_cQuoted = 0;
};

} // namespace tvl::maintenance
