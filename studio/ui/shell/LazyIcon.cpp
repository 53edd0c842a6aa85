/*
 * Wraps a factory in a QIcon engine that runs the factory the first time a painting, size or
 * pixmap is asked for, and answers every later request from the icon it stored. lazyIcon hands the
 * engine to QIcon, which owns it, and each overridden request goes through icon().
 */
#include "studio/ui/shell/LazyIcon.h"

#include <QIconEngine>

namespace tesk {

namespace {

// Answers everything from the icon it makes the first time it is asked.
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Asking whether there is an icon must not make it.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("LazyIconEngine"); }
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon& icon()
    {
        // m_make doubles as the not-yet-made flag: clearing it after the one call keeps the
        // factory from running again, and an empty factory leaves m_icon a null QIcon.
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

}  // namespace

QIcon lazyIcon(std::function<QIcon()> make)
{
    return QIcon(new LazyIconEngine(std::move(make)));
}

}  // namespace tesk
