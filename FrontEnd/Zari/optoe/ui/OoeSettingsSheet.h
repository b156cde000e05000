// The window's settings sheet (caption 448): the general page (1713: theme, decimals, highlights,
// NoChain, default account and destination, book font) and the book page (1714: seconds, column
// sizing, special exchanges' colours, the fifteen exchanges), each with its Defaults.
#pragma once
#include "FrontEnd/Zari/optoe/core/OptionsOeSettingsPages.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tvl::optoe {

class COoeSettingsSheet : public QDialog {
    Q_OBJECT
public:
    COoeSettingsSheet(const GeneralPageValues& general, const BookPageValues& book,
                      const std::vector<std::string>& accounts, const std::vector<std::string>& dests,
                      const GridFont& appFont, QWidget* parent);

    // With the book per exchange only the exchange grid's column list shows, else the two others.
    void SetBookPerExchange(bool perExchange);
    // The pages' values as the trader left them (read after OK).
    GeneralPageValues General() const;
    BookPageValues Book() const;

private:
    void Show(const GeneralPageValues& g, const BookPageValues& b);
    void ShowFont();
    void EnableSpecial();
    // The theme box's selection changed: the buttons' colours go to the slot they showed.
    void OnTheme();
    void ShowColours();
    void FillList(int list, const std::vector<ColumnItem>& items);
    void EditSpecialList();

    GridFont m_Font, m_AppFont;
    std::uint32_t m_SpecBack = 0, m_SpecText = 0;
    QComboBox* m_pTheme = nullptr;
    QComboBox* m_pDecimals = nullptr;
    std::array<QCheckBox*, 7> m_Hilite{};
    QCheckBox* m_pNoChain = nullptr;
    QComboBox* m_pAcct = nullptr;
    QComboBox* m_pDest = nullptr;
    QLabel* m_pFontLabel = nullptr;
    QCheckBox* m_pSeconds = nullptr;
    QCheckBox* m_pAutosize = nullptr;
    QCheckBox* m_pSpecial = nullptr;
    QPushButton* m_pSpecBack = nullptr;
    QPushButton* m_pSpecText = nullptr;
    std::array<QCheckBox*, kExchangeCount> m_Exchanges{};
    // The colour store and the seven buttons of the theme shown (six levels, then the text).
    GeneralPageValues m_Values;
    ColourSlot m_Shown{};
    int m_nShownEntry = 0;
    std::array<QPushButton*, 7> m_Colours{};
    std::array<QLabel*, 7> m_ColourLabels{};
    std::array<QListWidget*, 3> m_Lists{};
    std::array<QLabel*, 3> m_ListLabels{};
    std::vector<std::string> m_SpecEcns;
    QPushButton* m_pSpecList = nullptr;
};

} // namespace tvl::optoe
