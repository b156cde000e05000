// The Level 1 frame's extended form: switching between the two forms with the shared fields,
// the extended form's sends and defaults, and its station list asked for without waiting.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/core/L1StopTypeChoices.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QVBoxLayout>

#include "FrontEnd/Zari/level1/core/L1FieldSteps.h"
#include "FrontEnd/Zari/level1/core/L1HotkeySend.h"
#include "FrontEnd/Zari/core/PriceKeywordChoices.h"
#include "FrontEnd/Zari/level1/core/L1TifChoices.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrameHost.h"
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "gui/controls/ComboFit.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "FrontEnd/Zari/level1/ui/OeSettingsDlg.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"
#include "utility/convert/OrderCodes.h"

IL1OrderForm& CLevelOneFrame::Form() const
{
    if (m_bExtended && m_pViewEx)
        return *m_pViewEx;
    return *m_pView;
}

QWidget* CLevelOneFrame::FieldControl(L1Field f) const
{
    return m_bExtended && m_pViewEx ? m_pViewEx->GetControl(f) : m_pView->GetControl(f);
}

void CLevelOneFrame::MakeViewEx()
{
    if (m_pViewEx)
        return;
    // Built as the window would have had it from the start: what the window was told meanwhile
    // (entitlements, choices, an order being replaced or edited) is applied from its own state.
    auto* ex = new CLevelOneViewEx(centralWidget());
    ex->hide();
    m_pFormLayout->insertWidget(m_pFormLayout->indexOf(m_pStatus), ex);
    m_pViewEx = ex;
    m_pExtSender = std::make_unique<CL1OrderSender>(*ex, *m_pHost, *m_Services.Gate, m_Settings.Defaults);
    m_pExtSender->Extended = ex;
    if (m_bHasOpener)
        m_pExtSender->Opener = &m_Opener;
    if (m_pReplaceOrder)
        m_pExtSender->ReplaceOrder = &m_Replace;
    if (m_pEditedOrder)
        m_pExtSender->EditedOrder = &m_Edited;
    m_pExtHotkeys = std::make_unique<CL1HotkeySender>(*m_pExtSender, *m_pRules, *ex, *m_pHost, *m_Services.Gate);
    m_pExtHotkeys->Extended = ex;
    ex->DefaultsOf = [this](const CL1ExtValues& v) {
        CL1ExtDefaults d;
        const std::string dest = tvlgui::Trim(v.Dest);
        const char tif = m_Services.App->DefaultTif(dest);
        d.Tif = tif ? TifCodeToString(tif, 0, 0) : std::string();
        if (d.Tif == "???")
            d.Tif.clear();
        d.Currency = m_Services.App->DefaultCurrency(dest, m_Row.Quote);
        d.AonPreset = m_Services.App->DestAonPreset(dest);
        std::string root, cls;
        m_Services.App->SplitSymbol(tvlgui::Trim(v.Symbol), root, cls);
        d.ExecBroker = m_Services.App->IsListedSymbol(root) ? m_Settings.Defaults.DefListed : m_Settings.Defaults.DefOtc;
        return d;
    };
    ex->SymbolLoaded = [this] { return m_Row.Quote != nullptr; };
    ex->ApplySymbolDefaults = [this] {
        m_bSymbolChanged = true;
        ApplySymbolDefaults();
    };
    connect(ex, &CLevelOneViewEx::sendPressed, this, [this] { OnSend(); });
    connect(ex, &CLevelOneViewEx::clearPressed, this, [this] { OnClearClicked(); });
    connect(ex, &CLevelOneViewEx::symbolEntered, this, [this](const QString& s) { OnSymbolEnter(s.toStdString()); });
    if (auto* sym = qobject_cast<QComboBox*>(ex->GetControl(L1Field::Symbol))) {
        connect(sym, &QComboBox::editTextChanged, this, [this] { UpdateSymbolColours(); });
        WatchSymbolHistory(sym);
    }
    connect(ex, &CLevelOneViewEx::sideChanged, this, [this](const QString& s) { OnSideChanged(s.toStdString(), false); });
    connect(ex, &CLevelOneViewEx::standardLayoutWanted, this, [this] { SwitchView(false); });
    connect(ex, &CLevelOneViewEx::accountEdited, this, [this] {
        SelectAcctCommission();
        OnAcctSymbolChanged(true);
    });
    connect(ex, &CLevelOneViewEx::textDropped, this, [this](const QMimeData* data) { OnDropText(data); });
    connect(ex, &CLevelOneViewEx::qtySpin, this, [this](int d) { StepQty(d); });
    connect(ex, &CLevelOneViewEx::stopLimitSpin, this, [this, ex](int d) {
        // One basic step of the symbol, from the field's number or its price base's offset.
        auto* edit = qobject_cast<QLineEdit*>(ex->GetFieldControl(8));
        if (!edit)
            return;
        edit->setFocus(Qt::OtherFocusReason);
        edit->setText(QString::fromStdString(
            L1StepPrice(edit->text().toStdString(), d, m_Steps.Basic > 0 ? m_Steps.Basic : 0.01)));
        edit->selectAll();
    });
    connect(ex, &CLevelOneViewEx::stationListWanted, this,
            [this](const QString& acct) { OnStationListWanted(acct.toStdString()); });
    ex->ApplyEntitlements(m_Services.App->Features(), m_Services.App->Features2());
    FillTifCombo();
    FillExtendedPriceCombo();
    FillStopTypeCombo();
    ApplySymbolCompletion();
    ex->installEventFilter(this);
    for (QWidget* w : ex->findChildren<QWidget*>())
        w->installEventFilter(this);
}

void CLevelOneFrame::FillTifCombo()
{
    if (m_pViewEx)
        m_pViewEx->SetGoodTillDateOffered(m_Services.GtdTifOffered);
    if (m_pViewEx)
        m_pViewEx->SetTifChoices(L1TifChoices(m_Services.MarketCode,
                                              m_Services.EnabledTifs ? m_Services.EnabledTifs() : std::vector<std::string>{},
                                              m_Services.GtdTifOffered, GuiResText(5720, "GTD")));
}

void CLevelOneFrame::FillAcctCombo()
{
    auto* box = qobject_cast<QComboBox*>(FieldControl(L1Field::Acct));
    if (!box || !m_Services.AccountNames)
        return;
    const QString kept = box->currentText();
    const QSignalBlocker block(box);
    box->clear();
    for (const std::string& name : m_Services.AccountNames())
        box->addItem(QString::fromStdString(name));
    // The account list shows every account whole, however narrow the box, and the box itself is
    // as wide as its longest account needs in its font ("DEMO-CASH" had read "O-CASH").
    tvlgui::WidenListToEntries(box);
    tvlgui::KeepLongestItemReadable(box);
    if (box->isEditable())
        box->setEditText(kept);
    else
        box->setCurrentIndex(box->findText(kept, Qt::MatchExactly));
}

void CLevelOneFrame::FillCommissionCombo()
{
    if (!m_pViewEx)
        return;
    auto* box = qobject_cast<QComboBox*>(m_pViewEx->GetFieldControl(19));
    if (!box)
        return;
    const QSignalBlocker block(box);
    box->clear();
    box->addItem(QString::fromStdString(GuiResText(2861, "<No Commission>")));
    if (m_Services.CommissionNames)
        for (const std::string& name : m_Services.CommissionNames())
            if (!name.empty())
                box->addItem(QString::fromStdString(name));
    // "<No Commission>" and each schedule whole beside the skin's arrow.
    tvlgui::KeepLongestItemReadable(box);
    box->setCurrentIndex(0);
    SelectAcctCommission();
}

void CLevelOneFrame::SelectAcctCommission(const std::string& acct)
{
    if (!m_pViewEx || !m_bExtended || !m_bSymbolChanged)
        return;
    auto* box = qobject_cast<QComboBox*>(m_pViewEx->GetFieldControl(19));
    if (!box)
        return;
    const std::string a = acct.empty() ? tvlgui::Trim(m_pViewEx->Text(L1Field::Acct)) : acct;
    const std::string name = a.empty() ? std::string() : m_Services.App->CommissionName(a);
    const int at = name.empty() ? -1 : box->findText(QString::fromStdString(name), Qt::MatchExactly);
    box->setCurrentIndex(at >= 0 ? at : 0);
}

void CLevelOneFrame::FillStopTypeCombo(const std::string& symbol)
{
    if (!m_pViewEx)
        return;
    const std::string sym = symbol.empty() ? m_Row.Symbol : symbol;
    CL1StopTypeRights r;
    r.MarketCode = m_Services.MarketCode;
    r.Features = m_Services.App->Features();
    r.ServerStop = m_Services.ServerStopType;
    r.Japan = !sym.empty() && m_Services.IsJapanSymbol && m_Services.IsJapanSymbol(sym);
    m_pViewEx->SetStopTypeChoices(L1StopTypeChoices(
        r, m_Services.EnabledStopTypes ? m_Services.EnabledStopTypes() : std::vector<std::string>{}, [](int id) {
            const char* english = id == 2823 ? "STP" : id == 2712 ? "STP LMT" : id == 2824 ? "S-STP"
                                : id == 2713 ? "S-STP LMT" : id == 2714 ? "T-STP" : id == 3064 ? "CLO" : "NONE";
            return GuiResText(id, english);
        }));
}

void CLevelOneFrame::FillPriceCombo()
{
    FillPlainPriceCombo();
    FillExtendedPriceCombo();
}

void CLevelOneFrame::FillExtendedPriceCombo()
{
    if (!m_pViewEx)
        return;
    auto* box = qobject_cast<QComboBox*>(m_pViewEx->GetFieldControl(3));
    if (!box)
        return;
    const std::vector<std::string> entries =
        PriceKeywordChoices(m_Services.EnabledPrices ? m_Services.EnabledPrices() : std::vector<std::string>{},
                            m_Services.GtdTifOffered, (m_Services.App->Features() & 0x20000) != 0,
                            [](int id) { return GuiResText(id, ""); });
    m_pViewEx->SetChoices(box, entries);
}

void CLevelOneFrame::SwitchView(bool extended)
{
    if (extended == m_bExtended)
        return;
    if (extended)
        MakeViewEx();
    m_bSwitchingForms = true;
    IL1OrderForm& from = Form();
    std::string values[6];
    const L1Field fields[6] = {L1Field::Symbol, L1Field::Side, L1Field::Qty, L1Field::Acct, L1Field::Dest,
                               L1Field::Price};
    for (int i = 0; i < 6; ++i)
        values[i] = from.Text(fields[i]);
    // The symbol history goes across with the values: the new form's symbol list is the old one's.
    m_SymbolHistory.clear();
    if (auto* combo = qobject_cast<QComboBox*>(FieldControl(L1Field::Symbol)))
        for (int i = 0; i < combo->count(); ++i)
            m_SymbolHistory.push_back(combo->itemText(i).toStdString());
    m_bExtended = extended;
    m_pView->setVisible(!extended);
    m_pViewEx->setVisible(extended);
    IL1OrderForm& to = Form();
    if (auto* combo = qobject_cast<QComboBox*>(FieldControl(L1Field::Symbol))) {
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (const std::string& sym : m_SymbolHistory)
            combo->addItem(QString::fromStdString(sym));
    }
    FillDestCombo();
    FillAcctCombo();
    for (int i = 0; i < 6; ++i)
        to.Select(fields[i], values[i]);
    to.UpdateSideColors();
    if (extended) {
        m_pViewEx->ClearExtendedFields();
        // The shared fields stay as the plain form had them.
        for (int i = 1; i < 6; ++i)
            to.Select(fields[i], values[i]);
        FillCommissionCombo();
        m_pViewEx->Recompute();
    }
    m_SymbolWindowColour = 0xFFFFFFFF; // the new form's field takes the colours afresh
    UpdateSymbolColours();
    // The layouts hold the sizes of the form just hidden until their posted requests run: run and
    // made afresh first, so that the window shrinks back to the plain form as well as it grows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_pFormLayout->invalidate();
    layout()->invalidate();
    layout()->activate();
    adjustSize();
    // An open order being changed keeps its side and symbol in either form.
    if (m_pEditedOrder)
        for (L1Field field : {L1Field::Side, L1Field::Symbol})
            if (QWidget* w = FieldControl(field))
                w->setEnabled(false);
    ApplyTabOrder();
    if (!m_pFirstTabStop)
        to.Focus(L1Field::Side);
    m_bSwitchingForms = false;
}

void CLevelOneFrame::OnStationListWanted(const std::string& acctIn)
{
    const std::string acct = tvlgui::Trim(acctIn);
    if (!m_pViewEx)
        return;
    m_pViewEx->SetStations({});
    if (acct.empty())
        return;
    if (auto it = m_StationLists.find(acct); it != m_StationLists.end()) {
        std::vector<std::string> list{""};
        for (const std::string& s : it->second)
            if (!s.empty())
                list.push_back(s);
        m_pViewEx->SetStations(list);
        return;
    }
    // Asked without waiting: the reply fills the combo when it comes.
    if (m_Services.App->AccountKnown(acct) && m_Services.RequestStationList)
        m_Services.RequestStationList(acct);
}

void CLevelOneFrame::OnStationListReply(const std::string& acct, const std::vector<std::string>& stations)
{
    m_StationLists[acct] = stations;
    if (m_pViewEx && tvlgui::Trim(m_pViewEx->Values().Acct) == acct)
        OnStationListWanted(acct);
}

void CLevelOneFrame::OnStationConfig()
{
    // The entitlements may have changed: the lists that depend on them, the currency and order-flag
    // boxes, and the symbol's subscription with its position read again.
    if (m_Services.ReadStation)
        m_Services.ReadStation(m_Services);
    FillDestCombo();
    FillPriceCombo();
    FillTifCombo();
    FillStopTypeCombo();
    if (m_pViewEx)
        m_pViewEx->ApplyEntitlements(m_Services.App->Features(), m_Services.App->Features2());
    if (!m_Row.Symbol.empty() && m_Services.RequestQuote) {
        m_Services.RequestQuote(m_Row.Symbol, false);
        m_nPosition = 0;
        m_Services.RequestQuote(m_Row.Symbol, true);
    }
}

void CLevelOneFrame::OnOeSettings()
{
    CL1OeSettingsModel model;
    model.SetStopEntries(m_Services.MarketCode, m_Services.ServerStopType && (m_Services.App->Features() & 0x100));
    model.LoadFrom(m_Settings.Defaults, m_Settings.UpdatePrice);
    COeSettingsDlg dlg(model, m_Services.GlobalDefaults,
                       m_Services.AccountNames ? m_Services.AccountNames() : std::vector<std::string>{},
                       m_Services.DestinationNames ? m_Services.DestinationNames() : std::vector<std::string>{}, this);
    const int result = m_Services.RunModal ? m_Services.RunModal(&dlg) : dlg.exec();
    if (result != QDialog::Accepted)
        return;
    model.StoreTo(m_Settings.Defaults, m_Settings.UpdatePrice);
    // The window is written as it is now (its form, symbol, bars and columns), own section first.
    SaveSettings(0);
}
