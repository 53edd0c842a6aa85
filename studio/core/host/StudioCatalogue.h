#pragma once

#include "studio/core/actions/DrawingContext.h"

#include <string>

namespace tesk {

// The studio's own action types (codes 2 to 12) and events (numbers 0 to 12), which
// every object offers whatever its plug-in: name, description, image and, for
// actions, whether an inserted object offers the type.
namespace StudioCatalogue {

constexpr int kFirstEvent = 0;
constexpr int kLastEvent = 12;

bool isStudioAction(int code);
bool isStudioEvent(int number);

// The resource id of an action type's string and image (1101 ... 1111, not in code order).
int actionResourceId(int code);
std::string actionName(int code);
std::string actionDescription(int code);
int actionExport(int code);
Image16 actionImage(int code);

std::string eventName(int number);
std::string eventDescription(int number);
Image16 eventImage(int number);

}  // namespace StudioCatalogue

}  // namespace tesk
