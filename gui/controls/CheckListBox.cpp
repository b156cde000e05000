// Check boxes on list entries.
#include "gui/controls/CheckListBox.h"

// Every call works by index on the list's own items, whose flags and check state are the only
// record kept. An index outside the list is tolerated: item() gives null, the getters answer with
// an empty text or false and the setters do nothing. Being checked and being enabled are
// independent, so CountChecked includes disabled entries that carry a mark.
CCheckListBox::CCheckListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int CCheckListBox::AddString(const QString& text) {
    // Constructing the item with the list as its parent appends it and gives the list ownership.
    auto* it = new QListWidgetItem(text, this);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
    return count() - 1;
}

QString CCheckListBox::GetText(int index) const {
    const QListWidgetItem* it = item(index);
    return it != nullptr ? it->text() : QString();
}

void CCheckListBox::SetCheck(int index, bool checked) {
    if (QListWidgetItem* it = item(index))
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool CCheckListBox::GetCheck(int index) const {
    const QListWidgetItem* it = item(index);
    return it != nullptr && it->checkState() == Qt::Checked;
}

void CCheckListBox::Enable(int index, bool enabled) {
    if (QListWidgetItem* it = item(index)) {
        Qt::ItemFlags f = it->flags();
        f.setFlag(Qt::ItemIsEnabled, enabled);
        f.setFlag(Qt::ItemIsUserCheckable, enabled);
        it->setFlags(f);
    }
}

bool CCheckListBox::IsEnabled(int index) const {
    const QListWidgetItem* it = item(index);
    return it != nullptr && it->flags().testFlag(Qt::ItemIsEnabled);
}

int CCheckListBox::FindStringExact(int start, const QString& text) const {
    // Starts one past start and does not wrap, so passing the last hit finds the next one.
    for (int i = start < 0 ? 0 : start + 1; i < count(); ++i)
        if (item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void CCheckListBox::CheckAll(bool checked) {
    // SetCheck itself also changes disabled entries, so they are held back here.
    for (int i = 0; i < count(); ++i)
        if (IsEnabled(i))
            SetCheck(i, checked);
}

int CCheckListBox::CountChecked() const {
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += GetCheck(i) ? 1 : 0;
    return n;
}
