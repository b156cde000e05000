// The layout commands' file dialog: the layouts folder, the layout file filter (3356) and the
// default extension (3357) of the language tables.
#include "FrontEnd/Zari/shell/windows/LayoutFileDialog.h"

#include "FrontEnd/Zari/frames/FrameList.h"
#include "platform/core/Paths.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace tvl::windows {

namespace {
// Asks the user for a layout file and returns its path, or an empty string when the dialog is
// cancelled. The dialog runs through the frame list when there is one and directly otherwise, and
// both ways end in the same result check.
constexpr int kFilterText = 3356;
constexpr int kDefaultExtText = 3357;
constexpr const char* kLayoutsFolder = ".\\Layouts\\";

// "Name (*.a)|*.a|All (*.*)|*.*||" as a Qt filter "Name (*.a);;All (*.*)".
QString QtFilter(const std::string& filter)
{
    QStringList names;
    const QStringList parts = QString::fromStdString(filter).split('|');
    // Steps over name and pattern pairs and keeps the names, which already contain the pattern.
    // The closing "||" leaves empty parts, which are skipped.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            names << parts[i];
    return names.join(";;");
}
} // namespace

std::string ChooseLayoutFile(QWidget* parent, LayoutFileUse use, const std::string& initial)
{
    const QString folder = QString::fromStdString(tvl::MapPathAbsolute(kLayoutsFolder));
    // Saving needs the folder to exist; opening does not create it.
    if (use == LayoutFileUse::Save)
        QDir().mkpath(folder);
    // A path with only the extension counts as no file, so the dialog starts in the folder.
    const bool onFile = !initial.empty() && initial != ".\\Layouts\\.lyt";
    const QString start = onFile ? QString::fromStdString(tvl::MapPathAbsolute(initial)) : folder;
    QFileDialog dialog(parent, QString(), start, QtFilter(LoadResString(kFilterText)));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(QString::fromStdString(LoadResString(kDefaultExtText)));
    if (use == LayoutFileUse::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    int result = 0;
    if (auto* frames = tvl::frames::GetFrameList())
        result = frames->DoModal(&dialog, 0, true);
    else
        result = dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
    // Accepts either success code, since the result may come from the frame list or the dialog.
    if (result != IDOK && result != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? std::string() : files.front().toStdString();
}

} // namespace tvl::windows
