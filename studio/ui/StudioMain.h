#pragma once

// The entry of the studio module (TeskStudio.so): the studio with its windows,
// run until its last window closes; the exit status. The executable looks it up
// by this name.
extern "C" __attribute__((visibility("default"))) int tesk_studio_main(int argc, char* argv[]);
