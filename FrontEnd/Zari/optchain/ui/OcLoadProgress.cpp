// The spread list's load progress: a modeless window over the options chain window, stepped per
// spread while its bar is below 100 and painted as it steps, since the load holds the thread.
#include "FrontEnd/Zari/optchain/ui/OcLoadProgress.h"


namespace tvl::optchain {

COcLoadProgress::COcLoadProgress(QWidget* owner, const TextFn& text)
{
    if (owner)
        for (auto* old : owner->findChildren<QProgressDialog*>("OcLoadProgress", Qt::FindDirectChildrenOnly))
            delete old;
    m_pDialog = new QProgressDialog(owner);
    m_pDialog->setObjectName("OcLoadProgress");
    m_pDialog->setWindowTitle(QString::fromStdString(text(64110, "Load Spread List")));
    m_pDialog->setLabelText(QString::fromStdString(text(64111, "Loading Spreads...")));
    m_pDialog->setCancelButton(nullptr);
    m_pDialog->setRange(0, 100);
    m_pDialog->setMinimumDuration(0);
    m_pDialog->setAutoClose(false);
    m_pDialog->setAutoReset(false);
    m_pDialog->setWindowModality(Qt::NonModal);
    m_pDialog->setValue(0);
    // Painted at once, without running the event loop: a command's menu or dialog that is
    // closing would otherwise be deleted under its caller.
    m_pDialog->show();
    m_pDialog->repaint();
}

COcLoadProgress::~COcLoadProgress()
{
    Hide();
    delete m_pDialog.data();
}

void COcLoadProgress::Step()
{
    if (m_pDialog && m_pDialog->value() < 100) {
        m_pDialog->setValue(m_pDialog->value() + 1);
        m_pDialog->repaint();
    }
}

void COcLoadProgress::Hide()
{
    if (m_pDialog)
        m_pDialog->hide();
}

} // namespace tvl::optchain
