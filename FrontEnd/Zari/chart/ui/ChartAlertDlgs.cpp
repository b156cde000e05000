// The alert dialog refuses OK without a source or a crossing direction; the fired-alert window
// stacks the occurrences of its line and goes once every one was acknowledged.
#include "FrontEnd/Zari/chart/ui/ChartAlertDlgs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "FrontEnd/Zari/chart/control/IChartControl.h"
#include "FrontEnd/Zari/chart/ui/IChartWindowHost.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

namespace tvl::chart {

namespace {
// Sets up a line's alert in one dialog and reports its firings in another. The first fills its
// list through AlertSources and lets OK through only when CheckAlert finds nothing to refuse. The
// second keeps its firings on a stack: SetOccurrence stores the values, AddOccurrence pushes and
// shows them, and OK or Cancel steps back to the one before. It deletes itself once it closes, so
// it must be created with new.
QString T(const IChartWindowHost& host, int id) { return QString::fromStdString(host.Text(id)); }
}  // namespace

CChartAlertDlg::CChartAlertDlg(QWidget* parent, IChartWindowHost& host, const IChartControl& control,
                               const std::string& source, bool onRise, bool onFall, bool repeat)
    : QDialog(parent), m_Host(host), m_strSource(source), m_bRise(onRise), m_bFall(onFall), m_bRepeat(repeat) {
    SetCtrlId(this, 335);
    setWindowTitle(T(host, 63107));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pSource = new QComboBox(this);
    SetCtrlId(m_pSource, 1011);
    form->addRow(T(host, 63110), m_pSource);
    layout->addLayout(form);
    m_pRise = new QCheckBox(T(host, 63111), this);
    m_pFall = new QCheckBox(T(host, 63112), this);
    m_pRepeat = new QCheckBox(T(host, 63113), this);
    SetCtrlId(m_pRise, 1012);
    SetCtrlId(m_pFall, 1013);
    SetCtrlId(m_pRepeat, 1014);
    for (QCheckBox* box : {m_pRise, m_pFall, m_pRepeat})
        layout->addWidget(box);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // AlertSources works on plain name and panel pairs, so the control's series are copied into
    // that form first.
    std::vector<std::pair<std::string, int>> series;
    for (int i = 0; i < control.SeriesCount(); ++i) {
        const std::string name = control.SeriesName(i);
        series.emplace_back(name, control.SeriesPanel(name));
    }
    for (const auto& name : AlertSources(series, control.CurrentPanel()))
        m_pSource->addItem(QString::fromStdString(name));
    // The list entries are in upper case; MatchFixedString ignores case, so a source kept as "Ma"
    // still finds "MA".
    const int at = m_pSource->findText(QString::fromStdString(source), Qt::MatchFixedString);
    // An empty source takes the first entry. A named source that is no longer offered selects
    // nothing rather than quietly another one, and accept then refuses until the trader picks.
    m_pSource->setCurrentIndex(at >= 0 ? at : (source.empty() && m_pSource->count() > 0 ? 0 : -1));
    m_pRise->setChecked(onRise);
    m_pFall->setChecked(onFall);
    m_pRepeat->setChecked(repeat);
}

// Looks a box up by its control id and gives null for any other id, so callers must test the
// result.
QCheckBox* CChartAlertDlg::Check(int id) const {
    return id == 1012 ? m_pRise : id == 1013 ? m_pFall : id == 1014 ? m_pRepeat : nullptr;
}

// Copies the controls into the members before the check, which reads them from there. The getters
// describe an agreed alert only once QDialog::accept has run.
void CChartAlertDlg::accept() {
    m_strSource = m_pSource->currentIndex() >= 0 ? m_pSource->currentText().toStdString() : std::string();
    m_bRise = m_pRise->isChecked();
    m_bFall = m_pFall->isChecked();
    m_bRepeat = m_pRepeat->isChecked();
    switch (CheckAlert(m_strSource, m_bRise, m_bFall)) {
    case AlertRefusal::NoSource:
        XMessageBox(this, m_Host.Text(63108), m_Host.Text(63107), MB_OK | MB_ICONWARNING);
        m_pSource->setFocus();
        // Returning without the base call keeps the dialog open, with the focus on the control
        // that needs an answer.
        return;
    case AlertRefusal::NoTrigger:
        XMessageBox(this, m_Host.Text(63109), m_Host.Text(63107), MB_OK | MB_ICONWARNING);
        m_pRise->setFocus();
        return;
    case AlertRefusal::None:
        break;
    }
    QDialog::accept();
}

CChartTriggeredDlg::CChartTriggeredDlg(QWidget* parent, IChartWindowHost& host, const std::string& line,
                                       const std::string& source, short direction, double lineValue,
                                       double sourceValue,
                                       std::function<void(const std::string&, const std::string&)> removeAlert)
    : QDialog(parent), m_Host(host), m_strKey(line), m_strTitle(source), m_nDirection(direction), m_dLine(lineValue),
      m_dValue(sourceValue), m_Remove(std::move(removeAlert)) {
    SetCtrlId(this, 336);
    setObjectName(QStringLiteral("ChartTriggeredDlg"));
    setWindowTitle(QString::fromStdString(source));
    // The window shows up without taking the keyboard from where the trader is typing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_pIcon = new QLabel(this);
    SetCtrlId(m_pIcon, 1006);
    auto* label = new QLabel(T(host, 63114), this);
    SetCtrlId(label, 1094);
    m_pValue = new QLabel(this);
    SetCtrlId(m_pValue, 1097);
    row->addWidget(m_pIcon);
    row->addWidget(label);
    row->addWidget(m_pValue, 1);
    layout->addLayout(row);
    m_pCloseAll = new QCheckBox(T(host, 63115), this);
    m_pRemove = new QCheckBox(T(host, 63116), this);
    SetCtrlId(m_pCloseAll, 1001);
    SetCtrlId(m_pRemove, 1002);
    layout->addWidget(m_pCloseAll);
    layout->addWidget(m_pRemove);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Has to come last: it fills the icon and value labels created above from the members set in
    // the initialiser list. The window therefore starts with one occurrence.
    AddOccurrence();
}

// Only stores the values; nothing is shown until AddOccurrence pushes them, so a further firing
// needs both calls in this order.
void CChartTriggeredDlg::SetOccurrence(short direction, double lineValue, double sourceValue) {
    m_nDirection = direction;
    m_dLine = lineValue;
    m_dValue = sourceValue;
}

// The line's value is turned into text now, so a later SetOccurrence does not alter occurrences
// already stacked. A direction of 0 counts as down.
void CChartTriggeredDlg::AddOccurrence() {
    m_Stack.Add(m_nDirection > 0, m_Host.FormatNumberDefault(m_dLine));
    ShowNewest();
}

// When false comes back the labels still show the last occurrence, and the caller is expected to
// close the window.
bool CChartTriggeredDlg::ShowPrevious() {
    const bool left = m_Stack.ShowPrevious();
    if (left)
        ShowNewest();
    return left;
}

QString CChartTriggeredDlg::ShownValue() const { return m_pValue->text(); }

void CChartTriggeredDlg::ShowNewest() {
    const AlertOccurrences::Occurrence* o = m_Stack.Newest();
    if (o == nullptr)
        return;
    m_bShownUp = o->up;
    const QIcon icon = style()->standardIcon(o->up ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown);
    m_pIcon->setPixmap(icon.pixmap(24, 24));
    m_pValue->setText(QString::fromStdString(o->text));
}

// OK acknowledges the occurrence on show. After three firings the first two OKs step back to older
// ones and the third closes the window.
void CChartTriggeredDlg::accept() {
    // An empty function would throw when called, hence the second test.
    if (m_pRemove->isChecked() && m_Remove)
        m_Remove(m_strKey, m_strTitle);
    // With the close-all box ticked the stack is not touched, and the window goes whatever is left
    // on it.
    if (m_pCloseAll->isChecked() || !ShowPrevious()) {
        QDialog::accept();
        // Deletion waits for the event loop, because a button's signal may still be running
        // through this object.
        deleteLater();
    }
}

// Cancel and Escape also acknowledge just one occurrence, but ignore both check boxes.
void CChartTriggeredDlg::reject() {
    if (!ShowPrevious()) {
        QDialog::reject();
        deleteLater();
    }
}

}  // namespace tvl::chart
