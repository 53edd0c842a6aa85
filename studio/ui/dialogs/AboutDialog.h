#pragma once

#include <QDialog>

namespace tesk {

struct VersionTexts;

// "About VarekTesk": the icon and the version texts.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(const VersionTexts& texts, QWidget* parent = nullptr);
};

}  // namespace tesk
