#include "studio/core/page/PageWriter.h"

#include "common/runtime/RuntimeContract.h"
#include "studio/core/actions/ActionGraph.h"
#include "studio/core/expr/ExpressionEngine.h"
#include "studio/core/host/ObjectRecord.h"
#include "studio/core/page/StudioOptions.h"
#include "studio/core/ports/MessagePort.h"
#include "studio/core/project/ProjectDocument.h"
#include "tesk/Version.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tesk {

namespace {

constexpr const char* kEndOfLine = "\r\n";
constexpr const char* kCharsetDeclaration = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">";

// Stands between an object's expression engine and the user while a page is
// generated, and remembers that an expression failed. The engine's own flag only
// tells about its last conversion; a page must not be written when any failed.
class FailureWatch : public MessagePort {
public:
    explicit FailureWatch(MessagePort* shown) : m_shown(shown) {}

    Answer showMessage(const std::string& text, Icon icon, Buttons buttons) override
    {
        m_failed = true;
        return m_shown ? m_shown->showMessage(text, icon, buttons) : Answer::Ok;
    }
    void beep() override
    {
        if (m_shown)
            m_shown->beep();
    }

    bool failed() const { return m_failed; }
    MessagePort* shownPort() const { return m_shown; }

private:
    MessagePort* m_shown;
    bool m_failed = false;
};

// Watches the engines of every object of the document for the time of one
// generation and gives them back their own ports afterwards.
class GenerationWatch {
public:
    explicit GenerationWatch(ProjectDocument& document)
    {
        watch(document.mainObject());
        for (const auto& record : document.insertedObjects())
            watch(*record);
    }
    ~GenerationWatch()
    {
        for (std::size_t i = 0; i < m_engines.size(); ++i)
            m_engines[i]->SetMessagePort(m_watches[i]->shownPort());
    }
    GenerationWatch(const GenerationWatch&) = delete;
    GenerationWatch& operator=(const GenerationWatch&) = delete;

    bool failed(const ExpressionEngine& mainEngine) const
    {
        if (mainEngine.HasError())
            return true;
        for (const auto& watch : m_watches)
            if (watch->failed())
                return true;
        return false;
    }

private:
    void watch(ObjectRecord& record)
    {
        ExpressionEngine& engine = record.engine();
        m_watches.push_back(std::make_unique<FailureWatch>(engine.messagePort()));
        m_engines.push_back(&engine);
        engine.SetMessagePort(m_watches.back().get());
    }

    std::vector<ExpressionEngine*> m_engines;
    std::vector<std::unique_ptr<FailureWatch>> m_watches;
};

std::string lowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string line(const std::string& text)
{
    return text + kEndOfLine;
}

std::string commentLine()
{
    return line(std::string("<!-- This applet was created by ") + version::kProductName + " Version "
                + version::kProductVersion + ", using Ovix technology, a product of " + version::kCompanyName
                + " (" + version::kMakerWebAddress + ") -->");
}

// Enough for the lines after the parameters but a non-Java message.
constexpr std::size_t kClosingRoom = 1024;
// Room for escapes, as a share of the parameters: a big page may hold one in every
// record ("<" takes 4 bytes), and room reserved but not used costs nothing.
constexpr std::size_t kEscapeRoomShare = 4;

bool isEscaped(char c)
{
    return c == '"' || c == '&' || c == '<' || c == '>';
}

// The bytes of a word, for looking at eight bytes of a page at a time.
constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// A high bit set in the byte of word equal to c, and maybe in bytes above it: on a
// little-endian machine the lowest set bit marks the first such byte exactly.
constexpr std::uint64_t bytesEqualTo(std::uint64_t word, char c)
{
    const std::uint64_t differences = word ^ (kEveryByte * static_cast<unsigned char>(c));
    return (differences - kEveryByte) & ~differences & kHighBits;
}

// The position of the first of " & < > in text from from on, or size. A page's
// values run to megabytes, so they are searched sixteen bytes at a time where the
// processor compares that many at once, and eight otherwise.
std::size_t findEscaped(const char* text, std::size_t from, std::size_t size)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i ampersand = _mm_set1_epi8('&');
    const __m128i less = _mm_set1_epi8('<');
    const __m128i greater = _mm_set1_epi8('>');
    for (; from + sizeof(__m128i) <= size; from += sizeof(__m128i)) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + from));
        const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, ampersand)),
                                           _mm_or_si128(_mm_cmpeq_epi8(chunk, less), _mm_cmpeq_epi8(chunk, greater)));
        if (const int mask = _mm_movemask_epi8(found))
            return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#elif defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    for (; from + sizeof(std::uint64_t) <= size; from += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text + from, sizeof word);
        const std::uint64_t found =
            bytesEqualTo(word, '"') | bytesEqualTo(word, '&') | bytesEqualTo(word, '<') | bytesEqualTo(word, '>');
        if (found)
            return from + static_cast<std::size_t>(__builtin_ctzll(found) / 8);
    }
#endif
    while (from < size && !isEscaped(text[from]))
        ++from;
    return from;
}

// Appends the text of an attribute value as an HTML parser must see it to hand
// back exactly these characters; runs without " & < > are copied whole.
void appendEscaped(std::string& out, const char* text, std::size_t size)
{
    std::size_t plain = 0;
    for (std::size_t i = findEscaped(text, 0, size); i < size; i = findEscaped(text, plain, size)) {
        out.append(text + plain, i - plain);
        switch (text[i]) {
        case '"': out.append("&quot;", 6); break;
        case '&': out.append("&amp;", 5); break;
        case '<': out.append("&lt;", 4); break;
        default: out.append("&gt;", 4); break;
        }
        plain = i + 1;
    }
    out.append(text + plain, size - plain);
}

std::string escapeAttribute(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    appendEscaped(escaped, text.data(), text.size());
    return escaped;
}

// Appends text to result with the values of its parameters escaped. Text holds
// nothing but parameter lines (<PARAM NAME=n VALUE="v"> and CR LF) from the
// objects, their actions and their plug-ins. A value may hold line breaks of its own (a typed
// text): it ends at the first "> and CR LF that the end of the text or the next
// parameter follows. Anything else is kept as it is.
void appendParameterValues(std::string& result, const std::string& text)
{
    static const std::string kStart = "<PARAM NAME=";
    static const std::string kValue = " VALUE=\"";
    static const std::string kEnd = std::string("\">") + kEndOfLine;
    const auto parameterAt = [&](std::size_t position) { return text.compare(position, kStart.size(), kStart) == 0; };
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t lineEnd = text.find(kEndOfLine, from);
        const std::size_t value = text.find(kValue, from);
        std::size_t close = value == std::string::npos ? value : text.find(kEnd, value + kValue.size());
        while (close != std::string::npos && close + kEnd.size() < text.size() && !parameterAt(close + kEnd.size()))
            close = text.find(kEnd, close + 1);
        if (!parameterAt(from) || value == std::string::npos || value > lineEnd || close == std::string::npos) {
            const std::size_t next = lineEnd == std::string::npos ? text.size() : lineEnd + 2;
            result.append(text, from, next - from);
            from = next;
            continue;
        }
        const std::size_t first = value + kValue.size();
        result.append(text, from, first - from);
        appendEscaped(result, text.data() + first, close - first);
        result += kEnd;
        from = close + kEnd.size();
    }
}

// Eight bytes at a time: a page of a big project runs to megabytes.
bool hasNonAscii(const std::string& text)
{
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= text.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & kHighBits)
            return true;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return true;
    return false;
}

// Loads the script runtime from the CodeBase, or from beside the page (a preview
// page lies in the studio folder, where the build puts the runtime).
std::string scriptLine(const StudioOptions& options, PageMode mode)
{
    std::string source = runtime::kScriptFile;
    if (!options.codeBase.empty() && mode != PageMode::Preview) {
        std::string base = options.codeBase;
        if (base.back() != '/' && base.back() != '\\')
            base += '/';
        source = base + source;
    }
    return line("<SCRIPT SRC=\"" + escapeAttribute(source) + "\"></SCRIPT>");
}

std::string appletTag(const ObjectRecord& main, const StudioOptions& options, PageMode mode)
{
    const Size size = main.size();
    std::string tag = std::string("<APPLET CODE=") + runtime::pluginClassFile(version::kInternalName);
    if (!options.codeBase.empty() && mode != PageMode::Preview)
        tag += " CODEBASE=\"" + escapeAttribute(options.codeBase) + "\"";
    tag += " WIDTH=" + std::to_string(size.cx) + " HEIGHT=" + std::to_string(size.cy) + ">";
    return line(tag);
}

// The "Ovixs" parameter; numbers the inserted objects from 1 on the way.
std::string insertedObjectsParameter(ProjectDocument& document)
{
    const auto& inserted = document.insertedObjects();
    if (inserted.empty())
        return {};
    std::string names;
    for (std::size_t i = 0; i < inserted.size(); ++i) {
        if (i > 0)
            names += runtime::kListSeparator;
        names += escapeAttribute(inserted[i]->name());
        inserted[i]->setPageIndex(static_cast<int>(i) + 1);
    }
    return line(std::string("<PARAM NAME=") + runtime::kParamOvixs + " VALUE=\"" + names + "\">");
}

std::string promotionParagraph()
{
    return line(std::string("<P>This page created with the help of <A HREF=\"") + version::kMakerWebAddress
                + "\"><IMG SRC=\"" + lowerCase(version::kInternalName) + ".gif\" HEIGHT=31 WIDTH=88></A></P>");
}

}  // namespace

PageWriter::PageWriter(ProjectDocument& document, const SettingsPort& settings)
    : m_document(document), m_settings(settings)
{
}

PageText PageWriter::generate(PageMode mode)
{
    const StudioOptions options = StudioOptions::read(m_settings);
    ObjectRecord& main = m_document.mainObject();
    main.engine().ClearErrorFlag();
    GenerationWatch watch(m_document);

    std::string page;
    if (mode != PageMode::Applet) {
        page += line("<HTML>");
        if (mode == PageMode::Preview)
            page += line(std::string("<TITLE>") + version::kProductName + " Preview</TITLE>");
        page += line("<BODY>");
    }
    page += commentLine();
    page += appletTag(main, options, mode);
    page += line(std::string("<PARAM NAME=") + runtime::kParamName + " VALUE=\"" + escapeAttribute(main.name()) + "\">");
    if (mode == PageMode::Preview)
        page += line(std::string("<PARAM NAME=") + runtime::kParamPreview + " VALUE=1>");
    page += insertedObjectsParameter(m_document);

    main.prepareResources();
    std::string parameters = main.audioParameter(mode == PageMode::Preview);
    for (int event = 0; event < main.graphCount() && !watch.failed(main.engine()); ++event) {
        ActionGraph* graph = main.eventGraph(event);
        if (graph && graph->HasActions(0) && graph->HasActions(1))
            graph->AppendParam(parameters);
    }
    // The page's room at once, with what follows the parameters: a page of a big
    // project runs to megabytes, and growing it would copy them all.
    page.reserve(page.size() + parameters.size() + parameters.size() / kEscapeRoomShare + kClosingRoom +
                 options.nonJavaMessage.size());
    appendParameterValues(page, parameters);

    if (!options.nonJavaMessage.empty())
        page += line("<BLOCKQUOTE>") + line("<HR>") + line(options.nonJavaMessage) + line("<HR>")
            + line("</BLOCKQUOTE>");
    page += line("</APPLET>");
    if (options.scriptRuntime != 0)
        page += scriptLine(options, mode);
    if (options.promotionButton != 0 && mode != PageMode::Preview)
        page += promotionParagraph();
    if (mode != PageMode::Applet) {
        page += line("</BODY>") + line("</HTML>");
        // Texts are UTF-8; a page that holds any other than ASCII says so, so that
        // browsers do not read it in their default encoding.
        if (hasNonAscii(page))
            page.insert(line("<HTML>").size(), line(kCharsetDeclaration));
    }
    return {std::move(page), watch.failed(main.engine())};
}

}  // namespace tesk
