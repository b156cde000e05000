// The font line and OK/Cancel at the foot of the alert windows' settings dialogs, with the
// control ids the settings automation finds them by.
#include "FrontEnd/Zari/alerts/ui/FontFoot.h"

#include "platform/ui/CtrlId.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvl::alerts {

namespace {
// Builds a font row and a button box at the end of a caller's layout, then wires the buttons to
// the dialog, the caller's font and the two callbacks.
constexpr int kFontTextId = 1048, kFontId = 1045, kDefaultsId = 1278;
}

QLabel* AddFontFoot(QDialog& dlg, QVBoxLayout& layout, QFont& font, QFontDialog::FontDialogOptions options,
                    std::function<void()> chosen, std::function<void()> defaults)
{
    // The widgets take dlg as parent, so Qt deletes them with the dialog; fontRow has no parent
    // until addLayout hands it over.
    auto* fontRow = new QHBoxLayout;
    auto* text = new QLabel(&dlg);
    SetCtrlId(text, kFontTextId);
    auto* fontButton = new QPushButton(QString::fromUtf8("Font..."), &dlg);
    SetCtrlId(fontButton, kFontId);
    auto* reset = new QPushButton(QString::fromUtf8("Defaults"), &dlg);
    SetCtrlId(reset, kDefaultsId);
    fontRow->addWidget(text, 1);
    fontRow->addWidget(fontButton);
    fontRow->addWidget(reset);
    layout.addLayout(fontRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    layout.addWidget(buttons);

    // The lambda holds font by reference, so the caller's QFont must outlive the dialog's buttons.
    // Cancelling the picker leaves font as it was; after a pick, font is written before chosen
    // runs, so the callback reads the new one.
    QObject::connect(fontButton, &QPushButton::clicked, &dlg, [&dlg, &font, options, chosen = std::move(chosen)] {
        bool ok = false;
        const QFont picked = QFontDialog::getFont(&ok, font, &dlg, QString(), options);
        if (ok) {
            font = picked;
            if (chosen)
                chosen();
        }
    });
    // Calling an empty std::function throws, hence the test.
    QObject::connect(reset, &QPushButton::clicked, &dlg, [defaults = std::move(defaults)] {
        if (defaults)
            defaults();
    });
    return text;
}

} // namespace tvl::alerts
