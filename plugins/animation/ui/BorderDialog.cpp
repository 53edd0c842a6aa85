/*
 * Builds the Border dialog: four edge check boxes tied to bits through kEdgeBoxes, a Style radio
 * group, a width line edit and a colour swatch. The constructor sets each widget from the given
 * values. accept() checks the width, gathers the checked edges into a bit mask and copies style,
 * width and colour into the values before closing. makeBorderStyleGroup gives each radio button
 * its list position as its id.
 */
#include "plugins/animation/ui/BorderDialog.h"

#include "plugins/animation/model/BorderAction.h"
#include "plugins/animation/ui/ColourSwatch.h"
#include "plugins/animation/ui/IntegerField.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tesk::animation {

namespace {

// Label, object name and BorderAction bit of one edge check box.
struct EdgeBox {
    const char* label;
    const char* name;
    std::int32_t bit;
};

// The order matters: m_edges[i] pairs with kEdgeBoxes[i], giving Top, Left, Right, Bottom.
constexpr EdgeBox kEdgeBoxes[4] = {
    {"&Top", "edgeTop", BorderAction::kTop},
    {"&Left", "edgeLeft", BorderAction::kLeft},
    {"&Right", "edgeRight", BorderAction::kRight},
    {"&Bottom", "edgeBottom", BorderAction::kBottom},
};

}  // namespace

QGroupBox* makeBorderStyleGroup(QButtonGroup* group, const QStringList& labels, QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Style"), parent);
    auto* layout = new QVBoxLayout(box);
    // Ids follow the label order, so with Up, Down, Bump, Dip the ids are 0 to 3 and checkedId()
    // returns the style number directly.
    for (int id = 0; id < labels.size(); ++id) {
        auto* button = new QRadioButton(labels[id], box);
        // The names come out as style0, style1 and so on.
        button->setObjectName(QStringLiteral("style%1").arg(id));
        group->addButton(button, id);
        layout->addWidget(button);
    }
    return box;
}

BorderDialog::BorderDialog(const BorderValues& values, QWidget* parent)
    : QDialog(parent),
      m_values(values),
      m_style(new QButtonGroup(this)),
      m_width(new QLineEdit(QString::number(values.width), this)),
      m_swatch(new ColourSwatch(values.colour, this))
{
    setWindowTitle(QStringLiteral("Border"));
    auto* edgeBox = new QGroupBox(QStringLiteral("Edge"), this);
    auto* edgeLayout = new QVBoxLayout(edgeBox);
    for (std::size_t i = 0; i < m_edges.size(); ++i) {
        m_edges[i] = new QCheckBox(QString::fromLatin1(kEdgeBoxes[i].label), edgeBox);
        m_edges[i]->setObjectName(QString::fromLatin1(kEdgeBoxes[i].name));
        // For example, edges holding kTop and kBottom check boxes 0 and 3.
        m_edges[i]->setChecked((values.edges & kEdgeBoxes[i].bit) != 0);
        edgeLayout->addWidget(m_edges[i]);
    }
    QGroupBox* styleBox = makeBorderStyleGroup(
        m_style, {QStringLiteral("&Up"), QStringLiteral("&Down"), QStringLiteral("Bum&p"), QStringLiteral("D&ip")},
        this);
    // A style outside the button ids checks no button.
    if (QAbstractButton* chosen = m_style->button(values.style))
        chosen->setChecked(true);

    m_width->setObjectName(QStringLiteral("width"));
    m_swatch->setObjectName(QStringLiteral("colour"));
    auto* widthLabel = new QLabel(QStringLiteral("&Width:"), this);
    widthLabel->setBuddy(m_width);
    // This label gets no buddy and no shortcut letter.
    auto* colourLabel = new QLabel(QStringLiteral("Color:"), this);

    auto* groups = new QHBoxLayout;
    groups->addWidget(edgeBox);
    groups->addWidget(styleBox);
    auto* fields = new QGridLayout;
    fields->addWidget(widthLabel, 0, 0);
    fields->addWidget(m_width, 0, 1);
    fields->addWidget(colourLabel, 1, 0);
    fields->addWidget(m_swatch, 1, 1, Qt::AlignLeft);
    // The empty column 2 takes the extra width, so the fields keep their hint widths.
    fields->setColumnStretch(2, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &BorderDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &BorderDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

void BorderDialog::accept()
{
    // Without a valid width from 1 to 50 the dialog stays open and the stored values are not
    // touched.
    const std::optional<int> width = readIntegerField(m_width, 1, 50);
    if (!width)
        return;
    // The mask is built afresh, so an unchecked box clears its bit and no checked box gives 0.
    std::int32_t edges = 0;
    for (std::size_t i = 0; i < m_edges.size(); ++i)
        if (m_edges[i]->isChecked())
            edges |= kEdgeBoxes[i].bit;
    m_values.edges = edges;
    // checkedId() is -1 when no button is checked, and the previous style is then kept.
    if (m_style->checkedId() >= 0)
        m_values.style = m_style->checkedId();
    m_values.width = *width;
    m_values.colour = m_swatch->colour();
    QDialog::accept();
}

}  // namespace tesk::animation
