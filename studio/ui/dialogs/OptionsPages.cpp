/*
 * Implements the five pages of the Options sheet. Each page moves values between its widgets and
 * plain types. Strings go through the local 8-bit encoding. Switches travel as integers: any
 * nonzero value checks a box, and reading back gives 0 or 1. The pages keep no copy of their
 * values outside the widgets. The exception is HintsPage, which calls resetHints directly on the
 * StudioSettings it holds. BrowserPage adds a file chooser for the browser field, and
 * PromotionPage loads its button image from the studio folder.
 */
#include "studio/ui/dialogs/OptionsPages.h"

#include "studio/ui/shell/StudioFolder.h"
#include "studio/ui/shell/StudioSettings.h"
#include "studio/ui/shell/VersionTexts.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tesk {

namespace {

// Word wrap lets long explanations fit the width of the page instead of widening the sheet.
QLabel* explanation(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QString local(const std::string& text)
{
    return QString::fromLocal8Bit(text.c_str());
}

}  // namespace

BrowserPage::BrowserPage(QWidget* parent) : PropertyPage(parent)
{
    m_browser = new QLineEdit(this);
    m_browser->setObjectName(QStringLiteral("browser"));
    m_choose = new QPushButton(QStringLiteral("..."), this);
    m_choose->setObjectName(QStringLiteral("chooseBrowser"));
    // The "..." button carries the standard open-folder icon and opens the chooser connected
    // below.
    m_choose->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_local = new QCheckBox(QStringLiteral("&Pass as local file"), this);
    m_local->setObjectName(QStringLiteral("browserLocal"));
    auto* label = new QLabel(QStringLiteral("&Browser:"), this);
    // The buddy links the &Browser mnemonic to the field.
    label->setBuddy(m_browser);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_browser, 1);
    row->addWidget(m_choose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    // This note describes the empty case. The page itself stores an empty browser field as an
    // empty string, with nothing filled in.
    layout->addWidget(explanation(QStringLiteral("If the Browser field is not set, the default system browser will be used."), this));
    layout->addWidget(m_local);
    layout->addWidget(explanation(
        QStringLiteral("If your browser fails to load a local file specified as a URL address (eg. Microsoft Internet "
                       "Explorer), try clicking the 'Pass as local file' checkbox instead."),
        this));
    layout->addStretch(1);
    connect(m_choose, &QPushButton::clicked, this, &BrowserPage::chooseBrowser);
}

void BrowserPage::setValues(const std::string& browser, int browserLocal)
{
    m_browser->setText(local(browser));
    // Any nonzero browserLocal checks the box. For example, 2 becomes checked and then reads back
    // as 1.
    m_local->setChecked(browserLocal != 0);
}

std::string BrowserPage::browser() const
{
    return m_browser->text().toLocal8Bit().toStdString();
}

int BrowserPage::browserLocal() const
{
    return m_local->isChecked() ? 1 : 0;
}

void BrowserPage::chooseBrowser()
{
    // The chooser starts from the current field text. Both filters match every file, so a program
    // without an extension can still be picked.
    const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Browser"), m_browser->text(),
                                                        QStringLiteral("Programs (*);;All Files (*)"));
    // A cancelled chooser returns an empty string and the field keeps its text. Otherwise the
    // field takes the choice as an absolute path.
    if (!chosen.isEmpty())
        m_browser->setText(QFileInfo(chosen).absoluteFilePath());
}

HintsPage::HintsPage(StudioSettings& settings, QWidget* parent) : PropertyPage(parent), m_settings(settings)
{
    m_show = new QCheckBox(QStringLiteral("Show &Hints"), this);
    m_show->setObjectName(QStringLiteral("showHints"));
    m_reset = new QPushButton(QStringLiteral("&Reset"), this);
    m_reset->setObjectName(QStringLiteral("resetHints"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_show);
    layout->addWidget(explanation(QStringLiteral("Hints explain the parts of the studio the first time you reach them. "
                                                 "Reset shows every hint again."),
                                  this));
    auto* row = new QHBoxLayout;
    row->addWidget(m_reset);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
    // The Reset button calls resetHints on the settings at once, not on OK, so Cancel in the sheet
    // cannot undo it.
    connect(m_reset, &QPushButton::clicked, this, [this] { m_settings.resetHints(); });
}

void HintsPage::setShowHints(int show)
{
    // Any nonzero value checks Show Hints. showHints gives 0 or 1.
    m_show->setChecked(show != 0);
}

int HintsPage::showHints() const
{
    return m_show->isChecked() ? 1 : 0;
}

// This is the PropertyPage hook, and here it makes the same resetHints call as the button. It does
// not depend on the Show Hints check box.
void HintsPage::resetPage()
{
    m_settings.resetHints();
}

PromotionPage::PromotionPage(QWidget* parent) : PropertyPage(parent)
{
    m_promotion = new QCheckBox(QStringLiteral("Publish &Promotional Button"), this);
    m_promotion->setObjectName(QStringLiteral("promotion"));
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("promotionImage"));
    // The image file name comes from the current VersionTexts and is resolved in the studio
    // folder. A missing or unreadable file gives a null pixmap, and the label simply stays empty
    // with no message.
    const QPixmap button(studioFile(QString::fromStdString(VersionTexts::current().promotionImage())));
    if (!button.isNull())
        m_image->setPixmap(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_promotion);
    layout->addWidget(explanation(QStringLiteral("The following button will appear on your web page when published:"), this));
    layout->addWidget(m_image);
    layout->addStretch(1);
}

void PromotionPage::setPromotion(int on)
{
    m_promotion->setChecked(on != 0);
}

int PromotionPage::promotion() const
{
    return m_promotion->isChecked() ? 1 : 0;
}

NonJavaPage::NonJavaPage(QWidget* parent) : PropertyPage(parent)
{
    m_message = new QPlainTextEdit(this);
    m_message->setObjectName(QStringLiteral("nonJavaMessage"));
    // As on the Summary page, Tab leaves the message box instead of typing a tab character.
    m_message->setTabChangesFocus(true);
    // Unlike the other labels on these pages, this one has no mnemonic and no buddy.
    auto* label = new QLabel(QStringLiteral("Message:"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation(QStringLiteral("The message below will be displayed when viewing the project with non "
                                                 "Java enabled browsers. Delete the message if you do not wish to have it "
                                                 "displayed."),
                                  this));
    layout->addWidget(label);
    layout->addWidget(m_message, 1);
    // The check box sits under the message box, which takes the page's spare height through
    // stretch factor 1.
    m_scriptRuntime = new QCheckBox(QStringLiteral("Play pages in browsers without Java (adds the &script runtime tesk.js)"), this);
    m_scriptRuntime->setObjectName(QStringLiteral("scriptRuntime"));
    layout->addWidget(m_scriptRuntime);
}

void NonJavaPage::setScriptRuntime(int on)
{
    // Any nonzero value checks the box. scriptRuntime gives 0 or 1.
    m_scriptRuntime->setChecked(on != 0);
}

int NonJavaPage::scriptRuntime() const
{
    return m_scriptRuntime->isChecked() ? 1 : 0;
}

void NonJavaPage::setMessage(const std::string& message)
{
    m_message->setPlainText(local(message));
}

std::string NonJavaPage::message() const
{
    // A cleared message box gives an empty string, which is returned unchanged.
    return m_message->toPlainText().toLocal8Bit().toStdString();
}

ServerPathPage::ServerPathPage(QWidget* parent) : PropertyPage(parent)
{
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("codeBase"));
    auto* label = new QLabel(QStringLiteral("Relative &Path:"), this);
    // The buddy links the &Path mnemonic to the field.
    label->setBuddy(m_path);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_path, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(explanation(
        QStringLiteral("This path should be relative to where the HTML page is located on the server. All class files "
                       "and resources such as audio files should be copied to this server location. If no path is "
                       "specified, all resources will be stored at the HTML page location."),
        this));
    layout->addStretch(1);
}

void ServerPathPage::setPath(const std::string& path)
{
    m_path->setText(local(path));
}

std::string ServerPathPage::path() const
{
    // The path is returned as typed. It is not trimmed or checked, and no slash is added.
    return m_path->text().toLocal8Bit().toStdString();
}

}  // namespace tesk
