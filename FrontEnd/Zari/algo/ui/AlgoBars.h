// The algo window's desk-order bar (the desk orders it works for, combo 1015) and its hotkey-button
// bar (up to 24 coloured buttons 1868-1891, each running one of the trader's hotkeys).
#pragma once
#include "FrontEnd/Zari/algo/window/AlgoDeskOrders.h"
#include "FrontEnd/Zari/algo/window/AlgoHkButtons.h"

#include <QWidget>
#include <array>
#include <functional>
#include <string>

class CHotKeyTable;
class QComboBox;
class QPushButton;

class CAlgoDeskBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCombo = 1015;
    CAlgoDeskBar(CAlgoDeskList::Lookup lookup, QWidget* parent = nullptr);
    CAlgoDeskList& List() { return m_List; }
    QComboBox* Combo() const { return m_pCombo; }
    // The combo shows the list's entries and selection again.
    void Refresh();

    // The trader picked an entry: the list's outcome for the frame to act on.
    std::function<void(CAlgoDeskList::Outcome)> Picked;

private:
    CAlgoDeskList m_List;
    QComboBox* m_pCombo = nullptr;
    bool m_bFilling = false;
};

class CAlgoHkButtonBar : public QWidget {
    Q_OBJECT
public:
    explicit CAlgoHkButtonBar(QWidget* parent = nullptr);
    AlgoHkSlots& Slots() { return m_Slots; }
    int& Rows() { return m_nRows; }
    // "HkButtons" (read up to 4,095 characters) and "NumHkButtonRows" of a section.
    void LoadButtons(const std::string& section, const std::string& file);
    void SaveButtons(const std::string& section, const std::string& file) const;
    // One button per used slot across width, captioned with its hotkey's description.
    void BuildButtons(const CHotKeyTable* table, int width, int rowHeight);
    QPushButton* Button(int slot) const { return m_Buttons[static_cast<std::size_t>(slot)]; }
    QSize sizeHint() const override { return {m_nWidth, m_nHeight}; }

    std::function<void(int commandId)> Pressed;  // 1868 + slot

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    const CHotKeyTable* m_pTable = nullptr;
    AlgoHkSlots m_Slots{};
    std::array<QPushButton*, kAlgoHkSlots> m_Buttons{};
    int m_nRows = 1, m_nWidth = 0, m_nHeight = 0, m_nRowHeight = 0;
};
