#pragma once

#include <initializer_list>
#include <string>

// The texts that publishing shows, with %1 and %2 standing for file and folder names.
namespace tesk::publish {

inline constexpr const char* kChooserTitle = "Publish to:";
inline constexpr const char* kFolderMissing = "Directory '%1' does not exist. Do you wish to create it?";
inline constexpr const char* kFolderNotCreated = "Unable to create directory '%1'!";
inline constexpr const char* kCopying = "Copying file '%1' ";
inline constexpr const char* kFileMissing = "File  '%1' is missing!";
inline constexpr const char* kFileExists = "File '%1' already exists.  Do you wish to replace it?";
inline constexpr const char* kCopyFailed = "Unable to copy file '%1' to '%2'!";
inline constexpr const char* kIncomplete =
    "The Publish operation did not copy all files.  The published project may not work correctly.";
inline constexpr const char* kSuccessWithLinks =
    "The Publish operation was successful.  All files were copied.  This Ovix contains links to other "
    "Ovixs on your page.  Don't forget to publish these Ovixs also!";
inline constexpr const char* kSuccess = "The Publish operation was successful.  All files were copied.";

// text with %1, %2, ... replaced by the arguments in order; other text is kept.
std::string formatText(const std::string& text, std::initializer_list<std::string> arguments);

// True when text is an instance of pattern: the pattern's literal parts in order,
// each %n matching any text. The command line recognises its questions with it.
bool matchesText(const std::string& text, const std::string& pattern);

}  // namespace tesk::publish
