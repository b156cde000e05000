// The ladder's order confirmation: side display text, quantity, symbol, price, account and
// destination in one line; 1268 turns a buy into a sell and a sell into a buy before sending.
#include "FrontEnd/Zari/ladder/ui/DomeConfirmDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "FrontEnd/Zari/core/TextServices.h"
#include "FrontEnd/Zari/ladder/model/DomeDialogRules.h"
#include "FrontEnd/Zari/ladder/ui/DomeFeed.h"
#include "gui/skin/Skin.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ToolkitTexts.h"

namespace tvl::ladder {

CDomeConfirmDlg::CDomeConfirmDlg(COrderMsg* order, IDomeServices& sv, QWidget* parent) : QDialog(parent), order_(order) {
    SetCtrlId(this, 316);
    auto* lay = new QVBoxLayout(this);
    line_ = new QLabel(this);
    SetCtrlId(line_, 1051);
    QFont f = line_->font();
    f.setWeight(QFont::Bold);
    line_->setFont(f);
    lay->addWidget(line_);
    if (order_ != nullptr) {
        const int sideId = SideTextId(order_->Side);
        const std::string side = sideId != 0 ? sv.LoadResString(sideId) : std::string("???");
        // The order's price as the order lists write it: a stop limit names its limit too.
        const std::string price = CGlobalTexts::OrderMsgPriceText(*order_, 1);
        line_->setText(QString::fromStdString(Format("%s %d %s %s %s %s", side.c_str(), order_->Qty, order_->Sym.c_str(),
                                                     price.c_str(), order_->Acct.c_str(), order_->Dest.c_str())));
        const std::uint32_t c = ConfirmColour(order_->Side, GetSkinColor(kColorWindowText));
        QPalette p = line_->palette();
        p.setColor(QPalette::WindowText, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        line_->setPalette(p);
    }
    auto* buttons = new QHBoxLayout;
    // OK and Cancel carry the platform's own words; the opposite-side button names that side.
    auto* ok = new QPushButton(StandardButtonText(IDOK), this);
    const bool buying = order_ != nullptr && order_->Side == 'B';
    auto* opposite = new QPushButton(QString::fromStdString(sv.LoadResString(buying ? 2710 : 2709)), this);
    auto* cancel = new QPushButton(StandardButtonText(IDCANCEL), this);
    SetCtrlId(ok, 1);
    SetCtrlId(opposite, 1268);
    SetCtrlId(cancel, 2);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(opposite);
    buttons->addWidget(cancel);
    lay->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(opposite, &QPushButton::clicked, this, [this] {
        if (order_ != nullptr)
            order_->Side = OppositeSide(order_->Side);
        accept();
    });
}

QString CDomeConfirmDlg::LineText() const { return line_->text(); }

} // namespace tvl::ladder
