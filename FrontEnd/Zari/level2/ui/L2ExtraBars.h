// The Level 2 window's optional bars: the Canadian order fields, the depth histogram, the desk
// orders, the hotkey buttons and the extra quote figures (imbalances and the opening price).
#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "FrontEnd/Zari/level2/model/L2DeskOrders.h"
#include "FrontEnd/Zari/level2/model/L2HkButtons.h"
#include "FrontEnd/Zari/level2/model/L2Imbalance.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class CHotKeyTable;

namespace tvl::level2 {

class CLevelTwoView;
class IL2BookHost;

// The user text (1023) and the two flags (1017, 1018) copied into every order of the window. Its
// fields are built at its first show; until then the text is empty and the flags are off.
class CL2CanadianBar : public QWidget {
    Q_OBJECT
public:
    enum : int { kUser = 1023, kFlag1 = 1017, kFlag2 = 1018 };
    explicit CL2CanadianBar(QWidget* parent = nullptr);
    void Reset();
    std::string UserText() const;
    bool Flag1() const;
    bool Flag2() const;
    bool FieldsBuilt() const { return user_ != nullptr; }
    void setVisible(bool visible) override;

private:
    void BuildFields();

    QLineEdit* user_ = nullptr;
    QCheckBox* flag1_ = nullptr;
    QCheckBox* flag2_ = nullptr;
};

// The two-sided histogram of the first six levels of the view's book.
class CL2DepthBar : public QWidget {
    Q_OBJECT
public:
    explicit CL2DepthBar(QWidget* parent = nullptr);
    void SetView(CLevelTwoView* view) { view_ = view; }
    QSize sizeHint() const override { return {200, 12}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    CLevelTwoView* view_ = nullptr;
};

// The desk orders the window works on (combo 1015), over the Qt-free desk list. The combo is built at
// the bar's first show; until then the list is the model's alone.
class CL2DeskBar : public QWidget {
    Q_OBJECT
public:
    enum : int { kCombo = 1015 };
    CL2DeskBar(const IL2DeskOrders* orders, QWidget* parent = nullptr);
    CL2DeskModel& Model() { return model_; }
    // The window's symbol, which a selection compares the desk order's symbol with.
    std::function<std::string()> viewSymbol;
    QComboBox* Combo() const { return combo_; }
    // Rebuilds the combo from the model's entries and selection.
    void Refresh();
    void setVisible(bool visible) override;

signals:
    // The window acts on a selection's outcome (switch the symbol or load the entry bar).
    void outcome(int outcome);

private:
    void BuildCombo();

    CL2DeskModel model_;
    QComboBox* combo_ = nullptr;
    bool filling_ = false;
};

// Up to 24 coloured buttons, each running one of the trader's hotkeys.
class CL2HkButtonBar : public QWidget {
    Q_OBJECT
public:
    explicit CL2HkButtonBar(QWidget* parent = nullptr);
    HkSlots& Slots() { return slots_; }
    int& Rows() { return rows_; }
    // "HkButtons" and "NumHkButtonRows" of the window's section in file.
    void LoadHkButtons(const std::string& section, const std::string& file);
    void SaveHkButtons(const std::string& section, const std::string& file) const;
    // One button per non-empty slot, captioned with its hotkey's name (empty for a lost hotkey).
    void BuildButtons(const CHotKeyTable* table, int rowHeight, int barWidth);
    QPushButton* Button(int slot) const { return buttons_[static_cast<std::size_t>(slot)]; }
    QSize sizeHint() const override { return {width_, height_}; }

signals:
    void buttonClicked(int commandId);

protected:
    // A new width lays the buttons out again across it.
    void resizeEvent(QResizeEvent* e) override;

private:
    const CHotKeyTable* table_ = nullptr;
    int rowHeight_ = 0;
    HkSlots slots_{};
    std::array<QPushButton*, kHkSlotCount> buttons_{};
    int width_ = 0, height_ = 0;
    int rows_ = 1;
};

// The four figures 1010 (current imbalance), 1011 (regulatory), 1012 (imbalance price), 1013 (open).
// Its labels are built at its first show: the figures set meanwhile are kept and shown then.
class CL2ExQuoteBar : public QWidget {
    Q_OBJECT
public:
    enum : int { kCurrent = 1010, kRegulatory = 1011, kPrice = 1012, kOpen = 1013 };
    // texts: the resource texts of the tooltips 7442 and 7446.
    CL2ExQuoteBar(const IL2BookHost& texts, QWidget* parent = nullptr);
    void ClearFields();
    void SetCurrentImbalance(const L2ImbalanceFacts* record, bool entitled24);
    void SetRegulatoryImbalance(const L2ImbalanceFacts* record, bool entitled24);
    void SetImbalancePrice(const std::string& text);
    void SetOpenPrice(const std::string& text);
    // The label of id; the labels are built first if the bar has not been shown yet.
    QLabel* Label(int id);
    std::uint32_t Colour(int id) const { return figures_.Colour(id); }
    const CL2ExQuoteFigures& Figures() const { return figures_; }
    bool LabelsBuilt() const { return labels_[0] != nullptr; }
    void setVisible(bool visible) override;

private:
    void BuildLabels();
    void ShowFigure(std::size_t i);

    const IL2BookHost& texts_;
    CL2ExQuoteFigures figures_;
    std::array<QLabel*, CL2ExQuoteFigures::kIds.size()> labels_{};
};

} // namespace tvl::level2
