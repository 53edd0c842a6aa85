/*
 * A frameless, always-on-top splash that paints a picture and closes itself after kShowMs or at
 * the first key or mouse press anywhere in the application. showSplash keeps at most one splash
 * through a QPointer, which becomes null once the window deletes itself on close. finish removes
 * the application event filter, stops the timer and repaints the main window before closing.
 * studioPicture draws the default picture.
 */
#include "studio/ui/dialogs/SplashWindow.h"

#include "studio/ui/shell/AppIcon.h"

#include "tesk/Version.h"

#include <QApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace tesk {

namespace {

QPointer<SplashWindow>& instance()
{
    // The QPointer clears itself when the window is deleted, so showSplash can open a new splash
    // afterwards.
    static QPointer<SplashWindow> window;
    return window;
}

}  // namespace

SplashWindow::SplashWindow(const QPixmap& picture, QWidget* mainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_picture(picture),
      m_mainWindow(mainWindow)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the splash does not quit the application, even when it is the last visible window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setCursor(Qt::ArrowCursor);
    setFixedSize(picture.deviceIndependentSize().toSize());
    // The splash is centred on the primary screen when there is one.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    m_timer.setSingleShot(true);
    m_timer.setInterval(kShowMs);
    connect(&m_timer, &QTimer::timeout, this, &SplashWindow::finish);
    // An application-wide filter, so a press in any window dismisses the splash.
    qApp->installEventFilter(this);
    m_timer.start();
}

SplashWindow* SplashWindow::showSplash(const QPixmap& picture, QWidget* mainWindow)
{
    if (picture.isNull())
        return nullptr;
    // A second call returns the open splash instead of creating another.
    if (instance())
        return instance();
    instance() = new SplashWindow(picture, mainWindow);
    instance()->show();
    return instance();
}

SplashWindow* SplashWindow::current()
{
    return instance();
}

void SplashWindow::finish()
{
    qApp->removeEventFilter(this);
    m_timer.stop();
    // Repaints the main window, if there is one, where the splash covered it.
    if (m_mainWindow)
        m_mainWindow->update();
    close();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

bool SplashWindow::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        // The close is queued until the filter has returned; returning false still lets the press
        // reach its target.
        QMetaObject::invokeMethod(this, &SplashWindow::finish, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return false;
}

QPixmap SplashWindow::studioPicture()
{
    // A fixed 420 by 240 picture: a gradient, the icon on the left, then the product name, version
    // and tagline.
    QPixmap picture(420, 240);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, picture.height());
    fill.setColorAt(0, QColor(60, 110, 200));
    fill.setColorAt(1, QColor(20, 40, 100));
    painter.fillRect(picture.rect(), fill);
    painter.drawPixmap(28, 60, appIcon().pixmap(112, 112));
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPixelSize(38);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(156, 70, 250, 50), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromLatin1(version::kProductName));
    QFont small = painter.font();
    small.setPixelSize(15);
    small.setBold(false);
    painter.setFont(small);
    painter.setPen(QColor(255, 214, 80));
    painter.drawText(QRect(158, 120, 250, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Version %1").arg(QString::fromLatin1(version::kProductVersion)));
    painter.setPen(QColor(220, 230, 255));
    painter.drawText(QRect(158, 146, 250, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Interactive objects for web pages"));
    // Adjusting by -1 keeps the right and bottom edges of the border inside the pixmap.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

}  // namespace tesk
