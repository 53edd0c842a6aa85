/*
 * Edits the grid settings: check boxes for snapping and showing the grid, and width and height
 * spacing fields. accept() checks both fields against the spacing limits. Only when both pass does
 * it write all four values into m_grid and close; a refused field leaves the dialog open after its
 * message.
 */
#include "studio/ui/dialogs/GridDialog.h"

#include "studio/ui/dialogs/RangeCheck.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tesk {

namespace {

QLineEdit* spacingField(int value, QWidget* parent)
{
    auto* field = new QLineEdit(QString::number(value), parent);
    // At most three characters can be typed; the range itself is checked on OK.
    field->setMaxLength(3);
    field->setMaximumWidth(60);
    return field;
}

}  // namespace

GridDialog::GridDialog(const GridSettings& grid, MessagePort& messages, QWidget* parent)
    : QDialog(parent), m_grid(grid), m_messages(messages),
      m_snap(new QCheckBox(QStringLiteral("Snap to grid"), this)),
      m_show(new QCheckBox(QStringLiteral("Show grid"), this)),
      m_width(spacingField(grid.width, this)),
      m_height(spacingField(grid.height, this))
{
    setWindowTitle(QStringLiteral("Grid"));
    m_snap->setChecked(grid.snap);
    m_show->setChecked(grid.show);

    auto* spacing = new QGroupBox(QStringLiteral("Spacing"), this);
    auto* fields = new QGridLayout(spacing);
    auto* widthLabel = new QLabel(QStringLiteral("&Width:"), spacing);
    auto* heightLabel = new QLabel(QStringLiteral("&Height:"), spacing);
    // The buddies let Alt+W and Alt+H move the focus to the fields.
    widthLabel->setBuddy(m_width);
    heightLabel->setBuddy(m_height);
    fields->addWidget(widthLabel, 0, 0);
    fields->addWidget(m_width, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("pixels"), spacing), 0, 2);
    fields->addWidget(heightLabel, 1, 0);
    fields->addWidget(m_height, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("pixels"), spacing), 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The box calls the overridden accept(), so the fields are checked before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &GridDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GridDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_snap);
    layout->addWidget(m_show);
    layout->addWidget(spacing);
    layout->addWidget(buttons);
}

void GridDialog::accept()
{
    const std::optional<int> width =
        readUnsignedField(m_width, GridSettings::kMinimumSpacing, GridSettings::kMaximumSpacing, m_messages);
    // Width is checked first; on a failure, height is not read.
    if (!width)
        return;
    const std::optional<int> height =
        readUnsignedField(m_height, GridSettings::kMinimumSpacing, GridSettings::kMaximumSpacing, m_messages);
    if (!height)
        return;
    // The settings change only after both fields pass, so a refused field leaves m_grid as it was.
    m_grid.snap = m_snap->isChecked();
    m_grid.show = m_show->isChecked();
    m_grid.width = *width;
    m_grid.height = *height;
    QDialog::accept();
}

}  // namespace tesk
