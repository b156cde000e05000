// The greeks bar dialog (524): the greeks not shown (2138) and the shown ones in bar order (2096,
// reordered by dragging), with Add (1090) and Delete (1092); OK stores them in the view's slots.
#pragma once
#include "FrontEnd/Zari/optoe/core/OptionsOeGreekBar.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace tvl::optoe {

class COoeGreekBarDlg : public QDialog {
    Q_OBJECT
public:
    COoeGreekBarDlg(std::array<int, 7>& greekSlots, QWidget* parent);

    QListWidget* HiddenList() const { return m_pHidden; }
    QListWidget* ShownList() const { return m_pShown; }

    void accept() override;

private:
    void Refill();
    void UpdateButtons();
    void TakeOrder();

    std::array<int, 7>& m_Slots;
    COoeGreekBarModel m_Model;
    QListWidget* m_pHidden = nullptr;
    QListWidget* m_pShown = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pRemove = nullptr;
};

} // namespace tvl::optoe
