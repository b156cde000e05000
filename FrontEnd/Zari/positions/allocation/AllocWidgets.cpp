// The allocation dialogs' widget pieces: field-and-spin rows over the dialogs' shared up-down
// buttons, widened drop-downs and the template file dialogs.
#include "FrontEnd/Zari/positions/allocation/AllocWidgets.h"

#include "FrontEnd/Zari/dialogs/SpinButtons.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QString>
#include <QStyle>

namespace tvl::positions {

// Small helpers shared by the allocation dialogs: number texts, list widths and the template file
// picker, which passes its filter through FileDialogFilter. TrimmedDecimals turns 12.5000 into
// 12.5 and 100.0000 into 100; it trims only behind a point, so with no decimals asked for 100
// keeps its zeros.
QString TrimmedDecimals(double v, int most)
{
    QString s = QString::number(v, 'f', most);
    if (s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.'))
            s.chop(1);
    }
    return s;
}

void WidenDropDown(QComboBox* choice)
{
    const int bar = choice->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    choice->view()->setMinimumWidth(choice->view()->sizeHintForColumn(0) + bar);
}

// Keeps the even fields, the descriptions, and drops the patterns: "A (*.a)|*.a|B (*.b)|*.b||"
// becomes "A (*.a);;B (*.b)".
std::string FileDialogFilter(const std::string& pairs)
{
    std::string out;
    std::size_t at = 0;
    for (int field = 0; at <= pairs.size(); ++field) {
        const std::size_t bar = pairs.find('|', at);
        const std::string part = pairs.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        if (field % 2 == 0) {
            // An empty description is the closing "||" and ends the list.
            if (part.empty())
                break;
            out += (out.empty() ? "" : ";;") + part;
        }
        if (bar == std::string::npos)
            break;
        // May equal the size when the text ends in a bar; substr then gives an empty part, which
        // is still valid.
        at = bar + 1;
    }
    return out;
}

std::string PickTemplateFile(QWidget* parent, bool open, const std::string& start, const std::string& filter,
                             const std::string& defaultExt)
{
    QFileDialog dlg(parent, QString(), QString::fromStdString(start), QString::fromStdString(FileDialogFilter(filter)));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QString ext = QString::fromStdString(defaultExt);
    // The extension may come with or without its point.
    if (ext.startsWith('.'))
        ext.remove(0, 1);
    dlg.setDefaultSuffix(ext);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().front().toStdString();
}

} // namespace tvl::positions
