/*
 * Implements the fake studio's services. header and encode build the text that the plug-in's
 * generated parameters are made of, and the constructor fills the services table with lambdas that
 * find the FakeHost again from their host argument. The text services write into one scratch
 * string, so each pointer they return lasts only until the next such call. Wizard appends are
 * recorded, and audio paths are numbered in the order they first appear.
 */
#include "tests/plugin/FakeHost.h"

namespace tesk::test {

std::string FakeHost::header(std::int32_t actionType)
{
    // One character, the type plus 35: type 2 gives '%' and type 20 gives '7'.
    return std::string(1, static_cast<char>(actionType + 35));
}

std::string FakeHost::encode(const std::string& text, bool last)
{
    std::string out;
    char prev = '\0';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A double quote becomes two single quotes, and prev becomes a quote so that a bar right
        // after it is still escaped.
        if (c == '"') {
            out += "''";
            prev = '\'';
        } else if ((c == '|' || c == '~') && prev != '\\') {
            out += '\\';
            out += c;
            prev = c;
        } else if (c == '{' && prev != '\\') {
            // An unescaped brace starts an expression that is copied up to its unescaped closing
            // brace, with bars and tildes inside escaped and quotes kept as they are; if no
            // closing brace is found, one is still appended.
            std::string expression;
            char before = '\0';
            std::size_t j = i + 1;
            for (; j < text.size() && !(text[j] == '}' && before != '\\'); ++j) {
                if ((text[j] == '|' || text[j] == '~') && before != '\\')
                    expression += '\\';
                expression += text[j];
                before = text[j];
            }
            out += "{" + expression + "}";
            // i moves to the closing brace, so the loop's increment steps past it.
            i = j;
            prev = '\0';
        } else {
            out += c;
            prev = c;
        }
    }
    // The last parameter ends in a bar and any other in a tilde, so empty text gives just the
    // terminator.
    return out + (last ? "|" : "~");
}

FakeHost::FakeHost() : m_services{}
{
    m_services.reserved0 = [](void*) {};
    m_services.reserved1 = [](void*) -> std::int32_t { return 0; };
    m_services.reserved2 = [](void*) {};
    m_services.actionHeader = [](void* host, std::int32_t type) {
        FakeHost& self = of(host);
        self.m_scratch = header(type);
        return self.m_scratch.c_str();
    };
    m_services.encodeParameter = [](void* host, const char* text, std::int32_t last) {
        FakeHost& self = of(host);
        self.m_scratch = encode(text, last != 0);
        return self.m_scratch.c_str();
    };
    m_services.appendWizardAction = [](void* host, std::int32_t event, std::int32_t type, const void* init,
                                       std::int32_t restart) -> std::int32_t {
        of(host).appends.push_back({event, type, init, restart});
        // An append is only recorded, and always answered with 1.
        return 1;
    };
    m_services.expandEmbeddedText = [](void* host, const char* text) {
        FakeHost& self = of(host);
        self.m_scratch = text;
        return self.m_scratch.c_str();
    };
    m_services.reserved7 = [](void*) {};
    m_services.reserved8 = [](void*) {};
    m_services.variableName = [](void*, std::int32_t, std::int32_t) -> const char* { return nullptr; };
    m_services.variableDescription = [](void*, std::int32_t, std::int32_t) -> const char* { return nullptr; };
    m_services.addVariable = [](void*, const char*, const char*) {};
    m_services.renameVariable = [](void*, std::int32_t, const char*, std::int32_t) -> std::int32_t { return 0; };
    m_services.pickVariable = [](void*) { return ""; };
    m_services.pickFunction = [](void*) { return ""; };
    // Returns the path's index in the audio list and appends it on first sight, so a repeated path
    // keeps its first index.
    m_services.addAudioResource = [](void* host, const char* path) -> std::int32_t {
        std::vector<std::string>& audio = of(host).audio;
        for (std::size_t i = 0; i < audio.size(); ++i)
            if (audio[i] == path)
                return static_cast<std::int32_t>(i);
        audio.emplace_back(path);
        return static_cast<std::int32_t>(audio.size()) - 1;
    };
    m_services.reserved16 = [](void*) {};
    m_services.reserved17 = [](void*) {};
}

}  // namespace tesk::test
