// The allocation dialogs' field-and-spin rows over the dialogs' shared up-down buttons.
#include "FrontEnd/Zari/positions/allocation/AllocSpin.h"

#include "FrontEnd/Zari/dialogs/SpinButtons.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>

namespace tvl::positions {

// Builds a row that holds a field and its up-down buttons and passes presses to the caller's step
// function, which does the changing of the field; a second helper widens drop-down lists.
QWidget* WithSpin(QWidget* parent, QLineEdit* field, int spinId, std::function<void(int)> step)
{
    using tvl::dialogs::CSpinButtons;
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    field->setParent(row);
    h->addWidget(field, 1);
    auto* spin = new CSpinButtons(row, spinId);
    spin->SetRange(CSpinButtons::kLow, CSpinButtons::kHigh);
    spin->SetPos(CSpinButtons::kMiddle);
    // The row is the connection's context, so step isn't called once the row is gone.
    QObject::connect(spin, &CSpinButtons::deltaPos, row, [step = std::move(step)](int delta) { step(delta > 0 ? 1 : -1); });
    h->addWidget(spin);
    return row;
}

void WidenDropDown(QComboBox* choice)
{
    const int bar = choice->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The width comes from the entries present now, so fill the list first.
    choice->view()->setMinimumWidth(choice->view()->sizeHintForColumn(0) + bar);
}

} // namespace tvl::positions
