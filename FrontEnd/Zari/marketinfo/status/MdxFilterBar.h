// The market status window's filter bar: the symbol box, the MultiSym switch and its list button,
// six category and six market boxes and the two time limits; every change goes to the filter at once.
#pragma once
#include "FrontEnd/Zari/marketinfo/core/MdxFilter.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class CSymbolCombo;
class QCheckBox;
class QPushButton;
class QTimeEdit;

namespace tvl::marketinfo {

class CMdxFilterBar : public QWidget {
    Q_OBJECT
public:
    enum : int { kSymbolBox = 1635, kStartTime = 1166, kEndTime = 1167, kMultiSym = 1648, kSymbolList = 1037 };

    CMdxFilterBar(MdxFilter& filter, QWidget* parent);

    // The filter's values into the controls.
    void ShowValues(bool multiSym);
    bool MultiSym() const;
    CSymbolCombo* SymbolBox() const { return m_pSymbol; }
    QCheckBox* Box(int ctrlId) const;

    std::function<void()> OnFilterChanged;
    // The symbol chosen or typed (entered or left with the box).
    std::function<void(const std::string&)> OnSymbol;
    std::function<void(bool)> OnMultiSym;
    std::function<void()> OnSymbolList;
    // The symbol the window shows, against which a typed symbol stands out.
    std::function<std::string()> ShownSymbol;

    // The symbol box's background: index 13 of the skin while a typed symbol is not the shown
    // one (MultiSym off), else index 5.
    void UpdateSymbolColour();
    std::uint32_t SymbolColour() const { return m_nSymbolColour; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ReadBoxes();
    void ReadTimes();

    MdxFilter& m_Filter;
    CSymbolCombo* m_pSymbol = nullptr;
    QCheckBox* m_pMulti = nullptr;
    QPushButton* m_pList = nullptr;
    QCheckBox *m_pStartOn = nullptr, *m_pEndOn = nullptr;
    QTimeEdit *m_pStart = nullptr, *m_pEnd = nullptr;
    std::vector<std::pair<int, QCheckBox*>> m_Boxes;
    bool m_bShowing = false;
    std::uint32_t m_nSymbolColour = 0;
};

} // namespace tvl::marketinfo
