/*
 * Inserts into and removes from the parallel lists of FrameList and PointList, so that each list
 * keeps one entry per frame or point. On insert a position past the end appends, and on remove it
 * is ignored.
 */
#include "plugins/animation/ui/EditValues.h"

#include <algorithm>

namespace tesk::animation {

namespace {

template <typename T>
void insertAt(std::vector<T>& list, std::size_t position, const T& value)
{
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(position, list.size())), value);
}

template <typename T>
void removeAt(std::vector<T>& list, std::size_t position)
{
    if (position < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
}

}  // namespace

void FrameList::insert(std::size_t position, const std::string& image)
{
    // audio and urls are first made as long as images, so inserting at the same position keeps all
    // three aligned; the new frame gets empty audio and URL.
    audio.resize(images.size());
    urls.resize(images.size());
    insertAt(images, position, image);
    insertAt(audio, position, std::string());
    insertAt(urls, position, std::string());
}

void FrameList::remove(std::size_t position)
{
    removeAt(images, position);
    removeAt(audio, position);
    removeAt(urls, position);
}

void PointList::insert(std::size_t position, std::int32_t pointX, std::int32_t pointY)
{
    insertAt(x, position, pointX);
    insertAt(y, position, pointY);
}

void PointList::remove(std::size_t position)
{
    removeAt(x, position);
    removeAt(y, position);
}

}  // namespace tesk::animation
