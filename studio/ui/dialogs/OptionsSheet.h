#pragma once

#include "studio/ui/dialogs/PropertySheet.h"

namespace tesk {

class BrowserPage;
class HintsPage;
class NonJavaPage;
class PromotionPage;
class ServerPathPage;
class StudioSettings;

// The "Options" sheet: Browser, Hints, Promotion Button, Non Java and Server
// Path. It copies the six values in when built and back on OK only.
class OptionsSheet : public PropertySheet {
    Q_OBJECT

public:
    explicit OptionsSheet(StudioSettings& settings, QWidget* parent = nullptr);

    void accept() override;

    BrowserPage* browserPage() const { return m_browser; }
    HintsPage* hintsPage() const { return m_hints; }
    PromotionPage* promotionPage() const { return m_promotion; }
    NonJavaPage* nonJavaPage() const { return m_nonJava; }
    ServerPathPage* serverPathPage() const { return m_serverPath; }

private:
    StudioSettings& m_settings;
    BrowserPage* m_browser;
    HintsPage* m_hints;
    PromotionPage* m_promotion;
    NonJavaPage* m_nonJava;
    ServerPathPage* m_serverPath;
};

}  // namespace tesk
