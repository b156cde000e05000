// The series history drop-down (102): the window's recently used series in a list (1017) under
// the history button, chosen by a click or Enter with the hovered row selected; it closes when it
// loses the focus.
#pragma once
#include <QFrame>

#include <string>
#include <vector>

class QListWidget;

namespace tvl::optoe {

class COoeHistoryDlg : public QFrame {
    Q_OBJECT
public:
    COoeHistoryDlg(const std::vector<std::string>& recent, const std::string& current, QWidget* anchor);
    QListWidget* List() const { return m_pList; }
    // Shows the drop-down under the anchor button.
    void Open();

signals:
    // A series was chosen (the window moves to it when it is not the one shown).
    void chosen(const std::string& series);
    // The drop-down closed (chosen, Escape, or a click elsewhere).
    void closed(bool byTrader);

protected:
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Choose(int row);

    QWidget* m_pAnchor = nullptr;
    QListWidget* m_pList = nullptr;
    bool m_bClosing = false;
};

} // namespace tvl::optoe
