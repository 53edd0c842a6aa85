/*
 * Turns a widget-based QFileDialog into a frame sequence editor: the browser picks image files,
 * and a panel on its right lists a copy of the FrameList with thumbnails. Confirming a file in the
 * browser, or pressing Insert Before or After, inserts the chosen file into the copy, and the
 * panel's OK closes the dialog as accepted. Each change ends in rebuildList, which refills the
 * list, selects a row and updates the buttons. Thumbnails are cached by resolved path for the life
 * of the dialog.
 */
#include "plugins/animation/ui/FrameAssignDialog.h"

#include "plugins/animation/ui/DeleteKey.h"
#include "plugins/animation/ui/FramePropertiesDialog.h"
#include "plugins/animation/ui/Histories.h"
#include "plugins/animation/ui/QtText.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesk::animation {

namespace {

constexpr int kThumbnailSide = 32;

}  // namespace

FrameAssignDialog::FrameAssignDialog(const FrameList& frames, const DialogServices& services, QWidget* parent)
    : QFileDialog(parent), m_frames(frames), m_services(services)
{
    // editProperties indexes audio and urls by row, so both are made as long as images.
    m_frames.audio.resize(m_frames.size());
    m_frames.urls.resize(m_frames.size());
    // placePanel reaches into the dialog's own grid layout and button box, which only the
    // widget-based dialog has.
    setOption(QFileDialog::DontUseNativeDialog);
    setWindowTitle(QStringLiteral("Edit Frames"));
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters(animation::nameFilters(kFramesEditorFilter));
    // The file part opens where the last frame's image is, or for a first frame
    // where the newest image chosen in this run is.
    QStringList candidates = m_services.histories.images;
    // The last frame's image is tried first, then the images history in its order; the first
    // non-empty name whose folder exists sets the directory.
    if (!m_frames.images.empty())
        candidates.prepend(toQString(m_frames.images.back()));
    for (const QString& image : candidates) {
        const QFileInfo file(m_services.resolve(image));
        if (!image.isEmpty() && file.dir().exists()) {
            setDirectory(file.absolutePath());
            break;
        }
    }
    placePanel(makePanel());
    // The last frame starts selected, or nothing when there are no frames.
    rebuildList(static_cast<int>(m_frames.size()) - 1);
    resize(900, 480);
}

QWidget* FrameAssignDialog::makePanel()
{
    auto* panel = new QGroupBox(QStringLiteral("Frame Sequence"), this);
    m_sequence = new QListWidget(panel);
    m_sequence->setObjectName(QStringLiteral("frameSequence"));
    m_sequence->setIconSize(QSize(kThumbnailSide, kThumbnailSide));
    m_sequence->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_sequence->setMinimumWidth(260);
    m_insertBefore = new QPushButton(QStringLiteral("Insert Before"), panel);
    m_insertAfter = new QPushButton(QStringLiteral("Insert After"), panel);
    m_remove = new QPushButton(QStringLiteral("Remove"), panel);
    m_properties = new QPushButton(QStringLiteral("Properties..."), panel);
    for (QPushButton* button : {m_insertBefore, m_insertAfter, m_remove, m_properties})
        button->setAutoDefault(false);

    auto* buttons = new QGridLayout;
    buttons->addWidget(m_insertBefore, 0, 0);
    buttons->addWidget(m_insertAfter, 0, 1);
    buttons->addWidget(m_remove, 1, 0);
    buttons->addWidget(m_properties, 1, 1);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(m_sequence);
    layout->addLayout(buttons);

    connect(m_insertBefore, &QPushButton::clicked, this, [this] { insertFrame(true); });
    connect(m_insertAfter, &QPushButton::clicked, this, [this] { insertFrame(false); });
    connect(m_remove, &QPushButton::clicked, this, &FrameAssignDialog::removeFrame);
    connect(m_properties, &QPushButton::clicked, this, &FrameAssignDialog::editProperties);
    connect(m_sequence, &QListWidget::itemDoubleClicked, this, &FrameAssignDialog::editProperties);
    connect(m_sequence, &QListWidget::itemSelectionChanged, this, &FrameAssignDialog::updateButtons);
    // Delete and Backspace in the list remove the selected frame, as the button does.
    removeOnDeleteKey(*m_sequence, [this] { removeFrame(); });
    return panel;
}

// The panel goes to the right of the browser; its OK takes the place of the
// browser's Open button, which stays hidden (confirming a file inserts it).
void FrameAssignDialog::placePanel(QWidget* panel)
{
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("framesOk"));
    m_ok->setAutoDefault(false);
    // done() is called directly because the accept override would insert the selected file instead
    // of closing.
    connect(m_ok, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    // The panel takes a new column spanning all rows of the dialog's grid; without a grid it is
    // not placed.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid)
        grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);
    // Without the "buttonBox" child, OK goes into a new row under the panel's column.
    if (auto* box = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        // Adding a button lays the box out again and shows its buttons, so the
        // Open button is hidden afterwards.
        box->addButton(m_ok, QDialogButtonBox::ActionRole);
        if (QPushButton* open = box->button(QDialogButtonBox::Open)) {
            open->setDefault(false);
            open->setAutoDefault(false);
            open->hide();
        }
    } else if (grid) {
        grid->addWidget(m_ok, grid->rowCount(), grid->columnCount() - 1);
    }
}

QString FrameAssignDialog::chosenFile() const
{
    const QStringList files = selectedFiles();
    // The first selected path that is an existing file is returned; a folder or nothing gives an
    // empty string.
    for (const QString& file : files)
        if (QFileInfo(file).isFile())
            return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    return {};
}

void FrameAssignDialog::accept()
{
    // Confirming a file inserts it after the selection and keeps the dialog open; anything else is
    // left to QFileDialog::accept.
    if (!chosenFile().isEmpty()) {
        insertFrame(false);
        return;
    }
    QFileDialog::accept();
}

// Image "a.gif" with audio "s.au" and URL "u" gives "a.gif (s.au, u)"; with only the URL it gives
// "a.gif (u)", and with neither it gives just "a.gif".
QString FrameAssignDialog::lineText(const FrameList& frames, std::size_t index)
{
    QString text = toQString(frames.images[index]);
    const QString audio = index < frames.audio.size() ? toQString(frames.audio[index]) : QString();
    const QString url = index < frames.urls.size() ? toQString(frames.urls[index]) : QString();
    if (!audio.isEmpty() || !url.isEmpty()) {
        text += QLatin1String(" (") + audio;
        if (!audio.isEmpty() && !url.isEmpty())
            text += QLatin1String(", ");
        text += url + QLatin1Char(')');
    }
    return text;
}

int FrameAssignDialog::selectedRow() const
{
    const QList<QListWidgetItem*> selected = m_sequence->selectedItems();
    return selected.isEmpty() ? -1 : m_sequence->row(selected.first());
}

// Before: at the selected frame (the top without one). After: behind the
// selected frame (the end without one).
void FrameAssignDialog::insertFrame(bool before)
{
    const QString file = chosenFile();
    if (file.isEmpty())
        return;
    const int selected = selectedRow();
    // Selected row 2 gives 2 for Before and 3 for After; without a selection Before gives 0 and
    // After gives the end.
    int position;
    if (before)
        position = selected >= 0 ? selected : 0;
    else
        position = selected >= 0 ? selected + 1 : static_cast<int>(m_frames.size());
    // The inserted frame becomes the selected row.
    m_frames.insert(static_cast<std::size_t>(position), toModelText(file));
    rebuildList(position);
}

void FrameAssignDialog::removeFrame()
{
    const int selected = selectedRow();
    if (selected < 0)
        return;
    m_frames.remove(static_cast<std::size_t>(selected));
    // The row that moved into place is selected, or the new last row; removing row 3 of 4 selects
    // row 2, and removing the only frame selects nothing.
    rebuildList(std::min(selected, static_cast<int>(m_frames.size()) - 1));
}

void FrameAssignDialog::editProperties()
{
    const int selected = selectedRow();
    if (selected < 0)
        return;
    const auto index = static_cast<std::size_t>(selected);
    const FrameEntry entry{m_frames.images[index], m_frames.audio[index], m_frames.urls[index]};
    // Without an audioOutput function the properties dialog gets a null output.
    FramePropertiesDialog properties(entry, m_services.histories, m_services.resolve,
                                     m_services.audioOutput ? m_services.audioOutput() : nullptr, this);
    if (properties.exec() != QDialog::Accepted)
        return;
    m_frames.images[index] = properties.frame().image;
    m_frames.audio[index] = properties.frame().audio;
    m_frames.urls[index] = properties.frame().url;
    rebuildList(selected);
}

void FrameAssignDialog::rebuildList(int selected)
{
    m_sequence->clear();
    for (std::size_t i = 0; i < m_frames.size(); ++i)
        m_sequence->addItem(new QListWidgetItem(thumbnail(m_frames.images[i]), lineText(m_frames, i)));
    if (selected >= 0 && selected < m_sequence->count()) {
        m_sequence->setCurrentRow(selected);
        m_sequence->scrollToItem(m_sequence->item(selected));
    }
    updateButtons();
}

void FrameAssignDialog::updateButtons()
{
    const bool hasSelection = selectedRow() >= 0;
    m_remove->setEnabled(hasSelection);
    m_properties->setEnabled(hasSelection);
}

// A small picture of the frame's image; an empty one for a file that cannot be
// read, so that the lines stay aligned.
QIcon FrameAssignDialog::thumbnail(const std::string& image)
{
    const QString path = m_services.resolve(toQString(image));
    // Each resolved path is loaded once; later rebuilds reuse the cached icon.
    const auto cached = m_thumbnails.constFind(path);
    if (cached != m_thumbnails.constEnd())
        return *cached;
    // The transparent square is kept when the file cannot be read; otherwise a copy scaled to fit
    // 32 by 32 with its aspect ratio kept replaces it.
    QPixmap picture(kThumbnailSide, kThumbnailSide);
    picture.fill(Qt::transparent);
    QPixmap loaded(path);
    if (!loaded.isNull())
        picture = loaded.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QIcon icon(picture);
    // Failures are cached too, so an unreadable file is not tried again while the dialog is open.
    m_thumbnails.insert(path, icon);
    return icon;
}

}  // namespace tesk::animation
