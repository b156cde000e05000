// A plain page for an order-entry settings page that has no window of its own yet: it lists the
// page's values as checks and edits and hands them back unchanged unless the trader edits them.
#pragma once
#include "FrontEnd/Zari/settings/PageValues.h"
#include "gui/controls/TreePropSheet.h"

#include <string>

class QFormLayout;

class CStandInPage : public CTreePropPage {
    Q_OBJECT
public:
    CStandInPage(const QString& caption, tvl::settings::PageValues& values, const QString& note = {},
                 QWidget* parent = nullptr);
    void OnInitDialog() override;
    bool OnKillActive() override;
    // The control showing a value (by "Section|Key"), or null.
    QWidget* ValueCtrl(const std::string& section, const std::string& key) const;

private:
    tvl::settings::PageValues& m_values;
    QFormLayout* m_form;
};
