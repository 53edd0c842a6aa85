#pragma once

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tesk {

// The start-up picture: a borderless window centred on the screen that closes
// itself after 1250 ms, or earlier at any key press or mouse click in the studio.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kShowMs = 1250;

    // Shows the one splash window of the process; null when the picture is empty.
    static SplashWindow* showSplash(const QPixmap& picture, QWidget* mainWindow = nullptr);
    static SplashWindow* current();
    // The studio's own splash picture: product name and version.
    static QPixmap studioPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SplashWindow(const QPixmap& picture, QWidget* mainWindow);
    void finish();

    QPixmap m_picture;
    QTimer m_timer;
    QPointer<QWidget> m_mainWindow;
};

}  // namespace tesk
