// The small common dialogs: the progress box whose Cancel only raises a flag, the exit question
// with the open order and position counts, and the add-to-link-group choice with its factory.
#pragma once
#include "FrontEnd/Zari/frames/DialogInterfaces.h"

#include <QDialog>
#include <functional>
#include <string>

class CTvlCombo;
namespace tvl::frames {
class CFrameList;
}

namespace tvl::dialogs {

// A modeless progress box; the owner's loop tests m_bCancelled between its steps.
class CCancelDialog : public QDialog {
    Q_OBJECT
public:
    explicit CCancelDialog(QWidget* parent);
    bool m_bCancelled = false;
    void ResetCancel() { m_bCancelled = false; }
    // Shows the box with a caption and a progress text (resource ids), centred over the owner.
    void Create(unsigned captionId, unsigned textId);
    void reject() override;
};

// Runs `steps` steps, each after the event queue had its turn, until the box's Cancel is used;
// returns how many ran. The box closes at the end either way.
int RunCancellableSteps(QWidget* owner, unsigned captionId, unsigned textId, int steps,
                        const std::function<void(int)>& step);

class CExitConfirmDlg : public QDialog {
    Q_OBJECT
public:
    explicit CExitConfirmDlg(QWidget* parent);
    std::string m_strQuestion;  // 1138
    std::string m_strOrders;    // 1137
    std::string m_strPositions; // 1139
    void Start();

protected:
    void showEvent(QShowEvent* e) override;
};

// What the main window's close calls once it decided to ask: IDYES lets the exit go on, IDNO (or
// Esc) keeps the program running.
int AskExitConfirm(tvl::frames::CFrameList* frames, QWidget* owner, const std::string& appTitle, int openOrders,
                   int openPositions);

class CAddToGroupDlg : public QDialog, public tvl::frames::IAddToGroupDlg {
    Q_OBJECT
public:
    // `groupList`: the main window's link-group list text ("%d " each).
    CAddToGroupDlg(QWidget* parent, const std::string& groupList);
    std::string m_strGroup;
    bool TryAccept();

    QDialog* Dialog() override { return this; }
    std::string GroupText() const override { return m_strGroup; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    CTvlCombo* m_pCombo;
};

// The factory behind every trading window's add-to-group command; the list text comes from the
// main window when the dialog opens.
class CAddToGroupDlgFactory : public tvl::frames::IAddToGroupDlgFactory {
public:
    explicit CAddToGroupDlgFactory(std::function<std::string()> groupList) : m_GroupList(std::move(groupList)) {}
    std::unique_ptr<tvl::frames::IAddToGroupDlg> Create(QWidget* owner) override;

private:
    std::function<std::string()> m_GroupList;
};

} // namespace tvl::dialogs
