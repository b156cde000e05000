// The edit-order dialog: its controls built from the control table and the row, the up and down
// keys of the whole-number edits, the checks on keep and send, and the write-back to the row.
#include "FrontEnd/Zari/aoe/ui/AoeEditOrderDlg.h"

#include "FrontEnd/Zari/aoe/ui/AoeUpDown.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/PriceSpinCombo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace tvl::aoe;

namespace {

// The up-down maximum of a whole-number edit; 0 for the edits without one.
int StepMaximum(unsigned id)
{
    // An id listed here gets two things: the constructor installs the key filter for it because
    // its maximum is above 0, and eventFilter passes that same maximum to StepIntEdit. It only
    // takes effect for controls the table builds as plain line edits.
    switch (id) {
    case 1174:
    case 1176: return 100;
    case 1112: return 1000;
    case 1208:
    case 1694:
    case 1115:
    case 1210:
    case 1154: return 2147483647;
    default: return 0;
    }
}

} // namespace

// Builds one widget per entry of EditControls() and keeps it in m_controls under its control id,
// hidden or not, because Values and WriteBack go through the whole table. The row is only read
// here; edits reach it when the caller runs WriteBack after the dialog has closed.
CAoeEditOrderDlg::CAoeEditOrderDlg(int templateId, CAoeDialogContext ctx, const CAoeRow& row, bool live,
                                   std::vector<std::string> accounts, std::vector<std::string> priceWords,
                                   std::string locateBroker, QWidget* parent)
    : QDialog(parent), m_template(templateId), m_ctx(std::move(ctx))
{
    setObjectName("aoeEditOrderDlg");
    setProperty("templateId", templateId);
    auto q = [this](unsigned id) { return QString::fromStdString(m_ctx.Row.T(id)); };
    setWindowTitle(q(63560) + " - " + QString::fromStdString(row.Text[ColSym] + " " + row.Text[ColStrategy]));
    auto* form = new QFormLayout;
    auto* head = new QLabel(q(6100), this);
    head->setProperty("ctrlId", 1687);
    form->addRow(head);
    const std::string shortSide = m_ctx.Row.T(2711);
    for (const AoeEditControl& c : EditControls()) {
        const std::string& text = row.Text[static_cast<std::size_t>(c.Column)];
        QWidget* w = nullptr;
        QWidget* cell = nullptr;   // what the form shows, when not w itself
        if (c.Id == 1178) {
            // The price list with its spin arrows and the order-entry price steps.
            CPriceSpinCombo* spin = AoePriceControl(priceWords, text, m_ctx.PriceIncs, this);
            // The form shows the whole spin control, while m_controls gets the list inside it, so
            // Values reads the text and not the wrapper.
            cell = spin;
            w = spin->GetCombo();
        } else if (c.Kind == 'T') {
            auto* t = new QTimeEdit(this);
            t->setDisplayFormat("HH:mm:ss");
            // A cell that does not parse gives an invalid QTime, which setTime ignores; the edit
            // then stays at its initial 00:00:00.
            t->setTime(QTime::fromString(QString::fromStdString(text), "HH:mm:ss"));
            w = t;
        } else if (c.Kind == 'C') {
            auto* combo = new QComboBox(this);
            std::vector<std::string> items;
            switch (c.Id) {
            case 1161:
                for (unsigned id = 4674; id <= 4683; ++id)
                    items.push_back(m_ctx.Row.T(id));
                break;
            case 1170: items = {m_ctx.Row.T(4687), m_ctx.Row.T(4688)}; break;
            case 1160: items = accounts; break;
            case 1458: items = {locateBroker}; break;
            default: items = {m_ctx.Row.T(4689), m_ctx.Row.T(4690)}; break;
            }
            for (const std::string& s : items)
                if (!s.empty() || c.Id != 1178)
                    combo->addItem(QString::fromStdString(s));
            // findText compares the whole text and its case. A cell text outside the list ends
            // with no selection, because the first addItem has already selected entry 0 and
            // leaving that would show a value the row does not have.
            const int at = combo->findText(QString::fromStdString(text));
            if (at >= 0)
                combo->setCurrentIndex(at);
            else if (combo->isEditable())
                combo->setEditText(QString::fromStdString(text));
            else
                combo->setCurrentIndex(-1);
            w = combo;
        } else {
            auto* e = new QLineEdit(QString::fromStdString(text), this);
            if (StepMaximum(c.Id) > 0)
                e->installEventFilter(this);
            w = e;
        }
        // eventFilter gets only the widget, so this property is how it finds the id and from it
        // the maximum.
        w->setProperty("ctrlId", c.Id);
        m_controls[c.Id] = w;
        // These four columns are shown whatever CanEnable says for the row.
        const bool always = c.Column == ColQty || c.Column == ColAcct || c.Column == ColPrice || c.Column == ColLocateBroker;
        // The template shows the parameters its strategy takes; the others exist unseen.
        const bool shown = always || row.CanEnable[static_cast<std::size_t>(c.Column)];
        auto* label = new QLabel(QString::fromStdString(m_ctx.Row.T(ColumnOf(c.Column).Title)), this);
        if (c.Label)
            label->setProperty("ctrlId", c.Label);
        if (!cell)
            cell = w;
        form->addRow(label, cell);
        // Hiding does not disable: a hidden control still counts as enabled in Values, and its
        // text goes back to the row like the others.
        label->setVisible(shown);
        cell->setVisible(shown);
    }
    if (live) {
        // The lookup by [] is not checked, so these three ids must stay in the control table; an
        // absent one would yield a null pointer.
        for (unsigned id : {1160u, 1208u, 1458u})
            m_controls[id]->setEnabled(false);
    } else {
        // The locate broker is open only when the side text contains text 2711. The test for an
        // empty text comes first because find matches an empty string in every side.
        m_controls[1458]->setEnabled(!shortSide.empty() && row.Text[ColSide].find(shortSide) != std::string::npos);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Each button's id doubles as the dialog's result: exec returns 1691 for keep and 96 for send,
    // while cancel gives QDialog::Rejected, which is 0.
    const std::pair<int, unsigned> ends[] = {{kKeep, 63557}, {kSend, 63558}};
    for (const auto& [result, text] : ends) {
        auto* b = new QPushButton(q(text), this);
        b->setProperty("ctrlId", result);
        b->setObjectName(QString("aoeEditButton%1").arg(result));
        connect(b, &QPushButton::clicked, this, [this, result = result] { Finish(result); });
        buttons->addWidget(b);
    }
    auto* cancel = new QPushButton(q(63565), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

QWidget* CAoeEditOrderDlg::Control(unsigned id) const
{
    // find is used because [] would add a null entry for an unknown id, which Values would then
    // dereference.
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

CAoeEditValues CAoeEditOrderDlg::Values() const
{
    CAoeEditValues v;
    for (const auto& [id, w] : m_controls) {
        std::string text;
        if (auto* t = qobject_cast<QTimeEdit*>(w))
            text = t->time().toString("HH:mm:ss").toStdString();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            text = c->currentText().toStdString();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            text = e->text().toStdString();
        // Only the price text is trimmed of blanks and tabs. For "  12.50 " the first other
        // character is at 2 and the last at 6, so substr(2, 5) gives "12.50"; a text of blanks
        // alone becomes empty.
        if (id == 1178) {
            const auto b = text.find_first_not_of(" \t");
            text = b == std::string::npos ? std::string() : text.substr(b, text.find_last_not_of(" \t") - b + 1);
        }
        v.Text[id] = text;
        v.Enabled[id] = w->isEnabled();
    }
    return v;
}

void CAoeEditOrderDlg::WriteBack(CAoeRow& row) const
{
    const CAoeEditValues v = Values();
    for (const AoeEditControl& c : EditControls())
        row.Text[static_cast<std::size_t>(c.Column)] = v.T(c.Id);
    // Runs last, so that the rules see the cells just written and not the old ones.
    ApplySlicingRules(row);
}

void CAoeEditOrderDlg::Finish(int result)
{
    // A Message of 0 means the checks passed. Otherwise the dialog warns, puts the focus on the
    // failing control and stays open with its texts unchanged, so the caller's exec returns only
    // with values that passed or after a cancel.
    const CAoeDialogFailure f = CheckEditOrder(Values());
    if (f.Message) {
        if (m_ctx.Warn)
            m_ctx.Warn(m_ctx.Row.T(f.Message), 4809);
        if (QWidget* w = Control(f.Control))
            w->setFocus();
        return;
    }
    done(result);
}

bool CAoeEditOrderDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        auto* e = qobject_cast<QLineEdit*>(watched);
        if (e && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            const int max = StepMaximum(e->property("ctrlId").toUInt());
            e->setText(QString::number(StepIntEdit(e->text().toStdString(), k->key() == Qt::Key_Up ? 1 : -1, max)));
            e->selectAll();
            // The key is used up here, so neither the edit nor the dialog acts on it again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
