// The frame's side of the plain form's smaller controls: Clear by the ClearAction setting, the
// quantity's up-down control, the extended-form button, dropped symbols and the price field.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"

#include <QComboBox>
#include <QMimeData>
#include <QSignalBlocker>

#include "FrontEnd/Zari/level1/core/L1FieldSteps.h"
#include "FrontEnd/Zari/core/PriceKeywordChoices.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level1/ui/L1Ctrls.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/TypedSymbolEnter.h"
#include "gui/format/ResText.h"

void CLevelOneFrame::ConnectPlainForm()
{
    connect(m_pView, &CLevelOneView::clearPressed, this, [this] { OnClearClicked(); });
    connect(m_pView, &CLevelOneView::qtySpin, this, [this](int dir) { StepQty(dir); });
    connect(m_pView, &CLevelOneView::extendedViewWanted, this, [this] { SwitchView(true); });
    connect(m_pView, &CLevelOneView::textDropped, this, [this](const QMimeData* data) { OnDropText(data); });
    FillPlainPriceCombo();
    ApplyPriceEditSteps();
}

// ClearAction 0 empties the symbol and resets the fields; any other keeps the symbol and lets the
// next account or symbol change take the position's defaults again.
void CLevelOneFrame::OnClearClicked()
{
    if (m_Services.KeyOptions.ClearAction == 0) {
        Form().SetText(L1Field::Symbol, "");
        ChangeSymbol("", true);
    } else {
        m_bClearPending = true;
        // The extended form's boxes, TIF and currency go back to the symbol's defaults too.
        if (m_bExtended && m_pViewEx)
            m_pViewEx->ClearExtendedFields();
        else
            ApplySymbolDefaults();
    }
    if (m_pFirstTabStop)
        m_pFirstTabStop->setFocus(Qt::TabFocusReason);
    else
        Form().Focus(L1Field::Symbol);
}

// Both forms' symbol fields complete typed symbols only while the trader's setting is on.
void CLevelOneFrame::ApplySymbolCompletion()
{
    const bool on = !m_Services.SymAutoComplete || m_Services.SymAutoComplete();
    SetSymbolCompletion(m_pView->SymbolBox(), on);
    if (m_pViewEx)
        SetSymbolCompletion(m_pViewEx->SymbolBox(), on);
}

void CLevelOneFrame::ApplyTabOrder()
{
    m_pFirstTabStop = nullptr;
    if (!m_Services.TabOrder)
        return;
    const std::vector<std::array<int, 2>> table = m_Services.TabOrder();
    if (!m_bExtended) {
        m_pFirstTabStop = m_pView->ApplyTabOrder(table);
        return;
    }
    QWidget* previous = nullptr;
    for (const auto& [code, flag] : table) {
        if (code < 0 || flag < 0)
            continue;
        QWidget* w = m_pViewEx->GetFieldControl(code);
        if (!w)
            continue;
        l1ui::PlaceTabStop(previous, w, flag != 0);
        previous = w;
        if (flag && !m_pFirstTabStop)
            m_pFirstTabStop = w;
    }
    if (m_pFirstTabStop)
        m_pFirstTabStop->setFocus(Qt::TabFocusReason);
}

void CLevelOneFrame::FillPlainPriceCombo()
{
    if (!m_pView)
        return;
    QComboBox* box = m_pView->PriceCombo();
    const std::vector<std::string> entries =
        PriceKeywordChoices(m_Services.EnabledPrices ? m_Services.EnabledPrices() : std::vector<std::string>{},
                            m_Services.GtdTifOffered, m_Services.App && (m_Services.App->Features() & 0x20000) != 0,
                            [](int id) { return GuiResText(id, ""); });
    const QString keep = box->currentText();
    const QSignalBlocker quiet(box);
    box->clear();
    for (const std::string& e : entries)
        box->addItem(QString::fromStdString(e));
    box->setCurrentIndex(-1);
    box->setEditText(keep);
}

void CLevelOneFrame::ApplyPriceEditSteps()
{
    if (!m_pView)
        return;
    CPriceEdit* edit = m_pView->PriceEdit();
    edit->SetIncAmt(m_Steps.Basic > 0 ? m_Steps.Basic : 0.01);
    edit->SetShiftIncAmt(m_Steps.Shift);
    edit->SetIncAmtLR(m_Steps.LeftRight);
    edit->SetShiftIncAmtLR(m_Steps.ShiftLeftRight);
    edit->SetMinPrice(m_Steps.MinPrice);
}
