// The chart's two small dialogs: CDarvasBoxDlg (567), the Darvas box percentage, and
// CAddStudyDlg (568), one indicator picked from the view's indicator list.
#pragma once

#include <QDialog>

#include <map>
#include <string>

class CDoubleEdit;
class QComboBox;

namespace tvl::chart {

class CDarvasBoxDlg : public QDialog {
    Q_OBJECT
public:
    CDarvasBoxDlg(QWidget* parent, double percent);
    double Percent() const { return m_dPercent; }
    CDoubleEdit* Edit() const { return m_pEdit; }
    void accept() override;

private:
    double m_dPercent;
    CDoubleEdit* m_pEdit = nullptr;
};

class CAddStudyDlg : public QDialog {
    Q_OBJECT
public:
    // One entry per indicator (id to name), in the map's order, the first selected.
    CAddStudyDlg(QWidget* parent, const std::map<int, std::string>& studies);
    int StudyType() const { return m_nType; }
    const std::string& StudyName() const { return m_strName; }
    QComboBox* Combo() const { return m_pCombo; }
    void accept() override;

private:
    QComboBox* m_pCombo = nullptr;
    int m_nType = 0;
    std::string m_strName;
};

}  // namespace tvl::chart
