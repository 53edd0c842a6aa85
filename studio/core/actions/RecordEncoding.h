#pragma once

#include <string>

namespace tesk {

class ActionOwner;

// The text forms of one action in an applet page. A record is its header followed
// by its parameters, each ended by "~" except the last, which ends with "|".

// "!" and the character (page index + 35) for an object other than the main one,
// then the character (type code + 35); empty without an owner.
std::string ActionHeader(const ActionOwner* owner, int typeCode);
// The same, appended to out.
void AppendActionHeader(std::string& out, const ActionOwner* owner, int typeCode);

// The parameter with quotes turned into two apostrophes, bars and tildes escaped
// (unless already escaped) and each embedded {expression} converted with the
// owner's expression engine (left out when it does not convert); then "~", or "|"
// when last, after a second backslash when the text ends with one. Empty without
// an owner.
std::string EncodeParameter(const std::string& text, ActionOwner* owner, bool last);

// A coded expression (the converted form of a Condition's or an Assign's
// expression) as a parameter: separators escaped as EncodeParameter does, braces
// kept as they are, since they can only stand inside its string constants.
std::string EncodeCodedExpression(const std::string& coded, ActionOwner* owner, bool last);

// EncodeParameter of the decimal text of a number.
std::string EncodeReference(int id, ActionOwner* owner, bool last);

}  // namespace tesk
