#include "studio/core/actions/builtin/BuiltinText.h"

#include <climits>

namespace tesk::builtin {

int milliseconds(int tenths)
{
    // The product is computed in 64 bits, so it cannot overflow before the clamp. For example,
    // 30000000 tenths gives 3000000000, which is clamped to INT_MAX.
    const long long value = static_cast<long long>(tenths) * 100;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::string fillIn(const std::string& pattern, const std::string& value)
{
    // Only the first "%s" is replaced, and a pattern without one is returned unchanged.
    const std::string::size_type at = pattern.find("%s");
    if (at == std::string::npos)
        return pattern;
    return pattern.substr(0, at) + value + pattern.substr(at + 2);
}

}  // namespace tesk::builtin
