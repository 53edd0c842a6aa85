#include "studio/ui/shell/StudioApplication.h"

#include "studio/ui/dialogs/ActionDialogs.h"
#include "studio/ui/dialogs/PickerDialogs.h"
#include "studio/ui/dialogs/SplashWindow.h"
#include "studio/ui/dialogs/TipOfTheDayDialog.h"
#include "studio/ui/shell/AppIcon.h"
#include "studio/ui/shell/AppPorts.h"
#include "studio/ui/shell/CommandIds.h"
#include "studio/ui/shell/DialogCommands.h"
#include "studio/ui/shell/DocumentCommands.h"
#include "studio/ui/shell/ExitWhenIdle.h"
#include "studio/ui/shell/MainWindow.h"
#include "studio/ui/shell/ProjectWindow.h"
#include "studio/ui/shell/QtMessagePort.h"
#include "studio/ui/shell/QtSettings.h"
#include "studio/ui/shell/RecoveryStore.h"
#include "studio/ui/shell/StudioFolder.h"
#include "studio/ui/shell/StudioSettings.h"
#include "studio/ui/shell/TipWindow.h"

#include "tesk/Version.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

namespace tesk {

namespace {

StudioApplication* g_instance = nullptr;

}  // namespace

StudioApplication::StudioApplication()
{
    g_instance = this;
    QApplication::setOrganizationName(QString::fromLatin1(version::kCompanyName));
    QApplication::setApplicationName(QString::fromLatin1(version::kProductName));
    QApplication::setApplicationVersion(QString::fromLatin1(version::kProductVersion));
    // Shaping is needed by scripts such as the Brahmic ones and only cosmetic for
    // Latin text, where Qt skips it under this strategy: laying out the palette's
    // and the lists' rows through HarfBuzz was most of the first paint.
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &StudioApplication::writeBack);

    // The documents reach the pickers and the action dialogs through their ports.
    m_pickers = std::make_unique<PickerDialogs>(appMessages(), m_histories.nextVariableNumber);
    StudioPorts& ports = appPorts();
    m_actionDialogs = std::make_unique<ActionDialogs>(
        ActionDialogs::Services{m_histories, appMessages(), *m_pickers, ports.files, {}});
    ports.pickers = m_pickers.get();
    ports.actionEditor = m_actionDialogs.get();
}

StudioApplication::~StudioApplication()
{
    writeBack();
    delete m_mainWindow;
    StudioPorts& ports = appPorts();
    if (ports.pickers == m_pickers.get())
        ports.pickers = nullptr;
    if (ports.actionEditor == m_actionDialogs.get())
        ports.actionEditor = nullptr;
    if (g_instance == this)
        g_instance = nullptr;
}

StudioApplication* StudioApplication::instance()
{
    return g_instance;
}

MainWindow* StudioApplication::mainWindow() const
{
    return m_mainWindow;
}

RecoveryStore* StudioApplication::recoveryStore() const
{
    return m_recovery;
}

// Projects a crashed or killed run left are offered before this run's own
// recovery files start.
int StudioApplication::startRecovery(const CommandLine& commandLine)
{
    const QString folder =
        commandLine.recoveryFolder.isEmpty() ? RecoveryStore::defaultFolder() : commandLine.recoveryFolder;
    m_recovery = new RecoveryStore(*m_mainWindow, folder, commandLine.recoveryIntervalMs, this);
    const int restored = m_recovery->offerRecoveries(appMessages());
    m_recovery->start();
    return restored;
}

void StudioApplication::endSession()
{
    // The main event loop has not begun, so it cannot be ended yet.
    if (m_starting) {
        m_endPending = true;
        return;
    }
    if (m_recovery) {
        m_recovery->saveNow();
        m_recovery->keepFiles();
    }
    if (m_mainWindow) {
        for (ProjectWindow* project : m_mainWindow->projects())
            project->setCloseConfirmed(true);
        m_mainWindow->close();
    }
    writeBack();
    QCoreApplication::quit();
}

TipWindow* StudioApplication::tipWindow() const
{
    return m_tipWindow;
}

StudioSettings& StudioApplication::settings()
{
    return studioSettings();
}

StudioApplication::CommandLine StudioApplication::parseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    for (const QString& argument : arguments) {
        const QString lower = argument.toLower();
        if (lower == QLatin1String("--no-splash") || lower == QLatin1String("-nosplash")) {
            line.showSplash = false;
        } else if (lower == QLatin1String("--no-tips")) {
            line.offerTips = false;
        } else if (lower == QLatin1String("/p") || lower == QLatin1String("/pt") || lower == QLatin1String("-embedding")
                   || lower == QLatin1String("/embedding") || lower == QLatin1String("-automation")
                   || lower == QLatin1String("/automation")) {
            line.showSplash = false;
        } else if (!argument.startsWith(QLatin1Char('-'))) {
            line.files.append(argument);
        }
    }
    return line;
}

bool StudioApplication::start(const CommandLine& commandLine)
{
    m_starting = true;
    const bool started = startSession(commandLine);
    m_starting = false;
    return started;
}

bool StudioApplication::startSession(const CommandLine& commandLine)
{
    m_version = VersionTexts::current();
    m_histories.pluginFiles = {m_version.mainPluginFile()};
    m_histories.urls = {version::kMakerWebAddress, version::kMakerMailLink};
    QApplication::setWindowIcon(appIcon());
    registerDocumentCommands();
    registerDialogCommands(m_histories, *m_pickers);

    StudioSettings& values = settings();
    m_mainWindow = new MainWindow(values);
    if (commandLine.showSplash)
        SplashWindow::showSplash(SplashWindow::studioPicture(), m_mainWindow);

    // An empty command line starts with a blank project, as New without the dialog.
    bool carriedOut = true;
    QPointer<ProjectWindow> blank;
    if (commandLine.files.isEmpty()) {
        blank = ProjectWindow::createNew(appMessages(), m_mainWindow->viewServices());
        if (blank)
            m_mainWindow->addProject(blank);
    }
    // Of several projects, those that open are kept; the studio ends when none did.
    if (!commandLine.files.isEmpty()) {
        carriedOut = false;
        for (const QString& file : commandLine.files)
            carriedOut = m_mainWindow->openProjectFile(file) || carriedOut;
    }
    if (!carriedOut) {
        delete m_mainWindow;
        return false;
    }

    m_mainWindow->setTools(values.tools());
    exitWhenIdleIfAsked(*m_mainWindow);
    m_mainWindow->showWithPlacement(values.windowPos());
    m_mainWindow->activateWindow();
    // Restored work takes the place of the blank project while it is untouched.
    if (startRecovery(commandLine) > 0 && blank && !blank->isModified() && blank->filePath().isEmpty())
        blank->handleCommand(command::kFileClose);
    m_tipWindow = new TipWindow(m_mainWindow);
    if (commandLine.showSplash && commandLine.offerTips && TipOfTheDayDialog::shownAtStartUp(appSettings())) {
        // The tip comes once the splash picture has gone.
        if (SplashWindow* splash = SplashWindow::current())
            connect(splash, &QObject::destroyed, this, &StudioApplication::offerTipOfTheDay, Qt::QueuedConnection);
        else
            QTimer::singleShot(0, this, &StudioApplication::offerTipOfTheDay);
    }
    if (SplashWindow* splash = SplashWindow::current())
        splash->raise();
    return true;
}

void StudioApplication::offerTipOfTheDay()
{
    if (!m_mainWindow)
        return;
    TipOfTheDayDialog dialog(appSettings(), studioFile(QString::fromStdString(m_version.tipsFile())), m_mainWindow);
    dialog.exec();
    m_mainWindow->activateWindow();
}

void StudioApplication::showHint(int hint, const QPoint& screenPos)
{
    StudioSettings& values = settings();
    // The views decide which hint is due (some are due while their word is still
    // 0); one already shown is never shown again.
    if (!m_tipWindow || !values.hintsShown() || values.hintState(hint) == HintShown)
        return;
    m_tipWindow->showHint(hint, screenPos, [](int shown) { studioSettings().setHintState(shown, HintShown); });
}

void StudioApplication::writeBack()
{
    if (m_written)
        return;
    m_written = true;
    settings().writeBack();
    appSettings().sync();
}

}  // namespace tesk
