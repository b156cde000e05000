// A row of figure cells painted by one widget: each cell a text on its own ground, as wide as its
// text needs (or its least width); a new text repaints its cell alone and lays out only a new width.
#pragma once
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct CTextLine;

class CFigureStrip : public QWidget {
    Q_OBJECT
public:
    struct Look {
        // The cells share out the strip's width beyond their own (else each keeps its own and the
        // strip is as wide as they are).
        bool shared = false;
        int padX = 3, padY = 1;  // between a cell's edge and its text
        int spacing = 2;         // between two cells
        bool boxed = false;      // a plain one-pixel box in the text's colour round each cell
    };
    explicit CFigureStrip(const Look& look, QWidget* parent = nullptr);
    const Look& GetLook() const { return look_; }

    // Pressable: a left press on the cell is the strip's (cellPressed); any other press is left to
    // the widget under the strip.
    void AddCell(int id, int leastWidth, std::uint32_t back, std::uint32_t fore, bool pressable = false);
    // The cell's text and colours (0x00BBGGRR); only what changed is drawn again.
    void Set(int id, const std::string& text, std::uint32_t back, std::uint32_t fore);
    void SetText(int id, const std::string& text);
    void SetColours(int id, std::uint32_t back, std::uint32_t fore);
    // The cell keeps at least the width of the widest of texts, in the strip's font at the time
    // (measured again after a new font), so that it does not change width between them.
    void KeepWidthOf(int id, const std::vector<QString>& texts);

    QString Text(int id) const;
    std::uint32_t Back(int id) const;
    std::uint32_t Fore(int id) const;
    // The cell's place in the strip; empty for an id it does not have.
    QRect CellRect(int id) const;
    // The id of the cell at pos, 0 between cells.
    int CellAt(const QPoint& pos) const;
    // How many times the cells were placed again (for tests: a text of the same width places nothing).
    int Placings() const { return placings_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // A left press on a pressable cell.
    void cellPressed(int id);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    struct Cell {
        int id = 0;
        bool pressable = false;
        int least = 0, kept = 0;  // its own least width and that of the texts it keeps room for
        std::vector<QString> keptTexts;
        std::string given;  // the text last given, and what it became
        QString shown;
        std::uint32_t back = 0, fore = 0;
        std::shared_ptr<const CTextLine> line;
        int width = 0;  // what its text and least widths ask
        QRect rect;
    };
    Cell* Find(int id);
    const Cell* Find(int id) const;
    int WidthOf(const QString& text, std::shared_ptr<const CTextLine>& line);
    int Dpi();
    // A cell's width after its text changed: the cells placed again (and the strip's size asked
    // again) only when it differs.
    void Measure(Cell& c);
    void MeasureAll();
    void Place();
    int LineHeight() const;

    Look look_;
    std::vector<Cell> cells_;
    bool placeDue_ = true;  // a width or the strip's size changed since the cells were placed
    int placings_ = 0;
    QSize hint_;
    int dpi_ = 0;  // 0 until first asked
};
