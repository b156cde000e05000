// Progress box, exit question and add-to-group dialog.
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/ModalRun.h"
#include "FrontEnd/Zari/dialogs/SmallDialogRules.h"
#include "gui/controls/EditCombos.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolkitTexts.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tvl::dialogs {

// ---- progress ----

CCancelDialog::CCancelDialog(QWidget* parent) : QDialog(parent)
{
    setProperty("templateId", 250);
    auto* grid = new QGridLayout(this);
    // Create finds this label again by its id 1265 to set the progress text.
    grid->addWidget(TextLabel(this, 1265), 0, 0);
    auto* cancel = Button(this, IDCANCEL, StandardButtonText(IDCANCEL));
    connect(cancel, &QPushButton::clicked, this, &CCancelDialog::reject);
    grid->addWidget(cancel, 1, 0, Qt::AlignHCenter);
}

void CCancelDialog::Create(unsigned captionId, unsigned textId)
{
    setWindowTitle(ResText(captionId));
    FindCtrlAs<QLabel>(this, 1265)->setText(ResText(textId));
    CentreOver(this, ConfirmOwner());
    // show() returns at once, unlike exec(), so the caller's loop can go on working under the box.
    show();
}

// The Cancel button, Esc and the window's close button all arrive here. The base version is not
// called, so the box stays visible until RunCancellableSteps returns and destroys it.
void CCancelDialog::reject()
{
    // Only the flag; the owner's loop closes the box.
    m_bCancelled = true;
}

// The steps run on the caller's thread, and a step count of 0 or less runs none and returns 0.
int RunCancellableSteps(QWidget* owner, unsigned captionId, unsigned textId, int steps,
                        const std::function<void(int)>& step)
{
    CCancelDialog box(owner);
    box.ResetCancel();
    box.Create(captionId, textId);
    int done = 0;
    for (; done < steps; ++done) {
        // Without this the box would neither paint nor receive the click. The flag is tested right
        // after it, so a Cancel clicked during step(1) of 5 is seen before step(2) and the result
        // is 2. Events of other windows are handled here too, so their state can change between
        // two steps.
        QApplication::processEvents();
        if (box.m_bCancelled)
            break;
        step(done);
    }
    return done;
}

// ---- exit ----

CExitConfirmDlg::CExitConfirmDlg(QWidget* parent) : QDialog(parent)
{
    setProperty("templateId", 233);
    auto* grid = new QGridLayout(this);
    grid->addWidget(IconLabel(this, 1088, QStyle::SP_MessageBoxQuestion), 0, 0, 3, 1);
    QLabel* question = TextLabel(this, 1138);
    grid->addWidget(question, 0, 1);
    QLabel* orders = TextLabel(this, 1137);
    QLabel* positions = TextLabel(this, 1139);
    // Each line whole: a count never breaks from its words.
    for (QLabel* l : {question, orders, positions})
        l->setWordWrap(false);
    MakeBold(orders);
    MakeBold(positions);
    // A widget's palette is read-only in place, so a copy is changed and set back. Each line gets
    // its own copy and colour.
    QPalette po = orders->palette();
    po.setColor(QPalette::WindowText, QColor(255, 72, 72));
    orders->setPalette(po);
    QPalette pp = positions->palette();
    pp.setColor(QPalette::WindowText, QColor(88, 184, 254));
    positions->setPalette(pp);
    grid->addWidget(orders, 1, 1);
    grid->addWidget(positions, 2, 1);
    auto* yes = Button(this, IDYES, StandardButtonText(IDYES));
    auto* no = Button(this, IDNO, StandardButtonText(IDNO));
    // Enter therefore confirms the exit.
    yes->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(yes);
    row->addWidget(no);
    grid->addLayout(row, 3, 0, 1, 2);
    // The button id itself becomes the dialog's result. Esc goes through QDialog::reject instead
    // and yields 0, which AskExitConfirm turns into IDNO.
    connect(yes, &QPushButton::clicked, this, [this] { done(IDYES); });
    connect(no, &QPushButton::clicked, this, [this] { done(IDNO); });
}

void CExitConfirmDlg::Start()
{
    FindCtrlAs<QLabel>(this, 1138)->setText(Q(m_strQuestion));
    // A line without text is hidden rather than left blank, and setVisible also brings it back if
    // the dialog starts again with a count.
    for (auto [id, text] : {std::pair{1137, &m_strOrders}, std::pair{1139, &m_strPositions}}) {
        QLabel* l = FindCtrlAs<QLabel>(this, id);
        l->setText(Q(*text));
        l->setVisible(!text->empty());
    }
    setWindowTitle(QApplication::applicationDisplayName());
}

void CExitConfirmDlg::showEvent(QShowEvent* e)
{
    // The texts go in before the box is centred, because they and the hidden lines decide how
    // large it has to be.
    Start();
    CentreOver(this, OwnerOf(this));
    QDialog::showEvent(e);
}

int AskExitConfirm(tvl::frames::CFrameList* frames, QWidget* owner, const std::string& appTitle, int openOrders,
                   int openPositions)
{
    const ExitTexts t = BuildExitTexts(appTitle, openOrders, openPositions, ResTextStd(kIdsExitQuestion),
                                       ResTextStd(kIdsExitOrders), ResTextStd(kIdsExitPositions));
    CExitConfirmDlg dlg(owner);
    // The three strings must be set before RunModal, since showEvent reads them through Start.
    dlg.m_strQuestion = t.Question;
    dlg.m_strOrders = t.Orders;
    dlg.m_strPositions = t.Positions;
    const int r = RunModal(frames, &dlg);
    // Anything other than IDYES counts as no, so a box closed in any other way keeps the program
    // running.
    return r == IDYES ? IDYES : IDNO;
}

// ---- link group ----

CAddToGroupDlg::CAddToGroupDlg(QWidget* parent, const std::string& groupList) : QDialog(parent)
{
    setProperty("templateId", 255);
    // The window layer runs it with every window disabled, its owner included.
    DetachFromOwner(this);
    setWindowTitle(ResText(kIdsGroupCaption));
    auto* grid = new QGridLayout(this);
    m_pCombo = new CTvlCombo(this);
    SetCtrlId(m_pCombo, 1089);
    // LinkGroupEntries returns at least the default text, so index 0 below exists.
    for (const std::string& e : LinkGroupEntries(groupList, ResTextStd(kIdsGroupDefault)))
        m_pCombo->addItem(Q(e));
    m_pCombo->setCurrentIndex(0);
    grid->addWidget(m_pCombo, 0, 0, 1, 3);
    auto* ok = Button(this, IDOK, StandardButtonText(IDOK));
    auto* cancel = Button(this, IDCANCEL, StandardButtonText(IDCANCEL));
    ok->setDefault(true);
    grid->addWidget(ok, 1, 1);
    grid->addWidget(cancel, 1, 2);
    // OK closes the box only after TryAccept has stored a group; otherwise it stays open for
    // another try.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (TryAccept())
            done(IDOK);
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CAddToGroupDlg::showEvent(QShowEvent* e)
{
    CentreOver(this, OwnerOf(this));
    QDialog::showEvent(e);
}

bool CAddToGroupDlg::TryAccept()
{
    // Stored before the test, so a refused empty text also clears the group of an earlier try and
    // GroupText is empty if the user then cancels.
    m_strGroup = m_pCombo->currentText().toStdString();
    if (!m_strGroup.empty())
        return true;
    XMessageBox(this, ResTextStd(kIdsGroupEmpty), ResTextStd(kIdsGroupCaption), MB_OK | MB_ICONWARNING);
    m_pCombo->setFocus();
    return false;
}

std::unique_ptr<tvl::frames::IAddToGroupDlg> CAddToGroupDlgFactory::Create(QWidget* owner)
{
    // The list is asked for at each Create, so a new dialog shows the groups of that moment.
    // Without a function the text is empty and the combo offers just the default entry.
    return std::make_unique<CAddToGroupDlg>(owner, m_GroupList ? m_GroupList() : std::string());
}

} // namespace tvl::dialogs
