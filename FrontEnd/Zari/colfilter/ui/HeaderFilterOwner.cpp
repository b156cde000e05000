// The heading, boxes and dialogs a column filter works through.
#include "FrontEnd/Zari/colfilter/ui/HeaderFilterOwner.h"

#include <QFileDialog>
#include <QStringList>

#include "FrontEnd/Zari/cache/FilterItem.h"
#include "FrontEnd/Zari/colfilter/ui/FilterDialogs.h"
#include "gui/controls/HeaderCtrl.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

namespace tvl::monitor {
namespace {

// "Filter files (*.flt)|*.flt|All files (*.*)|*.*||" as a Qt name filter.
QString NameFilter(const std::string& list) {
    // The closing "||" would leave empty parts at the end, and those would become blank filter
    // entries; skipping them keeps label and pattern in pairs.
    const QStringList parts = QString::fromStdString(list).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    // Only the labels, at even positions, are kept, because Qt reads the pattern from a label's
    // parentheses. The example gives four parts and returns "Filter files (*.flt);;All files
    // (*.*)".
    for (int i = 0; i < parts.size(); i += 2)
        filters << parts[i];
    return filters.join(QStringLiteral(";;"));
}

} // namespace

// Nothing here is owned: view, header and host must outlive this object. A null header is allowed;
// the heading methods then report no items, empty text or -1, and ignore writes.
CHeaderFilterOwner::CHeaderFilterOwner(QWidget* view, CTvlHeaderCtrl* header, const tvl::cache::ICacheHost& host)
    : view_(view), header_(header), host_(host) {}

int CHeaderFilterOwner::HeadingCount() const { return header_ != nullptr ? header_->count() : 0; }

std::string CHeaderFilterOwner::HeadingText(int item) const {
    return header_ != nullptr ? header_->GetItemText(item).toStdString() : std::string();
}

void CHeaderFilterOwner::SetHeadingText(int item, const std::string& text) {
    if (header_ != nullptr)
        header_->SetItemText(item, QString::fromStdString(text));
}

void CHeaderFilterOwner::SetHeadingFiltered(int item, bool filtered) {
    if (header_ != nullptr)
        header_->SetFiltered(item, filtered);
}

// ClickPoint is read as it stands, so the window must store the click there before the filter
// asks.
int CHeaderFilterOwner::HeadingItemAtClick() const {
    return header_ != nullptr ? header_->GetItemFromPt(ClickPoint) : -1;
}

void CHeaderFilterOwner::RebuildList() {
    // Calling an empty std::function throws, so a window that set no callback is skipped.
    if (Rebuild)
        Rebuild();
}

void CHeaderFilterOwner::SetCaption(const std::string& text) {
    if (Caption)
        Caption(text);
}

std::string CHeaderFilterOwner::ResString(int id) const { return LoadResString(static_cast<unsigned>(id)); }

std::string CHeaderFilterOwner::ConditionText(const CFilterItem& item) const { return item.GetText(host_); }

void CHeaderFilterOwner::Warn(const std::string& text, const std::string& caption) {
    XMessageBox(view_, text, caption, MB_OK | MB_ICONWARNING);
}

int CHeaderFilterOwner::Ask(const std::string& text, const std::string& caption, bool allowCancel) {
    const int answer = XMessageBox(view_, text, caption,
                                   (allowCancel ? MB_YESNOCANCEL : MB_YESNO) | MB_ICONQUESTION | MB_SYSTEMMODAL);
    // Without a Cancel button, any answer but Yes counts as No; with one, anything but Yes or No
    // counts as Cancel.
    return answer == IDYES ? kAnswerYes : answer == IDNO ? kAnswerNo : allowCancel ? kAnswerCancel : kAnswerNo;
}

bool CHeaderFilterOwner::AskFile(bool save, std::string& path) {
    if (AskPath)
        return AskPath(save, path);
    // The incoming path is where the dialog starts, and the filter resource must have the '|' form
    // NameFilter splits.
    QFileDialog dlg(view_, QString(), QString::fromStdString(path), NameFilter(ResString(3764)));
    dlg.setDefaultSuffix(QString::fromStdString(ResString(3966)));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening may not.
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !save);
    // On cancel path stays unchanged, and the empty check guards the front() below.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    path = dlg.selectedFiles().front().toStdString();
    return true;
}

bool CHeaderFilterOwner::AskSavePath(std::string& path) { return AskFile(true, path); }
bool CHeaderFilterOwner::AskOpenPath(std::string& path) { return AskFile(false, path); }

bool CHeaderFilterOwner::RunColumnDialog(const ColumnDialogRequest& request, CFilterItem& item) {
    // The qualified name is needed: inside this class the bare one finds the member, which hides
    // the free function.
    return tvl::monitor::RunColumnDialog(view_, request, item, Data, GateAOpen);
}

bool CHeaderFilterOwner::RunSymbolDialog(const ColumnDialogRequest& request, CFilterItem& item) {
    return tvl::monitor::RunSymbolDialog(view_, request, item);
}

} // namespace tvl::monitor
