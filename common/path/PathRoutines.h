#pragma once

#include <string>

// Routines for the file names of a project. They accept both "/" and "\" as
// separators and write the separator that their input uses ("/" when the input
// has none), so a project made with drive-letter paths keeps its form.
namespace tesk {

// The folder of the running executable, ending with a separator.
std::string StudioFolder();

// The full path that a file name of a project stands for: absolute names (at least
// two characters, beginning with a separator or with a drive colon) come back
// unchanged; anything else is taken relative to the studio folder.
std::string ResolvePath(const std::string& name);
// The same with the studio folder given (for the plug-in and for tests).
std::string ResolvePathIn(const std::string& studioFolder, const std::string& name);

// folder, then relativeFolder (ignored when it begins with a separator), then fileName.
std::string JoinPath(const std::string& folder, const std::string& relativeFolder, const std::string& fileName);

// The file name with its extension, without drive and directory.
std::string FileTitle(const std::string& path);

// A path shortened for display: drive + "\...\" + last directory name + "\" + file
// name when the path is longer than maxLength; otherwise the path unchanged.
std::string AbbreviatePath(const std::string& path, int maxLength);

// The integer as "%i" writes it.
std::string IntToText(int value);

// Makes a path absolute (relative to the current directory) and removes "." and
// ".." segments and doubled separators, writing the separator the path uses.
std::string FullPath(const std::string& path);

// True for "/" and "\".
inline bool isPathSeparator(char c)
{
    return c == '/' || c == '\\';
}

}  // namespace tesk
