// Controls, value lists and input checks of the column condition dialogs.
#include "FrontEnd/Zari/colfilter/ui/FilterColumnDlg.h"
#include "gui/format/DateFormat.h"

#include <QButtonGroup>
#include <QDate>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QVBoxLayout>

#include "FrontEnd/Zari/colfilter/MonitorData.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/DoubleEdit.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/ListControls.h"
#include "gui/controls/TextEdits.h"
#include "msg/account/AcctItem.h"
#include "platform/core/Format.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

namespace tvl::monitor {
namespace {

// Edits one column condition as a compared value, a text pattern or a set of checked entries, with
// date, time and yes-or-no inputs added for the monitor. The caller sets the public fields first;
// exec then runs Init once, which loads the controls, fills the value list and lets ShowControls
// show what the column type needs. On OK, accept gathers the controls into a new item, checks it
// and replaces Condition. The operator helpers translate between stored codes and the combo's
// texts.
QString Res(int id) { return QString::fromStdString(LoadResString(static_cast<unsigned>(id))); }

// Gives the combo the order =, <, >, <=, >=, <>. The equals sign must stay first, because
// ShowControls selects index 0 for yes-or-no columns.
constexpr int kOperatorOrder[] = {1, 2, 3, 5, 6, 4};

// A text of blanks only gives an empty string. For " ab " the first kept position is 1 and the
// last 2, so two characters are copied.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return std::string();
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Used on stored dates and times: the Qt parsers need an exact format, and trailing padding would
// make a good value invalid.
std::string TrimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    return s;
}

} // namespace

// Code 1 and unknown codes read as "=". A new operator needs an entry here, in OperatorCode and in
// kOperatorOrder, or Init cannot select it.
const char* OperatorText(int op) {
    switch (op) {
    case 2: return "<";
    case 3: return ">";
    case 4: return "<>";
    case 5: return "<=";
    case 6: return ">=";
    default: return "=";
    }
}

// The reverse of OperatorText; a text it does not know, including an empty one, becomes code 1.
int OperatorCode(const std::string& text) {
    if (text == "<") return 2;
    if (text == ">") return 3;
    if (text == "<>") return 4;
    if (text == "<=") return 5;
    if (text == ">=") return 6;
    return 1;
}

// A line break would end the condition's line in the file, so it is refused like the comma. An
// empty text fits; accept tests for that separately.
bool PatternFitsFile(const std::string& text) { return text.find_first_of(",\r\n") == std::string::npos; }

// The monitor flag is fixed here, since the date, time and yes-or-no controls are created only
// when it is set. Code that uses them has to stay behind a monitor_ check.
CFilterColumnDlg::CFilterColumnDlg(QWidget* parent, bool monitor) : QDialog(parent), monitor_(monitor) {
    auto* top = new QVBoxLayout(this);
    auto* radios = new QHBoxLayout;
    radioValue_ = new QRadioButton(this);
    radioText_ = new QRadioButton(this);
    radioList_ = new QRadioButton(this);
    SetCtrlId(radioValue_, 1339);
    SetCtrlId(radioText_, 1340);
    SetCtrlId(radioList_, 1341);
    auto* buttons = new QButtonGroup(this);
    for (QRadioButton* r : {radioValue_, radioText_, radioList_}) {
        radios->addWidget(r);
        buttons->addButton(r);
        connect(r, &QRadioButton::clicked, this, [this] { ShowControls(); });
    }
    radioValue_->setText(Res(3771));
    radioText_->setText(Res(3774));
    radioList_->setText(Res(3773));
    top->addLayout(radios);

    group_ = new QGroupBox(this);
    SetCtrlId(group_, 1332);
    grid_ = new QGridLayout(group_);
    operator_ = new CTvlCombo(group_);
    SetCtrlId(operator_, 1333);
    for (int op : kOperatorOrder)
        operator_->addItem(QString::fromLatin1(OperatorText(op)));
    number_ = new CDoubleEdit(group_);
    number_->SetNegative(true);
    number_->SetPrecision(6);
    SetCtrlId(number_, 1334);
    text_ = new CFilterEdit(group_);
    SetCtrlId(text_, 1335);
    values_ = new CCheckListBox(group_);
    SetCtrlId(values_, 1336);
    clearAll_ = new QPushButton(group_);
    SetCtrlId(clearAll_, 1119);
    clearAll_->setText(Res(6413));
    checkAll_ = new QPushButton(group_);
    SetCtrlId(checkAll_, 1120);
    checkAll_->setText(Res(3771));
    // Only removes the check marks; the entries stay on offer, unlike in the symbol dialog, where
    // clearing deletes them.
    connect(clearAll_, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < values_->GetCount(); ++i)
            values_->SetCheck(i, false);
    });
    connect(checkAll_, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < values_->GetCount(); ++i)
            values_->SetCheck(i, true);
    });
    grid_->addWidget(operator_, 0, 0);
    grid_->addWidget(number_, 0, 1);
    grid_->addWidget(text_, 1, 0, 1, 2);
    grid_->addWidget(values_, 2, 0, 1, 2);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(clearAll_);
    listButtons->addWidget(checkAll_);
    grid_->addLayout(listButtons, 3, 0, 1, 2);
    if (monitor_) {
        date_ = new CTvlDateTimeCtrl(group_);
        date_->setDisplayFormat(QString::fromStdString(DatePickerFormat()));
        date_->setCalendarPopup(true);
        SetCtrlId(date_, 1063);
        time_ = new CTvlDateTimeCtrl(group_);
        time_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        SetCtrlId(time_, 1064);
        yesNo_ = new CTvlCombo(group_);
        SetCtrlId(yesNo_, 1065);
        placeholder_ = new QLabel(group_);
        SetCtrlId(placeholder_, 1067);
        placeholder_->setMinimumHeight(20);
        grid_->addWidget(placeholder_, 4, 1);
        // These three share the cell of the number field. That works because ShowControls hides
        // them all before showing the one the column type needs.
        grid_->addWidget(date_, 0, 1);
        grid_->addWidget(yesNo_, 0, 1);
        grid_->addWidget(time_, 0, 1);
    }
    top->addWidget(group_);
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    SetCtrlId(hint_, 1338);
    top->addWidget(hint_);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), 2);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(box);
}

void CFilterColumnDlg::Init() {
    initialised_ = true;
    setWindowTitle(Res(3770) + QString::fromStdString(Heading));
    number_->setText(QString::fromStdString(Format("%g", Condition.m_dNumber)));
    text_->setText(QString::fromStdString(Condition.m_strPattern));
    // Looked up by text because code and position differ: code 4, "<>", is at index 5.
    operator_->setCurrentIndex(operator_->findText(QString::fromLatin1(OperatorText(Condition.m_nOperator))));
    if (monitor_) {
        yesNo_->clear();
        yesNo_->addItem(Res(6603));
        yesNo_->addItem(Res(6604));
        // The first entry stands for a nonzero flag and the second for zero; accept reads the
        // index back the same way.
        yesNo_->setCurrentIndex(Condition.m_nFlagValue != 0 ? 0 : 1);
        // A blank or unreadable stored date starts the picker at today, and the time below starts
        // at the current time.
        const QDate d = QDate::fromString(QString::fromStdString(TrimRight(Condition.m_strDate)), QStringLiteral("yyyyMMdd"));
        date_->setDate(d.isValid() ? d : QDate::currentDate());
        const QTime t = QTime::fromString(QString::fromStdString(TrimRight(Condition.m_strTime)), QStringLiteral("HHmmss"));
        time_->setTime(t.isValid() ? t : QTime::currentTime());
    }
    QRadioButton* checked = radioText_;
    if (!monitor_) {
        // Outside the monitor the stored kind alone picks the button, and a new condition starts
        // on text.
        checked = Condition.m_nKind == 1 ? radioValue_ : Condition.m_nKind == 3 ? radioList_ : radioText_;
        radioValue_->setEnabled(ColumnType == 1);
        radioText_->setEnabled(ColumnType == 2 || ColumnType == 3);
        radioList_->setEnabled(ColumnType == 3);
    } else {
        // In the monitor the column type decides, and the stored kind matters only where two
        // buttons are possible. A new condition on a type 3 column therefore starts on the list,
        // and on a type 8 column on the value.
        switch (ColumnType) {
        case 1: case 4: case 5: case 6: case 7:
            checked = radioValue_;
            break;
        case 3:
            checked = Condition.m_nKind == 2 ? radioText_ : radioList_;
            break;
        case 8:
            checked = Condition.m_nKind == 2 ? radioText_ : radioValue_;
            break;
        default: break;
        }
        radioValue_->setEnabled(ColumnType == 1 || (ColumnType >= 4 && ColumnType <= 8));
        radioText_->setEnabled(ColumnType == 2 || ColumnType == 3 || ColumnType == 8);
        radioList_->setEnabled(ColumnType == 3);
    }
    if (ColumnType == 3)
        FillValueList();
    // setChecked does not emit clicked, so ShowControls has to be called by hand to match the
    // controls to the button.
    checked->setChecked(true);
    ShowControls();
}

int CFilterColumnDlg::exec() {
    if (!initialised_)
        Init();
    return QDialog::exec();
}

// Answers with the control id of the button. If none is checked the result is 1340, so text is the
// fallback.
int CFilterColumnDlg::CheckedButton() const {
    return radioValue_->isChecked() ? 1339 : radioList_->isChecked() ? 1341 : 1340;
}

void CFilterColumnDlg::ShowControls() {
    const int button = CheckedButton();
    for (QWidget* w : {static_cast<QWidget*>(operator_), static_cast<QWidget*>(number_), static_cast<QWidget*>(text_),
                       static_cast<QWidget*>(values_), static_cast<QWidget*>(clearAll_),
                       static_cast<QWidget*>(checkAll_)})
        w->setVisible(false);
    if (monitor_)
        for (QWidget* w : {static_cast<QWidget*>(date_), static_cast<QWidget*>(time_), static_cast<QWidget*>(yesNo_)})
            w->setVisible(false);
    // Undoes the disabling done for yes-or-no columns below, so that another mode gets a usable
    // operator.
    operator_->setEnabled(true);
    if (button == 1339) {
        operator_->setVisible(true);
        group_->setTitle(Res(3771));
        hint_->setVisible(true);
        hint_->setText(Res(3772));
        if (!monitor_ || ColumnType == 1 || ColumnType == 8) {
            number_->setVisible(true);
        } else if (ColumnType == 4) {
            date_->setVisible(true);
        } else if (ColumnType == 5) {
            // Puts the picker back beside the operator, as the date-and-time case moves it to row
            // 4. Adding a widget again to a Qt layout moves it.
            grid_->addWidget(time_, 0, 1);
            time_->setVisible(true);
        } else if (ColumnType == 7) {
            date_->setVisible(true);
            // The time picker takes the placeholder's place below the date.
            grid_->addWidget(time_, 4, 1);
            time_->setVisible(true);
        } else if (ColumnType == 6) {
            yesNo_->setVisible(true);
            // A yes-or-no column can only be tested for equality, so the operator is set to "="
            // and locked.
            operator_->setCurrentIndex(0);
            operator_->setEnabled(false);
        }
    } else if (button == 1340) {
        text_->setVisible(true);
        hint_->setVisible(true);
        hint_->setText(Res(3775));
        group_->setTitle(Res(3774));
        // Matters when no button was checked and CheckedButton fell back to text: the button then
        // agrees with the controls shown.
        radioText_->setChecked(true);
    } else {
        values_->setVisible(true);
        clearAll_->setVisible(true);
        checkAll_->setVisible(true);
        group_->setTitle(Res(3773));
        hint_->setVisible(false);
    }
}

// Collects the entries for ListKind first, then adds them without repeats and checks those in the
// condition's value set. An unknown kind, a missing Data or a closed gate can leave the list
// empty.
void CFilterColumnDlg::FillValueList() {
    values_->ResetContent();
    std::vector<std::string> entries;
    // Takes one field from each account through the given function, and adds nothing when Data is
    // null.
    auto accounts = [&](auto field) {
        if (Data != nullptr)
            Data->ForEachAccount([&](const CAcctItem& a) { entries.push_back(field(a)); });
    };
    auto resRange = [&](std::initializer_list<int> ids) {
        for (int id : ids)
            entries.push_back(LoadResString(static_cast<unsigned>(id)));
    };
    switch (ListKind) {
    case 1: accounts([](const CAcctItem& a) { return a.Acct; }); break;
    case 2:
        if (GateA)
            accounts([](const CAcctItem& a) { return a.GroupId; });
        break;
    case 3:
        if (monitor_ && Data != nullptr)
            entries = Data->DestinationNames();
        break;
    case 4:
        if (monitor_)
            entries = {"DAY", "GTC", "GTX", "IOC", "OPG", "EXT", "NOW", "FOK"};
        break;
    case 5:
    case 6:
        // Kinds 5 and 6 depend on the window. The monitor offers the same fixed texts for both;
        // elsewhere 5 lists account groups behind Gate A and 6 offers four fixed texts.
        if (monitor_)
            resRange({2709, 2710, 2711, 2906, 2907, 2908, 3791, 3792, 3793, 3794, 3795, 3796});
        else if (ListKind == 5 && GateA)
            accounts([](const CAcctItem& a) { return a.BoGroupId; });
        else if (ListKind == 6)
            resRange({3080, 3081, 3082, 3083});
        break;
    case 7:
        if (monitor_)
            resRange({6583, 6587, 6588, 6590, 3136, 6585, 6586, 6589, 3137, 3138, 3139, 3140, 3141, 5725, 3142, 3143,
                      6535, 6584, 6580, 6581, 6582});
        break;
    case 8:
        if (monitor_ && Data != nullptr) {
            // The empty entry comes before the names, so that an empty value can be checked as
            // well.
            entries.push_back(std::string());
            for (const std::string& n : Data->CommissionNames())
                entries.push_back(n);
        }
        break;
    case 9:
        if (monitor_ && GateA)
            entries = {"A", "R", "X", "Y", "D"};
        break;
    case 10:
        if (monitor_ && GateA)
            accounts([](const CAcctItem& a) { return a.BoGroupId; });
        break;
    case 12:
        if (monitor_)
            resRange({3080, 3081, 3082, 3083});
        break;
    case 13: entries = {"N", "A", "Q", "P", "BR", "TO"}; break; // the market codes of imbalances
    default: break;
    }
    for (const std::string& e : entries) {
        const QString text = QString::fromStdString(e);
        // Several accounts can share a group: two accounts with "G1" give a single entry.
        if (values_->FindStringExact(-1, text) != -1)
            continue;
        const int i = values_->AddString(text);
        values_->SetCheck(i, Condition.HasValue(e));
    }
}

void CFilterColumnDlg::accept() {
    const int button = CheckedButton();
    // Starts from the old condition so that outside the monitor, where no controls exist for them,
    // its date, time and flag survive the edit.
    CFilterItem result = Condition;
    std::string text = text_->text().toStdString();
    // Only the monitor trims the pattern; elsewhere leading and trailing spaces remain part of it.
    if (monitor_)
        text = Trim(text);
    bool numberOk = true;
    double number = number_->text().trimmed().isEmpty() ? 0.0 : number_->text().toDouble(&numberOk);
    if (!numberOk && number_->GetValue() != 0.0) {
        number = number_->GetValue();  // typed with the user's own separator
        numberOk = true;
    }
    // An unreadable number blocks OK only while its field is in use, so it cannot hold up a date
    // or text condition.
    if (button == 1339 && number_->isVisible() && !numberOk) {
        XMessageBox(this, "Please enter a number.", LoadResString(3777), MB_ICONWARNING);
        number_->setFocus();
        return;
    }
    if (button == 1339)
        result.m_nKind = !monitor_ ? 1 : ColumnType == 8 ? 1 : ColumnType;
    else
        result.m_nKind = button == 1341 ? 3 : 2;
    result.m_strPattern = text;
    result.m_dNumber = number;
    result.m_nOperator = OperatorCode(operator_->currentText().toStdString());
    if (monitor_) {
        result.m_strDate = date_->date().toString(QStringLiteral("yyyyMMdd")).toStdString();
        result.m_strTime = time_->time().toString(QStringLiteral("HHmmss")).toStdString();
        result.m_nFlagValue = yesNo_->currentIndex() == 0 ? 1 : 0;
        if (ColumnType == 6 && button == 1339)
            result.m_nOperator = 1;
    }
    // The value set becomes the checked entries; values the list does not offer are dropped.
    CFilterItem cleared;
    // Copies the fields one by one to leave out the old value set. A field added to CFilterItem
    // must be copied here too, or it falls back to its default on OK.
    cleared.m_nKind = result.m_nKind;
    cleared.m_nOperator = result.m_nOperator;
    cleared.m_nFlagValue = result.m_nFlagValue;
    cleared.m_dNumber = result.m_dNumber;
    cleared.m_strPattern = result.m_strPattern;
    cleared.m_strDate = result.m_strDate;
    cleared.m_strTime = result.m_strTime;
    // Checked entries are taken whichever button is chosen, so a text condition on a list column
    // keeps its check marks for the next edit.
    for (int i = 0; i < values_->GetCount(); ++i)
        if (values_->GetCheck(i))
            cleared.AddValue(values_->GetText(i).toStdString());
    if (cleared.m_nKind == 2 && cleared.m_strPattern.empty()) {
        XMessageBox(this, LoadResString(3776), LoadResString(3777), MB_ICONWARNING);
        text_->setFocus();
        return;
    }
    if (cleared.m_nKind == 2 && !PatternFitsFile(cleared.m_strPattern)) {
        // The filter file separates its fields by commas and has no escape.
        XMessageBox(this, "A filter text cannot hold a comma.", LoadResString(3777), MB_ICONWARNING);
        text_->setFocus();
        return;
    }
    // A list condition needs at least one checked entry; the dialog stays open until there is one
    // or another button is chosen.
    if (cleared.m_nKind == 3 && cleared.Values().empty()) {
        XMessageBox(this, LoadResString(3778), LoadResString(3777), MB_ICONWARNING);
        values_->setFocus();
        return;
    }
    // Reached only when the checks have passed, so Condition holds either the old state or a
    // complete new one.
    Condition = cleared;
    QDialog::accept();
}

} // namespace tvl::monitor
