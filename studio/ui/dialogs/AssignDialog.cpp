/*
 * Edits an Assign action: the owner variable that gets the value, and whether that value comes
 * from an expression or from a URL. The constructor fills the controls from the action and the
 * histories and wires the picker buttons. It also puts both sources on one grid row, and
 * updateMode shows one half of that row at a time. accept checks the expression with the owner's
 * engine before it records the histories, and apply then copies every field back into the action.
 */
#include "studio/ui/dialogs/AssignDialog.h"

#include "studio/core/actions/builtin/AssignAction.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/ports/PickerPort.h"
#include "studio/ui/dialogs/DialogHistories.h"
#include "studio/ui/dialogs/DialogText.h"
#include "studio/ui/dialogs/ExpressionField.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace tesk {

AssignDialog::AssignDialog(const AssignAction& action, ObjectRecord& owner, DialogHistories& histories,
                           PickerPort& pickers, QWidget* parent)
    : QDialog(parent), m_owner(owner), m_histories(histories), m_variable(new QComboBox(this)),
      m_pickVariable(browseButton(this, QStringLiteral("pickVariable"))),
      m_fromExpression(new QRadioButton(QStringLiteral("Assign From Expression"), this)),
      m_fromUrl(new QRadioButton(QStringLiteral("Assign From URL (Internet)"), this)),
      m_expressionLabel(new QLabel(QStringLiteral("&Expression:"), this)), m_expression(new ExpressionField(this)),
      m_variables(new QPushButton(QStringLiteral("Variables..."), this)),
      m_functions(new QPushButton(QStringLiteral("Functions..."), this)),
      m_urlLabel(new QLabel(QStringLiteral("URL:"), this)), m_url(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Assign"));
    m_variable->setObjectName(QStringLiteral("variable"));
    m_expression->setObjectName(QStringLiteral("expression"));
    m_url->setObjectName(QStringLiteral("url"));
    DialogHistories::makeEditable(m_url);
    fillVariables(action.variable());
    DialogHistories::fill(m_expression, histories.assignments, action.expression());
    DialogHistories::fill(m_url, histories.urls, action.url());
    (action.source() == AssignAction::FromUrl ? m_fromUrl : m_fromExpression)->setChecked(true);
    m_expressionLabel->setBuddy(m_expression);
    m_urlLabel->setBuddy(m_url);
    // Neither picker button becomes the default, so Return goes to OK rather than opening a
    // picker.
    m_variables->setAutoDefault(false);
    m_functions->setAutoDefault(false);

    connect(m_pickVariable, &QToolButton::clicked, this, [this, &pickers] {
        const std::string chosen = pickers.pickVariable(m_owner);
        // The dialog may have added, renamed or removed variables.
        fillVariables(chosen.empty() ? toStd(m_variable->currentText()) : chosen);
    });
    connect(m_variables, &QPushButton::clicked, this, [this, &pickers] {
        // The picked name goes into the expression text, not into the Variable box; the box is
        // only rebuilt around its current name.
        m_expression->insertAtSelection(pickers.pickVariable(m_owner));
        fillVariables(toStd(m_variable->currentText()));
    });
    connect(m_functions, &QPushButton::clicked, this,
            [this, &pickers] { m_expression->insertAtSelection(pickers.pickFunction(m_owner)); });
    // One signal is enough: the two radio buttons are exclusive, so every switch of source toggles
    // m_fromExpression.
    connect(m_fromExpression, &QRadioButton::toggled, this, &AssignDialog::updateMode);

    auto* variableLabel = new QLabel(QStringLiteral("&Variable:"), this);
    variableLabel->setBuddy(m_variable);
    auto* grid = new QGridLayout;
    grid->addWidget(variableLabel, 0, 0);
    grid->addWidget(m_variable, 0, 1);
    grid->addWidget(m_pickVariable, 0, 2);
    grid->addWidget(m_fromExpression, 1, 1);
    grid->addWidget(m_fromUrl, 2, 1);
    // The expression and the URL share one row, shown by turns; what is hidden
    // keeps its room, so that switching the source moves nothing.
    grid->addWidget(m_expressionLabel, 3, 0);
    grid->addWidget(m_expression, 3, 1, 1, 2);
    grid->addWidget(m_urlLabel, 3, 0);
    grid->addWidget(m_url, 3, 1, 1, 2);
    // The picker buttons are in the list so that row 4 keeps its height when URL mode hides them.
    for (QWidget* shownByTurns : std::initializer_list<QWidget*>{m_expressionLabel, m_expression, m_urlLabel, m_url,
                                                                 m_variables, m_functions}) {
        QSizePolicy policy = shownByTurns->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        shownByTurns->setSizePolicy(policy);
    }
    auto* pickerRow = new QHBoxLayout;
    pickerRow->addStretch(1);
    pickerRow->addWidget(m_variables);
    pickerRow->addWidget(m_functions);
    grid->addLayout(pickerRow, 4, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(okCancelButtons(this));
    // Called once by hand, because setChecked ran before the toggled connection existed.
    updateMode();
    m_variable->setFocus();
}

void AssignDialog::fillVariables(const std::string& name)
{
    std::vector<QString> names;
    const ExpressionEngine& engine = m_owner.engine();
    for (int table = 0; table < ExpressionEngine::TableCount; ++table) {
        for (int index = 0; index < ExpressionEngine::SlotCount; ++index) {
            if (const VariableSlot* slot = engine.Variable(index, table))
                names.push_back(toQt(slot->name));
        }
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    m_variable->clear();
    for (const QString& entry : names)
        m_variable->addItem(entry);
    // An empty or unknown name gives findText -1, which leaves nothing selected; currentText, and
    // the variable that apply writes, are then empty.
    m_variable->setCurrentIndex(m_variable->findText(toQt(name), Qt::MatchExactly));
}

void AssignDialog::updateMode()
{
    const bool expression = m_fromExpression->isChecked();
    m_expressionLabel->setVisible(expression);
    m_expression->setVisible(expression);
    m_variables->setVisible(expression);
    m_functions->setVisible(expression);
    m_urlLabel->setVisible(!expression);
    m_url->setVisible(!expression);
}

void AssignDialog::apply(AssignAction& action) const
{
    action.setVariable(toStd(m_variable->currentText()));
    // The expression and the URL are both written whatever the source, so the action keeps the
    // text of the source not chosen.
    action.setSource(m_fromUrl->isChecked() ? AssignAction::FromUrl : AssignAction::FromExpression);
    action.setExpression(m_expression->expression());
    action.setUrl(toStd(m_url->currentText()));
}

void AssignDialog::accept()
{
    // Only the expression source is checked; a failed check returns and leaves the dialog open
    // with its text unchanged.
    if (m_fromExpression->isChecked()) {
        if (!m_expression->check(m_owner.engine()))
            return;
        DialogHistories::remember(m_histories.assignments, m_expression->expression());
    }
    // The URL history takes the URL box's text in either mode.
    DialogHistories::remember(m_histories.urls, toStd(m_url->currentText()));
    QDialog::accept();
}

}  // namespace tesk
