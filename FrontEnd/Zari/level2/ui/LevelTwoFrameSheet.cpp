// The Level 2 frame's settings sheet command: the pages are filled from the window's settings, and
// on OK the values, the maps and the filter go back and the window redraws and subscribes again.
#include <QTabWidget>

#include "FrontEnd/Zari/level2/model/L2SettingsPages.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/L2SettingsSheet.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "gui/grid/GridCtrl.h"

namespace tvl::level2 {

void CLevelTwoFrame::ShowSettingsSheet() {
    CLevelTwoSettings& st = view_->Settings();
    const L2Texts texts = [this](int id) { return host_->Text(id); };
    CL2GeneralModel general;
    general.Fill(st, texts(3485));
    CL2BookPageModel book;
    book.Fill(st, env_.oe.hideOwnOrders);
    std::vector<std::string> selected = st.SelectedEcnsList;
    int activeMode = st.FilterMode;
    L2FilterTarget target{&selected, &activeMode, nullptr};
    target.fileChanged = [this](const std::string& name) {
        if (env_.actions != nullptr)
            env_.actions->FilterFileChanged(name);
    };
    CL2SettingsSheet sheet(this, texts, general, book, target);
    sheet.General()->font = st.GridFont;
    sheet.General()->hasFont = st.GridFontRead;
    sheet.General()->defaultFont = tvl::settings::LogFont{};
    sheet.General()->Refresh();
    const int result = sheetRunner ? sheetRunner(sheet) : sheet.exec();
    if (result != QDialog::Accepted)
        return;

    // The grids' present widths by column kind, for the columns that stay visible.
    auto widths = [this](Side s) {
        std::array<int, 7> w{};
        CGridCtrl* grid = view_->Grid(s);
        for (int kind = 1; kind < 7; ++kind) {
            const int col = s == Side::Bid ? view_->BidColumnIndex(kind) : view_->AskColumnIndex(kind);
            w[static_cast<std::size_t>(kind)] = col >= 0 ? grid->GetColumnWidth(col) : 0;
        }
        return w;
    };
    const std::string symbol = view_->Symbol();
    if (!symbol.empty())
        Subscribe(symbol, false, true);  // the old books go with the old choices
    general.Apply(st, widths(Side::Bid), widths(Side::Ask));
    book.Apply(st);
    st.GridFont = sheet.General()->font;
    st.GridFontRead = sheet.General()->hasFont;
    st.SelectedEcnsList = selected;
    if (env_.global != nullptr)
        st.Apply(*env_.global);
    if (st.Filter == texts(2694)) {
        // The window's own filter: its active mode changes, the stored "RemoveEcns" does not.
        st.ActiveFilter = st.SelectedEcnsList;
        st.FilterMode = activeMode;
        st.FilterOn = st.SelectEcns;
    } else if (env_.settingsHost != nullptr) {
        st.LoadMakerFilter(*env_.settingsHost);
    }
    view_->Book().ApplyTheme();
    view_->SetUpGrids();
    view_->ApplyColors();
    bbo_->ResetHighlights(st.BboHilite);
    openOrders_->SetOrderFont(view_->Grid(Side::Bid)->GetGridFont());
    RefreshBook();
    if (!symbol.empty())
        Subscribe(symbol, true, true);
    bookChanged_ = true;
}

void CLevelTwoFrame::OnFilterFileChanged(const std::string& name) {
    CLevelTwoSettings& st = view_->Settings();
    if (name.empty() || name != st.Filter || env_.settingsHost == nullptr)
        return;
    st.LoadMakerFilter(*env_.settingsHost);
    const std::string symbol = view_->Symbol();
    if (!symbol.empty()) {
        Subscribe(symbol, false, true);
        RefreshBook();
        Subscribe(symbol, true, true);
    }
    bookChanged_ = true;
}

void CLevelTwoFrame::OnEcnListChanged(void* value) {
    if (value != nullptr)
        OnFilterFileChanged(*static_cast<const std::string*>(value));
}

} // namespace tvl::level2
