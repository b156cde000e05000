// Shared combo behaviour: owned edit, searches, key-selection notifications.
#include "gui/controls/BaseCombo.h"

#include "gui/controls/Notify.h"
#include "gui/controls/TvlEdit.h"
#include "gui/skin/ComboPopups.h"

#include <QAbstractItemView>

// The box works with or without an edit field, so the methods shared by both kinds test lineEdit()
// first. AttachEdit installs a typed edit and routes its characters to the virtual OnEditChar,
// from which a derived combo can use the search and completion helpers. Searches ignore case,
// whereas the methods that add entries compare case exactly to keep the list free of duplicates.
// The command signal is emitted only by NotifySelectionByKey.
CBaseCombo::CBaseCombo(QWidget* parent) : QComboBox(parent) {}

// May be called before or after AttachEdit, which applies the stored values. Unless both are
// positive, the edit keeps the margins it has.
void CBaseCombo::SetMargins(int left, int right)
{
    m_nLeftMargin = left;
    m_nRightMargin = right;
    if (left > 0 && right > 0 && lineEdit())
        lineEdit()->setTextMargins(left, 0, right, 0);
}

void CBaseCombo::GoToNextCtrl() { TvlGoToNextCtrl(lineEdit() ? static_cast<QWidget*>(lineEdit()) : this); }

// Asking an unbuilt list whether it shows would build it.
bool CBaseCombo::IsDroppedDown() const { return tvlgui::HasPopupList(this) && view()->isVisible(); }

void CBaseCombo::AttachEdit(CTvlEdit* edit)
{
    // Taking the edit makes the box editable without building its drop-down list first.
    tvlgui::SetComboLineEdit(this, edit);
    setCompleter(nullptr);           // completion follows the system's own rules below
    setInsertPolicy(QComboBox::NoInsert);
    if (m_nLeftMargin > 0 && m_nRightMargin > 0)
        edit->setTextMargins(m_nLeftMargin, 0, m_nRightMargin, 0);
    connect(edit, &CTvlEdit::charPassed, this, [this](int ch) { OnEditChar(ch); });
}

void CBaseCombo::NotifySelectionByKey()
{
    const int id = GetCtrlId(this);
    emit command(id, TvlNotify::CbnSelChange);
    emit command(id, TvlNotify::CbnSelEndOk);
}

int CBaseCombo::FindPrefix(const QString& text) const
{
    // An empty text finds the first entry, or -1 in an empty list.
    if (text.isEmpty())
        return count() > 0 ? 0 : -1;
    return findText(text, Qt::MatchStartsWith);
}

void CBaseCombo::AddMultiListNames(const std::vector<std::string>& entries)
{
    for (const std::string& e : entries) {
        const QString text = QString::fromStdString(e);
        // Searching the growing list also drops repeats within entries; "IBM" and "ibm" both stay.
        if (findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            addItem(text);
    }
}

void CBaseCombo::PutTextFirst(const QString& text)
{
    if (text.isEmpty())
        return;
    // The old copy goes before the new one is inserted, while its index is still right: A, B, C
    // with "C" becomes C, A, B.
    const int old = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (old >= 0)
        removeItem(old);
    insertItem(0, text);
    setCurrentIndex(0);
}

int CBaseCombo::FindExact(const QString& text) const { return findText(text, Qt::MatchFixedString); }

void CBaseCombo::SelectAndShow(int index)
{
    setCurrentIndex(index);
    if (lineEdit() && index >= 0)
        lineEdit()->setText(itemText(index));
}

void CBaseCombo::AutoComplete()
{
    QLineEdit* e = lineEdit();
    if (!e)
        return;
    const int idx = FindPrefix(e->text());
    // The empty field is tested separately because FindPrefix would answer it with entry 0 and
    // fill in a text nobody typed.
    if (idx < 0 || e->text().isEmpty())
        return;
    // Read before SelectAndShow replaces the text. With "MS" typed and "MSFT" found, start is 2
    // and "FT" ends up selected, so the next key typed replaces it.
    const int start = e->hasSelectedText() ? static_cast<int>(e->selectionStart()) : e->cursorPosition();
    SelectAndShow(idx);
    const int len = static_cast<int>(e->text().size());
    if (start < len)
        e->setSelection(start, len - start);
    else
        e->setCursorPosition(len);
}
