// The column dialog: a hidden column ticked comes back 60 wide, an unticked one gets width 0.
#include "FrontEnd/Zari/desk/loe/ui/LoeSettingsDlg.h"

#include "gui/controls/CheckListBox.h"
#include "platform/ui/CtrlId.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Edits a copy of the four column widths and of the not-sent switch. The caller fills m_cols and
// m_notSent, exec() turns them into ticks, and accept() turns the ticks back into widths. List
// line i stands for m_cols[i], so the lines must keep the order of that array. Cancel leaves both
// members untouched, so their new values count only when exec() returns Accepted.
CLoeSettingsDlg::CLoeSettingsDlg(QWidget* owner, std::function<std::string(unsigned)> text)
    : QDialog(owner), m_text(std::move(text))
{
    setProperty("templateId", 353);
    auto t = [this](unsigned id, const char* def) {
        // A missing text source and an empty text both lead to the English default.
        const std::string s = m_text ? m_text(id) : std::string();
        return QString::fromStdString(s.empty() ? def : s);
    };
    setWindowTitle(t(33105, "Columns"));
    auto* lay = new QVBoxLayout(this);
    m_list = new CCheckListBox(this);
    SetCtrlId(m_list, 1033);
    lay->addWidget(m_list);
    auto* row = new QHBoxLayout;
    auto* none = new QPushButton(t(1119, "Uncheck All"), this);
    auto* all = new QPushButton(t(1120, "Check All"), this);
    SetCtrlId(none, 1119);
    SetCtrlId(all, 1120);
    row->addWidget(none);
    row->addWidget(all);
    lay->addLayout(row);
    m_notSentBox = new QCheckBox(t(5055, "Orders Not Sent"), this);
    SetCtrlId(m_notSentBox, 1829);
    lay->addWidget(m_notSentBox);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    lay->addWidget(ok);
    // QDialog::accept is virtual, so this connection runs the override below, which stores the
    // ticks before closing.
    connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ok, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(none, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < m_list->GetCount(); ++i)
            m_list->SetCheck(i, false);
    });
    connect(all, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < m_list->GetCount(); ++i)
            m_list->SetCheck(i, true);
    });
}

int CLoeSettingsDlg::exec()
{
    // Emptied first, so a second exec() does not list the columns twice.
    m_list->clear();
    const unsigned headers[] = {2619, 2724, 2781, 0};
    for (const tvl::loe::CLoeColumn& c : m_cols) {
        // Column ids 0 to 2 index the heading texts; id 3 and ids out of range give 0 and so the
        // plain "S".
        const unsigned id = c.Id >= 0 && c.Id < 4 ? headers[c.Id] : 0;
        const std::string h = id && m_text ? m_text(id) : std::string("S");
        const int i = m_list->AddString(QString::fromStdString(h));
        m_list->SetCheck(i, c.Width > 0);
    }
    m_notSentBox->setChecked(m_notSent);
    return QDialog::exec();
}

void CLoeSettingsDlg::accept()
{
    m_notSent = m_notSentBox->isChecked();
    for (int i = 0; i < m_list->GetCount() && i < 4; ++i) {
        tvl::loe::CLoeColumn& c = m_cols[static_cast<std::size_t>(i)];
        // A column of 85 that stays ticked keeps its 85.
        c.Width = !m_list->GetCheck(i) ? 0 : (c.Width > 0 ? c.Width : 60);
    }
    QDialog::accept();
}
