/*
 * Normalizes, joins, resolves and shortens project file names, accepting both separators and
 * writing back whichever the input uses first. rootLength separates the part that ".." cannot
 * climb above. FullPath builds on it to make a path absolute and fold its segments, and
 * ResolvePathIn and JoinPath end by passing their result through FullPath. StudioFolder reads the
 * executable's location once and falls back to the current folder.
 */
#include "common/path/PathRoutines.h"

#include <climits>
#include <unistd.h>
#include <vector>

namespace tesk {

namespace {

// The first separator found decides: "C:\a/b" writes '\'.
char separatorOf(const std::string& path)
{
    for (char c : path)
        if (isPathSeparator(c))
            return c;
    return '/';
}

bool hasDrive(const std::string& path)
{
    // Only the colon at index 1 is checked; the character before it may be anything.
    return path.size() >= 2 && path[1] == ':';
}

bool isAbsoluteName(const std::string& name)
{
    // A lone "/" has fewer than two characters, so it counts as relative here.
    return name.size() >= 2 && (isPathSeparator(name[0]) || name[1] == ':');
}

std::string currentFolder()
{
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer))
        return buffer;
    // Also reached when the current directory is longer than PATH_MAX.
    return "/";
}

bool isWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string trimRight(std::string text)
{
    while (!text.empty() && isWhite(text.back()))
        text.pop_back();
    return text;
}

std::string trimLeft(const std::string& text)
{
    std::string::size_type start = 0;
    while (start < text.size() && isWhite(text[start]))
        ++start;
    return text.substr(start);
}

void ensureTrailingSeparator(std::string& path, char separator)
{
    // An empty path gets a separator, so "" becomes "/".
    if (path.empty() || !isPathSeparator(path.back()))
        path.push_back(separator);
}

// Splits off the part of an absolute path that ".." cannot climb above:
// "C:\", "\\server\share\", "/" or "C:" (a drive-relative name).
std::string::size_type rootLength(const std::string& path)
{
    // "C:\x" gives 3, while "C:x" gives 2.
    if (hasDrive(path))
        return path.size() > 2 && isPathSeparator(path[2]) ? 3 : 2;
    // For "\\srv\share\a" the server ends at 5 and the share at 11, so the root is 12 characters
    // long.
    if (path.size() >= 2 && isPathSeparator(path[0]) && isPathSeparator(path[1])) {
        std::string::size_type server = path.find_first_of("/\\", 2);
        if (server == std::string::npos)
            return path.size();
        std::string::size_type share = path.find_first_of("/\\", server + 1);
        return share == std::string::npos ? path.size() : share + 1;
    }
    return !path.empty() && isPathSeparator(path[0]) ? 1 : 0;
}

}  // namespace

std::string StudioFolder()
{
    // The executable stays where it was started from: it is looked up once, as
    // every relative resource of a project being published asks for it.
    static const std::string executableFolder = [] {
        char buffer[PATH_MAX];
        // readlink writes no terminating NUL, so the length builds the string; one byte is held
        // back for safety.
        const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (length <= 0)
            return std::string();
        const std::string path(buffer, static_cast<std::size_t>(length));
        return path.substr(0, path.find_last_of('/') + 1);
    }();
    // A failed lookup is cached as empty, so each call then falls back to the current folder.
    return executableFolder.empty() ? currentFolder() + "/" : executableFolder;
}

std::string FullPath(const std::string& input)
{
    if (input.empty())
        return input;
    std::string path = input;
    if (rootLength(path) == 0)
        path = currentFolder() + "/" + path;
    // The separator comes from the input, not from the current folder that may have been
    // prepended.
    const char separator = separatorOf(input);
    const std::string::size_type rootSize = rootLength(path);
    std::string root = path.substr(0, rootSize);
    for (char& c : root)
        if (isPathSeparator(c))
            c = separator;

    std::vector<std::string> segments;
    std::string segment;
    auto flush = [&]() {
        // ".." at the root has nothing to pop and is dropped.
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        segment.clear();
    };
    for (std::string::size_type i = rootSize; i < path.size(); ++i) {
        if (isPathSeparator(path[i]))
            flush();
        else
            segment.push_back(path[i]);
    }
    // Taken before the final flush, which clears segment. Worked: "/a/./b/../c/" keeps a and c and
    // gives "/a/c/".
    const bool trailing = isPathSeparator(path.back()) || segment == "." || segment == "..";
    flush();

    std::string result = root;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0)
            result.push_back(separator);
        result += segments[i];
    }
    // A bare root already ends with its separator, so none is added.
    if (trailing && !segments.empty())
        result.push_back(separator);
    return result;
}

std::string ResolvePathIn(const std::string& studioFolder, const std::string& name)
{
    if (name.empty())
        return {};
    // Absolute names are returned as given, without normalizing.
    if (isAbsoluteName(name))
        return name;
    std::string folder = studioFolder;
    ensureTrailingSeparator(folder, separatorOf(studioFolder));
    return FullPath(folder + name);
}

std::string ResolvePath(const std::string& name)
{
    return ResolvePathIn(StudioFolder(), name);
}

std::string JoinPath(const std::string& folder, const std::string& relativeFolder, const std::string& fileName)
{
    const char separator = separatorOf(folder + relativeFolder);
    std::string path = trimRight(folder);
    const std::string relative = trimLeft(relativeFolder);
    // Leading blanks are trimmed first: JoinPath("/p ", " snd", "a.au") gives "/p/snd/a.au".
    // fileName itself is not trimmed.
    if (!relative.empty() && !isPathSeparator(relative[0])) {
        ensureTrailingSeparator(path, separator);
        path += relative;
    }
    path = trimRight(path);
    ensureTrailingSeparator(path, separator);
    return FullPath(path + fileName);
}

std::string FileTitle(const std::string& path)
{
    std::string::size_type cut = path.find_last_of("/\\");
    if (cut == std::string::npos)
        cut = hasDrive(path) ? 1 : std::string::npos;
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string AbbreviatePath(const std::string& path, int maxLength)
{
    // A negative maxLength always abbreviates.
    if (maxLength >= 0 && static_cast<std::size_t>(maxLength) >= path.size())
        return path;
    const std::string drive = hasDrive(path) ? path.substr(0, 2) : std::string();
    const std::string::size_type lastSeparator = path.find_last_of("/\\");
    if (lastSeparator == std::string::npos || lastSeparator < drive.size())
        return path;
    const std::string directory = path.substr(drive.size(), lastSeparator + 1 - drive.size());
    const std::string file = path.substr(lastSeparator + 1);

    // The last name of the directory, between its last two separators.
    std::string::size_type end = directory.size() - 1;
    // Separators doubled before the last one are skipped, so the last name is still found.
    while (end > 0 && isPathSeparator(directory[end - 1]))
        --end;
    std::string::size_type begin = directory.find_last_of("/\\", end == 0 ? 0 : end - 1);
    begin = begin == std::string::npos ? 0 : begin + 1;
    // A directory that is only a root, as in "C:\f.au", has no name to keep, so the path is
    // returned unchanged.
    if (end <= begin)
        return path;
    const std::string lastName = directory.substr(begin, end - begin);
    const char separator = directory.back();
    // Worked: "C:\a\b\c\f.au" gives "C:\...\c\f.au".
    return drive + separator + "..." + separator + lastName + separator + file;
}

std::string IntToText(int value)
{
    return std::to_string(value);
}

}  // namespace tesk
