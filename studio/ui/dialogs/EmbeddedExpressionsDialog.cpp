/*
 * Lets an author type text with embedded expressions. Generate encodes the text with
 * EncodeParameter for the given object record, drops the trailing terminator, and shows the result
 * read-only so it can be copied. Done only closes the dialog.
 */
#include "studio/ui/dialogs/EmbeddedExpressionsDialog.h"

#include "studio/core/actions/RecordEncoding.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/ui/dialogs/DialogText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesk {

EmbeddedExpressionsDialog::EmbeddedExpressionsDialog(ObjectRecord& record, QWidget* parent)
    : QDialog(parent), m_record(record), m_input(new QPlainTextEdit(this)), m_output(new QPlainTextEdit(this)),
      m_generate(new QPushButton(QStringLiteral("&Generate"), this))
{
    setWindowTitle(QStringLiteral("Embedded Expressions"));
    m_input->setObjectName(QStringLiteral("input"));
    m_output->setObjectName(QStringLiteral("output"));
    m_output->setReadOnly(true);
    // Tab moves on to the next control instead of typing a tab character.
    m_input->setTabChangesFocus(true);
    // Otherwise the button would become the one that Enter presses after it has had the focus.
    m_generate->setAutoDefault(false);
    auto* intro = new QLabel(QStringLiteral("Type the text which includes embedded expressions, that you wish to "
                                            "include in a file for reading into an action. For example: The date is "
                                            "{Date(1)}."),
                             this);
    intro->setWordWrap(true);
    auto* outro = new QLabel(QStringLiteral("Copy (CTRL-C) the generated text to a text file."), this);
    auto* buttons = new QDialogButtonBox(this);
    // Done, with the accept role, is the only button in the box.
    buttons->addButton(QStringLiteral("Done"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_generate, &QPushButton::clicked, this, &EmbeddedExpressionsDialog::generate);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_input);
    layout->addWidget(m_generate, 0, Qt::AlignLeft);
    layout->addWidget(outro);
    layout->addWidget(m_output);
    layout->addWidget(buttons);
    resize(460, 360);
    m_input->setFocus();
}

void EmbeddedExpressionsDialog::generate()
{
    std::string encoded = EncodeParameter(toStd(m_input->toPlainText()), &m_record, false);
    // The empty check keeps an empty encoding from being popped.
    if (!encoded.empty())
        encoded.pop_back();  // the parameter terminator
    m_output->setPlainText(toQt(encoded));
}

}  // namespace tesk
