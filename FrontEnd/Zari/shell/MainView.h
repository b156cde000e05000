// CBaseView: the main window's view, a dark area with the background picture at its top-left.
#pragma once
#include <QPixmap>
#include <QWidget>

class CBaseView : public QWidget {
    Q_OBJECT
public:
    explicit CBaseView(QWidget* parent = nullptr);
    // Takes the picture of the given resource id; the view repaints.
    void LoadBackground(int pictureId);
    int BackgroundId() const { return m_nPicture; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_Picture;
    int m_nPicture = 0;
};
