// CMailSettingsDlg: the messenger's options (clear after send, Enter sends, text on a new line)
// and its four colours, with a Defaults button.
#pragma once
#include "FrontEnd/Zari/maintenance/mail/MailSettings.h"

#include <QDialog>

class QCheckBox;
class CColourButton;

namespace tvl::mail {

class CMailSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CMailSettingsDlg(const MailSettings& values, QWidget* parent);
    MailSettings Values() const;
    void SetDefaults();

private:
    MailSettings m_Values;
    QCheckBox *m_pClear, *m_pEnter, *m_pNewLine;
    CColourButton *m_pInBack, *m_pInText, *m_pOutBack, *m_pOutText;
};

} // namespace tvl::mail
