// The column chooser of the Level 1 quote bar: a check list of the 26 quote columns (checked
// when shown), uncheck-all and check-all buttons; OK hands back the check states.
#pragma once
#include <QDialog>

#include "FrontEnd/Zari/level1/core/L1WindowSettings.h"

class QListWidget;

class CL1Settings : public QDialog {
    Q_OBJECT
public:
    CL1Settings(const QStringList& titles, const CL1WindowSettings& settings, QWidget* parent = nullptr);
    // The check states, valid after OK.
    const bool (&Checks() const)[kL1QuoteColumns] { return m_aChecks; }

    void accept() override;

private:
    void SetAll(bool checked);
    QListWidget* m_pList;
    bool m_aChecks[kL1QuoteColumns] = {};
};
