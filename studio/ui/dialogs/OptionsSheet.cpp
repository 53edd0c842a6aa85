/*
 * Builds the Options sheet from its five pages over one StudioSettings. The constructor reads a
 * single StudioOptions snapshot into the pages. accept builds a new StudioOptions from the pages
 * and stores it only when the base accept really accepted. Apart from HintsPage's reset, which
 * works on the settings directly, the settings are read and written only here.
 */
#include "studio/ui/dialogs/OptionsSheet.h"

#include "studio/ui/dialogs/OptionsPages.h"
#include "studio/ui/shell/StudioSettings.h"

namespace tesk {

OptionsSheet::OptionsSheet(StudioSettings& settings, QWidget* parent)
    : PropertySheet(QStringLiteral("Options"), parent), m_settings(settings), m_browser(new BrowserPage(this)),
      m_hints(new HintsPage(settings, this)), m_promotion(new PromotionPage(this)), m_nonJava(new NonJavaPage(this)),
      m_serverPath(new ServerPathPage(this))
{
    addPage(m_browser, QStringLiteral("Browser"));
    addPage(m_hints, QStringLiteral("Hints"));
    addPage(m_promotion, QStringLiteral("Promotion Button"));
    addPage(m_nonJava, QStringLiteral("Non Java"));
    addPage(m_serverPath, QStringLiteral("Server Path"));

    // One snapshot is read after the pages are added. Seven fields are copied out to them.
    const StudioOptions options = settings.options();
    m_browser->setValues(options.browser, options.browserLocal);
    m_hints->setShowHints(options.hintsShown);
    m_promotion->setPromotion(options.promotionButton);
    m_nonJava->setMessage(options.nonJavaMessage);
    m_nonJava->setScriptRuntime(options.scriptRuntime);
    m_serverPath->setPath(options.codeBase);
    resize(460, 320);
}

void OptionsSheet::accept()
{
    // PropertySheet::accept may leave the sheet open. result() is still not Accepted then, so the
    // settings are not touched.
    PropertySheet::accept();
    if (result() != QDialog::Accepted)
        return;
    // A StudioOptions field that is not assigned below keeps its default-constructed value, not
    // the earlier setting.
    StudioOptions options;
    options.browser = m_browser->browser();
    options.browserLocal = m_browser->browserLocal();
    options.hintsShown = m_hints->showHints();
    options.promotionButton = m_promotion->promotion();
    options.nonJavaMessage = m_nonJava->message();
    options.scriptRuntime = m_nonJava->scriptRuntime();
    options.codeBase = m_serverPath->path();
    // The seven values are written back in one setOptions call.
    m_settings.setOptions(options);
}

}  // namespace tesk
