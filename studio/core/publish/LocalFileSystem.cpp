#include "studio/core/publish/LocalFileSystem.h"

#include <filesystem>
#include <system_error>

namespace tesk {

namespace fs = std::filesystem;

bool LocalFileSystem::fileExists(const std::string& path) const
{
    std::error_code error;
    return !path.empty() && fs::exists(fs::path(path), error);
}

bool LocalFileSystem::directoryExists(const std::string& path) const
{
    std::error_code error;
    return !path.empty() && fs::is_directory(fs::path(path), error);
}

bool LocalFileSystem::createDirectory(const std::string& path)
{
    std::error_code error;
    return !path.empty() && fs::create_directory(fs::path(path), error) && !error;
}

bool LocalFileSystem::copyFile(const std::string& source, const std::string& target)
{
    std::error_code error;
    if (!fs::is_regular_file(fs::path(source), error))
        return false;
    const fs::path temporary = fs::path(target + ".tesk-copy");
    fs::remove(temporary, error);
    if (!fs::copy_file(fs::path(source), temporary, fs::copy_options::overwrite_existing, error) || error) {
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, fs::path(target), error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace tesk
