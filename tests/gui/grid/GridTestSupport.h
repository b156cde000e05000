// Shared fixture pieces of the grid tests: a shown grid of known cell sizes and a recorder of the
// notifications and posted messages the grid sends to its owner.
#pragma once
#include <map>
#include <vector>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include "gui/grid/GridCtrl.h"

struct GridOwner {
    std::vector<NM_GRIDVIEW> notes;            // every NM_GRIDVIEW record, in order
    std::map<int, LRESULT> answers;            // answer per code (default 0)
    std::vector<std::array<qint64, 3>> posted; // message, wParam, lParam

    QPointer<CGridCtrl> attached;
    ~GridOwner()
    {
        if (attached)
            attached->SetNotifyHandler(nullptr);
    }
    void Attach(CGridCtrl& grid)
    {
        attached = &grid;
        grid.SetNotifyHandler([this](NMHDR* hdr) -> LRESULT {
            if (hdr->code != GVN_GETDISPINFO && hdr->code != GVN_ODCACHEHINT)
                notes.push_back(*reinterpret_cast<NM_GRIDVIEW*>(hdr));
            auto it = answers.find(hdr->code);
            return it == answers.end() ? 0 : it->second;
        });
        QObject::connect(&grid, &CGridCtrl::PostedToOwner, [this](unsigned m, qint64 w, qint64 l) { posted.push_back({m, w, l}); });
    }
    int Count(int code) const
    {
        int n = 0;
        for (const auto& nm : notes)
            n += nm.hdr.code == code;
        return n;
    }
    std::vector<int> Codes() const
    {
        std::vector<int> c;
        for (const auto& nm : notes)
            c.push_back(nm.hdr.code);
        return c;
    }
    int PostedCount(unsigned msg, qint64 highWord = -1) const
    {
        QCoreApplication::processEvents();
        int n = 0;
        for (const auto& p : posted)
            if (unsigned(p[0]) == msg && (highWord < 0 || ((p[1] >> 16) & 0xFFFF) == highWord))
                ++n;
        return n;
    }
    void Clear()
    {
        QCoreApplication::processEvents();
        notes.clear();
        posted.clear();
    }
};

// A grid with every row `h` and every column `w` pixels, shown at the given client size, no frame.
inline void SetUpGrid(CGridCtrl& grid, int rows, int cols, int fixedRows, int fixedCols, int w = 50, int h = 20,
                      QSize client = QSize(400, 300))
{
    grid.setFrameShape(QFrame::NoFrame);
    grid.SetDefCellWidth(w);
    grid.SetDefCellHeight(h);
    grid.SetRowCount(rows);
    grid.SetColumnCount(cols);
    grid.SetFixedRowCount(fixedRows);
    grid.SetFixedColumnCount(fixedCols);
    grid.resize(client);
    grid.show();
    QCoreApplication::processEvents();
    grid.ResetScrollBars();
}
