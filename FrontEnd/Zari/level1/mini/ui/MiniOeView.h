// The form of the mini order entry (dialog template 154): best bid and ask with their sizes over
// the six order fields. It shows what the frame and the rules put in and hands keys back.
#pragma once
#include <QWidget>
#include <cstdint>

#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/level1/mini/core/MoeKeys.h"
#include "FrontEnd/Zari/level1/mini/core/MoeWindowSettings.h"

class QLabel;
class QLineEdit;
class CQtyEdit;
class CPriceEdit;

class CMiniOeView : public QWidget, public IL1OrderForm {
    Q_OBJECT
public:
    explicit CMiniOeView(QWidget* parent = nullptr);

    std::string Text(L1Field field) const override;
    void SetText(L1Field field, const std::string& text) override;
    void Focus(L1Field field) override;
    void UpdateSideColors() override;

    QLineEdit* Field(L1Field field) const;
    CQtyEdit* QtyField() const { return m_pQty; }
    CPriceEdit* PriceField() const { return m_pPrice; }
    QLabel* QuoteLabel(int ctrlId) const;
    MoeFocus FocusOf(const QWidget* w) const;

    // The four quote fields; each call counts as one repaint of that field.
    void ShowQuoteField(int ctrlId, const std::string& text);
    void ClearQuote();
    int QuoteRepaints() const { return m_nQuoteRepaints; }

    // The colours of the look: symbol (set, or black and white in quick mode, or the typed-symbol
    // highlight), account and destination, quotes.
    void ApplyColours(const CMoeWindowSettings& s, bool quickMode, bool symbolLoaded);
    std::uint32_t SideBackground() const { return m_crSide; }
    // Field tooltips from the language library, or none.
    void SetToolTips(bool on);

private:
    QLabel* m_pBidSize = nullptr;
    QLabel* m_pBid = nullptr;
    QLabel* m_pAsk = nullptr;
    QLabel* m_pAskSize = nullptr;
    QLineEdit* m_pSymbol = nullptr;
    QLineEdit* m_pSide = nullptr;
    CQtyEdit* m_pQty = nullptr;
    CPriceEdit* m_pPrice = nullptr;
    QLineEdit* m_pAcct = nullptr;
    QLineEdit* m_pDest = nullptr;
    std::uint32_t m_crSide = 0;
    int m_nQuoteRepaints = 0;
};

// 0xRRGGBB as a style-sheet colour.
QString MoeCss(std::uint32_t rgb);
