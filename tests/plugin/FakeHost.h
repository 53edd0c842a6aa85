#pragma once

#include "plugin_sdk/OvixPlugin.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tesk::test {

// The studio's side of one main object, as far as the animation plug-in uses it:
// action headers and parameter encoding for page index 0 (expressions in braces
// "convert" to themselves here), the audio list of a resource pass, and a record
// of every wizard append. Every other service answers empty or 0.
class FakeHost {
public:
    struct WizardAppend {
        std::int32_t eventNumber;
        std::int32_t actionType;
        const void* initRecord;
        std::int32_t restart;
    };

    FakeHost();

    void* context() { return this; }
    const OvixHostServices* services() const { return &m_services; }

    std::vector<std::string> audio;  // the studio's audio list
    std::vector<WizardAppend> appends;

    // The encodings themselves, for the tests of the fake.
    static std::string header(std::int32_t actionType);
    static std::string encode(const std::string& text, bool last);

private:
    static FakeHost& of(void* host) { return *static_cast<FakeHost*>(host); }

    OvixHostServices m_services;
    std::string m_scratch;
};

}  // namespace tesk::test
