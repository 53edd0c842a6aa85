#pragma once

namespace tesk {

// The studio executable's headless commands (--write-page, --publish, --check,
// --resave), --help, --version and refused arguments. main() asks before it
// creates any application object, so these run without a display.
bool isHeadlessCommand(int argc, char** argv);
// Runs the command with the studio's per-user settings; the exit status.
int runHeadlessCommand(int argc, char** argv);

}  // namespace tesk
