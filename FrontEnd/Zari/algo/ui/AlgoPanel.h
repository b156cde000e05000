// The broker parameter panel on screen: one control per parameter of the strategy's form, built
// from the panel tables, showing the Qt-free panel model and passing every edit back to it.
#pragma once
#include "FrontEnd/Zari/algo/panels/AlgoPanelModel.h"

#include <QWidget>
#include <map>
#include <memory>

class CAlgoPanel : public QWidget {
    Q_OBJECT
public:
    CAlgoPanel(std::unique_ptr<CAlgoPanelModel> model, QWidget* parent = nullptr);

    CAlgoPanelModel& Model() { return *m_pModel; }
    const CAlgoPanelModel& Model() const { return *m_pModel; }
    // The control of a parameter (null when the form does not show it).
    QWidget* Control(int id) const;
    // Shows the model's values and enabled states in the controls.
    void Show();
    // Sets a parameter as if the trader typed or chose it.
    void SetValue(int id, const std::string& text);
    void FocusControl(int id);

private:
    void Take(int id, const std::string& text);
    void ShowStates(int except);

    std::unique_ptr<CAlgoPanelModel> m_pModel;
    std::map<int, QWidget*> m_Controls;
    std::map<int, QWidget*> m_Labels;
};
