// The form of the carded trade entry (dialog template 413): side with its two buttons, quantity and
// price with their keypads, symbol and contra with their favourites, acronym, account, Send and
// Clear. It keeps the card's defaults and lists and turns clicks into calls on the rules.
#pragma once
#include <QWidget>

#include "FrontEnd/Zari/level1/cardedte/core/CteEntry.h"
#include "FrontEnd/Zari/level1/cardedte/core/CteSettings.h"
#include "FrontEnd/Zari/level1/cardedte/ui/CardedTeServices.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class CQtyEdit;
class CPriceEdit;
class CPopupText;
class CQuoteItem;

class CCardedTeView : public QWidget {
    Q_OBJECT
public:
    CCardedTeView(const CCteFrameServices& services, CCteWindowSettings& settings, QWidget* parent = nullptr);
    ~CCardedTeView() override;

    void ResetEntry();
    // The application's values of the moment, after a settings change (the frame's copy).
    void TakeServices(const CCteFrameServices& services) { m_Services = services; }
    void OnSendClicked();
    void OnBought();
    void OnSold();
    void OnKeypad(int id);
    // The spins beside quantity (1155) and price (1597): +1 up, -1 down.
    void OnQtySpin(int delta);
    void OnPriceSpin(int delta);
    CQtyEdit* QtyBox() const { return m_pQty; }
    // The symbol box was left: ask for the new symbol's quote (the same symbol keeps its price).
    void OnSymbolChanged();
    void OnQuoteReply(const CQuoteItem* item);
    void LoadList(int kind);
    void OnEditList(int kind);   // commands 32802 and 33143
    void OnDefaults();           // command 33144
    void UnsubscribeAll();

    CCteCard Card() const;
    std::vector<std::string> Acronyms() const;
    const std::string& CurrentSymbol() const { return m_strSymbol; }
    CPopupText* SentNotice() const { return m_pNotice; }
    QComboBox* SymbolBox() const { return m_pSymbol; }
    QWidget* SideBox() const;
    unsigned SideBackground() const { return m_crSide; }
    std::function<void(QDialog*)> DialogOpened; // tests drive the modal dialogs through it

private:
    void UpdateSideColour();
    void FillAccounts();
    void Focus(CteField f);

    CCteFrameServices m_Services;
    CCteWindowSettings& m_Settings;
    QLineEdit* m_pSide = nullptr;
    CQtyEdit* m_pQty = nullptr;
    QComboBox* m_pSymbol = nullptr;
    QListWidget* m_pSymFav = nullptr;
    CPriceEdit* m_pPrice = nullptr;
    QComboBox* m_pContra = nullptr;
    QListWidget* m_pContraFav = nullptr;
    QComboBox* m_pAcronym = nullptr;
    QComboBox* m_pAcct = nullptr;
    QPushButton* m_pSend = nullptr;
    CPopupText* m_pNotice = nullptr;
    std::string m_strSymbol;
    unsigned m_crSide = 0;
    bool m_bSideColoured = false;
};
