// The destinations page and the listing-exchange page: grids over the Qt-free grid models, with
// Enter and Esc handed to the grid so that they end a cell edit instead of closing the sheet.
#pragma once
#include "FrontEnd/Zari/oesettings/core/DestGridModel.h"
#include "FrontEnd/Zari/oesettings/core/ListExchModel.h"
#include "FrontEnd/Zari/oesettings/ui/OePageEnv.h"
#include "gui/controls/TreePropSheet.h"

#include <memory>

class QCheckBox;
class QTableWidget;

class COesDestPg : public CTreePropPage {
    Q_OBJECT
public:
    explicit COesDestPg(const OePageEnv& env, QWidget* parent = nullptr);
    CDestGridModel& Grid() { return *m_model; }
    QTableWidget* Table() const { return m_table; }
    bool Hide() const;

    void OnInitDialog() override;
    bool OnKillActive() override;
    void OnUpdateControls() override;
    void OnMove(bool up);
    // After OK: the cache's list becomes the page's records and the destination file is written.
    void Apply(CGlobalSettings& s);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Fill(int focus);
    void ShowRow(int row);
    const OePageEnv& m_env;
    std::unique_ptr<CDestGridModel> m_model;
    bool m_hide = false;
    QTableWidget* m_table = nullptr;
    QCheckBox* m_hideBox = nullptr;
    bool m_filling = false;
    bool m_forwarding = false;
};

class COesListingExchPg : public CTreePropPage {
    Q_OBJECT
public:
    explicit COesListingExchPg(const OePageEnv& env, QWidget* parent = nullptr);
    CListExchModel& Grid() { return *m_model; }
    QTableWidget* Table() const { return m_table; }

    void OnInitDialog() override;
    bool OnKillActive() override;
    void OnUpdateControls() override;
    void OnAdd();
    void OnDelete();
    void OnDeleteAll();
    // After OK: the cache's table becomes the page's records and the file is written.
    void Apply(CGlobalSettings& s);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Fill();
    void TakeRows();
    const OePageEnv& m_env;
    std::unique_ptr<CListExchModel> m_model;
    ListExchRecords m_records{17};
    QTableWidget* m_table = nullptr;
    bool m_filling = false;
    bool m_forwarding = false;
};
