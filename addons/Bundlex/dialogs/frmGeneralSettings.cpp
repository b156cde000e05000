// The colour chooser opens without blocking; its answer comes back through ColourChosen, where 0
// (black, or a cancelled chooser) puts back the stored colour.
#include "addons/Bundlex/dialogs/frmGeneralSettings.h"

#include "addons/Bundlex/dialogs/DialogSupport.h"
#include "addons/shared/VbText.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tvl::bundlex {

namespace {

// Builds the settings dialog in code and keeps its controls in step with a GeneralSettingsModel.
// The constructor creates the widgets, lays them out, connects them, and only then loads the model
// and shows it. List ticks, rounding, colours and two of the check boxes reach the model as they
// change; the remaining controls are read when OK is pressed. The Show methods carry values the
// other way, with filling_ telling the list handlers to ignore ticks set by code. OK checks the
// reserve quantity first, then saves, closes and has the host reload and redraw.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Names become rows in array order, so a row number is also the index into the names and, through
// ShowTicks, into the model's ticks. The count must not exceed the array, as nothing here checks
// it. Setting a check state, even Unchecked, is what makes Qt draw the box; the flag alone shows
// none.
QListWidget* CheckList(const char* name, const char* const* items, int count, QWidget* parent) {
    auto* l = Named(new QListWidget(parent), name);
    for (int i = 0; i < count; ++i) {
        auto* it = new QListWidgetItem(QString::fromUtf8(items[i]), l);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    return l;
}

// A check box's stored value (0 clear, 1 ticked, 2 greyed) and Qt's state.
Qt::CheckState ToState(int v) { return v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked; }
// Undoes ToState for 0, 1 and 2. Another number, say 5, is shown as Unchecked there and so comes
// back as 0.
int FromState(Qt::CheckState s) { return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0; }

// A value that yields no red, green and blue gets the palette's button colour, so the caller still
// has something to paint.
QColor OleToColor(std::int32_t ole) {
    if (const auto rgb = addons::OleColorToRgb(static_cast<std::uint32_t>(ole)))
        return QColor(rgb->r, rgb->g, rgb->b);
    return QApplication::palette().color(QPalette::Button);
}

} // namespace

// The host is kept by reference and used again on OK, so it must outlive the window.
frmGeneralSettings::frmGeneralSettings(BundlexHost& host, QWidget* parent)
    : QDialog(parent), model(host.Settings().Settings), host_(host) {
    setObjectName(QStringLiteral("frmGeneralSettings"));
    setWindowTitle(QStringLiteral("Basket Info Columns"));
    const auto button = [this](const char* text, const char* name) {
        auto* b = Named(new QPushButton(QString::fromUtf8(text), this), name);
        // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter in
        // the reserve field would press one of them.
        b->setAutoDefault(false);
        return b;
    };
    const auto check = [this](const char* text, const char* name) {
        return Named(new QCheckBox(QString::fromUtf8(text), this), name);
    };
    chkReserve = check("Send OTC orders using reserve qty.", "chkReserve");
    txtReserve = Named(new QLineEdit(this), "txtReserve");
    chkConfimSend = check("Before sending basket", "chkConfimSend");
    chkConfirmCxl = check("Before canceling basket", "chkConfirmCxl");
    chkConfirmChg = check("Before changing basket", "chkConfirmChg");
    const char* rounds[3] = {"Ones", "Tens", "Hundreds"};
    // The three buttons share one object name, so only the index tells them apart: 0 ones, 1 tens,
    // 2 hundreds, the number handed to model.SetRound.
    for (int i = 0; i < 3; ++i)
        optRound[i] = Named(new QRadioButton(QString::fromLatin1(rounds[i]), this), "optRound");
    chkBasketBttns = check("Show basket buttons", "chkBasketBttns");
    cbDecimals = Named(new QComboBox(this), "cbDecimals");
    // The model stores the position in this list, not the number of places: index 0 means 2 places
    // and index 2 means 4. Reordering the entries would change what a stored value means.
    cbDecimals->addItems({"2", "3", "4"});
    lbBasketItemsCols = CheckList("lbBasketItemsCols", kItemsColsNames, 20, this);
    cmdItemsColsSA = button("Select All", "cmdItemsColsSA");
    cmdItemsColsCA = button("Clear All", "cmdItemsColsCA");
    cmdBuyColor = button("BUY...", "cmdBuyColor");
    cmdSellColor = button("SELL...", "cmdSellColor");
    cmdShortColor = button("SHRT...", "cmdShortColor");
    for (QPushButton* b : {cmdBuyColor, cmdSellColor, cmdShortColor}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setAutoFillBackground(true);
    }
    cmdDefault = button("Restore Defaults", "cmdDefault");
    chkOpenBasketInfo = check("Display basket information", "chkOpenBasketInfo");
    chkShowAllOrders = check("Show all baskets", "chkShowAllOrders");
    lbBasketInfoCols = CheckList("lbBasketInfoCols", kInfoColsNames, 13, this);
    cmdInfoColsSA = button("Select All", "cmdInfoColsSA");
    cmdInfoColsCA = button("Clear All", "cmdInfoColsCA");
    lbButtons = CheckList("lbButtons", kButtonsNames, 21, this);
    cmdButtonsSA = button("Select All", "cmdButtonsSA");
    cmdButtonsCA = button("Clear All", "cmdButtonsCA");
    cmdSave = button("OK", "cmdSave");
    cmdCancel = button("Cancel", "cmdCancel");

    const auto group = [this](const char* title) { return new QGroupBox(QString::fromUtf8(title), this); };
    auto* left = new QVBoxLayout;
    {
        auto* g = group("Order Attributes");
        auto* l = new QGridLayout(g);
        l->addWidget(chkReserve, 0, 0, 1, 2);
        l->addWidget(new QLabel(QStringLiteral("Quantity to display:"), g), 1, 0);
        l->addWidget(txtReserve, 1, 1);
        left->addWidget(g);
        g = group("Display Confirmation");
        auto* v = new QVBoxLayout(g);
        for (QCheckBox* c : {chkConfimSend, chkConfirmCxl, chkConfirmChg})
            v->addWidget(c);
        left->addWidget(g);
        g = group("Share Rounding");
        v = new QVBoxLayout(g);
        for (QRadioButton* r : optRound)
            v->addWidget(r);
        left->addWidget(g);
        g = group("Basket Buttons");
        (new QVBoxLayout(g))->addWidget(chkBasketBttns);
        left->addWidget(g);
        g = group("Quotes");
        auto* h = new QHBoxLayout(g);
        h->addWidget(new QLabel(QStringLiteral("Decimal places:"), g));
        h->addWidget(cbDecimals);
        left->addWidget(g);
        left->addStretch();
    }
    const auto listBox = [&](const char* title, std::initializer_list<QWidget*> above, QListWidget* list,
                             QPushButton* sa, QPushButton* ca) {
        auto* g = group(title);
        auto* v = new QVBoxLayout(g);
        for (QWidget* w : above)
            v->addWidget(w);
        v->addWidget(list);
        auto* h = new QHBoxLayout;
        h->addWidget(sa);
        h->addWidget(ca);
        v->addLayout(h);
        return g;
    };
    auto* grid = new QGridLayout;
    grid->addWidget(listBox("Basket Items Columns", {}, lbBasketItemsCols, cmdItemsColsSA, cmdItemsColsCA), 0, 0);
    grid->addWidget(listBox("Basket Info Columns", {chkOpenBasketInfo, chkShowAllOrders}, lbBasketInfoCols,
                            cmdInfoColsSA, cmdInfoColsCA),
                    0, 1);
    // Spans rows 0 and 1, beside the two column lists and the colour group under them; the OK row
    // then takes row 2.
    grid->addWidget(listBox("Optional Buttons", {}, lbButtons, cmdButtonsSA, cmdButtonsCA), 0, 2, 2, 1);
    {
        auto* g = group("Order Button Colors");
        auto* h = new QHBoxLayout(g);
        for (QPushButton* b : {cmdBuyColor, cmdSellColor, cmdShortColor, cmdDefault})
            h->addWidget(b);
        grid->addWidget(g, 1, 0, 1, 2);
    }
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(cmdSave);
    okRow->addWidget(cmdCancel);
    grid->addLayout(okRow, 2, 2);
    auto* all = new QHBoxLayout(this);
    all->addLayout(left);
    all->addLayout(grid, 1);

    // itemChanged also fires when code sets a tick, and Toggle is given only a position, not the
    // new state. Without the filling_ test, showing the model would toggle it again. Positions
    // count from 1 in the model, so the first row, 0, is passed as 1.
    const auto toggles = [this](QListWidget* list, FlagList which) {
        connect(list, &QListWidget::itemChanged, this, [this, list, which](QListWidgetItem* it) {
            if (filling_)
                return;
            model.Toggle(which, list->row(it) + 1);
        });
    };
    toggles(lbBasketItemsCols, FlagList::Items);
    toggles(lbBasketInfoCols, FlagList::Info);
    toggles(lbButtons, FlagList::Buttons);
    // ShowDependents disables a list but not its two buttons, so the click has to ask the model
    // whether the list is enabled. The model changes first and the ticks are then redrawn from it,
    // with the toggle handler held off by ShowTicks.
    const auto all2 = [this](QPushButton* b, QListWidget* list, FlagList which, bool select) {
        connect(b, &QPushButton::clicked, this, [this, list, which, select] {
            if (!model.ListEnabled(which))
                return;
            select ? model.SelectAll(which) : model.ClearAll(which);
            ShowTicks(list, which == FlagList::Items ? model.itemTicks
                                : which == FlagList::Info ? model.infoTicks
                                                          : model.buttonTicks);
        });
    };
    all2(cmdItemsColsSA, lbBasketItemsCols, FlagList::Items, true);
    all2(cmdItemsColsCA, lbBasketItemsCols, FlagList::Items, false);
    all2(cmdInfoColsSA, lbBasketInfoCols, FlagList::Info, true);
    all2(cmdInfoColsCA, lbBasketInfoCols, FlagList::Info, false);
    all2(cmdButtonsSA, lbButtons, FlagList::Buttons, true);
    all2(cmdButtonsCA, lbButtons, FlagList::Buttons, false);
    // clicked comes from the user's action and not from setChecked, so ShowModel can set these
    // buttons without calling SetRound.
    for (int i = 0; i < 3; ++i)
        connect(optRound[i], &QRadioButton::clicked, this, [this, i] { model.SetRound(i); });
    // Stored at once rather than on OK, because ShowDependents reads the model and not the box.
    // The signal also fires while ShowModel fills the box, where it writes back the value just
    // shown.
    connect(chkOpenBasketInfo, &QCheckBox::stateChanged, this, [this](int v) {
        model.display = FromState(Qt::CheckState(v));
        ShowDependents();
    });
    connect(chkReserve, &QCheckBox::stateChanged, this, [this](int v) {
        model.reserve = FromState(Qt::CheckState(v));
        ShowDependents();
    });
    const QPushButton* colourButtons[3] = {cmdBuyColor, cmdSellColor, cmdShortColor};
    for (int i = 0; i < 3; ++i)
        connect(colourButtons[i], &QPushButton::clicked, this, [this, i] {
            // The chooser starts on the colour now in the model. It deletes itself on closing, so
            // a new one is made for each click.
            auto* chooser = new QColorDialog(OleToColor(model.colours[i]), this);
            chooser->setObjectName(QStringLiteral("colourChooser"));
            chooser->setOption(QColorDialog::DontUseNativeDialog);
            chooser->setAttribute(Qt::WA_DeleteOnClose);
            connect(chooser, &QColorDialog::finished, this, [this, i, chooser](int r) {
                const QColor c = chooser->selectedColor();
                // Accepted with a valid colour is the one case that yields a packed value; the
                // rest give 0. In the OLE layout red is the lowest byte, so red 255, green 128,
                // blue 0 is 255 + 128 * 256 = 33023.
                const std::int32_t ole = r == QDialog::Accepted && c.isValid()
                                             ? static_cast<std::int32_t>(addons::RgbToOleColor(
                                                   {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())}))
                                             : 0;
                ColourChosen(i, ole);
            });
            chooser->open();
        });
    // Only the colour buttons are redrawn after the defaults are restored.
    connect(cmdDefault, &QPushButton::clicked, this, [this] {
        model.RestoreDefaults();
        ShowColours();
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmGeneralSettings::OnOK);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Loading comes after the connections, so the check box handlers already run while ShowModel
    // fills the controls.
    model.Load(host_.Parts());
    ShowModel();
    setFixedSize(sizeHint());
    // Changing window flags hides a window that is already showing, so this belongs here, before
    // the dialog is first shown.
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// Stops at the shorter of list and vector, so a length mismatch leaves the extra rows as they
// were. The flag does not nest: it is false on return, whatever it was before the call.
void frmGeneralSettings::ShowTicks(QListWidget* list, const std::vector<bool>& ticks) {
    filling_ = true;
    for (int i = 0; i < list->count() && i < static_cast<int>(ticks.size()); ++i)
        list->item(i)->setCheckState(ticks[i] ? Qt::Checked : Qt::Unchecked);
    filling_ = false;
}

void frmGeneralSettings::ShowColours() {
    QPushButton* buttons[3] = {cmdBuyColor, cmdSellColor, cmdShortColor};
    for (int i = 0; i < 3; ++i) {
        const QColor c = OleToColor(model.colours[i]);
        buttons[i]->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(c.name()));
        // Keeps the model's raw number on the button, which the painted colour cannot give back
        // when the palette fallback was used.
        buttons[i]->setProperty("ole", model.colours[i]);
    }
}

// Only a full tick, 1, enables the dependent controls; greyed, 2, counts as off, as 0 does.
void frmGeneralSettings::ShowDependents() {
    lbBasketInfoCols->setEnabled(model.display == 1);
    chkShowAllOrders->setEnabled(model.display == 1);
    txtReserve->setEnabled(model.reserve == 1);
}

void frmGeneralSettings::ShowModel() {
    filling_ = true;
    ShowTicks(lbBasketItemsCols, model.itemTicks);
    ShowTicks(lbBasketInfoCols, model.infoTicks);
    ShowTicks(lbButtons, model.buttonTicks);
    ShowColours();
    for (int i = 0; i < 3; ++i) {
        // An auto-exclusive button that is checked cannot be unchecked by code. Lifting the rule
        // lets each button follow the model alone: round 1 checks only Tens, and a value outside 0
        // to 2 leaves all three clear.
        optRound[i]->setAutoExclusive(false);
        optRound[i]->setChecked(model.round == i);
        optRound[i]->setAutoExclusive(true);
    }
    chkConfimSend->setCheckState(ToState(model.confirm[0]));
    chkConfirmCxl->setCheckState(ToState(model.confirm[1]));
    chkConfirmChg->setCheckState(ToState(model.confirm[2]));
    chkShowAllOrders->setCheckState(ToState(model.showAll));
    chkOpenBasketInfo->setCheckState(ToState(model.display));
    chkBasketBttns->setCheckState(ToState(model.basketButtons));
    chkReserve->setCheckState(ToState(model.reserve));
    txtReserve->setText(Q(model.reserveText));
    cbDecimals->setCurrentIndex(model.decimals);
    // Called explicitly because the box handlers run only on a change: a stored 0 on a box that is
    // already clear sends no signal.
    ShowDependents();
    filling_ = false;
}

// The model settles what a 0 stands for, so the buttons are repainted from the model and not from
// ole.
void frmGeneralSettings::ColourChosen(int i, std::int32_t ole) {
    model.ChooseColour(i, ole);
    ShowColours();
}

// Reads the controls into the model before checking, since ReserveRefusal judges the model's
// values. On a refusal the window stays open with the reserve text selected for retyping. The list
// ticks, rounding and colours are not read here; their handlers have already stored them.
void frmGeneralSettings::OnOK() {
    // The order is fixed: send, cancel, change, the same as ShowModel uses for confirm[0] to
    // confirm[2].
    model.confirm = {FromState(chkConfimSend->checkState()), FromState(chkConfirmCxl->checkState()),
                     FromState(chkConfirmChg->checkState())};
    model.display = FromState(chkOpenBasketInfo->checkState());
    model.showAll = FromState(chkShowAllOrders->checkState());
    model.basketButtons = FromState(chkBasketBttns->checkState());
    model.reserve = FromState(chkReserve->checkState());
    model.reserveText = S(txtReserve->text());
    model.decimals = cbDecimals->currentIndex();
    // A refused reserve quantity changes nothing, the basket buttons included.
    if (const std::string refused = model.ReserveRefusal(); !refused.empty()) {
        XMessageBox(this, refused, "", MB_OK | MB_ICONEXCLAMATION);
        txtReserve->setFocus();
        txtReserve->selectAll();
        return;
    }
    // A greyed box stays 2 in the model but is passed on here as 0.
    host_.Parts().ShowBasketButtons(model.basketButtons == 1 ? 1 : 0);
    // Must come before LoadSettingsFromIni, which reads back what OK has just written; the refresh
    // and recalculation then work from the reloaded settings. host_ is still used after accept, so
    // closing must not destroy the window on the spot.
    model.Ok();
    accept();
    host_.Settings().LoadSettingsFromIni();
    host_.RefreshStockList();
    host_.CalcBasket();
    host_.UpdateBasketDisplay();
}

} // namespace tvl::bundlex
