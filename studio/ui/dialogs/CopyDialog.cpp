/*
 * Shows a publish copy's progress in a modeless window. begin() sets the bar's range to the file
 * count and shows the window, and showFile() updates the text and bar for each file, then runs
 * pending events so that a Cancel click can land. Cancel only raises the flag that cancelled()
 * returns, and end() hides the window.
 */
#include "studio/ui/dialogs/CopyDialog.h"

#include "studio/ui/dialogs/DialogText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesk {

CopyDialog::CopyDialog(QWidget* parent)
    : QDialog(parent), m_text(new QLabel(this)), m_progress(new QProgressBar(this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(QStringLiteral("Copy"));
    setModal(false);
    m_text->setMinimumWidth(360);
    m_progress->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_progress);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    connect(m_cancel, &QPushButton::clicked, this, &CopyDialog::reject);
}

void CopyDialog::begin(int count)
{
    m_cancelled = false;
    m_progress->setRange(0, count);
    m_progress->setValue(0);
    show();
    raise();
}

void CopyDialog::showFile(const std::string& text, int position)
{
    m_text->setText(toQt(text));
    // Negative positions are shown as 0.
    m_progress->setValue(qMax(0, position));
    QCoreApplication::processEvents();
}

void CopyDialog::end()
{
    hide();
}

void CopyDialog::reject()
{
    // Cancel (or Escape) marks the copy cancelled; the copy closes the window.
    m_cancelled = true;
    m_cancel->setEnabled(false);
}

}  // namespace tesk
