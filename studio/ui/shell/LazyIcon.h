#pragma once

#include <QIcon>

#include <functional>

namespace tesk {

// An icon made on its first use: the picture, a size or a painting asked of it
// makes it with make(). A QIcon made from a file or by a style decodes every
// picture at once, which start-up need not pay for icons not yet shown (or, on a
// platform without window icons, never shown). Copies share the made icon.
QIcon lazyIcon(std::function<QIcon()> make);

}  // namespace tesk
