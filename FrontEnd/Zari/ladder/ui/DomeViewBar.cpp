// The ladder view's order-entry bar, quote strip, position bar and contract picker.
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <functional>
#include <utility>

#include "FrontEnd/Zari/dialogs/KeypadDlgs.h"
#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/ladder/model/DomeOrderRules.h"
#include "gui/controls/SteadyBoxLayout.h"
#include "gui/format/NumberFormat.h"
#include "gui/skin/ComboPopups.h"
#include "utility/convert/OrderCodes.h"
#include <QApplication>
#include <QMenu>
#include <QCursor>
#include <algorithm>
#include "gui/payload/DragAndDropInfo.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "FrontEnd/Zari/ladder/ui/DomeChangeDlg.h"
#include "FrontEnd/Zari/ladder/ui/DomeConfirmDlg.h"
#include "FrontEnd/Zari/ladder/ui/DomeSettingsDlg.h"
#include "FrontEnd/Zari/ladder/ui/DomeFeed.h"
#include "FrontEnd/Zari/ladder/ui/DomeQtFont.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "gui/grid/GridCtrl.h"
#include "gui/skin/Skin.h"
#include "gui/skin/StyleState.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "gui/controls/TypedSymbolEnter.h"
#include "utility/enums/PriceTypes.h"

namespace tvl::ladder {
namespace {
// The low byte is red, the next green, the third blue: 0x00FF8040 becomes red 0x40, green 0x80,
// blue 0xFF. The top byte is dropped, so the colour is opaque.
QColor Qc(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// The widget's own palette already sets exactly these colours (every group): a bar's update sets
// the colours of each of its controls again, and setting an equal palette still copies it and walks
// the widget's children.
bool HasColours(const QWidget* w, const QColor& back, const QColor& text) {
    const QPalette& p = w->palette();
    const std::pair<QPalette::ColorRole, const QColor*> roles[] = {{QPalette::Window, &back}, {QPalette::Base, &back},
                                                                   {QPalette::WindowText, &text}, {QPalette::Text, &text},
                                                                   {QPalette::ButtonText, &text}};
    // Each group is checked because PaletteColours sets all three at once. isBrushSet matters as
    // much as the colour: a brush that only happens to match through inheritance is not the
    // widget's own and would change with its parent's palette.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto& [role, colour] : roles)
            if (!p.isBrushSet(g, role) || p.brush(g, role) != QBrush(*colour))
                return false;
    return true;
}
// Under the skin's style sheet a control's palette gives way to the sheet's colours, so a control
// whose colours differ from what the skin gives its kind says them in a sheet (greyed when disabled,
// as the skin greys); one with the skin's colours needs none. An edit's colour is its text's: the
// rest of it keeps the skin's ground. The rules select `type` (a class, or a class in one state of a
// property).
enum class Kind { None, Combo, Button, Edit };
// The casts also accept subclasses. Anything else, a label or a radio button for instance, is
// Kind::None, and SheetColours then leaves its sheet alone and the palette alone carries the
// colours.
Kind KindOf(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w) != nullptr)
        return Kind::Combo;
    if (qobject_cast<const QPushButton*>(w) != nullptr)
        return Kind::Button;
    return qobject_cast<const QLineEdit*>(w) != nullptr ? Kind::Edit : Kind::None;
}
const char* TypeOf(Kind k) { return k == Kind::Combo ? "QComboBox" : k == Kind::Button ? "QPushButton" : "QLineEdit"; }
// Builds the normal rule and the disabled rule for one selector, or returns an empty text when the
// skin already gives these colours. InkOf relies on that empty result as a test, so it must stay
// empty exactly when no rule is needed.
QString ColourRules(Kind kind, const QString& type, const QColor& back, const QColor& text) {
    const bool edit = kind == Kind::Edit;
    const QColor skinText = Qc(SkinPalette::Text);
    const QColor skinBack = Qc(kind == Kind::Button ? SkinPalette::Background : SkinPalette::Window);
    // For an edit only the text colour counts: whatever ground the caller passes is neither
    // compared here nor written into the rule below.
    if (text == skinText && (edit || back == skinBack))
        return QString();
    const QString rule = edit ? QStringLiteral("{color:%1;}").arg(text.name())
                              : QStringLiteral("{color:%1;background-color:%2;}").arg(text.name(), back.name());
    // The state makes this selector more specific than the plain one, so a disabled control turns
    // grey whatever ink it carries; without it a disabled buy button would keep its full colour.
    const QString disabled = QStringLiteral(":disabled{color:%1;}").arg(Qc(Rgb(128, 128, 128)).name());
    QString sheet = type + rule + type + disabled;
    if (kind == Kind::Combo) { // an editable box's text is its edit's
        const QString inner = type + QStringLiteral(" QLineEdit");
        sheet += inner + rule + inner + disabled;
    }
    return sheet;
}
// The bar's buttons and the position figures take their coloured texts from one sheet on their row:
// each colour is a state of the property "ink" the sheet names, so that no control needs a sheet of
// its own (which gives it a style object of its own). The ground is the row's kind's: the skin's
// button face for buttons, the position bar's for its figures.
struct Ink {
    const char* name;
    std::uint32_t text;
};
// SetInkSheet writes a rule for each entry into a row's sheet and InkOf searches the same table by
// text colour, so a new colour is added here once. Two entries with one colour would both resolve
// to the first.
constexpr Ink kInks[] = {{"buy", kBuyText}, {"sell", kSellText}, {"gain", Rgb(64, 255, 64)}};
std::uint32_t InkGround(Kind k) { return k == Kind::Button ? GetSkinColor(kColorBtnFace) : Rgb(45, 45, 45); }
// Call this before SetColours touches the row's controls. The "inks" property records which kind
// the sheet was written for; on a row without it the value reads as 0, which is Kind::None, and no
// control matches. Without an application style sheet neither sheet nor property is set.
void SetInkSheet(QWidget* row, Kind kind) {
    if (qApp->styleSheet().isEmpty())
        return;
    QString sheet;
    for (const Ink& ink : kInks)
        sheet += ColourRules(kind, QStringLiteral("%1[ink=\"%2\"]").arg(QLatin1String(TypeOf(kind)), QLatin1String(ink.name)),
                             Qc(InkGround(kind)), Qc(ink.text));
    row->setStyleSheet(sheet);
    row->setProperty("inks", static_cast<int>(kind));
}
// The ink of these colours in the row's sheet; null when the row has no such ink (or no sheet).
const char* InkOf(const QWidget* w, Kind kind, std::uint32_t back, std::uint32_t text) {
    const QWidget* row = w->parentWidget();
    // Only the direct parent is looked at, so a control nested in a further widget gets no ink
    // from the bar. The ground must match too, because the ink rules were written for that one
    // ground: a button with the buy text on another background needs a sheet of its own.
    if (row == nullptr || row->property("inks").toInt() != static_cast<int>(kind) || back != InkGround(kind))
        return nullptr;
    // The empty name is not the same as null. It says that the skin's own colours are wanted, so
    // the caller clears the ink and sets no sheet, while null sends it on to write a sheet for
    // this control.
    if (ColourRules(kind, QString(), Qc(back), Qc(text)).isEmpty())
        return "";
    for (const Ink& ink : kInks)
        if (ink.text == text)
            return ink.name;
    return nullptr;
}
// Tries the cheap way first, a state of the row's sheet, and writes a sheet on the control only
// when the row has no such ink. A control that moves to an ink loses its own sheet in the same
// call, since the sheet text stays empty in that branch.
void SheetColours(QWidget* w, std::uint32_t back, std::uint32_t text) {
    if (qApp->styleSheet().isEmpty())
        return;
    const Kind kind = KindOf(w);
    if (kind == Kind::None)
        return;
    QString sheet;
    if (const char* ink = InkOf(w, kind, back, text)) {
        tvlgui::SetStyleState(w, "ink", QLatin1String(ink));
    } else {
        // An ink left over from an earlier call would still select the row's coloured rule, so it
        // is cleared before the control gets its own colours.
        if (!w->property("ink").toString().isEmpty())
            tvlgui::SetStyleState(w, "ink", QString());
        sheet = ColourRules(kind, QLatin1String(TypeOf(kind)), Qc(back), Qc(text));
    }
    // Setting a sheet styles the widget again even when the text is the same, so an unchanged
    // sheet is not set.
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}
// setColor without a group writes the active, inactive and disabled groups together, which is what
// HasColours expects to find on the next call.
void PaletteColours(QWidget* w, const QColor& back, const QColor& text) {
    if (HasColours(w, back, text))
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    w->setPalette(p);
}
// Both ways are set: the sheet rules while the application has a style sheet, the palette
// otherwise and for kinds that get no sheet. With a sheet in force the palette call costs little,
// as equal colours return at once.
void SetColours(QWidget* w, std::uint32_t back, std::uint32_t text) {
    SheetColours(w, back, text);
    PaletteColours(w, Qc(back), Qc(text));
}
// The symbol box's two looks: the window's symbol, and a symbol being typed that the window has not
// taken yet. The box's property "look" says which it shows.
struct SymbolLook {
    const char* name;
    std::uint32_t back, text;
};
SymbolLook ShownLook() { return {"shown", GetSkinColor(kColorWindow), GetSkinColor(kColorWindowText)}; }
SymbolLook TypedLook() { return {"typed", GetSkinColor(kColorHighlight), GetSkinColor(14)}; }
// Both looks in one sheet, given to the box before it is first shown: switching the look then restyles
// the box and its edit alone, where a sheet set on a box already shown would style them again and
// make the box build its drop-down list.
void SetSymbolLooks(QComboBox* box) {
    if (qApp->styleSheet().isEmpty())
        return;
    QString sheet;
    // A look whose colours equal the skin's adds no rule here, and the box then falls back to the
    // skin when its "look" property names it.
    for (const SymbolLook& l : {ShownLook(), TypedLook()})
        sheet += ColourRules(Kind::Combo, QStringLiteral("QComboBox[look=\"%1\"]").arg(QLatin1String(l.name)), Qc(l.back), Qc(l.text));
    box->setStyleSheet(sheet);
}
void ShowSymbolLook(QComboBox* box, const SymbolLook& l) {
    // A box without a sheet has no rules that could react to the property, so only the palette
    // changes. Comparing the name first avoids styling the box again on each keystroke that leaves
    // the look as it is.
    if (!box->styleSheet().isEmpty() && box->property("look").toString() != QLatin1String(l.name)) {
        tvlgui::SetStyleState(box, "look", QLatin1String(l.name));
        // The edit's rules name the box's look: the edit is styled again too.
        if (QLineEdit* edit = box->lineEdit()) {
            edit->style()->unpolish(edit);
            edit->style()->polish(edit);
            edit->update();
        }
    }
    PaletteColours(box, Qc(l.back), Qc(l.text));
}
// The id is what FindCtrl goes by later, for instance when a failed order check names the control
// that should take the focus.
QComboBox* Combo(QWidget* parent, int id, bool editable) {
    auto* c = new QComboBox(parent);
    tvlgui::SetComboEditable(c, editable);
    SetCtrlId(c, id);
    return c;
}
// Trimmed, so a stray blank around an account or a symbol does not make it a different one in
// comparisons and orders.
std::string Text(const QComboBox* c) { return c->currentText().trimmed().toStdString(); }
// A row of the bar's controls in a cell of its grid, spaced as a row of the bar's own (the style's
// spacing: a row inside the grid would take the grid's).
QHBoxLayout* BarRow(QWidget* bar) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(bar->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, bar));
    return row;
}
// The box's tooltip shows its text, at most 79 characters.
void ShowTextAsTip(QComboBox* box) {
    // The box is also the connection's context object: the connection ends with the box, so the
    // captured pointer cannot outlive it.
    QObject::connect(box, &QComboBox::currentTextChanged, box, [box](const QString& t) { box->setToolTip(t.left(79)); });
}
} // namespace

// Creates the controls first, then places them, connects them and fills the lists last. Grid rows
// from the top: symbol and contract; quantity, account, destination and time in force; price,
// type, second price and currency; buy, sell and ladder buttons; presets; cancel buttons.
// ApplySettings, PrefillBar and the order methods use these controls without null checks, so this
// must run before them.
void CDomeView::BuildBar() {
    bar_ = new QWidget(this);
    // Comes before any button is coloured: SetColours finds the inks through the row's property,
    // and a button coloured earlier would end up with a sheet of its own.
    SetInkSheet(bar_, Kind::Button);
    auto* g = new QGridLayout(bar_);
    g->setContentsMargins(2, 2, 2, 2);
    g->setSpacing(2);
    symbolBox_ = Combo(bar_, 1008, true);
    SetSymbolLooks(symbolBox_);
    KeepTypedSymbolOnEnter(symbolBox_);
    // Enter must not add whatever was typed to the drop-down list, which is the default behaviour
    // of an editable box.
    symbolBox_->setInsertPolicy(QComboBox::NoInsert);
    contractBox_ = new CContractTreeBox(bar_);
    SetCtrlId(contractBox_, 1207);
    qty_ = new QLineEdit(bar_);
    SetCtrlId(qty_, 1154);
    account_ = Combo(bar_, 1160, true);
    dest_ = Combo(bar_, 1162, false);
    tif_ = Combo(bar_, 1217, false);
    currency_ = Combo(bar_, 1161, false);
    priceType_ = Combo(bar_, 1221, false);
    priceEntry_ = Combo(bar_, 1178, true);
    priceEntry_->setInsertPolicy(QComboBox::NoInsert);
    price2_ = new QLineEdit(QStringLiteral("0"), bar_);
    SetCtrlId(price2_, 1209);
    auto* buy = new QPushButton(QString::fromStdString(services_.LoadResString(3752)), bar_);
    auto* sell = new QPushButton(QString::fromStdString(services_.LoadResString(3753)), bar_);
    SetCtrlId(buy, 1219);
    SetCtrlId(sell, 1220);
    buy->setToolTip(QString::fromStdString(services_.LoadResString(2709)));
    sell->setToolTip(QString::fromStdString(services_.LoadResString(2710)));
    SetColours(buy, GetSkinColor(kColorBtnFace), kBuyText);
    SetColours(sell, GetSkinColor(kColorBtnFace), kSellText);
    auto* up = new QPushButton(QStringLiteral("\u25B2"), bar_);
    auto* down = new QPushButton(QStringLiteral("\u25BC"), bar_);
    auto* centre = new QPushButton(QStringLiteral("\u25C6"), bar_);
    SetCtrlId(up, 1191);
    SetCtrlId(down, 1192);
    SetCtrlId(centre, 1168);
    g->addWidget(symbolBox_, 0, 0);
    g->addWidget(contractBox_, 0, 1, 1, 3);
    // The quantity steps by one, the second price by one tick, each from the spin beside it.
    QWidget* qtyRow = tvl::dialogs::FieldWithSpin(bar_, qty_, 1155, [this](int delta) {
        qty_->setText(QString::number(std::max(0, qty_->text().toInt() + delta)));
    });
    QWidget* secondRow = tvl::dialogs::FieldWithSpin(bar_, price2_, 1157, [this](int delta) {
        // With a tick of 0.25 and two decimals, 100.50 stepped up by 1 becomes 100.75. An unknown
        // tick (0) does nothing, and neither does a disabled field, because its value must stay
        // "0" while the price type takes no second price.
        const double tick = ladder_.TickSize();
        if (price2_->isEnabled() && tick > 0)
            price2_->setText(QString::fromStdString(DoubleToF(Atof(price2_->text().toStdString()) + delta * tick,
                                                              ladder_.Decimals())));
    });
    g->addWidget(qtyRow, 1, 0);
    g->addWidget(account_, 1, 1);
    g->addWidget(dest_, 1, 2);
    g->addWidget(tif_, 1, 3);
    g->addWidget(priceEntry_, 2, 0);
    g->addWidget(priceType_, 2, 1);
    g->addWidget(secondRow, 2, 2);
    g->addWidget(currency_, 2, 3);
    g->addWidget(buy, 3, 0);
    g->addWidget(sell, 3, 1);
    const int padIds[3] = {2209, 2210, 2211};
    const int padRows[3] = {1, 2, 2};
    const int padCols[3] = {0, 0, 2};
    for (int i = 0; i < 3; ++i) {
        auto* pad = new QPushButton(QStringLiteral("#"), bar_);
        pad->setFixedWidth(18);
        // The pad never takes the focus itself, so a click on it leaves the focus where the trader
        // had it.
        pad->setFocusPolicy(Qt::NoFocus);
        SetCtrlId(pad, padIds[i]);
        // Beside a field with a spin the pad follows the spin; on the price entry it sits at its end.
        if (QWidget* row = i == 0 ? qtyRow : (i == 2 ? secondRow : nullptr))
            row->layout()->addWidget(pad);
        else
            g->addWidget(pad, padRows[i], padCols[i], Qt::AlignRight);
        // The id is copied into the handler; the loop variable and the array are gone by the time
        // the button is clicked.
        connect(pad, &QPushButton::clicked, this, [this, id = padIds[i]] { RunNumberPad(id); });
    }
    auto* nl = BarRow(bar_);
    nl->addWidget(up);
    nl->addWidget(down);
    nl->addWidget(centre);
    g->addLayout(nl, 3, 2, 1, 2);
    // The cancel buttons (all, buys, sells) and the close of the position.
    auto* cl = BarRow(bar_);
    // Their glyphs say little: each tip names what the button does.
    const struct { int id; const char* glyph; std::uint32_t colour; int tip; } cancelButtons[4] = {
        {1193, "\u2715", GetSkinColor(kColorBtnText), 6118}, {1194, "\u2715", kBuyText, 6119},
        {1195, "\u2715", kSellText, 6120}, {1196, "\u25A0", GetSkinColor(kColorBtnText), 4671}};
    for (const auto& b : cancelButtons) {
        auto* btn = new QPushButton(QString::fromUtf8(b.glyph), bar_);
        btn->setToolTip(QString::fromStdString(services_.LoadResString(b.tip)));
        SetCtrlId(btn, b.id);
        SetColours(btn, GetSkinColor(kColorBtnFace), b.colour);
        cl->addWidget(btn);
        // Only the id is captured, by value: the table behind b is local to this method and does
        // not live until the click.
        connect(btn, &QPushButton::clicked, this, [this, id = b.id] {
            if (id == 1193)
                CancelGroup(CancelGroupKind::All);
            else if (id == 1194)
                CancelGroup(CancelGroupKind::Buys);
            else if (id == 1195)
                CancelGroup(CancelGroupKind::Sells);
            else
                ClosePosition();
        });
    }
    g->addLayout(cl, 5, 0, 1, 4);
    auto* pl = BarRow(bar_);
    // The sixth id is 1208 because 1207 belongs to the contract box. OnCommand therefore maps 1202
    // to 1206 by subtraction and handles 1208 on its own.
    const int presetIds[6] = {1202, 1203, 1204, 1205, 1206, 1208};
    for (int i = 0; i < 6; ++i) {
        auto* r = new QRadioButton(QString::number(presetQty_[static_cast<std::size_t>(i)]), bar_);
        SetCtrlId(r, presetIds[i]);
        presets_[static_cast<std::size_t>(i)] = r;
        pl->addWidget(r);
        // clicked is emitted for the user's click but not for setChecked, so SelectPreset may
        // check the button itself without being called again.
        connect(r, &QRadioButton::clicked, this, [this, i] { SelectPreset(i); });
    }
    g->addLayout(pl, 4, 0, 1, 4);
    // Outside the ladder layout these controls are hidden and not left out, since ApplySettings
    // and SelectPreset write to the preset buttons in both layouts.
    if (!ladderLayout_) {
        for (QWidget* w : {static_cast<QWidget*>(up), static_cast<QWidget*>(down), static_cast<QWidget*>(centre)})
            w->hide();
        for (QRadioButton* r : presets_)
            r->hide();
    }

    // The position figures are painted by their bar; the read-only edits that let the trader select
    // and copy them are made when he first reaches one.
    posBarW_ = new CDomePositionBar(this);
    // A callback and not a call: the edits do not exist until the bar asks for them, and until
    // then ShowPositionEdits returns without doing anything.
    posBarW_->makeEdits = [this] { return BuildPositionEdits(); };

    connect(buy, &QPushButton::clicked, this, [this] { SendLadderOrder('B', std::string(), false); });
    connect(sell, &QPushButton::clicked, this, [this] { SendLadderOrder('S', std::string(), false); });
    connect(up, &QPushButton::clicked, this, [this] { ScrollLadderUp(); });
    connect(down, &QPushButton::clicked, this, [this] { ScrollLadderDown(); });
    connect(centre, &QPushButton::clicked, this, [this] { CentreLadder(); });
    // The box shows the changed colours while its text differs from the window's symbol: looked at
    // again after every edit, as the window did at every idle moment.
    connect(symbolBox_, &QComboBox::editTextChanged, this, [this] { ColourSymbolBox(); });
    if (symbolBox_->lineEdit() != nullptr)
        symbolBox_->lineEdit()->installEventFilter(this);
    // activated reports a choice by the user, not a change made by code. That is why the contract
    // picker and DropText, which set the text themselves, emit symbolChosen on their own.
    connect(symbolBox_, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { emit symbolChosen(symbolBox_->itemText(i)); });
    // The tree is filled when the list is first opened. While the root has no children, as when no
    // products were available, each opening tries again. The symbol's path is looked up after the
    // build, because the build is handed the same shared paths that PathOfSymbol reads.
    contractBox_->beforePopup = [this] {
        if (!tree_.Root().children.empty())
            return;
        BuildContractTree();
        const std::string path = treePath_.empty() ? PathOfSymbol(symbol_) : treePath_;
        if (!path.empty())
            SelectContractPath(path);
    };
    // The path is kept so that a tree built later can select the same entry again.
    connect(contractBox_, &CContractTreeBox::contractPicked, this, [this](const QString& symbol, const QString& path) {
        treePath_ = path.toStdString();
        SetSymbolBoxText(symbol.toStdString());
        emit symbolChosen(symbol);
    });
    for (QComboBox* box : {account_, dest_})
        ShowTextAsTip(box);
    // The paired boxes show the same text; the position follows the account.
    connect(account_, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (account2_ != nullptr && account2_->currentText() != t)
            account2_->setEditText(t);
        emit accountChanged(t);
    });
    connect(dest_, qOverload<int>(&QComboBox::activated), this, [this](int) { OnDestinationChanged(1162); });
    // The price type needs a price (a number or a keyword); the second price a stop limit.
    connect(priceEntry_, &QComboBox::editTextChanged, this, [this](const QString& t) {
        // find_first_of looks for any one of these characters, not for the sequence: "12.5" passes
        // by its digits and a text in brackets by its bracket, while "abc" or an empty entry does
        // not.
        const bool any = t.toStdString().find_first_of("(0123456789)") != std::string::npos;
        priceType_->setEnabled(any);
        if (!any) {
            priceType_->setCurrentIndex(-1);
            // Set here as well as in the type's handler, because that handler does not run when
            // the type was already empty.
            price2_->setText(QStringLiteral("0"));
        }
    });
    // Both resource texts count as a stop limit, the same two that ApplyPriceType tests, so the
    // second price can be typed exactly when the order would use it.
    connect(priceType_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        const std::string s = t.toStdString();
        const bool stopLimit = s == services_.LoadResString(2712) || s == services_.LoadResString(2713);
        price2_->setEnabled(stopLimit);
        // The second price's number pad follows its box: no typing into a price the order ignores.
        if (QWidget* pad = FindCtrl(bar_, 2211))
            pad->setEnabled(stopLimit);
        // SendLadderOrder accepts a bar price under a looser condition when the second price is
        // not 0, so a value left over from an earlier stop limit must not stay behind.
        if (!stopLimit)
            price2_->setText(QStringLiteral("0"));
    });
    // The handlers above run on a change of text only, and the boxes start empty, so the matching
    // disabled state is set by hand.
    priceType_->setEnabled(false);
    price2_->setEnabled(false);
    if (QWidget* pad = FindCtrl(bar_, 2211))
        pad->setEnabled(false);
    // Comes last because filling changes the boxes and runs the handlers connected above, which
    // reach into the other controls. The second account and destination boxes do not exist yet and
    // are skipped.
    FillBarLists(true);
}

// Runs on request of the position bar, through makeEdits. The ink sheet must be on the bar before
// the edits are coloured, and the array must be filled before ShowPositionEdits, which takes a
// null first entry to mean that there are no edits yet. The bar is the edits' parent and owns
// them.
CDomePositionBar::Edits CDomeView::BuildPositionEdits() {
    SetInkSheet(posBarW_, Kind::Edit);
    for (int i = 0; i < kPositionFigures; ++i) {
        auto* e = new QLineEdit(posBarW_);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        SetCtrlId(e, kPositionFigureIds[static_cast<std::size_t>(i)]);
        posEdits_[static_cast<std::size_t>(i)] = e;
    }
    ShowPositionEdits();
    return posEdits_;
}

void CDomeView::BuildSecondBoxes() {
    if (account2_ != nullptr)
        return;
    // With the bar hidden the order checks point at a second account and destination box, which
    // keep the bar's lists and choices: made at the bar's first hiding, from the bar's boxes.
    account2_ = Combo(bar_, 1163, true);
    account2_->hide();
    dest2_ = Combo(bar_, 1164, false);
    dest2_->hide();
    // The tip is set by hand because the index was chosen before the tip's connection existed;
    // from then on the connection keeps it current.
    for (const auto& [from, to] : {std::pair{account_, account2_}, std::pair{dest_, dest2_}}) {
        for (int i = 0; i < from->count(); ++i)
            to->addItem(from->itemText(i));
        to->setCurrentIndex(from->currentIndex());
        ShowTextAsTip(to);
        to->setToolTip(to->currentText().left(79));
    }
    // An account may be typed without being in the list, and the index alone would lose it. The
    // text is copied before the connection below is made, so the copy does not travel back to the
    // first box.
    account2_->setEditText(account_->currentText());
    connect(account2_, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (account_->currentText() != t)
            account_->setEditText(t);
    });
    connect(dest2_, qOverload<int>(&QComboBox::activated), this, [this](int) { OnDestinationChanged(1164); });
}

// With accounts true this is the full fill: accounts, the default destination and the currency
// table. With false the accounts and currencies stay untouched and the destination shown before is
// looked up again.
void CDomeView::FillBarLists(bool accounts) {
    if (accounts) {
        const std::vector<std::string> names = services_.FuturesAccounts();
        for (QComboBox* box : {account_, account2_}) {
            if (box == nullptr)
                continue;
            box->clear();
            for (const std::string& a : names)
                if (!a.empty())
                    box->addItem(QString::fromStdString(a));
            // Adding the first item to an empty box selects it, so the choice is taken back here;
            // otherwise an account nobody picked would stand in the order.
            box->setCurrentIndex(-1);
        }
    }
    // The refilled lists keep the entry they showed.
    const QString dest = dest_->currentText(), tif = tif_->currentText(), type = priceType_->currentText(),
                  price = priceEntry_->currentText();
    for (QComboBox* box : {dest_, dest2_}) {
        if (box == nullptr)
            continue;
        box->clear();
        // The "*" entry is a wildcard of the list and not a place an order can be sent to.
        for (const std::string& d : services_.FuturesDestinations())
            if (d != "*")
                box->addItem(QString::fromStdString(d));
        // findText gives -1 for an entry that is no longer offered, and the box then shows no
        // choice instead of a neighbouring one.
        box->setCurrentIndex(box->findText(accounts ? QString::fromStdString(services_.DefaultDestination()) : dest));
    }
    // The station's restriction and the trader's allowed lists say what the lists offer.
    const DomeChoices choices = services_.EntryChoices();
    const char restriction = services_.RestrictedOrderMode();
    const auto text = [this](int id) { return services_.LoadResString(id); };
    tif_->clear();
    for (const std::string& t : BarTifs(restriction, choices))
        tif_->addItem(QString::fromStdString(t));
    tif_->setCurrentIndex(tif_->findText(tif));
    priceType_->clear();
    for (int id : BarPriceTypeIds(restriction, choices, text))
        priceType_->addItem(QString::fromStdString(text(id)));
    priceType_->setCurrentIndex(priceType_->findText(type));
    priceEntry_->clear();
    for (int id : BarPriceKeywordIds(choices, text))
        priceEntry_->addItem(QString::fromStdString(text(id)));
    // The first keyword added became the current one; it is dropped before the trader's own text
    // is put back.
    priceEntry_->setCurrentIndex(-1);
    priceEntry_->setEditText(price);
    if (accounts) {
        // The currency table of the workstation; the destination's default is picked from it.
        currency_->clear();
        for (const char* c : {"USD", "CAD", "GBP", "GBX", "EUR", "CHF", "SEK", "DKK", "BRL", "JPY", "HKD", "CNY"})
            currency_->addItem(QString::fromLatin1(c));
        // Only a trader holding the currency permission picks another currency.
        currency_->setEnabled(services_.CanUseHotkeyCurrency());
    }
}

// A currency the table lacks is added at its end, so the choice cannot fail: with the twelve
// listed codes, a destination that trades in AUD gets it at index 12, and later calls find it
// there.
void CDomeView::SelectDefaultCurrency(const std::string& destination) {
    // Without a currency of its own the destination trades in the home currency.
    const std::string code = services_.DefaultCurrency(destination);
    int at = currency_->findText(QString::fromStdString(code.empty() ? std::string("USD") : code));
    if (at < 0) {
        currency_->addItem(QString::fromStdString(code));
        at = currency_->count() - 1;
    }
    currency_->setCurrentIndex(at);
}

// The id tells which of the paired boxes the trader used; the other takes over the choice by its
// text. setCurrentIndex does not emit activated, so this does not call itself again. The currency
// then follows the new destination, replacing any the trader had picked.
void CDomeView::OnDestinationChanged(int box) {
    QComboBox* from = box == 1162 ? dest_ : dest2_;
    if (QComboBox* other = box == 1162 ? dest2_ : dest_)
        other->setCurrentIndex(other->findText(from->currentText()));
    currency_->setCurrentIndex(-1);
    SelectDefaultCurrency(from->currentText().toStdString());
}

// Empties the entries, then fills the defaults in order of dependence: the destination first,
// because the account, the time in force and the currency are looked up by it. Without
// withDefaults the bar stays empty. Nothing happens while symbolReady is false.
void CDomeView::PrefillBar(bool withDefaults) {
    if (!symbolReady)
        return;
    for (QComboBox* c : {account_, account2_, dest_, dest2_, tif_, currency_, priceType_})
        if (c != nullptr)
            c->setCurrentIndex(-1);
    qty_->clear();
    priceEntry_->setEditText(QString());
    if (withDefaults) {
        const std::string dest = services_.DefaultDestination();
        dest_->setCurrentIndex(dest_->findText(QString::fromStdString(dest)));
        // The index can be carried over because both destination lists are filled with the same
        // entries in the same order.
        if (dest2_ != nullptr)
            dest2_->setCurrentIndex(dest_->currentIndex());
        // An account given at the window's opening goes before the destination's default, at this
        // and each later prefill.
        const std::string acct = openingAccount.empty() ? services_.DefaultAccount(dest) : openingAccount;
        account_->setEditText(QString::fromStdString(acct));
        tif_->setCurrentIndex(tif_->findText(QString::fromLatin1(TifCodeToString(services_.DefaultTif(dest), 0, 0))));
        SelectDefaultCurrency(dest);
        ShowCurrentQuantity();
        price2_->setText(QStringLiteral("0"));
    }
    // Sent even when the account ends up as it was. The account box reports its own changes too,
    // so listeners can hear the same account more than once in a prefill and must tolerate it.
    emit accountChanged(account_->currentText());
}

int CDomeView::CurrentQuantity() const {
    return DefaultOrderQuantity(ladderLayout_, preset_, presetQty_, defQty_, positionQty);
}

void CDomeView::ShowCurrentQuantity() { qty_->setText(QString::number(CurrentQuantity())); }

// A number outside 0 to 5 is remembered but checks no button; the quantity is then worked out by
// CurrentQuantity from that value.
void CDomeView::SelectPreset(int n) {
    preset_ = n;
    if (n >= 0 && n < 6)
        presets_[static_cast<std::size_t>(n)]->setChecked(true);
    ShowCurrentQuantity();
}

// Selecting the text lets the next keystroke replace the symbol. The colours are looked at again
// explicitly because setEditText reports nothing when the text is unchanged, while symbol_ may
// have changed since the last look.
void CDomeView::SetSymbolBoxText(const std::string& s) {
    symbolBox_->setEditText(QString::fromStdString(s));
    if (symbolBox_->hasFocus() && symbolBox_->lineEdit() != nullptr)
        symbolBox_->lineEdit()->selectAll();
    ColourSymbolBox();
}

std::string CDomeView::SymbolBoxText() const { return Text(symbolBox_); }

std::string CDomeView::BarAccountText() const { return Text(account_); }

// The symbol is the window's own and not the symbol box's text, so a symbol still being typed
// never gets into an order. The rest is read as it stands, without checks; those follow in
// SendLadderOrder.
DomeBarValues CDomeView::ReadBar() const {
    DomeBarValues v;
    v.symbol = symbol_;
    v.account = Text(account_);
    v.destination = Text(dest_);
    v.tif = Text(tif_);
    v.currency = Text(currency_);
    v.priceType = Text(priceType_);
    v.price = Text(priceEntry_);
    v.quantity = Atoi(qty_->text().toStdString());
    v.secondPrice = Atof(price2_->text().toStdString());
    return v;
}

void IDomeServices::Warn(const std::string& text) {
    XMessageBox(QApplication::activeWindow(), text, LoadResString(2862), MB_OK | MB_ICONWARNING);
}

void IDomeServices::Exclaim(const std::string& text, const std::string& caption) {
    XMessageBox(QApplication::activeWindow(), text, caption, MB_OK | MB_ICONEXCLAMATION);
}

// The comparison is exact, including upper and lower case, against the list as the services return
// it at this moment.
bool IDomeServices::AccountKnown(const std::string& account) const {
    const auto all = FuturesAccounts();
    return std::find(all.begin(), all.end(), account) != all.end();
}

// Turns the two price texts into the order's type and prices. It serves new orders as well as
// replacements, so both prices are cleared first: a replaced order would otherwise keep a limit or
// stop price that its new type does not use.
void IDomeServices::ApplyPriceType(COrderMsg& o, const std::string& priceText, const std::string& typeText,
                                   double secondPrice) const {
    o.LmtPrice = o.StpPrice = 0;
    // No text at all also means market here. A bar order never gets this far with an empty price,
    // because SendLadderOrder refuses it before.
    if (priceText.empty() || priceText == LoadResString(2879)) {
        o.PriceType = static_cast<int>(PriceTypes::Mkt);
        return;
    }
    const double price = Atof(priceText);
    // "101.5" with this type gives a stop price of 101.5 and leaves the limit price at 0.
    if (typeText == LoadResString(2823)) {
        o.PriceType = static_cast<int>(PriceTypes::LmtStp);
        o.StpPrice = price;
    } else if (typeText == LoadResString(2712) || typeText == LoadResString(2713)) {
        // The first price is the trigger and the second the limit: 101.5 with a second price of
        // 101.75 gives stop 101.5 and limit 101.75.
        o.PriceType = static_cast<int>(PriceTypes::LmtStpLmt);
        o.StpPrice = price;
        o.LmtPrice = secondPrice;
    } else {
        // Any other type text, an empty one included, makes a limit order. Ladder clicks depend on
        // this, as they pass no type.
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = price;
    }
}

// The one path for new orders: the bar's buttons pass an empty priceText, ladder clicks and the
// price menu pass a price or the market keyword. The steps are build, price check, order check,
// confirmation, sending and the after-send action; a failure before sending returns false and
// leaves the bar's entries in place for correction.
bool CDomeView::SendLadderOrder(char side, const std::string& priceText, bool stop) {
    const DomeBarValues v = ReadBar();
    COrderMsg o;
    o.SetRequestKind(MsgReasons::Create);
    o.Instrument = 'F';
    o.Side = side;
    o.Sym = symbol_;
    o.ListingExch = ladder_.Quote() != nullptr ? ladder_.Quote()->listingExch : 0;
    // With the bar hidden the trader cannot see its quantity, time in force and currency, so the
    // computed quantity, the destination's default time in force and no currency are used. The
    // account and the destination still come from the bar's boxes, which the second boxes keep in
    // step.
    o.Qty = oeShown_ ? v.quantity : CurrentQuantity();
    o.Dest = v.destination;
    o.Acct = v.account;
    o.Tif = oeShown_ ? (v.tif.empty() ? 0 : TifStringToCode(v.tif)) : services_.DefaultTif(v.destination);
    // A '?' is no usable code, so it is sent as 0, the same value an empty box gives.
    if (o.Tif == '?')
        o.Tif = 0;
    o.Currency = oeShown_ ? v.currency : std::string();
    // The price: a number or a keyword; an empty text means the bar's price entry, which must
    // hold one too (an empty entry is no market order: the trader types the market keyword).
    const std::string price = priceText.empty() ? v.price : priceText;
    // The second test belongs to the bar alone: a clicked price has nothing to do with a second
    // price that may still stand in the bar.
    const bool priceOk = IsValidPrice(price, false) || (priceText.empty() && v.secondPrice != 0 && IsValidPrice(price, true));
    if (!priceOk) {
        services_.Warn(services_.LoadResString(2903));
        priceEntry_->setFocus();
        return false;
    }
    // The bar's price type and second price apply only to the bar's own price. For a passed price
    // the stop flag decides: with it the order is a stop, without it a limit, or market when the
    // text is the market keyword.
    if (priceText.empty())
        services_.ApplyPriceType(o, v.price, v.priceType, v.secondPrice);
    else
        services_.ApplyPriceType(o, priceText, stop ? services_.LoadResString(2823) : std::string(), 0);
    const auto failure = CheckLadderOrder(o, oeShown_, [this](const std::string& a) { return services_.AccountKnown(a); });
    if (failure) {
        services_.Warn(services_.LoadResString(failure->warningId));
        // The control to correct comes from the check itself, so the focus goes to the field the
        // warning is about.
        if (QWidget* w = FindCtrl(this, failure->controlId))
            w->setFocus();
        return false;
    }
    // The order is passed by reference and the dialog works on it directly, so what is sent below
    // is the order as the dialog leaves it.
    if (confirmOrders && !services_.ConfirmOrder(o))
        return false;
    // Without a gate nothing is sent, yet the code below still runs: AfterSendAction is told the
    // outcome and picks the step that goes with it.
    const bool sent = gate != nullptr && gate->SendOrder(o, nullptr);
    switch (AfterSendAction(oneSideWindow, sent, afterAction)) {
    // Returns at once, since there is no point in moving the focus in a window that was just asked
    // to close.
    case AfterSend::CloseWindow: emit closeRequested(); return sent;
    case AfterSend::Prefill: PrefillBar(true); break;
    case AfterSend::ClearSymbol:
        SetSymbolBoxText(std::string());
        emit symbolChosen(QString());
        break;
    case AfterSend::ClearQtyAndPrice:
        qty_->clear();
        priceEntry_->setEditText(QString());
        break;
    case AfterSend::Nothing: break;
    }
    if (afterFocus == 1)
        priceEntry_->setFocus();
    else
        symbolBox_->setFocus();
    return sent;
}

bool IDomeServices::ConfirmOrder(COrderMsg& order) {
    CDomeConfirmDlg dlg(&order, *this, QApplication::activeWindow());
    return RunDialog(dlg);
}

bool IDomeServices::Ask(const std::string& text, const std::string& caption) {
    return XMessageBox(QApplication::activeWindow(), text, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// GroupCancel supplies the texts, the code and which of two service calls applies, so a new kind
// of group is described there and not here. The question appears only when the setting asks for
// it; a no cancels nothing.
void CDomeView::CancelGroup(CancelGroupKind kind) {
    const CancelGroupInfo g = GroupCancel(kind);
    const std::string text = Format(services_.LoadResString(g.messageId).c_str(), symbol_.c_str());
    if (services_.MultiCancelConfirm() && !services_.Ask(text, services_.LoadResString(g.captionId)))
        return;
    if (g.op == CancelOp::ByCategory)
        services_.CancelOrders(symbol_, g.code);
    else
        services_.CancelMostAggressive(symbol_, g.code);
}

void CDomeView::CancelOrdersAtPrice(int row) {
    // Row 0 is the ladder's header; prices start at row 1.
    if (row < 1 || row >= ladder_.RowCount())
        return;
    // Taken before the question, because the row number may point to another price once it is
    // answered.
    const PriceInt price = ladder_.PriceAt(row);
    if (services_.MultiCancelConfirm() && !services_.Ask(services_.LoadResString(4668), services_.LoadResString(4669)))
        return;
    // The question ran the event loop: the ladder's rows may have moved, the price's row is found again.
    row = ladder_.RowOfPrice(price);
    if (row < 1)
        return;
    for (const DomeOrder& o : OrdersToCancelAtRow(ladder_, row))
        CancelOwnOrder(o);
}

bool CDomeView::CancelOwnOrder(const DomeOrder& order) {
    // The order server finds the order by its record id; nothing else is filled in.
    COrderMsg c;
    c.SetRequestKind(MsgReasons::Cancel);
    c.Instrument = 'F';
    c.Acct = order.acct;
    c.RecordId = order.id;
    return gate != nullptr && gate->SendOrder(c, nullptr);
}

// Replaces the row's orders one by one and returns how many were sent. An order that can no longer
// be copied is passed over and the others still go out, so the count may be lower than the number
// of orders in the row.
int CDomeView::ChangeOrdersAtPrice(int row, const ChangeValues& values, bool onlyQtyIncrease) {
    if (!services_.CanReplace())
        return 0;
    int sent = 0;
    for (const DomeOrder& o : OrdersToCancelAtRow(ladder_, row)) {
        COrderMsg r;
        if (!services_.CopyOrderToMsg(o.id, r))
            continue;
        r.SetRequestKind(MsgReasons::Replace);
        // The old quantity and account are saved before anything is changed, as the replacement
        // carries both the old and the new values.
        r.OldQty = r.Qty;
        r.OldAcct = r.Acct;
        r.ClOrdId.clear();
        if (values.quantity > 0) {
            // The open part grows or shrinks by the change in size: an order for 100 with 40 still
            // open, changed to 150, leaves 150 - 100 + 40 = 90 open, which with the 60 done makes
            // 150. This must come before Qty is overwritten. A quantity of 0 or less leaves the
            // size as it was.
            r.LvsQty = values.quantity - r.Qty + o.lvsQty;
            r.Qty = values.quantity;
            if (onlyQtyIncrease)
                r.AddReason(MsgReasons::QtyIncrease);
        }
        services_.ApplyPriceType(r, values.priceText, values.priceTypeText, values.secondPrice);
        if (gate != nullptr && gate->SendOrder(r, nullptr))
            ++sent;
    }
    return sent;
}

// Moves the orders of the pressed row to the price of the drop row and returns how many
// replacements were sent. It asks no question, and the sizes stay the same. OnLadderClick has made
// sure that both ends lie in the own-orders column.
int CDomeView::DragRowOrders(int pressRow, int dropRow) {
    if (dropRow < 1 || dropRow >= ladder_.RowCount() || !services_.CanReplace())
        return 0;
    const std::vector<DomeOrder> orders = OrdersToCancelAtRow(ladder_, pressRow);
    const double drop = FromPriceInt(ladder_.PriceAt(dropRow), ladder_.Decimals());
    int sent = 0;
    for (const DomeOrder& o : orders) {
        // Each order gets its own prices from the drop price, and DragPrices is told whether
        // others are moving with it.
        const DraggedPrices prices = DragPrices(o, drop, orders.size() > 1);
        COrderMsg r;
        if (!services_.CopyOrderToMsg(o.id, r))
            continue;
        r.SetRequestKind(MsgReasons::Replace);
        r.OldQty = r.Qty;
        r.OldAcct = r.Acct;
        r.ClOrdId.clear();
        r.LmtPrice = prices.lmtPrice;
        r.StpPrice = prices.stpPrice;
        // Otherwise the order keeps the type it was copied with.
        if (prices.becomesLimit)
            r.PriceType = static_cast<int>(PriceTypes::Lmt);
        if (gate != nullptr && gate->SendOrder(r, nullptr))
            ++sent;
    }
    return sent;
}

// Uses the default destination and its time in force, not what the bar shows, so the close does
// not depend on a half-filled entry.
void CDomeView::ClosePosition() {
    const std::string text = Format(services_.LoadResString(4670).c_str(), symbol_.c_str());
    if (services_.MultiCoverConfirm() && !services_.Ask(text, services_.LoadResString(4671)))
        return;
    const std::string dest = services_.DefaultDestination();
    services_.ClosePositions(symbol_, dest, services_.DefaultTif(dest));
}

// Stores the items and the row's price as text for OnPriceMenuCommand, so the order goes out at
// the price the menu showed even when the ladder scrolls while it is open. A row out of range
// leaves the stored menu empty, and no command can match it.
std::vector<PriceMenuItem> CDomeView::PreparePriceMenu(int row, int col) {
    menu_.clear();
    if (row < 1 || row >= ladder_.RowCount())
        return menu_;
    const int d = ladder_.Decimals();
    menuPrice_ = DoubleToString(FromPriceInt(ladder_.PriceAt(row), d), false);
    const int kind = LadderKindAt(col);
    menu_ = PriceMenuItems(kind != kBidTotal && kind != kBidSize, menuPrice_);
    return menu_;
}

bool CDomeView::OnPriceMenuCommand(int command) {
    // Only commands of the last prepared menu are accepted. A market item passes the keyword in
    // place of the stored price, and SendLadderOrder then sorts out the rest.
    for (const PriceMenuItem& item : menu_)
        if (item.command == command)
            return SendLadderOrder(item.side, item.market ? services_.LoadResString(2879) : menuPrice_, item.stop);
    return false;
}

void CDomeView::ShowPriceMenu(int row, int col) {
    const auto items = PreparePriceMenu(row, col);
    if (items.empty())
        return;
    QMenu menu(this);
    for (const PriceMenuItem& item : items) {
        QAction* a = menu.addAction(QString::fromStdString(item.text));
        a->setData(item.command);
        if (item.command == 33088)
            menu.addSeparator();
    }
    // The row commands act on the clicked cell, which becomes the ladder's focus cell.
    ladderGrid_->SetFocusCell(row, col);
    menu.addSeparator();
    // Filled in after the focus cell is set: IsCommandEnabled asks FocusRowTarget, which reads
    // that cell, and would otherwise judge the row that had the focus before the click.
    for (int command : {kCancelRowCommand, kChangeRowCommand, kCancelAllCommand}) {
        QAction* a = menu.addAction(QString::fromStdString(services_.LoadResString(command)));
        a->setData(command);
        a->setEnabled(IsCommandEnabled(command));
    }
    if (QAction* chosen = menu.exec(QCursor::pos())) {
        const int command = chosen->data().toInt();
        if (!OnPriceMenuCommand(command))
            OnCommand(command);
    }
}

// Gives the row that the cancel and change commands act on, or -1, which is why callers test for
// more than 0. The orders are counted only for a row within the ladder, so the header or a cell
// that is not set counts as 0.
int CDomeView::FocusRowTarget() const {
    if (ladderGrid_ == nullptr || !ladderLayout_)
        return -1;
    const CCellID cell = ladderGrid_->GetFocusCell();
    const int count = cell.row >= 1 && cell.row < ladder_.RowCount()
                          ? static_cast<int>(OrdersToCancelAtRow(ladder_, cell.row).size())
                          : 0;
    return IsRowCommandTarget(cell.row, ladder_.RowCount(), LadderKindAt(cell.col) == kOwnOrders, count) ? cell.row : -1;
}

// Returns true when at least one replacement went out. An empty row opens no dialog.
bool CDomeView::ChangeRowOrders(int row) {
    const std::vector<DomeOrder> orders = OrdersToCancelAtRow(ladder_, row);
    if (orders.empty())
        return false;
    const int d = ladder_.Decimals();
    const PriceTypeLabels labels{services_.LoadResString(2879), services_.LoadResString(2823), services_.LoadResString(2712)};
    const RowChange c = RowChangeValues(orders, FromPriceInt(ladder_.PriceAt(row), d), d, labels);
    CDomeChangeDlg dlg(c.values, c.openQuantity, services_, window());
    dlg.SetTick(ladder_.TickSize());
    // Kept because the row number can be stale when the dialog closes.
    const PriceInt price = ladder_.PriceAt(row);
    if (!services_.RunDialog(dlg))
        return false;
    // The dialog ran the event loop: the ladder's rows may have moved, the price's row is found again.
    const int now = ladder_.RowOfPrice(price);
    return now >= 1 && ChangeOrdersAtPrice(now, dlg.Values(), dlg.IsOnlyQtyIncrease()) > 0;
}

// Receives both the press and the release cell. Different cells can only be a drag of own orders;
// the same cell is a click, which puts its price in the bar and may then send, cancel or recentre,
// one of these at most.
void CDomeView::OnLadderClick(int pressRow, int pressCol, int hitRow, int hitCol) {
    if (hitRow < 1 || pressRow < 1 || hitRow >= ladder_.RowCount())
        return;
    if (hitRow != pressRow || hitCol != pressCol) {
        if (LadderKindAt(hitCol) == kOwnOrders && LadderKindAt(pressCol) == kOwnOrders)
            DragRowOrders(pressRow, hitRow);
        return;
    }
    const int d = ladder_.Decimals();
    const std::string price = DoubleToString(FromPriceInt(ladder_.PriceAt(hitRow), d), false);
    // Filled in before any order is sent and also when the click does nothing else, so a click is
    // enough to pick a price for the bar.
    priceEntry_->setEditText(QString::fromStdString(price));
    const int kind = LadderKindAt(hitCol);
    // A side of 0 means that the click settings send nothing for this column, and the column's
    // other actions get their turn.
    if (const char side = LeftClickSide(leftClick, kind)) {
        SendLadderOrder(side, price, false);
    } else if (kind == kOwnOrders && mineCxl) {
        // An empty cell has nothing to cancel, and this spares the trader a pointless question.
        if (!MineCellLook(cells_, hitRow).text.empty())
            CancelOrdersAtPrice(hitRow);
    } else if (kind == kPrice && priceRecenter) {
        CentreLadder();
    }
}

// The flag does more than show the bar: SendLadderOrder reads it to decide whether quantity, time
// in force and currency come from the bar. Hiding needs the second boxes, which are built the
// first time and kept after that.
void CDomeView::SetOrderBarShown(bool on) {
    oeShown_ = on;
    bar_->setVisible(on);
    if (!on)
        BuildSecondBoxes();
}

void CDomeView::SetPositionBarShown(bool on) {
    posShown_ = on;
    posBarW_->setVisible(on);
}

void CDomeView::ColourSymbolBox() {
    if (symbolBox_ == nullptr)  // not built yet
        return;
    const bool changed = SymbolBoxText() != symbol_;
    // The property marks that the box has been coloured once. Without it the first call could find
    // the flag already equal and leave the box without its look.
    if (changed == symbolBoxChanged_ && symbolBox_->property("coloured").toBool())
        return;
    symbolBoxChanged_ = changed;
    symbolBox_->setProperty("coloured", true);
    ShowSymbolLook(symbolBox_, changed ? TypedLook() : ShownLook());
}

void CDomeView::BuildContractTree() {
    ContractServices sv = DefaultContractServices([this](int id) { return services_.LoadResString(id); });
    // A station with a country of its own files the products without a suffix under that market.
    if (auto normalize = services_.SymbolNormalizer())
        sv.normalize = std::move(normalize);
    if (auto international = services_.InternationalTest())
        sv.isInternational = std::move(international);
    // The qualified name is needed: inside this method the plain one finds the member itself and
    // not the free function that builds the tree.
    tvl::ladder::BuildContractTree(tree_, services_.FuturesProducts(), services_.FuturesContracts(), sv,
                                   SharedContractPaths());
    contractBox_->Fill(tree_);
}

// A symbol missing from the shared paths gives an empty text, which the caller takes as nothing to
// select. find is used so that a lookup adds no entry.
std::string CDomeView::PathOfSymbol(const std::string& symbol) {
    const auto& m = SharedContractPaths().paths;
    auto it = m.find(symbol);
    return it == m.end() ? std::string() : it->second;
}

void CDomeView::SelectContractPath(const std::string& path) {
    treePath_ = path;
    contractBox_->SelectPath(path);
}

// ---- quote strip and position bar -------------------------------------------------------------

int CDomeView::StripFigureId(int item) {
    static constexpr int kIds[kStripItems] = {1499, 1024, 1025, 1502, 1500};  // by StripItem
    return kIds[item];
}

// Light text on the dark ground is the neutral look; a colour not listed in the switch keeps it.
void CDomeView::ApplyStripLabel(int item, const StripLabel& v) {
    std::uint32_t back = Rgb(45, 45, 45), fore = Rgb(230, 230, 230);
    switch (v.colour) {
    case StripColour::Up: back = Rgb(0, 128, 0), fore = Rgb(255, 255, 255); break;
    case StripColour::Down: back = Rgb(128, 0, 0), fore = Rgb(255, 255, 255); break;
    case StripColour::NoOpen: back = Rgb(192, 192, 0), fore = Rgb(0, 0, 0); break;
    default: break;
    }
    stripFigures_->Set(StripFigureId(item), v.text, back, fore);
}

void CDomeView::UpdateQuoteStrip() {
    const DomeQuote* q = ladder_.Quote();
    if (q == nullptr)
        return;
    // The decimals belong to the ladder and can change with the symbol, so they are copied in
    // before the labels are made from them. Without a quote the strip keeps what it shows;
    // clearing it is the job of ResetQuoteStrip.
    stripOptions.decimals = ladder_.Decimals();
    strip_.Update(*q, ladder_.showLast, ladder_.showBook, stripOptions);
    const CSteadyLayoutHold hold(strip_w_->layout());  // one check of the row for the whole strip
    for (int i = 0; i < kStripItems; ++i)
        ApplyStripLabel(i, strip_.labels[static_cast<std::size_t>(i)]);
}

void CDomeView::RecolourQuoteStrip() {
    strip_.Recolour(stripOptions);
    const CSteadyLayoutHold hold(strip_w_->layout());
    for (int i = 0; i < kStripItems; ++i)
        ApplyStripLabel(i, strip_.labels[static_cast<std::size_t>(i)]);
}

void CDomeView::ResetQuoteStrip() {
    strip_.Reset();
    const CSteadyLayoutHold hold(strip_w_->layout());
    for (int i = 0; i < kStripItems; ++i)
        ApplyStripLabel(i, strip_.labels[static_cast<std::size_t>(i)]);
}

void CDomeView::UpdatePositionBar(const PositionFacts* p) {
    // A false result ends the update before the figures and edits are touched. The facts may be
    // null and are passed on as they are; the account comes from the bar, so the figures follow
    // the account shown there.
    if (!FillPositionBar(p, symbol_, BarAccountText(), 2, true, GetSkinColor(kColorWindowText),
                         [](double amount, bool cents) { return FormatCurrency(amount, false, cents); }, posBar_))
        return;
    posBarW_->SetFigures(PositionFiguresOf(posBar_));
    ShowPositionEdits();
}

// Called from both sides: when the edits are first made, to give them the current figures, and at
// each update after that. The edits are made all together, so the first one tells whether they
// exist.
void CDomeView::ShowPositionEdits() {
    if (posEdits_[0] == nullptr)
        return;
    const auto figures = PositionFiguresOf(posBar_);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        QLineEdit* e = posEdits_[i];
        e->setText(QString::fromStdString(figures[i].text));
        // The ground must be the one InkGround gives for edits, or InkOf finds no ink and each
        // edit gets a sheet of its own.
        SetColours(e, Rgb(45, 45, 45), figures[i].colour);
    }
}

} // namespace tvl::ladder

namespace tvl::ladder {

// The id picks the field for both reading and writing: 2209 the quantity, 2210 the price entry,
// otherwise the second price. The pad starts from the field's present text, and an empty result
// leaves the field unchanged.
void CDomeView::RunNumberPad(int id) {
    QWidget* target = id == 2209 ? static_cast<QWidget*>(qty_) : (id == 2210 ? static_cast<QWidget*>(priceEntry_) : price2_);
    const std::string now = id == 2210 ? Text(priceEntry_) : (id == 2209 ? qty_->text() : price2_->text()).toStdString();
    const auto typed = tvl::dialogs::RunKeypad(target, id == 2209 ? tvl::dialogs::KeypadKind::Quantity
                                                                   : tvl::dialogs::KeypadKind::Price, now);
    if (!typed)
        return;
    if (id == 2209)
        qty_->setText(QString::fromStdString(*typed));
    else if (id == 2210)
        priceEntry_->setEditText(QString::fromStdString(*typed));
    else
        price2_->setText(QString::fromStdString(*typed));
}

// Returns true when the command was taken here, even if there was nothing to do. The order of the
// tests decides: hotkey buttons, the two dialogs and the hotkey table come before the fixed ids,
// so an id the table runs never reaches the switch.
bool CDomeView::OnCommand(int id) {
    if (id >= kHotkeyButtonFirst && id < kHotkeyButtonFirst + kHotkeyButtonCount) {
        RunHotkeyButton(static_cast<unsigned>(hotkeys_[static_cast<std::size_t>(id - kHotkeyButtonFirst)].command));
        return true;
    }
    if (id == 32942) {
        RunSettingsDialog();
        return true;
    }
    if (id == kHotkeyEditorCommand) {
        // For a manager the command is swallowed without opening the editor, in line with
        // IsCommandEnabled. The buttons are laid out again only when the edit was confirmed.
        if (!services_.ManagerMode() && services_.EditHotkeyButtons(hotkeys_, this))
            LayoutHotkeyButtons();
        return true;
    }
    // Ids of 0 or less are kept out before the cast, which would turn a negative one into a large
    // number. A command the table neither prefills nor sends goes on to the switch.
    if (const CHotKeyTable* table = services_.HotKeys(); table != nullptr && id > 0) {
        const HotkeyDispatch d = ClassifyHotkeyCommand(*table, static_cast<unsigned>(id));
        if (d.run == HotkeyRun::Prefill) {
            ExecuteHotKey(d.id);
            return true;
        }
        if (d.run == HotkeyRun::Send) {
            ExecuteSendHotKey(d.id);
            return true;
        }
    }
    switch (id) {
    case 1202: case 1203: case 1204: case 1205: case 1206: SelectPreset(id - 1202); return true;
    case 1208: SelectPreset(5); return true;
    case kCancelRowCommand:
        // The target is looked up again here and not taken from the enabled state, as the row may
        // have lost its orders in the meantime.
        if (const int row = FocusRowTarget(); row > 0)
            CancelOrdersAtPrice(row);
        return true;
    case kChangeRowCommand:
        if (const int row = FocusRowTarget(); row > 0)
            ChangeRowOrders(row);
        return true;
    case kCancelAllCommand: CancelGroup(CancelGroupKind::All); return true;
    case 1191: ScrollLadderUp(); return true;
    case 1192: ScrollLadderDown(); return true;
    case 1168: CentreLadder(); return true;
    case 2209: case 2210: case 2211: RunNumberPad(id); return true;
    case 32939: SetOrderBarShown(!oeShown_); return true;
    case 32940: SetPositionBarShown(!posShown_); return true;
    case 32917:
        ShowHeaders(!showHeader);
        AutosizeBookColumns(false);
        return true;
    case 33160:
        showScroll = !showScroll;
        for (CGridCtrl* g : {bidGrid_, askGrid_})
            if (g != nullptr)
                g->SetShowScrollBars(showScroll);
        AutosizeBookColumns(false);
        return true;
    case 106:
        // False passes the command on as not handled: the ladder layout has no book columns to
        // size.
        if (ladderLayout_)
            return false;
        AutosizeBookColumns(true);
        return true;
    default: return false;
    }
}

bool CDomeView::IsCommandChecked(int id) const {
    switch (id) {
    case 32939: return oeShown_;
    case 32940: return posShown_;
    case 32917: return showHeader;
    case 33160: return showScroll;
    default: return false;
    }
}

// An id that is not listed counts as enabled, so a new command that depends on a state needs a
// case here.
bool CDomeView::IsCommandEnabled(int id) const {
    switch (id) {
    case 106: return !ladderLayout_;
    case kCancelRowCommand:
    case kChangeRowCommand: return FocusRowTarget() > 0;
    case kHotkeyEditorCommand: return !services_.ManagerMode();   // a manager keeps no hotkey buttons
    // The window's own commands by its state: restore a minimised or maximised window, move and
    // size one that is neither, minimise or maximise one not already so.
    case 61728: return window()->isMinimized() || window()->isMaximized();
    case 61456:
    case 61440: return !window()->isMinimized() && !window()->isMaximized();
    case 61472: return !window()->isMinimized();
    case 61488: return !window()->isMaximized();
    default: return true;
    }
}

void CDomeView::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void CDomeView::dragMoveEvent(QDragMoveEvent* e) {
    // Dragging over the view always offers a copy.
    e->setDropAction(Qt::CopyAction);
    // Accepted without looking at the data: a drag without text was already turned away on
    // entering, and such a drag sends no moves.
    e->accept();
}

void CDomeView::dropEvent(QDropEvent* e) {
    // The drop is accepted only when the text really yields a symbol, so the source is told the
    // truth about the outcome.
    if (e->mimeData()->hasText() && DropText(e->mimeData()->text().toStdString()))
        e->acceptProposedAction();
}

// The drag object takes over the data, and Qt disposes of the drag when it ends. exec returns only
// after the drop and runs an event loop meanwhile, so a caller must not count on its state being
// unchanged afterwards.
void IDomeServices::DragText(QWidget* source, const std::string& text) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

// Follows press and move in symbolPress_, where a negative x means that no left press is being
// tracked. It returns true only for the move that carried out a drag; other events go on, so the
// caret and text selection keep working.
bool CDomeView::FilterSymbolDrag(QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
        return false;
    auto* m = static_cast<QMouseEvent*>(e);
    if (t == QEvent::MouseButtonPress) {
        // The press still places the caret; only a move with the button held carries the symbol.
        symbolPress_ = m->button() == Qt::LeftButton ? m->position().toPoint() : QPoint(-1, -1);
        return false;
    }
    // The distance is the sum of both axes: with a threshold of 10, a move from (20, 5) to (26, 8)
    // is 9 and does nothing, while (28, 8) is 11 and starts the drag. The button test also stops
    // later moves from using a press that was already released.
    if (t == QEvent::MouseButtonRelease || symbolPress_.x() < 0 || !(m->buttons() & Qt::LeftButton) ||
        (m->position().toPoint() - symbolPress_).manhattanLength() < QApplication::startDragDistance())
        return false;
    // Forgotten before the drag starts, as its event loop could deliver another move and start a
    // second one from the same press.
    symbolPress_ = QPoint(-1, -1);
    if (symbol_.empty())
        return false;
    CDragAndDropInfo info;
    info.m_lstFirst.push_back(symbol_);
    services_.DragText(symbolBox_, info.IncodeFixString());
    return true;
}

// Reads the format that FilterSymbolDrag writes. Of several symbols only the first is taken, and a
// text that decodes to none changes nothing. The box is filled by code, so the choice is announced
// here.
bool CDomeView::DropText(const std::string& text) {
    CDragAndDropInfo info;
    info.DecodeFixString(text);
    if (info.m_lstFirst.empty() || info.m_lstFirst.front().empty())
        return false;
    SetSymbolBoxText(info.m_lstFirst.front());
    emit symbolChosen(QString::fromStdString(info.m_lstFirst.front()));
    window()->activateWindow();
    return true;
}

} // namespace tvl::ladder

namespace tvl::ladder {

// Puts a whole set of settings into the view; CollectSettings is the way back, and a new setting
// needs a line in both. The bars must exist already. The quantity field is not refreshed here, so
// RunSettingsDialog prefills the bar afterwards.
void CDomeView::ApplySettings(const CDomeSettings& st) {
    colours_ = st.colours;
    // Runs before the grids take their colours, so that they see the set complete with its derived
    // ones.
    colours_.Derive();
    if (ladderGrid_ != nullptr) {
        ladderGrid_->SetGridBkColor(colours_.gridBack1);
        ladderGrid_->SetTextBkColor(colours_.gridBack1);
        ladderGrid_->SetTextColor(colours_.gridText);
        ladderGrid_->SetGridLineColor(colours_.gridLines);
    }
    showGrid = st.showGrid;
    for (CGridCtrl* g : {bidGrid_, askGrid_})
        if (g != nullptr) {
            g->SetGridLineColor(colours_.gridLines);
            g->SetGridLines(showGrid ? GVL_BOTH : GVL_NONE);
        }
    // Settings without a font leave the present one in place.
    if (st.font) {
        font_ = st.font;
        ApplyGridFont(*font_);
    }
    theme_ = st.theme;
    schemes_ = st.schemes;
    ApplyTheme(theme_, schemes_);
    // BboHilite holds ask size, ask, last, bid, bid size; the strip numbers them 1 to 5.
    for (std::size_t i = 0; i < st.bboHilite.size(); ++i)
        stripOptions.hilite[i + 1] = st.bboHilite[i];
    brokerCode = st.brokerCode;
    brokerName = st.brokerName;
    autosizeCols = st.autosizeCols != 0;
    showScroll = st.showScroll;
    tradeSound = st.tradeSound;
    tradeWavFile = st.tradeWavFile;
    presetQty_ = st.presets;
    for (std::size_t i = 0; i < presets_.size(); ++i)
        presets_[i]->setText(QString::number(presetQty_[i]));
    preset_ = st.selectedPreset;
    if (preset_ >= 0 && preset_ < 6)
        presets_[static_cast<std::size_t>(preset_)]->setChecked(true);
    // A negative value means that no default is given, and the present one stays; 0 is taken as a
    // real value.
    if (st.defQty >= 0)
        defQty_ = st.defQty;
    bidWidths_ = st.bidWidths;
    askWidths_ = st.askWidths;
    // Stops at the shorter of the stored kinds and the grid's columns, so settings and a grid with
    // fewer columns go together. The null test sits in the loop condition because either grid may
    // be absent.
    for (CGridCtrl* g : {bidGrid_, askGrid_})
        for (int k = 0; g != nullptr && k < kBookKinds && k < g->GetColumnCount(); ++k)
            g->SetColumnWidth(k, (g == bidGrid_ ? bidWidths_ : askWidths_)[static_cast<std::size_t>(k)]);
    hotkeys_ = st.hotkeys;
    LayoutHotkeyButtons();
    SetOrderBarShown(st.oeBar);
    SetPositionBarShown(st.posBar);
    showHeader = st.showHeader;
    if (ladderGrid_ != nullptr)
        ApplyLadderColumns(st.columns);
    else
        ShowHeaders(showHeader);
    RefreshSideGrids();
    AutosizeBookColumns(false);
    RepaintLadder();
}

void CDomeView::ApplyGridFont(const DomeFont& f) {
    const QFont font = ToQFont(f);
    for (CGridCtrl* g : {ladderGrid_, bidGrid_, askGrid_})
        if (g != nullptr)
            g->SetGridFont(font);
    if (ladderGrid_ != nullptr)
        SyncLadderRows();
}

// The dialog works on a collected copy, so cancelling it leaves the view as it was.
void CDomeView::RunSettingsDialog() {
    CDomeSettings st;
    CollectSettings(st);
    CDomeSettingsDlg dlg(st, services_, ladderLayout_, this);
    if (!services_.RunDialog(dlg))
        return;
    // Remembered before ApplySettings overwrites them, as the column code below acts on the
    // difference only.
    const bool hadCode = brokerCode, hadName = brokerName;
    ApplySettings(dlg.Values());
    // Comes after the settings, which carry the strip's highlight colours; the labels shown so far
    // still have the old ones.
    RecolourQuoteStrip();
    PrefillBar(true);
    // Without autosizing the broker columns open or close at their usual widths as switched.
    if (!autosizeCols)
        for (CGridCtrl* g : {bidGrid_, askGrid_}) {
            if (g == nullptr)
                continue;
            // A width the trader set by hand survives as long as the switch was not touched.
            // Turned on, the column opens at 40; turned off, it closes to 0.
            if (brokerCode != hadCode && kBrokerCode < g->GetColumnCount())
                g->SetColumnWidth(kBrokerCode, brokerCode ? 40 : 0);
            if (brokerName != hadName && kBrokerName < g->GetColumnCount())
                g->SetColumnWidth(kBrokerName, brokerName ? 80 : 0);
            g->viewport()->update();
        }
}

void CDomeView::ApplyEntrySettings(const DomeEntrySettings& e, int flags) {
    // The quantity needs both its flag and a positive value: with flags of 0 the window keeps its
    // own default whatever the settings hold. The settings below are taken over regardless of the
    // flags.
    if ((flags & 0x20000) != 0 && e.defaultQuantity > 0)
        defQty_ = e.defaultQuantity;
    leftClick = e.leftClick;
    cells_.lastSzDisplay = e.lastSzDisplay;
    // The two layouts have separate confirmation settings; SendLadderOrder reads only the
    // resulting flag.
    confirmOrders = ladderLayout_ ? e.domeConfirm : e.orderConfirm;
    cells_.displayOrders = e.displayOrders;
    mineCxl = e.mineCxl;
    priceRecenter = e.priceRecenter;
    posChg = e.posChg;
    symAcctChg = e.symAcctChg;
    cursorClick = e.cursorClick;
    rClickCursor = e.rClickCursor;
    afterAction = e.afterAction;
    afterFocus = e.afterFocus;
    stripOptions.tickSign = e.tickSign;
    for (CGridCtrl* g : {bidGrid_, askGrid_})
        if (g != nullptr)
            g->SetShowScrollBars(showScroll);
    for (CGridCtrl* g : {ladderGrid_, bidGrid_, askGrid_})
        if (g != nullptr)
            g->EnableTitleTips(e.textTips);
    // The symbol box completes from its own history while the setting is on.
    SetSymbolCompletion(symbolBox_, e.symAutoComplete);
    RepaintLadder();
    RefreshSideGrids();
}

// The reverse of ApplySettings, reading the live state. It changes nothing in the view, so it can
// serve both the settings dialog and saving.
void CDomeView::CollectSettings(CDomeSettings& st) const {
    st.colours = colours_;
    st.theme = theme_;
    st.schemes = schemes_;
    for (std::size_t i = 0; i < st.bboHilite.size(); ++i)
        st.bboHilite[i] = stripOptions.hilite[i + 1];
    st.oeBar = oeShown_;
    st.posBar = posShown_;
    st.tradeSound = tradeSound;
    st.tradeWavFile = tradeWavFile;
    st.brokerCode = brokerCode;
    st.brokerName = brokerName;
    st.showHeader = showHeader;
    st.autosizeCols = autosizeCols ? 1 : 0;
    st.showScroll = showScroll;
    st.presets = presetQty_;
    st.selectedPreset = preset_;
    st.defQty = defQty_;
    st.hotkeys = hotkeys_;
    st.showGrid = showGrid;
    // When no font was ever set, the one a grid really uses is taken, from the ladder first and
    // else from the bid side. With neither grid the font in st stays as it came.
    if (font_)
        st.font = font_;
    else if (const CGridCtrl* g = ladderGrid_ != nullptr ? ladderGrid_ : bidGrid_)
        st.font = FromQFont(g->GetGridFont());
    if (ladderGrid_ != nullptr)
        st.columns = CurrentLadderColumns();
    // The remembered widths go in first and the live ones overwrite them, so a column the grid
    // does not have at present keeps its stored width.
    st.bidWidths = bidWidths_;
    st.askWidths = askWidths_;
    for (const CGridCtrl* g : {bidGrid_, askGrid_})
        for (int k = 0; g != nullptr && k < kBookKinds && k < g->GetColumnCount(); ++k)
            (g == bidGrid_ ? st.bidWidths : st.askWidths)[static_cast<std::size_t>(k)] = g->GetColumnWidth(k);
}

} // namespace tvl::ladder
