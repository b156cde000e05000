// The extended order form of the Level 1 window: the plain form's fields plus stop type and second
// price, TIF with good-till date, currency, commission, station, executing broker and five boxes.
// Its enabling is recomputed by the core's rules after every change.
#pragma once
#include <QComboBox>
#include <QWidget>
#include <functional>

#include "FrontEnd/Zari/level1/core/L1ExtEnabling.h"
#include "FrontEnd/Zari/level1/ui/L1FormEvents.h"
#include "FrontEnd/Zari/orderform/L1OrderForm.h"

class CHotKeyRow;
class QCheckBox;
class QDateEdit;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;

// The station combo tells when its list is about to drop down, so the frame can ask for it.
class CL1StationCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
signals:
    void aboutToDrop();
};

class CLevelOneViewEx : public QWidget, public IL1OrderForm, public IL1ExtForm {
    Q_OBJECT
public:
    explicit CLevelOneViewEx(QWidget* parent = nullptr);
    QComboBox* SymbolBox() const { return m_pSymbol; }

    // The shared fields.
    std::string Text(L1Field field) const override;
    void SetText(L1Field field, const std::string& text) override;
    void Select(L1Field field, const std::string& text) override;
    void SelectListed(L1Field field, const std::string& text) override;
    void Focus(L1Field field) override;
    void UpdateSideColors() override;
    QWidget* GetControl(L1Field field) const;
    // The control of a field kind (0 side ... 24 currency); none for any other kind.
    QWidget* GetFieldControl(int kind) const;

    // The extended fields.
    CL1ExtValues Values() const override;
    void SetPrice(const std::string& text) override { SetText(L1Field::Price, text); }
    void FocusField(L1ExtField field) override;
    void ClearExtendedFields() override;
    void ClearOrderType() override;
    // The extended fields emptied for a fresh order: no stop type or second price, the five boxes
    // off, no broker, TIF, currency or station, the no-commission entry.
    void ResetFields();
    std::string RealDest(const std::string& dest) const override { return RealDestOf ? RealDestOf(dest) : dest; }

    void SetChoices(QComboBox* combo, const std::vector<std::string>& entries);
    void SetStations(const std::vector<std::string>& stations);
    void SetStopType(const std::string& text);
    void SetTif(const std::string& text);
    // An order's extended values loaded into the form (a replace or an edited order): each combo
    // selects the entry of the text, the station and broker take the text as it is.
    void LoadOrderExtras(const CL1ExtValues& v);
    // The TIF list (an empty first entry, then the entries); the chosen TIF stays when listed.
    void SetTifChoices(const std::vector<std::string>& entries);
    // The stop-type entries after the empty one; the shown entry stays when the list still holds it.
    void SetStopTypeChoices(const std::vector<std::string>& entries);
    // The station's good-till-date bit: without it the date control and its label are hidden.
    void SetGoodTillDateOffered(bool offered);
    // The destination's defaults: box 1140 checked exactly when it presets all-or-none, and its
    // default currency selected. A new destination runs both.
    void UpdateAonCheck();
    void UpdateCurrency();
    // A symbol's defaults: the exec broker for its listing, no station, the TIF and currency of
    // its destination; the TIF an opener gave, when it gave one, in place of the destination's.
    void ApplySymbolExtras(const std::string& openerTif = {});
    // Box 1004 and the currency combo follow the station's bits (at start and on a station
    // configuration): Features bit 30, Features2 bit 15.
    void ApplyEntitlements(unsigned features, unsigned features2);
    // A load hotkey's extended values after the shared fields are filled: stop type and second
    // price, TIF, currency and executing broker, each unless the row takes the current value.
    // asShown gives the second price as the window shows prices (a number with PriceAsNum);
    // stopCode is the stop type the row comes to (a Default price's is the side's default stop).
    // The price takes the focus.
    void ApplyHotkeyRow(const CHotKeyRow& row, bool currencyAllowed, int stopCode,
                        const std::function<std::string(const std::string&)>& asShown = {});
    // Recomputes the enabling from the values (after every change).
    void Recompute();
    const CL1ExtEnabling& Enabling() const { return m_Enabling; }
    // The destination's defaults the enabling compares with, and its real destination.
    std::function<CL1ExtDefaults(const CL1ExtValues&)> DefaultsOf;
    std::function<std::string(const std::string&)> RealDestOf;
    // ClearExtendedFields' re-application of the symbol's defaults; only with a symbol loaded.
    std::function<void()> ApplySymbolDefaults;
    std::function<bool()> SymbolLoaded;

signals:
    void sendPressed();
    void clearPressed();
    void symbolEntered(const QString& symbol);
    void sideChanged(const QString& side);
    void stationListWanted(const QString& account);
    void standardLayoutWanted();
    // The trader chose or typed an account (not a text the window put there).
    void accountEdited();
    // Text dropped on the form (a symbol dragged from another window).
    void textDropped(const QMimeData* data);
    // The up-down arrows of the quantity and of the second price: one step (1 up, -1 down).
    void qtySpin(int direction);
    void stopLimitSpin(int direction);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* Combo(L1Field f) const;

    QComboBox* m_pSymbol;
    QComboBox* m_pSide;
    QLineEdit* m_pQty;
    QComboBox* m_pPrice;
    QComboBox* m_pStopType;
    QLineEdit* m_pStopLimit;
    QWidget* m_pStopLimitSpin = nullptr;
    QWidget* m_pQtySpin = nullptr;
    QLabel* m_pStopLimitLabel;
    QLabel* m_pPriceLabel = nullptr;
    QLabel* m_pTrailLabel;
    QComboBox* m_pTif;
    QDateEdit* m_pDate;
    QLabel* m_pDateLabel;
    QComboBox* m_pAcct;
    QComboBox* m_pDest;
    QComboBox* m_pCurrency;
    QComboBox* m_pCommission;
    CL1StationCombo* m_pStation;
    QLineEdit* m_pBroker;
    QCheckBox* m_pBox1140;
    QCheckBox* m_pBox1149;
    QCheckBox* m_pBox1150;
    QCheckBox* m_pBox1004;
    QCheckBox* m_pBox1005;
    QPushButton* m_pSend;
    QPushButton* m_pClear;
    QPushButton* m_pStandard;
    CL1ExtEnabling m_Enabling;
    l1ui::CL1SymbolDrag m_Drag;
    bool m_bBox1004Allowed = false;
};
