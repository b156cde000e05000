// The locate, opening-position and exercise dialogs of the position window, and the commands that
// run them and send their requests through the position request sender.
#pragma once
#include "FrontEnd/Zari/positions/requests/PositionRequests.h"

#include <QDialog>

class CDoubleEdit;
class QComboBox;
class QLineEdit;

namespace tvl::positions {

// What the commands need of the window: the sender, the owner the answers go to, the accounts of
// the lists, and the rows searched for an existing locate or opening position.
struct PositionRequestContext {
    IPositionRequestSender* sender = nullptr;
    std::int32_t ownerThreadId = 0;
    std::vector<std::string> accounts;
    std::string currentAcct;
    std::vector<PositionKey> rows;
    // The instrument of an account in the cache's account map (0 when it is not there).
    std::function<char(const std::string& acct)> accountInstrument;
};

class CAddEditConversionDlg : public QDialog {
    Q_OBJECT
public:
    CAddEditConversionDlg(QWidget* parent, bool addMode, const PositionRequestContext& ctx, const LocateEntry& start);
    LocateEntry m_entry;
    void accept() override;
    bool HasLocate(const std::string& acct, const std::string& sym) const
    {
        return tvl::positions::HasLocate(m_ctx.rows, acct, sym);
    }

private:
    void FillAccounts();
    QWidget* Focus(EntryFocus f) const;
    bool m_bAddMode;
    const PositionRequestContext& m_ctx;
    QComboBox* m_acctList;
    QLineEdit *m_acct, *m_sym, *m_qty, *m_broker;
};

class CAdjOpgPosDlg : public QDialog {
    Q_OBJECT
public:
    CAdjOpgPosDlg(QWidget* parent, bool addMode, const PositionRequestContext& ctx, const OpeningEntry& start);
    OpeningEntry m_entry;
    void accept() override;
    bool HasOpeningPosition(const std::string& sym, const std::string& acct, char instrument) const
    {
        return tvl::positions::HasOpeningPosition(m_ctx.rows, sym, acct, instrument);
    }

private:
    void FillAccounts();
    QWidget* Focus(EntryFocus f) const;
    bool m_bAddMode;
    const PositionRequestContext& m_ctx;
    QComboBox *m_acctList, *m_instList;
    QLineEdit *m_acct, *m_sym, *m_instShown;
    CDoubleEdit *m_qty, *m_price;
};

class CPsExerciseDlg : public QDialog {
    Q_OBJECT
public:
    CPsExerciseDlg(QWidget* parent, int qty, int maximum);
    int m_nQty;
    int m_nMax;
    void accept() override;

private:
    QLineEdit* m_edit;
};

// 33333 (add) and 33334 (edit the row's locate): IDOK when the request went out.
int RunLocateCommand(QWidget* owner, const PositionRequestContext& ctx, bool addMode, const PositionKey* row);
// 33125 (add) and 33123 (edit the row's opening position).
int RunOpeningCommand(QWidget* owner, const PositionRequestContext& ctx, bool addMode, const PositionKey* row);
// 33280: the two trade requests of an exercise of up to `position` contracts.
int RunExerciseCommand(QWidget* owner, const PositionRequestContext& ctx, ExerciseInput input, int position);

} // namespace tvl::positions
