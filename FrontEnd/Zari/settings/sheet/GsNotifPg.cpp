// The notifications page's controls, the desk controls shown by the login's feature, and handlers.
#include "FrontEnd/Zari/settings/sheet/GsNotifPg.h"

#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "FrontEnd/Zari/settings/sheet/GsGeneralModel.h"
#include "FrontEnd/Zari/settings/sheet/PageBinding.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

using namespace tvl::sheet;
using Model = CGsNotifModel;

namespace {
// The texts of each group's sound and second check boxes.
struct GroupTexts {
    // The numbers are text ids for SheetText, each paired with its English wording.
    unsigned sound;
    const char* soundEnglish;
    unsigned second;
    const char* secondEnglish;
};
// Indexed by the same group number as GroupOf, so both tables must keep the order of the Group
// enum.
const GroupTexts kGroupTexts[Model::kGroups] = {{64710, "Mail sound", 64715, "Popup"},
                                                {64711, "Trades sound", 64715, "Popup"},
                                                {64712, "Rejects sound", 64716, "Message box"},
                                                {64713, "Desk sound", 64716, "Message box"},
                                                {64714, "Account status sound", 64716, "Message box"}};
} // namespace

// Lays out one grid row per group, so the group number is also the row number. The desk label and
// the two message-box checks follow in rows 5 and 6.
CGsNotifPg::CGsNotifPg(Model& model, QWidget* parent)
    : CTreePropPage(QStringLiteral("Notifications"), parent), m(model)
{
    auto* grid = new QGridLayout;
    for (int g = 0; g < Model::kGroups; ++g) {
        const NotifGroup& n = Model::GroupOf(g);
        auto* sound = MakeCheck(n.soundCtrl, SheetText(kGroupTexts[g].sound, kGroupTexts[g].soundEnglish));
        grid->addWidget(sound, g, 0);
        grid->addWidget(MakeCheck(n.secondCtrl, SheetText(kGroupTexts[g].second, kGroupTexts[g].secondEnglish)), g, 1);
        grid->addWidget(MakeCheck(n.beepCtrl, SheetText(64717, "Beep")), g, 2);
        auto* browse = WithId(new QPushButton(SheetText(64718, "Wave file...")), n.browseCtrl);
        grid->addWidget(browse, g, 3);
        auto* file = WithId(new QLabel, n.fileCtrl);
        file->setMinimumWidth(160);
        grid->addWidget(file, g, 4);
        // The group number is captured by value, so each button keeps its own after the loop has
        // ended.
        connect(browse, &QPushButton::clicked, this, [this, g] { OnBrowse(g); });
        connect(sound, &QCheckBox::toggled, this, [this] { OnUpdateControls(); });
    }
    grid->addWidget(WithId(new QLabel(SheetText(64719, "Desk messages")), 1619), Model::kGroups, 0);
    grid->addWidget(MakeCheck(1472, SheetText(64720, "Alert message box")), Model::kGroups + 1, 0);
    grid->addWidget(MakeCheck(1473, SheetText(64721, "Price change message box")), Model::kGroups + 1, 1, 1, 2);
    auto* defaults = WithId(new QPushButton(SheetText(64683, "Defaults")), 1278);
    connect(defaults, &QPushButton::clicked, this, &CGsNotifPg::OnDefaults);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addStretch();
    top->addWidget(defaults, 0, Qt::AlignRight);
}

// Adds the two message-box checks to three rows for each group, 17 in all. Wave files are missing
// on purpose: their labels show only a file name, so reading them back would lose the folder.
std::vector<Bind> CGsNotifPg::Binds() const
{
    std::vector<Bind> b;
    for (int g = 0; g < Model::kGroups; ++g) {
        const NotifGroup& n = Model::GroupOf(g);
        b.push_back({n.soundCtrl, "General", n.soundKey, BindKind::Check});
        b.push_back({n.secondCtrl, n.secondSection, n.secondKey, BindKind::Check});
        b.push_back({n.beepCtrl, "General", n.beepKey, BindKind::Check});
    }
    b.push_back({1472, "OES-Misc", "AlertBox", BindKind::Check});
    b.push_back({1473, "OES-Misc", "PriceChangeBox", BindKind::Check});
    return b;
}

// Returns the first of the two folders that exists, or the home folder when neither does, so the
// chooser has a place to open.
std::string CGsNotifPg::SoundFolder()
{
    for (const char* dir : {"/usr/share/sounds", "/usr/local/share/sounds"})
        if (std::filesystem::is_directory(dir))
            return dir;
    return QDir::homePath().toStdString();
}

void CGsNotifPg::OnInitDialog()
{
    // These ids cover the whole desk row and its label, so the feature shows or hides them
    // together. The values of hidden controls are still transferred.
    for (int id : Model::DeskCtrls())
        FindCtrl(this, id)->setVisible(m.deskVisible);
    ToControls();
    OnUpdateControls();
}

// The checks go through the bind table and the file labels are filled by hand, from the full paths
// in the model.
void CGsNotifPg::ToControls()
{
    tvl::sheet::ToControls(this, Binds(), m.values);
    for (int g = 0; g < Model::kGroups; ++g) {
        const NotifGroup& n = Model::GroupOf(g);
        FindCtrlAs<QLabel>(this, n.fileCtrl)->setText(Q(CGsGeneralModel::FileNamePart(m.values.Text("General", n.wavKey))));
    }
}

// Leaves the wave paths alone; OnBrowse and SetDefaults change those in the model directly.
void CGsNotifPg::FromControls() { tvl::sheet::FromControls(this, Binds(), m.values); }

void CGsNotifPg::OnUpdateControls()
{
    // Read from the checks themselves: this runs while ToControls is still setting them.
    for (int g = 0; g < Model::kGroups; ++g) {
        const NotifGroup& n = Model::GroupOf(g);
        // A wave file can be chosen only while its group's sound is on.
        FindCtrl(this, n.browseCtrl)->setEnabled(FindCtrlAs<QCheckBox>(this, n.soundCtrl)->isChecked());
    }
}

// The controls are copied before the checks because Validate reads only the model. A sound
// switched on without a file brings up that group's message, puts the focus on its browse button
// and returns false.
bool CGsNotifPg::OnKillActive()
{
    FromControls();
    if (const PageCheck c = m.Validate()) {
        // Each failure from this model has a text id, so no plain-text message has to be handled
        // here.
        WarnAndFocus(this, LoadResString(static_cast<unsigned>(c.textId)), c.captionId, c.focusCtrl);
        return false;
    }
    return true;
}

// SetDefaults skips the account-status group. Reading the controls first keeps the user's current
// edits there, which ToControls would otherwise replace with older model values.
void CGsNotifPg::OnDefaults()
{
    FromControls();
    m.SetDefaults();
    ToControls();
    OnUpdateControls();
}

// Takes a group number as GroupOf does. The chosen path is written to the model at once, as no
// control holds it in full.
void CGsNotifPg::OnBrowse(int group)
{
    std::string path;
    // A chooser set from outside takes the place of the dialog and is told which group asked.
    if (BrowseWave) {
        path = BrowseWave(group);
    } else {
        QFileDialog d(this, QString(), Q(SoundFolder()), QtFileFilter(Res(3634)));
        d.setDefaultSuffix(Res(3635));
        // The system's sound folder stands where the Windows folder stood.
        d.selectFile(Q(SoundFolder() + "/" + CGsGeneralModel::FileNamePart(LoadResString(3633))));
        // Only a file that already exists can be picked.
        d.setFileMode(QFileDialog::ExistingFile);
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            path = S(d.selectedFiles().front());
    }
    // An empty path means the choice was cancelled, and the group's earlier file stays.
    if (path.empty())
        return;
    const NotifGroup& n = Model::GroupOf(group);
    m.values.Set("General", n.wavKey, path);
    // The label must be updated here, because ToControls does not run after a choice.
    FindCtrlAs<QLabel>(this, n.fileCtrl)->setText(Q(CGsGeneralModel::FileNamePart(path)));
}
