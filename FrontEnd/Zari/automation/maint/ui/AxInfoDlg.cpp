// The information dialog's layout over its model: a grid of handlers by queue and object count,
// the two key lists, the refresh button, and OK.
#include "FrontEnd/Zari/automation/maint/ui/AxInfoDlg.h"

#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Builds the dialog once, from resource captions and the model's handler order, and afterwards
// only rewrites label texts and list lines. Each showing starts the one-second timer and reads
// everything; a tick reads the queue lengths alone, so object counts and key lists are as old as
// the last full refresh. The constructor has to create every label and list first, as Refresh and
// ShowValues use the pointers unchecked.
enum : unsigned {
    kIdsCaption = 62900,
    kIdsQueued = 62901,
    kIdsLive = 62902,
    kIdsBook = 62903,
    kIdsEvents = 62904,
    kIdsPosition = 62905,
    kIdsQuote = 62906,
    kIdsAcctMaint = 62907,
    kIdsQuoteKeys = 62908,
    kIdsOtherKeys = 62909,
    kIdsRefresh = 62910,
};

QString Res(unsigned id) { return QString::fromStdString(LoadResString(id)); }
} // namespace

using tvl::automation::CAxInfoModel;

// The model is kept by reference and must outlive the dialog.
CAXInfoDlg::CAXInfoDlg(CAxInfoModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setWindowTitle(Res(kIdsCaption));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Res(kIdsQueued), this), 0, 1);
    grid->addWidget(new QLabel(Res(kIdsLive), this), 0, 2);
    // These three arrays follow the model's Handler order, and a new handler needs an entry in
    // each. Index 2, the position handler, takes ids 1104 and 1109 and grid row 3, as row 0 holds
    // the headings.
    const unsigned names[] = {kIdsBook, kIdsEvents, kIdsPosition, kIdsQuote, kIdsAcctMaint};
    const int queueIds[] = {kIdcBookQueue, kIdcEventsQueue, kIdcPositionQueue, kIdcQuoteQueue, kIdcAcctQueue};
    const int objectIds[] = {kIdcBookObjects, kIdcEventsObjects, kIdcPositionObjects, kIdcQuoteObjects,
                             kIdcAcctObjects};
    for (int h = 0; h < CAxInfoModel::kHandlers; ++h) {
        grid->addWidget(new QLabel(Res(names[h]), this), h + 1, 0);
        queues_[h] = new QLabel(QStringLiteral("0"), this);
        objects_[h] = new QLabel(QStringLiteral("0"), this);
        SetCtrlId(queues_[h], queueIds[h]);
        SetCtrlId(objects_[h], objectIds[h]);
        grid->addWidget(queues_[h], h + 1, 1);
        grid->addWidget(objects_[h], h + 1, 2);
    }
    top->addLayout(grid);

    auto* lists = new QHBoxLayout;
    // The dialog owns the box and the box owns the list, so the returned pointer needs no delete.
    auto list = [&](unsigned title, int id) {
        auto* box = new QGroupBox(Res(title), this);
        auto* l = new QVBoxLayout(box);
        auto* w = new QListWidget(box);
        SetCtrlId(w, id);
        l->addWidget(w);
        lists->addWidget(box);
        return w;
    };
    quoteKeys_ = list(kIdsQuoteKeys, kIdcQuoteKeys);
    otherKeys_ = list(kIdsOtherKeys, kIdcOtherKeys);
    top->addLayout(lists);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // The action role keeps this button from accepting the dialog, so a refresh leaves it open.
    auto* refresh = buttons->addButton(Res(kIdsRefresh), QDialogButtonBox::ActionRole);
    SetCtrlId(refresh, kIdcRefresh);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1); // IDOK
    connect(refresh, &QPushButton::clicked, this, [this] { Refresh(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        timer_.stop();
        accept();
    });
    top->addWidget(buttons);

    timer_.setInterval(1000);
    // The object labels are rewritten too, with the counts of the last refresh.
    connect(&timer_, &QTimer::timeout, this, [this] {
        model_.ReadQueues();
        ShowValues();
    });
}

void CAXInfoDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first tick is a second away, and Refresh fills the labels before it.
    timer_.start();
    Refresh();
}

void CAXInfoDlg::Refresh() {
    model_.Refresh();
    quoteKeys_->clear();
    otherKeys_->clear();
    for (const std::string& line : model_.QuoteKeys())
        quoteKeys_->addItem(QString::fromStdString(line));
    for (const std::string& line : model_.OtherKeys())
        otherKeys_->addItem(QString::fromStdString(line));
    ShowValues();
}

void CAXInfoDlg::ShowValues() {
    for (int h = 0; h < CAxInfoModel::kHandlers; ++h) {
        queues_[h]->setText(QString::number(model_.Queues()[h]));
        objects_[h]->setText(QString::number(model_.Objects()[h]));
    }
}
