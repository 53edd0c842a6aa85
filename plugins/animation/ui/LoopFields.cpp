/*
 * Pairs the indefinite-loop box with the loop-count edit. The edit is disabled while the box is
 * ticked, and read ignores it then.
 */
#include "plugins/animation/ui/LoopFields.h"

#include "plugins/animation/ui/IntegerField.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tesk::animation {

// The widgets are children of the parent widget rather than of this object, so the dialog lays
// them out itself.
LoopFields::LoopFields(std::int32_t loops, QWidget* parent)
    : QObject(parent),
      m_indefinitely(new QCheckBox(QStringLiteral("Loop &Indefinately"), parent)),
      m_loops(new QLineEdit(QString::number(loops), parent))
{
    m_indefinitely->setObjectName(QStringLiteral("loopIndefinitely"));
    m_loops->setObjectName(QStringLiteral("loops"));
    // A stored 0 means indefinitely: it ticks the box and disables the edit, which still shows the
    // 0.
    m_indefinitely->setChecked(loops == 0);
    m_loops->setEnabled(loops != 0);
    connect(m_indefinitely, &QCheckBox::toggled, m_loops, [this](bool ticked) { m_loops->setEnabled(!ticked); });
}

std::optional<std::int32_t> LoopFields::read() const
{
    if (m_indefinitely->isChecked())
        return 0;
    return readIntegerField(m_loops, 0, 10000);
}

}  // namespace tesk::animation
