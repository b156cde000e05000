// The plain order form of the Level 1 window: symbol, side, quantity, price, account and
// destination fields and the Send button; it shows the frame's fields and reports key presses.
#pragma once
#include <QPoint>
#include <array>
#include <vector>
#include <QWidget>

#include "FrontEnd/Zari/orderform/L1OrderForm.h"

class QComboBox;
class QLabel;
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

private:
    void BuildExtras();
    void StartSymbolDrag();

    QComboBox* m_pSymbol;
    QComboBox* m_pSide;
    QLineEdit* m_pQty;
    CPriceSpinCombo* m_pPriceSpin;
    CPriceEdit* m_pPrice;
    QWidget* m_pQtySpin = nullptr;
    QLabel* m_pPriceLabel = nullptr;
    QPushButton* m_pClear = nullptr;
    QPushButton* m_pExtended = nullptr;
    QPoint m_DragFrom;
    bool m_bDragArmed = false;
    QComboBox* m_pAcct;
    QComboBox* m_pDest;
    QPushButton* m_pSend;
};
