// The book page's maker dialogs, thin over the maker lists and the filter files.
#include "FrontEnd/Zari/level2/ui/L2MakerDlgs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QKeyEvent>
#include <QTreeWidget>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "FrontEnd/Zari/cache/TextFile.h"
#include "gui/controls/ColourButton.h"
#include "gui/skin/ComboPopups.h"
#include "platform/core/Utf16.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolkitTexts.h"

namespace tvl::level2 {
namespace {
// Texts pass between the dialogs and the maker lists as UTF-8: fromStdString decodes UTF-8 here
// and toStdString encodes it again in S.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
// Red sits in the lowest byte and blue in the third, the reverse of Qt's own 0xRRGGBB order. So
// 0xFF0000 gives QColor(0, 0, 255), a pure blue, and 0x0000FF gives red.
QColor Rgb(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

template <class W>
W* Ctl(QWidget* parent, int id, W* w) {
    // Returns the widget under its own type, so a control can be created, numbered and stored in
    // one expression. The number is what FindCtrlAs looks a control up by later, as
    // CSpecificEcnsDlg::Start does with its label.
    SetCtrlId(w, id);
    (void)parent;
    return w;
}
QPushButton* Button(QWidget* parent, int id, const QString& text) {
    return Ctl(parent, id, new QPushButton(text, parent));
}
QDialogButtonBox* OkCancel(QDialog* d) {
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    SetCtrlId(box->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), 2);
    // accept is virtual, so this connection runs the dialog's own override. That is where the
    // dialogs below write their edits back before closing; Cancel goes to reject and leaves the
    // caller's data alone.
    QObject::connect(box, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return box;
}
bool AskYesNo(QWidget* owner, const L2Texts& t, int text, int caption) {
    // An answer other than Yes counts as a refusal, so the callers empty their list on an explicit
    // Yes alone.
    return XMessageBox(owner, t(text), t(caption), MB_YESNO | MB_ICONQUESTION) == IDYES;
}
void Warn(QWidget* owner, const std::string& text, const std::string& caption) {
    XMessageBox(owner, text, caption, MB_OK | MB_ICONWARNING);
}
// A resource text with its one "%s" filled (the text comes from a file, so it is not a format).
std::string WithPath(std::string text, const std::string& path) {
    // Replaces the first "%s" and returns a text without one unchanged. A "%s" inside path is not
    // filled again. Calls can be nested: the inner one puts a filter's name into the file pattern,
    // the outer one puts the resulting path into the message.
    const auto at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, path);
    return text;
}
// Runs an action on the Delete key of the widget it watches.
class DeleteKeyFilter : public QObject {
public:
    // installEventFilter does not take ownership, so the parent given here must delete the filter.
    // The actions passed below capture the dialog's this pointer, and the parent is that dialog or
    // one of its children, so the filter does not outlive what it calls.
    DeleteKeyFilter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Returning true ends the key's handling, so the watched widget never sees Delete itself.
        // Other events go on through the base class. The action runs whether or not the matching
        // Remove button is enabled, so it has to cope with no item being chosen.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
            action_();
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> action_;
};
int Marked(QTreeWidget* t) {
    // The row doubles as the index into the edit list, which holds because Fill adds the rows in
    // the order of Items(). Sorting the tree would break that match and remove the wrong entry.
    // With nothing current the result is -1, which goes on to the list's Remove.
    return t->currentItem() != nullptr ? t->indexOfTopLevelItem(t->currentItem()) : -1;
}
} // namespace

// ---- maker colours -------------------------------------------------------------------------------

CL2MakerColorsDlg::CL2MakerColorsDlg(QWidget* parent, L2Texts texts, std::map<std::string, ColorPair>& map)
    : QDialog(parent), texts_(std::move(texts)), map_(map) {
    setWindowTitle(Q(texts_(3505)));
    auto* g = new QGridLayout(this);
    name_ = Ctl(this, 2038, new QLineEdit(this));
    name_->setMaxLength(64);
    items_ = Ctl(this, 2025, new QTreeWidget(this));
    items_->setHeaderLabels({Q(texts_(3505))});
    items_->setRootIsDecorated(false);
    back_ = new CColourButton(this, 1022);
    text_ = new CColourButton(this, 1003);
    for (CColourButton* b : {back_, text_})
        b->SetDefaultText(Q(texts_(2600)));
    // Through Rgb these starting colours are a blue ground (0xFF0000) with white text (0xFFFFFF).
    // The default is set beside the current colour so that both start out equal.
    back_->SetColour(0xFF0000);
    back_->SetDefaultColour(0xFF0000);
    text_->SetColour(0xFFFFFF);
    text_->SetDefaultColour(0xFFFFFF);
    auto* add = Button(this, 1090, QStringLiteral("Add"));
    auto* remove = Button(this, 1092, QStringLiteral("Remove"));
    auto* removeAll = Button(this, 1093, QStringLiteral("Remove All"));
    g->addWidget(name_, 0, 0, 1, 2);
    g->addWidget(add, 0, 2);
    g->addWidget(back_, 1, 0);
    g->addWidget(text_, 1, 1);
    g->addWidget(items_, 2, 0, 1, 2);
    g->addWidget(remove, 1, 2);
    g->addWidget(removeAll, 2, 2, Qt::AlignTop);
    g->addWidget(OkCancel(this), 3, 0, 1, 3);
    connect(add, &QPushButton::clicked, this, &CL2MakerColorsDlg::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CL2MakerColorsDlg::OnRemove);
    connect(removeAll, &QPushButton::clicked, this, &CL2MakerColorsDlg::OnRemoveAll);
    // The buttons follow the field and the current row through signals, which report changes only.
    // The constructor therefore calls this once itself after filling the tree, or the buttons
    // would start out enabled with an empty name and no row.
    auto enable = [this, add, remove] {
        add->setEnabled(!name_->text().isEmpty());
        remove->setEnabled(items_->currentItem() != nullptr);
    };
    connect(name_, &QLineEdit::textChanged, this, enable);
    connect(items_, &QTreeWidget::currentItemChanged, this, enable);
    items_->installEventFilter(new DeleteKeyFilter(this, [this] { OnRemove(); }));
    // The dialog edits its own list_, and the caller's map is written in accept alone. Cancel thus
    // drops all additions and removals, a confirmed Remove All included.
    list_.FromMap(map_);
    Fill();
    enable();
}

void CL2MakerColorsDlg::Fill() {
    // The rows are deleted and built anew after each change, so no pointer to a tree item may be
    // kept across a call, and the current row is lost with them.
    items_->clear();
    for (const auto& [name, pair] : list_.Items()) {
        auto* it = new QTreeWidgetItem(items_, {Q(name)});
        it->setBackground(0, Rgb(pair.back));
        it->setForeground(0, Rgb(pair.text));
    }
}

void CL2MakerColorsDlg::OnAdd() {
    // A refused name keeps its text in the field for correction; for a duplicate it is also
    // selected, so typing replaces it. Success clears the field, and the textChanged this raises
    // disables Add again.
    switch (list_.Add(S(name_->text()), {back_->GetColour(), text_->GetColour()})) {
    case L2ListEdit::kEmptyName:
        Warn(this, texts_(3506), texts_(3507));
        name_->setFocus();
        return;
    case L2ListEdit::kDuplicate:
        Warn(this, texts_(3472), texts_(3507));
        name_->selectAll();
        name_->setFocus();
        return;
    default:
        name_->clear();
        Fill();
    }
}

void CL2MakerColorsDlg::OnRemove() {
    list_.Remove(Marked(items_));
    Fill();
}

void CL2MakerColorsDlg::OnRemoveAll() {
    if (!AskYesNo(this, texts_, 3508, 3509))
        return;
    list_.RemoveAll();
    Fill();
}

void CL2MakerColorsDlg::accept() {
    // Written before the base class closes the dialog, so the map is up to date when exec returns.
    // The map is held by reference and must outlive the dialog.
    map_ = list_.ToMap();
    QDialog::accept();
}

// ---- symbol makers -------------------------------------------------------------------------------

CL2SymMakersDlg::CL2SymMakersDlg(QWidget* parent, L2Texts texts, std::map<std::string, std::vector<std::string>>& map)
    : QDialog(parent), texts_(std::move(texts)), map_(map) {
    setWindowTitle(Q(texts_(3522)));
    auto* g = new QGridLayout(this);
    symbol_ = Ctl(this, 1308, new QLineEdit(this));
    symbol_->setMaxLength(32);
    names_ = Ctl(this, 2086, new QLineEdit(this));
    names_->setMaxLength(1024);
    items_ = Ctl(this, 2085, new QTreeWidget(this));
    items_->setHeaderLabels({Q(texts_(3519)), Q(texts_(3520))});
    items_->setRootIsDecorated(false);
    auto* add = Button(this, 1090, QStringLiteral("Add"));
    auto* remove = Button(this, 1092, QStringLiteral("Remove"));
    auto* removeAll = Button(this, 1093, QStringLiteral("Remove All"));
    auto* import = Button(this, 1645, QStringLiteral("Import..."));
    auto* exportB = Button(this, 1647, QStringLiteral("Export..."));
    g->addWidget(symbol_, 0, 0);
    g->addWidget(names_, 0, 1);
    g->addWidget(add, 0, 2);
    g->addWidget(items_, 1, 0, 4, 2);
    g->addWidget(remove, 1, 2);
    g->addWidget(removeAll, 2, 2);
    g->addWidget(import, 3, 2);
    g->addWidget(exportB, 4, 2);
    g->addWidget(OkCancel(this), 5, 0, 1, 3);
    connect(add, &QPushButton::clicked, this, &CL2SymMakersDlg::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CL2SymMakersDlg::OnRemove);
    connect(removeAll, &QPushButton::clicked, this, &CL2SymMakersDlg::OnRemoveAll);
    // Clicking a row loads both its columns into the fields. Since OnAdd adds or replaces,
    // changing the names and pressing Add edits that symbol's entry. Moving to a row with the
    // keyboard raises no click and leaves the fields as they are.
    connect(items_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        symbol_->setText(it->text(0));
        names_->setText(it->text(1));
    });
    // Both texts are captured by value because the lambdas run long after the constructor has
    // returned. The open dialog takes ext as its starting directory or file; an empty path means
    // the user cancelled, and nothing is read or written.
    const QString filter = Q(texts_(2754)), ext = Q(texts_(2755));
    connect(import, &QPushButton::clicked, this, [this, filter, ext] {
        const QString path = QFileDialog::getOpenFileName(this, {}, ext, filter);
        if (!path.isEmpty())
            ImportFrom(S(path));
    });
    connect(exportB, &QPushButton::clicked, this, [this, filter] {
        const QString path = QFileDialog::getSaveFileName(this, {}, {}, filter);
        if (!path.isEmpty())
            ExportTo(S(path));
    });
    auto enable = [this, add, remove] {
        add->setEnabled(!symbol_->text().isEmpty() && !names_->text().isEmpty());
        remove->setEnabled(items_->currentItem() != nullptr);
    };
    connect(symbol_, &QLineEdit::textChanged, this, enable);
    connect(names_, &QLineEdit::textChanged, this, enable);
    connect(items_, &QTreeWidget::currentItemChanged, this, enable);
    items_->installEventFilter(new DeleteKeyFilter(this, [this] { OnRemove(); }));
    list_.FromMap(map_);
    Fill();
    enable();
}

void CL2SymMakersDlg::Fill() {
    items_->clear();
    for (const auto& [symbol, names] : list_.Items())
        new QTreeWidgetItem(items_, {Q(symbol), Q(names)});
}

void CL2SymMakersDlg::OnAdd() {
    // Unlike the colours dialog there is no duplicate case here. The two refusals put the focus on
    // the field at fault and keep the typed text; success empties both fields, which disables Add.
    switch (list_.AddOrReplace(S(symbol_->text()), S(names_->text()))) {
    case L2ListEdit::kEmptyName:
        Warn(this, texts_(2664), texts_(3522));
        symbol_->setFocus();
        return;
    case L2ListEdit::kEmptyValue:
        Warn(this, texts_(3523), texts_(3522));
        names_->setFocus();
        return;
    default:
        symbol_->clear();
        names_->clear();
        Fill();
    }
}

void CL2SymMakersDlg::OnRemove() {
    list_.Remove(Marked(items_));
    symbol_->clear();
    names_->clear();
    // The focus leaves the tree here, so after a removal by the Delete key a second Delete goes to
    // the symbol field and not to another row.
    symbol_->setFocus();
    Fill();
}

void CL2SymMakersDlg::OnRemoveAll() {
    if (!AskYesNo(this, texts_, 3508, 3509))
        return;
    list_.RemoveAll();
    symbol_->clear();
    names_->clear();
    symbol_->setFocus();
    Fill();
}

bool CL2SymMakersDlg::ImportFrom(const std::string& path) {
    // Binary mode hands DecodeTextLines the file's bytes unchanged, with no newline translation by
    // the stream. A file that cannot be opened returns false with the current list intact.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Warn(this, WithPath(texts_(3521), path), texts_(2923));
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The decoded lines are joined again with one "\n" after each, the last included, which is the
    // form Import is given. The result stays in the dialog's list until OK.
    std::string text;
    for (const auto& line : tvl::cache::DecodeTextLines(bytes))
        text += line + "\n";
    list_.Import(text);  // the list is emptied only once the file is open
    Fill();
    return true;
}

bool CL2SymMakersDlg::ExportTo(const std::string& path) {
    std::vector<std::string> lines;
    // Exports the list as it stands in the dialog, edits not yet confirmed by OK included.
    const std::string text = list_.ExportText();
    for (std::size_t at = 0; at < text.size();) {
        // Cuts the text into lines without their newline. For "ab\ncd\n" end is 2 and then 5, at
        // moves to 3 and then 6, the text's size, and the loop stops. It relies on ExportText
        // ending its last line with "\n" too.
        const auto end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (!tvl::cache::WriteTextLines(path, lines)) {
        XMessageBox(this, WithPath(texts_(2760), path), texts_(2923), MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void CL2SymMakersDlg::accept() {
    map_ = list_.ToMap();
    QDialog::accept();
}

// ---- filter editor -------------------------------------------------------------------------------

CAddRemoveEcnsDlg::CAddRemoveEcnsDlg(QWidget* parent, L2Texts texts, L2FilterTarget target)
    : QDialog(parent), texts_(std::move(texts)), target_(target) {
    auto* g = new QGridLayout(this);
    name_ = Ctl(this, 1670, new QLineEdit(this));
    name_->setMaxLength(64);
    mode_ = Ctl(this, 1306, new QComboBox(this));
    maker_ = Ctl(this, 2062, new QLineEdit(this));
    maker_->setMaxLength(64);
    list_ = Ctl(this, 2063, new QListWidget(this));
    auto* add = Button(this, 2060, QStringLiteral("Add"));
    auto* remove = Button(this, 2061, QStringLiteral("Remove"));
    auto* removeAll = Button(this, 1093, QStringLiteral("Remove All"));
    g->addWidget(name_, 0, 0);
    g->addWidget(mode_, 0, 1);
    g->addWidget(maker_, 1, 0);
    g->addWidget(add, 1, 1);
    g->addWidget(list_, 2, 0, 2, 1);
    g->addWidget(remove, 2, 1);
    g->addWidget(removeAll, 3, 1, Qt::AlignTop);
    g->addWidget(OkCancel(this), 4, 0, 1, 2);
    connect(add, &QPushButton::clicked, this, &CAddRemoveEcnsDlg::OnAdd);
    // Deleting a QListWidgetItem also takes it out of its list, and deleting null does nothing, so
    // no check for a current item is needed.
    connect(remove, &QPushButton::clicked, this, [this] { delete list_->currentItem(); });
    connect(removeAll, &QPushButton::clicked, this, [this] {
        if (AskYesNo(this, texts_, 3470, 3471))
            list_->clear();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        // A double click moves the maker back into the field for editing. Its text is copied
        // before the item is deleted, and with the item gone OnAdd does not reject the same name
        // as a duplicate.
        maker_->setText(it->text());
        delete it;
        maker_->setFocus();
    });
    auto enable = [this, add, remove] {
        add->setEnabled(!TrimBlanks(S(maker_->text())).empty());
        remove->setEnabled(list_->currentItem() != nullptr);
    };
    connect(maker_, &QLineEdit::textChanged, this, enable);
    connect(list_, &QListWidget::currentItemChanged, this, enable);
    enable();
}

void CAddRemoveEcnsDlg::Start() {
    // Start runs once, after the caller has set m_bNewFilter, m_strName and existing, and before
    // the dialog is shown. The order of these two entries matters: the combo's index is itself the
    // mode, 0 or 1, that is saved.
    mode_->addItem(Q(texts_(3462)));
    mode_->addItem(Q(texts_(3463)));
    if (m_bNewFilter) {
        setWindowTitle(Q(texts_(3464)));
        mode_->setCurrentIndex(0);
        return;
    }
    setWindowTitle(Q(texts_(3465)));
    name_->setText(Q(m_strName));
    // An existing filter keeps its name, so accept writes back to the same file and the caller's
    // list entry stays valid.
    name_->setReadOnly(true);
    name_->setFocusPolicy(Qt::NoFocus);
    std::vector<std::string> makers;
    int mode = 0;
    // The filter named by text 2694 has no file: its makers and mode live behind the pointers of
    // target_. A null pointer there means an empty list or mode 0.
    if (m_strName == texts_(2694)) {
        if (target_.selected != nullptr)
            makers = *target_.selected;
        mode = target_.activeMode != nullptr ? *target_.activeMode : 0;
    } else if (!ReadFilterFile(texts_(3466), m_strName, {texts_(3467), texts_(3468)}, mode, makers)) {
        Warn(this, WithPath(texts_(2935), WithPath(texts_(3466), m_strName)), texts_(3469));
    }
    // A mode other than 1 is shown as the first entry, so a stored 5 appears as 0 and is saved as
    // 0 on OK.
    mode_->setCurrentIndex(mode == 1 ? 1 : 0);
    for (const auto& m : makers)
        list_->addItem(Q(m));
}

void CAddRemoveEcnsDlg::OnAdd() {
    const std::string m = TrimBlanks(S(maker_->text()));
    if (m.empty())
        return;
    // The comparison is exact and case-sensitive: "AB" and "ab" can both be listed, while " AB "
    // is trimmed first and found to be a duplicate of "AB".
    if (!list_->findItems(Q(m), Qt::MatchExactly).isEmpty()) {
        Warn(this, texts_(3472), texts_(3473));
        maker_->selectAll();
        maker_->setFocus();
        return;
    }
    list_->addItem(Q(m));
    maker_->clear();
}

void CAddRemoveEcnsDlg::accept() {
    // The checks come first, then the save, then the callback, and the dialog closes last. Each
    // early return leaves it open with the user's entries in place.
    const std::string name = TrimBlanks(S(name_->text()));
    if (name.empty()) {
        Warn(this, texts_(3474), texts_(3469));
        name_->setFocus();
        return;
    }
    // A new filter may take neither a listed name nor the name of text 2694; with the latter, the
    // branch below would overwrite the selection in memory instead of writing a file. An edited
    // filter skips the check, as its name is already in use by itself.
    if (m_bNewFilter && (std::find(existing.begin(), existing.end(), name) != existing.end() || name == texts_(2694))) {
        Warn(this, texts_(3475), texts_(3469));
        name_->setFocus();
        return;
    }
    std::vector<std::string> makers;
    for (int i = 0; i < list_->count(); ++i)
        makers.push_back(S(list_->item(i)->text()));
    const int mode = mode_->currentIndex() == 1 ? 1 : 0;
    if (name == texts_(2694)) {
        if (target_.selected != nullptr)
            *target_.selected = makers;
        if (target_.activeMode != nullptr)
            *target_.activeMode = mode;
    } else if (!ValidFilterName(name) ||
               !WriteFilterFile(texts_(3466), name, mode, makers, {texts_(3467), texts_(3468)})) {
        // A name that is not a plain file name never reaches the file system.
        Warn(this, WithPath(texts_(2935), WithPath(texts_(3466), name)), texts_(3469));
        name_->setFocus();
        return;
    }
    // Told after the file has been written, so a listener that reads it again gets the new
    // contents. The filter kept in memory has no file and raises no call.
    if (name != texts_(2694) && target_.fileChanged)
        target_.fileChanged(name);
    // Hands the trimmed name back to OnNew, which adds it to the filter list.
    m_strName = name;
    QDialog::accept();
}

// ---- filter list ---------------------------------------------------------------------------------

CMakerFiltersDlg::CMakerFiltersDlg(QWidget* parent, L2Texts texts, L2FilterTarget target)
    : QDialog(parent), texts_(std::move(texts)), target_(target) {
    auto* g = new QGridLayout(this);
    list_ = Ctl(this, 2039, new QListWidget(this));
    auto* choose = Button(this, 2040, QStringLiteral("Select"));
    auto* add = Button(this, 1090, QStringLiteral("New..."));
    auto* edit = Button(this, 1091, QStringLiteral("Edit..."));
    auto* remove = Button(this, 1092, QStringLiteral("Delete"));
    g->addWidget(list_, 0, 0, 5, 1);
    g->addWidget(choose, 0, 1);
    g->addWidget(add, 1, 1);
    g->addWidget(edit, 2, 1);
    g->addWidget(remove, 3, 1);
    auto* cancel = Button(this, 2, StandardButtonText(IDCANCEL));
    g->addWidget(cancel, 4, 1, Qt::AlignTop);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(choose, &QPushButton::clicked, this, [this] {
        if (list_->currentItem() == nullptr)
            return;
        // Set by the Select button alone, just before the dialog is accepted; Cancel leaves it as
        // it was. A double click opens the editor and chooses nothing.
        m_strChosen = S(list_->currentItem()->text());
        QDialog::accept();
    });
    connect(add, &QPushButton::clicked, this, &CMakerFiltersDlg::OnNew);
    connect(edit, &QPushButton::clicked, this, &CMakerFiltersDlg::OnEdit);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { OnEdit(); });
    connect(remove, &QPushButton::clicked, this, &CMakerFiltersDlg::OnDelete);
    auto enable = [this, choose, edit, remove] {
        const int row = list_->currentRow();
        choose->setEnabled(row >= 0);
        edit->setEnabled(row >= 0);
        // Row 0 is the filter kept in memory, which can be chosen and edited but not deleted. At
        // row 0 Delete alone is off; at row -1, with nothing current, all three buttons are off.
        remove->setEnabled(row > 0);
    };
    connect(list_, &QListWidget::currentRowChanged, this, enable);
    // OnNew and OnEdit open the editor through this function, so a caller can replace it and drive
    // the editor without a modal loop.
    runEditor = [](CAddRemoveEcnsDlg& d) { return d.exec(); };
    // Must be added before the file names: the enabling above and OnDelete both know this entry by
    // its row, 0.
    list_->addItem(Q(texts_(2694)));
    const std::string listPattern = texts_(3548);
    if (FilterPatternsAgree(listPattern, texts_(3466)))  // every listed name must open by its name
        for (const auto& name : ListFilterNames(listPattern))
            list_->addItem(Q(name));
    enable();
}

void CMakerFiltersDlg::OnNew() {
    CAddRemoveEcnsDlg d(this, texts_, target_);
    // The flag and the names in use have to be set before Start, which reads the flag. The editor
    // works on the same target_, and by the time it returns Accepted the file is written, so the
    // name can simply be appended.
    d.m_bNewFilter = true;
    for (int i = 0; i < list_->count(); ++i)
        d.existing.push_back(S(list_->item(i)->text()));
    d.Start();
    if (runEditor(d) == QDialog::Accepted)
        list_->addItem(Q(d.m_strName));
}

void CMakerFiltersDlg::OnEdit() {
    if (list_->currentItem() == nullptr)
        return;
    CAddRemoveEcnsDlg d(this, texts_, target_);
    d.m_strName = S(list_->currentItem()->text());
    d.Start();
    // The result is not needed: the editor holds an existing name fixed, so the row stays right
    // whether the edit was saved or cancelled.
    runEditor(d);
}

void CMakerFiltersDlg::OnDelete() {
    const int row = list_->currentRow();
    if (row <= 0)
        return;
    // The name is copied first because the item is deleted on the next line; takeItem hands its
    // ownership to the caller.
    const std::string name = S(list_->item(row)->text());
    delete list_->takeItem(row);
    DeleteFilterFile(texts_(3466), name);  // a file already gone still leaves the list
    if (target_.fileChanged)
        target_.fileChanged(name);
    // A page still set to the deleted filter is left without one, while a page using another
    // filter keeps it.
    if (target_.pageFilter != nullptr && *target_.pageFilter == name)
        target_.pageFilter->clear();
}

// ---- ECN or destination list ---------------------------------------------------------------------


CSpecificEcnsDlg::CSpecificEcnsDlg(QWidget* parent, L2Texts texts) : QDialog(parent), texts_(std::move(texts)) {
    auto* g = new QGridLayout(this);
    dest_ = Ctl(this, 1162, new QComboBox(this));
    tvlgui::SetComboEditable(dest_, true);
    name_ = Ctl(this, 2038, new QLineEdit(this));
    name_->setMaxLength(64);
    list_ = Ctl(this, 2025, new QListWidget(this));
    auto* label = Ctl(this, 2037, new QLabel(this));
    auto* add = Button(this, 1090, QStringLiteral("Add"));
    auto* remove = Button(this, 1092, QStringLiteral("Remove"));
    auto* removeAll = Button(this, 1093, QStringLiteral("Remove All"));
    g->addWidget(label, 0, 0);
    g->addWidget(dest_, 1, 0);
    g->addWidget(name_, 2, 0);
    g->addWidget(add, 1, 1);
    g->addWidget(list_, 3, 0, 2, 1);
    g->addWidget(remove, 3, 1);
    g->addWidget(removeAll, 4, 1, Qt::AlignTop);
    g->addWidget(OkCancel(this), 5, 0, 1, 2);
    connect(add, &QPushButton::clicked, this, &CSpecificEcnsDlg::OnAdd);
    connect(remove, &QPushButton::clicked, this, [this] { delete list_->currentItem(); });
    // Add while the field of the mode holds text, Remove while an item is chosen (also Delete).
    auto update = [this, add, remove] {
        // The mode flags are read at each call, not captured, because the caller sets them after
        // construction. That is also why the function is kept in update_, for Start to run once
        // the mode is known.
        const bool dests = m_bDestMode || m_bDestMode2;
        add->setEnabled(!(dests ? dest_->currentText() : name_->text()).isEmpty());
        remove->setEnabled(list_->currentItem() != nullptr);
    };
    connect(name_, &QLineEdit::textChanged, this, update);
    connect(dest_, &QComboBox::currentTextChanged, this, update);
    connect(list_, &QListWidget::currentRowChanged, this, update);
    connect(list_, &QListWidget::itemSelectionChanged, this, update);
    list_->installEventFilter(new DeleteKeyFilter(list_, [this] { delete list_->currentItem(); }));
    update_ = update;
    connect(removeAll, &QPushButton::clicked, this, [this] {
        if (AskYesNo(this, texts_, 3508, 3509))
            list_->clear();
    });
}

void CSpecificEcnsDlg::Start() {
    const bool dests = m_bDestMode || m_bDestMode2;
    // The label is not kept as a member, so it is found by its number, which must stay the same as
    // in the constructor.
    auto* label = FindCtrlAs<QLabel>(this, 2037);
    if (dests) {
        // Both flags select the destination combo, and they differ in the title alone;
        // m_bDestMode2 decides it if both are set.
        setWindowTitle(Q(texts_(m_bDestMode2 ? 3567 : 3568)));
        name_->hide();
        label->setText(Q(texts_(3569)));
        for (const auto& d : destinations)
            dest_->addItem(Q(d));
        // A combo selects its first item when it is filled. Going back to -1 empties the edit
        // text, so Add starts disabled and no destination is offered unasked.
        dest_->setCurrentIndex(-1);
    } else {
        setWindowTitle(Q(texts_(3522)));
        dest_->hide();
        label->setText(Q(texts_(3570)));
    }
    // Empty entries are not shown and so do not come back: "a", "", "b" becomes "a", "b" after OK.
    for (const auto& item : m_items)
        if (!item.empty())
            list_->addItem(Q(item));
    list_->setCurrentRow(-1);
    // Called directly because the lines above need not have raised a signal, for instance when
    // nothing was listed.
    update_();
}

void CSpecificEcnsDlg::OnAdd() {
    const bool dests = m_bDestMode || m_bDestMode2;
    const std::string text = TrimBlanks(S(dests ? dest_->currentText() : name_->text()));
    // Add is enabled by the untrimmed text, so a field of blanks gets as far as this warning.
    if (text.empty()) {
        Warn(this, texts_(dests ? 2896 : 3506), S(windowTitle()));
        return;
    }
    if (!list_->findItems(Q(text), Qt::MatchExactly).isEmpty()) {
        Warn(this, texts_(dests ? 3571 : 3472), S(windowTitle()));
        name_->selectAll();
        return;
    }
    list_->addItem(Q(text));
    name_->clear();
}

void CSpecificEcnsDlg::accept() {
    // m_items carries the list in both directions: Start reads it, and OK alone replaces it, in
    // the order shown.
    m_items.clear();
    for (int i = 0; i < list_->count(); ++i)
        m_items.push_back(S(list_->item(i)->text()));
    QDialog::accept();
}

} // namespace tvl::level2
