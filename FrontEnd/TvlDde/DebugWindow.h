// CTVLDebugWindow, the "TVLDDE Debug Window": a modeless list of diagnostic lines with a "Clear"
// button; it frees itself when closed (Esc or the close box).
#pragma once
#include <QDialog>
#include <string>

#include "FrontEnd/TvlDde/DebugLines.h"

class QListWidget;
class QPushButton;

class CTVLDebugWindow : public QDialog {
    Q_OBJECT
public:
    explicit CTVLDebugWindow(QWidget* parent = nullptr);
    void AddDebugText(const std::string& text);
    void Clear();
    QListWidget* List() const { return list_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    tvldde::CDebugLines lines_;
    QPushButton* clear_ = nullptr;
    QListWidget* list_ = nullptr;
};
