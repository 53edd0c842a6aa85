#pragma once

#include "plugins/animation/ui/EditValues.h"
#include "plugins/animation/ui/FileBrowse.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace tesk::animation {

class ColourSwatch;
struct Histories;

// "Background": the colour, an optional image (from the image history or a file
// chooser) and whether the image is stretched to the object's size.
class BackgroundDialog : public QDialog {
    Q_OBJECT

public:
    BackgroundDialog(const BackgroundValues& values, Histories& histories, PathResolver resolve,
                     QWidget* parent = nullptr);

    // The values confirmed with OK.
    const BackgroundValues& values() const { return m_values; }

    ColourSwatch* swatch() const { return m_swatch; }
    QComboBox* image() const { return m_image; }
    QCheckBox* fit() const { return m_fit; }

    void accept() override;

private:
    BackgroundValues m_values;
    Histories& m_histories;
    ColourSwatch* m_swatch;
    QComboBox* m_image;
    QCheckBox* m_fit;
};

}  // namespace tesk::animation
