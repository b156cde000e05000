// The plain order form of the Level 1 window: symbol, side, quantity, price, account and
// destination fields and the Send button; it shows the frame's fields and reports key presses.
#pragma once
#include <QPoint>
#include <array>
#include <vector>
#include <QWidget>

#include "FrontEnd/Zari/level1/ui/L1Captions.h"
#include "FrontEnd/Zari/level1/ui/L1FormEvents.h"
#include "FrontEnd/Zari/orderform/L1OrderForm.h"

class QComboBox;
class QLineEdit;
class QMimeData;
class QPushButton;
class CPriceSpinCombo;
class CPriceEdit;

class CLevelOneView : public QWidget, public IL1OrderForm {
    Q_OBJECT
public:
    QComboBox* SymbolBox() const { return m_pSymbol; }
    explicit CLevelOneView(QWidget* parent = nullptr);

    std::string Text(L1Field field) const override;
    void SetText(L1Field field, const std::string& text) override;
    void Select(L1Field field, const std::string& text) override;
    void SelectListed(L1Field field, const std::string& text) override;
    void Focus(L1Field field) override;
    void UpdateSideColors() override;
    void SetChoices(L1Field field, const std::vector<std::string>& entries);
    QWidget* GetControl(L1Field field) const;
    // The control of a kind number: 0 side, 1 quantity, 2 symbol, 3 price, 4 account,
    // 5 destination, 11 send; none for any other number.
    QWidget* GetControl(int kind) const;
    // The price control's combo, whose list holds the enabled price keywords, and its edit.
    QComboBox* PriceCombo() const;
    CPriceEdit* PriceEdit() const;
    // Label 1224 follows the destination: one text for "SWIPE", the other for every other.
    void UpdatePriceLabel();
    // The captions the form paints where its labels stood: a field's by its text's id (2619 symbol,
    // 2620 side, 2724 quantity, 2624 price, 2729 account, 2728 destination), the price label's by
    // its control id 1224; what each shows and its place in the form (empty for another id).
    QString CaptionText(int id) const;
    QRect CaptionRect(int id) const;
    // Tab order and tab stops from (code, flag) pairs; answers the first tab stop (focused).
    QWidget* ApplyTabOrder(const std::vector<std::array<int, 2>>& table);

signals:
    void sendPressed();
    void symbolEntered(const QString& symbol);
    void sideChanged(const QString& side);
    // The trader chose or typed an account (not a text the window put there).
    void accountEdited();
    void clearPressed();
    // The quantity's up-down control: one step in the arrow's direction (1 up, -1 down).
    void qtySpin(int direction);
    void extendedViewWanted();
    // Text dropped on the form (a symbol dragged from another window).
    void textDropped(const QMimeData* data);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    static int CaptionIndex(int id);
    void BuildExtras();

    enum { kPriceCaption = 6 };
    QComboBox* m_pSymbol;
    QComboBox* m_pSide;
    QLineEdit* m_pQty;
    CPriceSpinCombo* m_pPriceSpin;
    CPriceEdit* m_pPrice;
    QWidget* m_pQtySpin = nullptr;
    CL1Captions m_Captions{this};
    QPushButton* m_pClear = nullptr;
    QPushButton* m_pExtended = nullptr;
    l1ui::CL1SymbolDrag m_Drag;
    QComboBox* m_pAcct;
    QComboBox* m_pDest;
    QPushButton* m_pSend;
};
