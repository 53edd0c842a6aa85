#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tesk::test {

using Bytes = std::vector<std::uint8_t>;

// Builds a byte fixture from a literal description: hex pairs ("FF 2C 01") and
// quoted text ("'*schema*'") separated by spaces, so expected file bytes can be
// written out by hand.
Bytes bytes(const std::string& description);

// The bytes of a text, without terminator.
Bytes text(const std::string& value);

// Concatenation of fixtures.
Bytes operator+(Bytes left, const Bytes& right);

// Hex dump ("FF 2C 01"), for readable test failures.
std::string hex(const Bytes& value);

}  // namespace tesk::test
