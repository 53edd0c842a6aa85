#pragma once

#include <thread>

namespace tesk {

// Reads the system's font configuration (fontconfig's configuration files and
// font caches) on a thread of its own while the studio loads Qt and builds its
// window: the first text Qt measures would otherwise wait for it on the main
// thread, a tenth of the start. fontconfig keeps the first configuration that
// is complete, whichever thread loads it. Does nothing where fontconfig is not
// installed. The destructor waits for the thread.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

private:
    void* m_library = nullptr;
    std::thread m_thread;
};

}  // namespace tesk
