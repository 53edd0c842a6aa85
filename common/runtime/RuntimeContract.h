#pragma once

#include <array>
#include <string>

// What the generated pages hand to the applet runtime that plays them: the class
// files it consists of and the names of the page's parameters. Every writer of a
// page, the preview and publishing take these names from here.
namespace tesk::runtime {

// Class files of the runtime itself, copied beside a published page.
inline constexpr const char* kMainClassFile = "Ovix.class";
inline constexpr const char* kMessageClassFile = "OvixMessage.class";
inline constexpr std::array<const char*, 2> kRuntimeClassFiles = {kMainClassFile, kMessageClassFile};

// The script runtime that plays pages in browsers without Java: one file, loaded
// by a script line after the applet element and published in place of the classes.
inline constexpr const char* kScriptFile = "tesk.js";

// Parameters of the APPLET element.
inline constexpr const char* kParamName = "name";        // the main object's name
inline constexpr const char* kParamPreview = "Preview";  // 1 in a preview page only
inline constexpr const char* kParamOvixs = "Ovixs";      // other objects' names, "|"-separated
inline constexpr const char* kParamAudio = "Audio";      // audio files, "|"-separated, index from 0
inline constexpr const char* kParamImages = "Images";    // the animation plug-in's images
inline constexpr char kListSeparator = '|';

// The class file of a plug-in's runtime class: its internal name + ".class".
inline std::string pluginClassFile(const std::string& internalName)
{
    return internalName + ".class";
}

// The promotion image: the internal name in lower case + ".gif".
inline std::string promotionImageFile(const std::string& internalName)
{
    std::string name = internalName;
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return name + ".gif";
}

}  // namespace tesk::runtime
