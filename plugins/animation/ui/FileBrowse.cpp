/*
 * Turns the plug-in's "Text|patterns|..." filters into Qt name filters and makes a browse button
 * for a combo box. A click runs browse, which opens an existing-file chooser at the file the box
 * names, made full by the PathResolver, and writes the chosen path back into the box.
 */
#include "plugins/animation/ui/FileBrowse.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QStyle>
#include <QToolButton>

namespace tesk::animation {

QStringList nameFilters(const char* filter)
{
    const QStringList parts = QString::fromLatin1(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Entries are read in text/patterns pairs and stop at an empty text, so the trailing "||" ends
    // the loop.
    for (int i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        QString text = parts[i];
        // The text's own bracketed list is dropped and rebuilt from the patterns, so "All Files
        // (*.*)" with "*.*" becomes "All Files (*)".
        const int bracket = text.indexOf(QLatin1String(" ("));
        if (bracket >= 0)
            text.truncate(bracket);
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        filters << text + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

namespace {

void browse(QComboBox* box, const char* filter, const QString& defaultSuffix, const PathResolver& resolve)
{
    QFileDialog chooser(box->window());
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setNameFilters(nameFilters(filter));
    chooser.setDefaultSuffix(defaultSuffix);
    const QString text = box->currentText().trimmed();
    // An empty box leaves the chooser at its default directory; a name that is not an existing
    // file only sets the directory.
    if (!text.isEmpty()) {
        const QFileInfo current(resolve(text));
        chooser.setDirectory(current.absolutePath());
        if (current.isFile())
            chooser.selectFile(current.absoluteFilePath());
    }
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    // The path goes into the box with native separators, and focus returns to the box.
    box->setEditText(QDir::toNativeSeparators(chooser.selectedFiles().first()));
    box->setFocus();
}

}  // namespace

QToolButton* makeBrowseButton(QComboBox* box, const char* filter, const QString& defaultSuffix,
                              PathResolver resolve, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("..."));
    button->setIcon(button->style()->standardIcon(QStyle::SP_DirOpenIcon));
    button->setToolTip(QStringLiteral("Browse"));
    // The box is the context, so the connection ends with the box; filter is captured as a pointer
    // and must outlive the button, as the constants in FileBrowse.h do.
    QObject::connect(button, &QToolButton::clicked, box,
                     [box, filter, defaultSuffix, resolve] { browse(box, filter, defaultSuffix, resolve); });
    return button;
}

}  // namespace tesk::animation
