// The chart's line-alert dialogs: CChartAlertDlg (335) sets the source and triggers of a selected
// horizontal line's alert; CChartTriggeredDlg (336), modeless, tells the trader that one fired.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

#include "FrontEnd/Zari/chart/core/ChartStudyRules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class IChartControl;

namespace tvl::chart {

class IChartWindowHost;

class CChartAlertDlg : public QDialog {
    Q_OBJECT
public:
    // The list holds the alert sources of the control's current panel; `source` is selected (the
    // first entry when empty).
    CChartAlertDlg(QWidget* parent, IChartWindowHost& host, const IChartControl& control, const std::string& source,
                   bool onRise, bool onFall, bool repeat);
    const std::string& Source() const { return m_strSource; }
    bool OnRise() const { return m_bRise; }
    bool OnFall() const { return m_bFall; }
    bool Repeat() const { return m_bRepeat; }
    QComboBox* SourceList() const { return m_pSource; }
    QCheckBox* Check(int id) const;
    void accept() override;

private:
    IChartWindowHost& m_Host;
    std::string m_strSource;
    bool m_bRise, m_bFall, m_bRepeat;
    QComboBox* m_pSource = nullptr;
    QCheckBox* m_pRise = nullptr;
    QCheckBox* m_pFall = nullptr;
    QCheckBox* m_pRepeat = nullptr;
};

class CChartTriggeredDlg : public QDialog {
    Q_OBJECT
public:
    // `removeAlert` takes the line's alert away (line, source) when the trader asks for it.
    CChartTriggeredDlg(QWidget* parent, IChartWindowHost& host, const std::string& line, const std::string& source,
                       short direction, double lineValue, double sourceValue,
                       std::function<void(const std::string&, const std::string&)> removeAlert);
    const std::string& Key() const { return m_strKey; }
    // The view sets the newest firing's direction and values and shows it.
    void SetOccurrence(short direction, double lineValue, double sourceValue);
    void AddOccurrence();
    bool ShowPrevious();
    std::size_t Occurrences() const { return m_Stack.Size(); }
    QString ShownValue() const;
    bool ShowsUpIcon() const { return m_bShownUp; }
    QCheckBox* CloseAll() const { return m_pCloseAll; }
    QCheckBox* RemoveAlert() const { return m_pRemove; }
    void accept() override;
    void reject() override;

private:
    void ShowNewest();

    IChartWindowHost& m_Host;
    std::string m_strKey, m_strTitle;
    short m_nDirection = 0;
    double m_dLine = 0.0, m_dValue = 0.0;
    AlertOccurrences m_Stack;
    bool m_bShownUp = false;
    QLabel* m_pIcon = nullptr;
    QLabel* m_pValue = nullptr;
    QCheckBox* m_pCloseAll = nullptr;
    QCheckBox* m_pRemove = nullptr;
    std::function<void(const std::string&, const std::string&)> m_Remove;
};

}  // namespace tvl::chart
