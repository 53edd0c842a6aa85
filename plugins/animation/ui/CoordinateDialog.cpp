/*
 * Asks for one X and Y pair. Two line edits start with the given values, and accept stores them in
 * m_x and m_y only when both fields read as integers, so x() and y() still give the starting
 * values after Cancel or a failed OK.
 */
#include "plugins/animation/ui/CoordinateDialog.h"

#include "plugins/animation/ui/IntegerField.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tesk::animation {

CoordinateDialog::CoordinateDialog(std::int32_t x, std::int32_t y, QWidget* parent)
    : QDialog(parent),
      m_x(x),
      m_y(y),
      m_xField(new QLineEdit(QString::number(x), this)),
      m_yField(new QLineEdit(QString::number(y), this))
{
    setWindowTitle(QStringLiteral("Coordinate"));
    m_xField->setObjectName(QStringLiteral("x"));
    m_yField->setObjectName(QStringLiteral("y"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&X:"), m_xField);
    form->addRow(QStringLiteral("&Y:"), m_yField);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CoordinateDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CoordinateDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The X text starts selected, so typing replaces it.
    m_xField->selectAll();
}

void CoordinateDialog::accept()
{
    // X is checked before Y; either failing returns without closing and leaves both stored values
    // unchanged.
    const std::optional<int> x = readIntegerField(m_xField);
    if (!x)
        return;
    const std::optional<int> y = readIntegerField(m_yField);
    if (!y)
        return;
    m_x = *x;
    m_y = *y;
    QDialog::accept();
}

}  // namespace tesk::animation
