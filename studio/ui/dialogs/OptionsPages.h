#pragma once

#include "studio/ui/dialogs/PropertySheet.h"

#include <string>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QLabel;

namespace tesk {

class StudioSettings;

// "Browser": the browser program used for previews and how the page is passed.
class BrowserPage : public PropertyPage {
    Q_OBJECT

public:
    explicit BrowserPage(QWidget* parent = nullptr);

    void setValues(const std::string& browser, int browserLocal);
    std::string browser() const;
    int browserLocal() const;

    QLineEdit* browserField() const { return m_browser; }
    QPushButton* chooseButton() const { return m_choose; }
    QCheckBox* localCheck() const { return m_local; }

private:
    void chooseBrowser();

    QLineEdit* m_browser = nullptr;
    QPushButton* m_choose = nullptr;
    QCheckBox* m_local = nullptr;
};

// "Hints": the first-use hints switch and their reset. The reset acts at once on
// the settings, and again when the sheet is cancelled after this page was shown.
class HintsPage : public PropertyPage {
    Q_OBJECT

public:
    HintsPage(StudioSettings& settings, QWidget* parent = nullptr);

    void setShowHints(int show);
    int showHints() const;
    void resetPage() override;

    QCheckBox* showCheck() const { return m_show; }
    QPushButton* resetButton() const { return m_reset; }

private:
    StudioSettings& m_settings;
    QCheckBox* m_show = nullptr;
    QPushButton* m_reset = nullptr;
};

// "Promotion Button": whether published pages carry the promotion button.
class PromotionPage : public PropertyPage {
    Q_OBJECT

public:
    explicit PromotionPage(QWidget* parent = nullptr);

    void setPromotion(int on);
    int promotion() const;
    QCheckBox* promotionCheck() const { return m_promotion; }
    QLabel* buttonImage() const { return m_image; }

private:
    QCheckBox* m_promotion = nullptr;
    QLabel* m_image = nullptr;
};

// "Non Java": the text shown by browsers without Java, and the script runtime
// that plays pages in them.
class NonJavaPage : public PropertyPage {
    Q_OBJECT

public:
    explicit NonJavaPage(QWidget* parent = nullptr);

    void setMessage(const std::string& message);
    std::string message() const;
    QPlainTextEdit* messageField() const { return m_message; }

    // Whether pages load the script runtime that plays them without Java.
    void setScriptRuntime(int on);
    int scriptRuntime() const;
    QCheckBox* scriptRuntimeCheck() const { return m_scriptRuntime; }

private:
    QPlainTextEdit* m_message = nullptr;
    QCheckBox* m_scriptRuntime = nullptr;
};

// "Server Path": the applet's CODEBASE.
class ServerPathPage : public PropertyPage {
    Q_OBJECT

public:
    explicit ServerPathPage(QWidget* parent = nullptr);

    void setPath(const std::string& path);
    std::string path() const;
    QLineEdit* pathField() const { return m_path; }

private:
    QLineEdit* m_path = nullptr;
};

}  // namespace tesk
