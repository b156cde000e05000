// The shared order parameter rows: lists filled and set to their value, edits with their up-downs,
// the price control and the two times.
#include "FrontEnd/Zari/aoe/ui/AoeParamFields.h"

#include "FrontEnd/Zari/aoe/model/AoeDialogRules.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/skin/ComboPopups.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

using namespace tvl::aoe;

// Adds one labelled row per order parameter to the caller's form, in the order of the calls below,
// through three local builders for lists, edits and times. Lists and edits are also recorded in
// the caller's maps under their control id, which is how the caller finds them again; the price
// control and the two times come back in the returned struct. The maps hold plain pointers to
// children of parent, so their entries must not be used once parent is gone. Values are shown as
// given, without a check.
AoeParamFieldsOut AoeAddParamFields(QFormLayout& form, QWidget& parent, const std::function<QString(unsigned)>& text,
                                    const tvl::aoe::CAoeDefaults& d, const AoeParamFieldsIn& in,
                                    std::map<unsigned, QLineEdit*>& edits, std::map<unsigned, QComboBox*>& combos)
{
    auto combo = [&](unsigned id, unsigned label, const std::vector<std::string>& items, const std::string& value,
                     bool editable) {
        auto* c = new QComboBox(&parent);
        c->setProperty("ctrlId", id);
        tvlgui::SetComboEditable(c, editable);
        for (const std::string& s : items)
            c->addItem(QString::fromStdString(s));
        // The match is exact and case-sensitive. With items A and B and the value X, an editable
        // list shows X, a fixed one shows nothing under UnmatchedShowsNone, and otherwise it stays
        // on A, which Qt selects when the first item is added.
        const int at = c->findText(QString::fromStdString(value));
        if (at >= 0)
            c->setCurrentIndex(at);
        else if (editable)
            c->setEditText(QString::fromStdString(value));
        else if (in.UnmatchedShowsNone)
            c->setCurrentIndex(-1);
        combos[id] = c;
        form.addRow(text(label), c);
        return c;
    };
    // An edit; with an up-down, its arrows and Up/Down keys step it (the display quantity by the
    // order-entry step, the others by one up to their maximum).
    auto edit = [&](unsigned id, unsigned label, const std::string& value, unsigned upDown = 0, int max = 0) {
        auto* e = new QLineEdit(QString::fromStdString(value), &parent);
        e->setProperty("ctrlId", id);
        edits[id] = e;
        if (upDown == 0) {
            form.addRow(text(label), e);
            return;
        }
        // Copied because the step function runs long after this call, when a reference to in could
        // dangle.
        const int inc = in.QtyInc;
        form.addRow(text(label), AoeWithUpDown(e, upDown, [e, max, inc](int step) {
                        // The maximum also picks the rule: slices pass one and step as a whole
                        // number, the display quantity passes none and steps by inc.
                        e->setText(QString::number(max > 0 ? StepIntEdit(e->text().toStdString(), step, max)
                                                           : StepQty(e->text().toStdString(), step, inc)));
                        e->selectAll();
                    }, &parent));
    };
    auto time = [&](unsigned id, unsigned label, const QTime& t) {
        auto* e = new QTimeEdit(t, &parent);
        e->setDisplayFormat("HH:mm:ss");
        e->setProperty("ctrlId", id);
        form.addRow(text(label), e);
        return e;
    };
    AoeParamFieldsOut out;
    combo(1162, 3560, in.Destinations, d.Dest, false);
    // The list starts empty, so the saved strategy matches nothing yet; the caller has to fill it
    // for the destination and select the value again, as the settings sheet does.
    combo(1163, 3811, {}, d.Strategy, false);
    out.Price = AoePriceControl(in.PriceWords, d.Price, in.PriceIncs, &parent);
    combos[1178] = out.Price->GetCombo();
    form.addRow(text(2781), out.Price);
    combo(1160, 3552, in.Accounts, d.Acct, in.ListsTakeTyping);
    combo(1161, 4775, in.Aggressions, d.Agg, false);
    edit(1208, 2743, d.Display, 1157);
    edit(1114, in.SlicesLabel, d.Slices, 1115, 2147483647);
    edit(1112, 3814, d.Duration, 1113, 1000);
    edit(1174, 3816, d.MinVol, 1175, 100);
    edit(1176, 3815, d.MaxVol, 1177, 100);
    out.Start = time(1166, 3812, in.Start);
    out.End = time(1167, 3813, in.End);
    edit(1209, 4785, d.TargetPctVol);
    combo(1164, 4782, {"0", "1", "2", "3"}, d.MktStruct, false);
    edit(1400, 3822, d.Ratio);
    edit(1179, 3824, d.PairID);
    // The locate-broker list reads "Locate Broker" (static 1687) beside it.
    QComboBox* broker = combo(1458, 6100, in.LocateBrokers, d.LocateBroker, in.ListsTakeTyping);
    // addRow creates the label itself, so it is fetched back here; Qt makes none for an empty
    // text, hence the test.
    if (auto* label = qobject_cast<QLabel*>(form.labelForField(broker)))
        label->setProperty("ctrlId", 1687);
    return out;
}
