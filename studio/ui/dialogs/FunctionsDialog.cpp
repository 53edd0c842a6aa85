/*
 * Browses the engine's function table by category. Choosing a category refills the name combo with
 * that category's functions, each keeping its table index as data, sorted by name. Choosing a name
 * shows its help and stores its name as the result, so after OK the result holds the function last
 * shown.
 */
#include "studio/ui/dialogs/FunctionsDialog.h"

#include "studio/core/expr/ExpressionEngine.h"
#include "studio/ui/dialogs/DialogText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tesk {

FunctionsDialog::FunctionsDialog(const ExpressionEngine& engine, QWidget* parent)
    : QDialog(parent), m_engine(engine), m_categories(new QComboBox(this)), m_names(new QComboBox(this)),
      m_help(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Functions"));
    m_categories->setObjectName(QStringLiteral("categories"));
    m_names->setObjectName(QStringLiteral("names"));
    m_help->setObjectName(QStringLiteral("help"));
    // Sorted, so the list starts on Math.
    m_categories->addItem(QStringLiteral("Math"), int(FunctionEntry::Math));
    m_categories->addItem(QStringLiteral("Miscellaneous"), int(FunctionEntry::Miscellaneous));
    m_categories->addItem(QStringLiteral("String"), int(FunctionEntry::String));
    m_categories->addItem(QStringLiteral("Time & Date"), int(FunctionEntry::TimeAndDate));
    m_names->setMinimumContentsLength(20);
    m_help->setReadOnly(true);
    m_help->setMinimumSize(360, 120);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Categories:"), m_categories);
    form->addRow(QStringLiteral("&Name:"), m_names);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_help, 1);
    layout->addWidget(okCancelButtons(this));

    // The signals are connected after the categories are added, so filling does not call
    // showCategory early; it is called once by hand.
    connect(m_categories, &QComboBox::currentIndexChanged, this, &FunctionsDialog::showCategory);
    connect(m_names, &QComboBox::currentIndexChanged, this, &FunctionsDialog::showFunction);
    showCategory();
    m_names->setFocus();
}

void FunctionsDialog::showCategory()
{
    const int code = m_categories->currentData().toInt();
    {
        // Blocking stops showFunction from running for every intermediate index; it runs once
        // after the refill.
        const QSignalBlocker blocker(m_names);
        m_names->clear();
        const auto& functions = m_engine.Functions();
        for (int i = 0; i < static_cast<int>(functions.size()); ++i) {
            if (functions[i].category == code)
                m_names->addItem(toQt(functions[i].name), i);
        }
        // Sorting moves each name together with its data, so the stored table index still matches.
        m_names->model()->sort(0);
        // An empty category leaves no row, which clears the help and the result.
        m_names->setCurrentIndex(m_names->count() > 0 ? 0 : -1);
    }
    showFunction();
}

void FunctionsDialog::showFunction()
{
    const auto& functions = m_engine.Functions();
    const int row = m_names->currentIndex();
    // The stored index picks the entry, because filtering and sorting change the row order.
    const FunctionEntry* entry = row >= 0 ? &functions[m_names->itemData(row).toInt()] : nullptr;
    // Windows line ends become single newlines for the text field.
    m_help->setPlainText(entry ? toQt(entry->help).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) : QString());
    m_result = entry ? entry->name : std::string();
}

}  // namespace tesk
