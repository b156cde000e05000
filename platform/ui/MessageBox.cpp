// The message box over QMessageBox: maps the style's buttons, icon and default button onto Qt and the
// pressed button back onto IDOK ... IDNO, unless a hook answers in its place.
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <mutex>
#include <utility>
#include <vector>

namespace {

std::mutex g_lock;
std::string g_defaultCaption;
MessageBoxHook g_hook;

struct ButtonDef {
    QMessageBox::StandardButton button;
    int result;
};

std::vector<ButtonDef> ButtonsOf(unsigned style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(unsigned style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

void SetMessageBoxDefaultCaption(const std::string& caption) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_defaultCaption = caption;
}

std::string MessageBoxDefaultCaption() {
    std::lock_guard<std::mutex> lock(g_lock);
    if (!g_defaultCaption.empty())
        return g_defaultCaption;
    return QCoreApplication::applicationName().toStdString();
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    std::lock_guard<std::mutex> lock(g_lock);
    return std::exchange(g_hook, std::move(hook));
}

int XMessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned style) {
    MessageBoxRequest request{owner, text, caption.empty() ? MessageBoxDefaultCaption() : caption, style};
    MessageBoxHook hook;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        hook = g_hook;
    }
    if (hook)
        return hook(request);

    QMessageBox box(IconOf(style), QString::fromStdString(request.caption), QString::fromStdString(text),
                    QMessageBox::NoButton, owner);
    std::vector<ButtonDef> buttons = ButtonsOf(style);
    std::vector<std::pair<QAbstractButton*, int>> results;
    for (const ButtonDef& def : buttons)
        results.emplace_back(box.addButton(def.button), def.result);
    std::size_t defIndex = (style & MB_DEFMASK) >> 8;
    if (defIndex < results.size())
        box.setDefaultButton(static_cast<QPushButton*>(results[defIndex].first));
    for (const ButtonDef& def : buttons)
        if (def.result == IDCANCEL)
            box.setEscapeButton(def.button);
    if (style & (MB_TOPMOST | MB_SYSTEMMODAL))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();

    QAbstractButton* clicked = box.clickedButton();
    for (const auto& [button, result] : results)
        if (button == clicked)
            return result;
    // Closed without a button the box could map: the same answer as its escape button, else Cancel.
    if (QAbstractButton* escape = box.escapeButton())
        for (const auto& [button, result] : results)
            if (button == escape)
                return result;
    return buttons.size() == 1 ? buttons.front().result : IDCANCEL;
}
