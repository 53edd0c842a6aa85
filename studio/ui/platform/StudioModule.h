#pragma once

namespace tesk {

// The function named entry in the module file beside the executable, which stays
// loaded for the life of the process; null, with "Cannot load the <what> from
// <path>: <reason>" on standard error, when either cannot be found.
void* studioModuleEntry(const char* module, const char* entry, const char* what);

}  // namespace tesk
