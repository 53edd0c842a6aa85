#pragma once

#include "studio/core/actions/DrawingContext.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <optional>

class QFrame;

namespace tesk::view_images {

// The 16 x 16 ARGB pixels of a catalogue image as a QImage.
QImage toImage(const Image16& image);
// A catalogue image as a 16 x 16 pixmap; a transparent one when there is none, so
// that rows without an image keep their text in line with the others.
QPixmap toPixmap(const std::optional<Image16>& image);
QIcon toIcon(const std::optional<Image16>& image);
// The mark of an event that has actions: a check on a light square.
QPixmap actionsMark();
// A frame in the highlight colour over a view's own frame, shown while it has focus.
void drawFocusFrame(QFrame& view);

}  // namespace tesk::view_images
