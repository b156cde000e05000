// The debug window: "Clear" across the top, the list below it taking the rest of the window.
#include "FrontEnd/TvlDde/DebugWindow.h"

#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

#include "platform/ui/CtrlId.h"

CTVLDebugWindow::CTVLDebugWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle("TVLDDE Debug Window");
    setProperty("dialogId", 145);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    clear_ = new QPushButton("Clear", this);
    SetCtrlId(clear_, 1002);
    clear_->setGeometry(0, 0, 277, 24);
    list_ = new QListWidget(this);
    SetCtrlId(list_, 1036);
    list_->setUniformItemSizes(true);
    connect(clear_, &QPushButton::clicked, this, &CTVLDebugWindow::Clear);
    resize(279, 423);
}

void CTVLDebugWindow::AddDebugText(const std::string& text) {
    if (lines_.Add(text)) delete list_->takeItem(0);
    list_->addItem(QString::fromStdString(text));
}

void CTVLDebugWindow::Clear() {
    lines_.Clear();
    list_->clear();
}

void CTVLDebugWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The button keeps its corner and height and reaches one pixel short of the right edge; the
    // list takes everything below it.
    const int w = e->size().width();
    clear_->setGeometry(clear_->x(), clear_->y(), std::max(0, w - 1 - clear_->x()), clear_->height());
    const int top = clear_->y() + clear_->height();
    list_->setGeometry(0, top, w, std::max(0, e->size().height() - top));
}
