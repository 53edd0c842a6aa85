// A library that is no plug-in but shows whether its code ever ran: loading it
// runs its constructor, which creates the file named by TESK_TEST_MARKER.
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void markLoaded()
{
    if (const char* path = std::getenv("TESK_TEST_MARKER")) {
        if (std::FILE* file = std::fopen(path, "w"))
            std::fclose(file);
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int OvixCheck()
{
    return 0;
}
