// CAoeEditOrderDlg: the strategy parameters of one grid row on the template of its strategy and
// destination; every control of the table exists (hidden where the template leaves it out), and
// the checks run on every enabled one.
#pragma once
#include "FrontEnd/Zari/aoe/ui/AoeCreateOrderDlg.h"

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QWidget;

class CAoeEditOrderDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kKeep = 1691, kSend = 96;
    // row: the cells the controls start from; live: the row shows a live order (its account,
    // display and locate broker cannot change).
    CAoeEditOrderDlg(int templateId, CAoeDialogContext ctx, const tvl::aoe::CAoeRow& row, bool live,
                     std::vector<std::string> accounts, std::vector<std::string> priceWords, std::string locateBroker,
                     QWidget* parent = nullptr);

    int TemplateId() const { return m_template; }
    QWidget* Control(unsigned id) const;
    // The controls' texts by control id (times as "HH:MM:SS").
    tvl::aoe::CAoeEditValues Values() const;
    // The values written into the row's cells (not the side, symbol, destination or strategy).
    void WriteBack(tvl::aoe::CAoeRow& row) const;
    // Closes with kKeep or kSend once the checks pass.
    void Finish(int result);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_template = 0;
    CAoeDialogContext m_ctx;
    std::map<unsigned, QWidget*> m_controls;
};
