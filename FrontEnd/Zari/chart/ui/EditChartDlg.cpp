// The change-symbol dialog: an empty symbol is refused with a message and the edit keeps focus.
#include "FrontEnd/Zari/chart/ui/EditChartDlg.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

namespace tvl::chart {

namespace {
constexpr int kSymbolLabel = 1008; // "Symbol"

// The edit selects its text when a focus comes as if by Tab, and the dialog's first focus can come
// well after it is shown, once the window system makes it the active window: until the trader types
// or clicks in it, the caret goes after the typed character right after each such focus, before the
// next key the trader typed is read, which would otherwise replace the selected character.
class CTypedCharEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    void KeepCaretAfterFirst() { m_bPending = true; }
    void PlaceCaret() {
        if (m_bPending) {
            deselect();
            setCursorPosition(1);
        }
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress)
            m_bPending = false;
        return QLineEdit::event(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        PlaceCaret();
    }

private:
    bool m_bPending = false;
};
} // namespace

CEditChartDlg::CEditChartDlg(QWidget* parent, std::string symbol, bool caretAfterFirst, std::function<std::string(int)> text)
    : QDialog(parent), m_strSymbol(std::move(symbol)), m_bCaret(caretAfterFirst), m_Text(std::move(text)) {
    SetCtrlId(this, 565);
    setWindowTitle(QString::fromStdString(m_Text(4936)));
    auto* layout = new QVBoxLayout(this);
    m_pEdit = new CTypedCharEdit(QString::fromStdString(m_strSymbol), this);
    SetCtrlId(m_pEdit, 1308);
    m_pEdit->setMaxLength(50);
    // The box says what it asks for, so the prompt reads as the chart's own question.
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QString::fromStdString(m_Text(kSymbolLabel)), this);
    label->setBuddy(m_pEdit);
    row->addWidget(label);
    row->addWidget(m_pEdit, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CEditChartDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    m_pEdit->setFocus();
    if (m_bCaret) {
        // The dialog hands its first focus to the edit as if by Tab once it is shown, and the edit
        // then selects its text: the caret goes after the typed character only after that.
        auto* edit = static_cast<CTypedCharEdit*>(m_pEdit);
        edit->KeepCaretAfterFirst();
        QTimer::singleShot(0, edit, [edit] { edit->PlaceCaret(); });
    } else {
        m_pEdit->selectAll();
    }
}

void CEditChartDlg::accept() {
    // Symbols are upper case and carry no blanks at their ends.
    m_strSymbol = m_pEdit->text().trimmed().toUpper().toStdString();
    if (m_strSymbol.empty()) {
        XMessageBox(this, m_Text(2664), m_Text(4936), MB_OK | MB_ICONEXCLAMATION);
        m_pEdit->setFocus();
        return;
    }
    QDialog::accept();
}

}  // namespace tvl::chart
