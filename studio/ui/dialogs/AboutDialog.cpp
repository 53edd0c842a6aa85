/*
 * Builds the about box from VersionTexts: a 64-pixel application icon at the top left, a column of
 * selectable text lines beside it, and one OK button that accepts.
 */
#include "studio/ui/dialogs/AboutDialog.h"

#include "studio/ui/shell/AppIcon.h"
#include "studio/ui/shell/VersionTexts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tesk {

namespace {

void addLine(QVBoxLayout* layout, const std::string& text, QWidget* parent)
{
    // An empty field adds no label, so an unset version text leaves no blank row in the column.
    if (text.empty())
        return;
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
}

}  // namespace

AboutDialog::AboutDialog(const VersionTexts& texts, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About %1").arg(QString::fromStdString(texts.productName)));

    auto* icon = new QLabel(this);
    icon->setPixmap(appIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);

    auto* lines = new QVBoxLayout;
    // A name A and version 1.2 give "A Version 1.2"; this line always shows, because " Version "
    // is never empty.
    addLine(lines, texts.productName + " Version " + texts.productVersion, this);
    addLine(lines, texts.fileDescription, this);
    addLine(lines, texts.privateBuild, this);
    addLine(lines, texts.specialBuild, this);
    addLine(lines, texts.legalCopyright, this);
    // The stretch keeps the lines at the top when the icon is taller than the text.
    lines->addStretch(1);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    // Stretch factor 1 gives the text column all the width the icon does not take.
    row->addLayout(lines, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

}  // namespace tesk
