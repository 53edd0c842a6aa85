#pragma once

#include <QMenu>

#include <functional>

namespace tesk {

// The menu of date and time expressions that the Output dialog inserts into its
// text; each item carries its text ("{Hour(0)}", ...) as its data.
class EmbeddedExpressionMenu : public QMenu {
    Q_OBJECT

public:
    explicit EmbeddedExpressionMenu(QWidget* parent = nullptr);

    // The text of the item with that menu text ("Hour (24 hour)"), or an empty text.
    static QString textOf(const QString& menuText);

signals:
    void textChosen(const QString& text);
};

}  // namespace tesk
