#pragma once

#include <string>

namespace tesk {

class ActionOwner;

// The text forms of one action in an applet page. A record is its header followed
// by its parameters, each ended by "~" except the last, which ends with "|".

// "!" and the character (page index + 35) for an object other than the main one,
// then the character (type code + 35); empty without an owner.
std::string ActionHeader(const ActionOwner* owner, int typeCode);

// The parameter with quotes turned into two apostrophes, bars and tildes escaped
// (unless already escaped) and each embedded {expression} converted with the
// owner's expression engine (left out when it does not convert); then "~", or "|"
// when last. Empty without an owner.
std::string EncodeParameter(const std::string& text, ActionOwner* owner, bool last);

// EncodeParameter of the decimal text of a number.
std::string EncodeReference(int id, ActionOwner* owner, bool last);

}  // namespace tesk
