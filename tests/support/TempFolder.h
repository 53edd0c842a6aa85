/*
 * Gives a test its own folder made by mkdtemp and removes it, with everything in it, when the
 * object goes out of scope. Copying is deleted so that only one owner removes the folder. Paths
 * are built as strings under the folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tesk::test {

// A fresh folder under the system's temporary folder, removed with its contents
// at the end of the test.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tesk-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TempFolder()
    {
        // The error code overload stops remove_all from throwing inside the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, ending with "/".
    std::string path() const { return m_path + "/"; }
    std::string file(const std::string& name) const { return path() + name; }

    std::string write(const std::string& name, const std::string& contents) const
    {
        const std::string target = file(name);
        // Creates any missing parent folders, so a name such as "sub/a.txt" can be written
        // directly.
        std::filesystem::create_directories(std::filesystem::path(target).parent_path());
        std::ofstream(target, std::ios::binary) << contents;
        return target;
    }

private:
    std::string m_path;
};

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool fileExists(const std::string& path)
{
    return std::filesystem::exists(path);
}

}  // namespace tesk::test
