/*
 * Builds the Background dialog: a colour swatch, an editable image box filled from the image
 * history with a browse button, and a fit check box, laid out in a grid above OK and Cancel. The
 * widgets start from the given values, and accept() reads them back into the stored values and
 * records the image in the history before closing.
 */
#include "plugins/animation/ui/BackgroundDialog.h"

#include "plugins/animation/ui/ColourSwatch.h"
#include "plugins/animation/ui/Histories.h"
#include "plugins/animation/ui/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tesk::animation {

BackgroundDialog::BackgroundDialog(const BackgroundValues& values, Histories& histories, PathResolver resolve,
                                   QWidget* parent)
    : QDialog(parent),
      m_values(values),
      m_histories(histories),
      m_swatch(new ColourSwatch(values.colour, this)),
      m_image(new QComboBox(this)),
      m_fit(new QCheckBox(QStringLiteral("&Fit Image"), this))
{
    setWindowTitle(QStringLiteral("Background"));
    m_swatch->setObjectName(QStringLiteral("colour"));
    m_image->setObjectName(QStringLiteral("image"));
    m_fit->setObjectName(QStringLiteral("fit"));
    makeHistoryEditable(m_image);
    m_image->setMinimumContentsLength(32);
    // The box opens on the action's current image text.
    fillHistoryBox(m_image, histories.images, false, toQString(values.image));
    m_fit->setChecked(values.fit != 0);

    auto* colourLabel = new QLabel(QStringLiteral("&Color:"), this);
    colourLabel->setBuddy(m_swatch);
    auto* imageLabel = new QLabel(QStringLiteral("&Image:"), this);
    imageLabel->setBuddy(m_image);
    // The resolver goes to the browse button, and the dialog keeps none of its own.
    QToolButton* browse = makeBrowseButton(m_image, kBackgroundImageFilter, QString(), std::move(resolve), this);
    browse->setObjectName(QStringLiteral("browseImage"));

    auto* grid = new QGridLayout;
    grid->addWidget(colourLabel, 0, 0);
    grid->addWidget(m_swatch, 0, 1, Qt::AlignLeft);
    grid->addWidget(imageLabel, 1, 0);
    grid->addWidget(m_image, 1, 1);
    grid->addWidget(browse, 1, 2);
    // The fit box spans columns 1 and 2 under the image row.
    grid->addWidget(m_fit, 2, 1, 1, 2);
    // Only the image column stretches when the dialog is widened.
    grid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &BackgroundDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &BackgroundDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void BackgroundDialog::accept()
{
    m_values.colour = m_swatch->colour();
    // The text is trimmed, so " a.png " is stored as "a.png" and spaces alone become empty.
    m_values.image = toModelText(m_image->currentText().trimmed());
    // Fit is stored as 0 or 1.
    m_values.fit = m_fit->isChecked() ? 1 : 0;
    // The history changes only on OK, never on Cancel.
    remember(m_histories.images, toQString(m_values.image));
    QDialog::accept();
}

}  // namespace tesk::animation
