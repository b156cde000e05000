// The keypad dialogs.
#include "FrontEnd/Zari/dialogs/KeypadDlgs.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/ThemedButtons.h"
#include "gui/controls/TvlEdit.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolkitTexts.h"

#include <QApplication>
#include <QGridLayout>
#include <QScreen>

#include <optional>

namespace tvl::dialogs {

namespace {
// Rows of the keypads: digits 7-8-9 on top; letters in QWERTY rows beside them.
struct KeyCell {
    int id, row, col;
};
// Digits take columns 0 to 2. Letters start at column 4, which leaves column 3 as a gap. Rows
// count from 0 here; the constructor moves them down by one.
std::vector<KeyCell> Layout(KeypadKind kind)
{
    std::vector<KeyCell> cells;
    // For example, i = 5 gives id 1173 in row 1, column 2.
    for (int i = 0; i < 9; ++i)
        cells.push_back({1168 + i, i / 3, i % 3});
    cells.push_back({1177, 3, 1}); // 0
    if (kind == KeypadKind::Alpha) {
        for (int i = 0; i < 10; ++i)
            cells.push_back({1178 + i, 0, 4 + i});
        for (int i = 0; i < 9; ++i)
            cells.push_back({1188 + i, 1, 4 + i});
        for (int i = 0; i < 7; ++i)
            cells.push_back({1197 + i, 2, 4 + i});
        // The seven letters of this row end at column 10, so '/' takes the next one.
        cells.push_back({1204, 2, 11});
        cells.push_back({1022, 3, 4});
        cells.push_back({1127, 3, 5});
    } else {
        cells.push_back({1178, 3, 0});
        // 1179 and 1180 share one cell on purpose: the constructor shows "000" for quantities or
        // '.' for prices, not both.
        cells.push_back({1179, 3, 2});
        cells.push_back({1180, 3, 2});
        cells.push_back({1022, 4, 0});
        cells.push_back({1127, 4, 1});
    }
    return cells;
}

std::string CaptionOf(KeypadKind kind, int id)
{
    if (id == 1178 && kind == KeypadKind::Quantity)
        return "00";
    if (id == 1179 && kind == KeypadKind::Quantity)
        return "000";
    if (id == 1180 && kind == KeypadKind::Price)
        return ".";
    if (id == 1204)
        return "/";
    // The letters follow the id order of Layout: 1188 - 1178 = 10 picks 'A'. The number pads use
    // 1178 to 1180 too, so the tests by kind have to come before this one.
    if (id >= 1178 && id <= 1203)
        return std::string(1, "QWERTYUIOPASDFGHJKLZXCVBNM"[id - 1178]);
    return KeypadKeyText(id);
}
} // namespace

CKeypadBase::CKeypadBase(int left, int top, int right, int bottom, KeypadKind kind, int editId, int templateId,
                         QWidget* parent)
    : QDialog(parent), m_Kind(kind), m_Anchor{left, top, right, bottom}
{
    setProperty("templateId", templateId);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    m_pEdit = new CTvlEdit(this);
    SetCtrlId(m_pEdit, editId);
    // Three digit columns, the gap and ten letter columns make 14.
    const int columns = kind == KeypadKind::Alpha ? 14 : 3;
    grid->addWidget(m_pEdit, 0, 0, 1, columns);
    for (const KeyCell& c : Layout(kind)) {
        auto* key = new CThemedImageButton(this, c.id);
        // The keys are text buttons: the image style is removed.
        key->SetImageStyle(false);
        key->setText(Q(CaptionOf(kind, c.id)));
        // Without this a key button could take over Enter from the default OK button.
        key->setAutoDefault(false);
        // Clicking a key leaves the focus where it was, so typing can go on in the edit.
        key->setFocusPolicy(Qt::NoFocus);
        key->setFixedSize(34, 30);
        // Grid row 0 holds the edit, so the keys start one row lower.
        grid->addWidget(key, c.row + 1, c.col);
        // The handler outlives the loop and the temporary cell list, so it captures a copy of the
        // id and not the cell.
        const int id = c.id;
        connect(key, &QPushButton::clicked, this, [this, id] { PressKey(id); });
    }
    // In quantity mode '.' is hidden, in price mode "00" and "000".
    if (kind != KeypadKind::Alpha) {
        // On the alpha pad these ids are the letters Q, W and E, which must stay visible; hence
        // the test of the kind above.
        const bool price = kind == KeypadKind::Price;
        FindCtrl(this, 1180)->setVisible(price);
        FindCtrl(this, 1178)->setVisible(!price);
        FindCtrl(this, 1179)->setVisible(!price);
    }
    auto* ok = Button(this, IDOK, StandardButtonText(IDOK));
    auto* cancel = Button(this, IDCANCEL, StandardButtonText(IDCANCEL));
    ok->setDefault(true);
    // The alpha pad's last key row is grid row 4, where OK and Cancel fit to the right of the
    // keys. The number pad's keys reach row 5, so its buttons go below in row 6.
    const int last = kind == KeypadKind::Alpha ? 4 : 6;
    grid->addWidget(ok, last, kind == KeypadKind::Alpha ? 10 : 0, 1, 2);
    grid->addWidget(cancel, last, kind == KeypadKind::Alpha ? 12 : 2, 1, kind == KeypadKind::Alpha ? 2 : 1);
    connect(ok, &QPushButton::clicked, this, &CKeypadBase::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CKeypadBase::PressKey(int id)
{
    m_pEdit->setText(Q(PressKeypadKey(m_Kind, id, m_pEdit->text().toStdString())));
}

QString CKeypadBase::EditText() const
{
    return m_pEdit->text();
}

void CKeypadBase::Place(const Rect& screen)
{
    // The size must be settled first, because the position is worked out from the frame's width
    // and height.
    adjustSize();
    const auto [x, y] = PlaceKeypad(m_Anchor, frameGeometry().width(), frameGeometry().height(), screen);
    move(x, y);
}

void CKeypadBase::showEvent(QShowEvent* e)
{
    // Only the first show loads m_strText and places the window, so showing it again keeps the
    // typed text and position. Callers must set m_strText before that show.
    if (!m_bPlaced) {
        m_bPlaced = true;
        m_pEdit->setText(Q(m_strText));
        QRect v;
        if (QScreen* s = QApplication::primaryScreen())
            v = s->virtualGeometry();
        // The far edges are left + width, not QRect::right(), which is one less: a screen from 0
        // that is 1920 wide gives 1920, not 1919.
        Place({v.left(), v.top(), v.left() + v.width(), v.top() + v.height()});
    }
    QDialog::showEvent(e);
}

void CKeypadBase::accept()
{
    // m_strText changes only on OK; after Cancel it still holds the text the caller put in.
    m_strText = m_pEdit->text().toStdString();
    QDialog::accept();
}

CKeypadDlg::CKeypadDlg(int left, int top, int right, int bottom, QWidget* parent)
    : CKeypadBase(left, top, right, bottom, KeypadKind::Alpha, 1991, 414, parent)
{
}

CNumpadDlg::CNumpadDlg(int left, int top, int right, int bottom, bool priceMode, QWidget* parent)
    : CKeypadBase(left, top, right, bottom, priceMode ? KeypadKind::Price : KeypadKind::Quantity, 1677, 394, parent)
{
}

std::optional<std::string> RunKeypad(QWidget* field, KeypadKind kind, const std::string& text)
{
    // Without a field the anchor stays an empty rectangle at 0, 0.
    QRect r;
    if (field)
        r = QRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    std::unique_ptr<CKeypadBase> dlg;
    if (kind == KeypadKind::Alpha)
        dlg = std::make_unique<CKeypadDlg>(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), field);
    else
        dlg = std::make_unique<CNumpadDlg>(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(),
                                           kind == KeypadKind::Price, field);
    dlg->m_strText = text;
    if (dlg->exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg->m_strText;
}

} // namespace tvl::dialogs
