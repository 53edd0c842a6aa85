/*
 * Builds a menu from a fixed table of pairs. Each pair has a menu text with its & accelerator and
 * the expression text that the item stores as its data and emits through textChosen. textOf()
 * looks up the same table.
 */
#include "studio/ui/dialogs/EmbeddedExpressionMenu.h"

#include <array>
#include <utility>

namespace tesk {

namespace {

// Keep the size equal to the number of pairs: a larger size leaves trailing pairs of null pointers
// that both loops would read.
const std::array<std::pair<const char*, const char*>, 14> kItems{{
    {"&Date (short)", "{Date(1)}"},
    {"Date (long)", "{Date(0)}"},
    {"Day (number)", "{Day(1)}"},
    {"Da&y (name)", "{Day(0)}"},
    {"Month (number)", "{Month(1)}"},
    {"&Month (name)", "{Month(0)}"},
    {"Year (short)", "{Year(1)}"},
    {"&Year (long)", "{Year(0)}"},
    {"&Time (12 hour)", "{Time(1)}"},
    {"Time (24 hour)", "{Time(0)}"},
    {"&Hour (12 hour)", "{Hour(1)}"},
    {"Hour (24 hour)", "{Hour(0)}"},
    {"Mi&nute", "{Minute()}"},
    {"&Second", "{Second()}"},
}};

}  // namespace

EmbeddedExpressionMenu::EmbeddedExpressionMenu(QWidget* parent) : QMenu(parent)
{
    for (const auto& [menuText, text] : kItems) {
        QAction* item = addAction(QString::fromLatin1(menuText));
        const QString inserted = QString::fromLatin1(text);
        item->setData(inserted);
        // The text is captured by value, so each item emits its own text.
        connect(item, &QAction::triggered, this, [this, inserted] { emit textChosen(inserted); });
    }
}

QString EmbeddedExpressionMenu::textOf(const QString& menuText)
{
    // The match includes the "&": "Hour (24 hour)" is found, but "Date (short)" must be passed as
    // "&Date (short)".
    for (const auto& [itemText, text] : kItems) {
        if (QString::fromLatin1(itemText) == menuText)
            return QString::fromLatin1(text);
    }
    return {};
}

}  // namespace tesk
