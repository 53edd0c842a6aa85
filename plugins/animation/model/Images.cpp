#include "plugins/animation/model/Images.h"

#include <array>
#include <cstdint>

namespace tesk::animation {

namespace {

// Each image is drawn as 16 rows of 16 characters; a character picks a colour
// (0xAARRGGBB) from the palette below, "." is transparent.
using Picture = std::array<const char*, OVIX_BITMAP_SIDE>;

std::uint32_t colourOf(char c)
{
    switch (c) {
    case 'k': return 0xFF000000u;  // black
    case 'w': return 0xFFFFFFFFu;  // white
    case 'o': return 0xFF808080u;  // grey
    case 'l': return 0xFFC0C0C0u;  // light grey
    case 'r': return 0xFFD02020u;  // red
    case 'g': return 0xFF20A040u;  // green
    case 'b': return 0xFF2050D0u;  // blue
    case 'c': return 0xFF80C8F0u;  // sky
    case 'y': return 0xFFF0D020u;  // yellow
    case 'n': return 0xFF8A5A2Au;  // brown
    default: return 0x00000000u;   // transparent
    }
}

// 100: Path: a dotted curve from a start dot to an arrowhead.
constexpr Picture kPath = {
    "................",
    ".........bbbbb..",
    "..........bbbb..",
    ".........b.bbb..",
    "........b...bb..",
    ".......b.....b..",
    "......b.........",
    ".....b..........",
    "....b...........",
    "...b............",
    "..b.............",
    ".b..............",
    "rrr.............",
    "rrr.............",
    "rrr.............",
    "................",
};

// 101: Path Control: the curve with two pause bars.
constexpr Picture kPathControl = {
    "................",
    ".........bbbbb..",
    "..........bbbb..",
    ".........b.bbb..",
    "........b...bb..",
    ".......b.....b..",
    "......b.........",
    ".....b..........",
    "....b...........",
    "...b....kk..kk..",
    "..b.....kk..kk..",
    ".b......kk..kk..",
    "rrr.....kk..kk..",
    "rrr.....kk..kk..",
    "rrr.....kk..kk..",
    "................",
};

// 102: Frames: a strip of film with three frames.
constexpr Picture kFrames = {
    "................",
    "kkkkkkkkkkkkkkkk",
    "kwkkwkkwkkwkkwkk",
    "kkkkkkkkkkkkkkkk",
    "kcccckccccckcccc",
    "kcyycckccgcckccc",
    "kcyycckcgggckcrr",
    "kccccckcccccckrr",
    "kgggggkgggggkggg",
    "kgggggkgggggkggg",
    "kkkkkkkkkkkkkkkk",
    "kwkkwkkwkkwkkwkk",
    "kkkkkkkkkkkkkkkk",
    "................",
    "................",
    "................",
};

// 103: Background: a paint roller over a filled area.
constexpr Picture kBackground = {
    "................",
    ".oooooooooooo...",
    ".oyyyyyyyyyyyo..",
    ".oyyyyyyyyyyyo..",
    ".oooooooooooo.o.",
    "..............o.",
    ".......oooooooo.",
    ".......o........",
    ".......k........",
    ".......k........",
    ".......k........",
    "bbbbbbbkbbbbbbbb",
    "bbbbbbbkbbbbbbbb",
    "bbbbbbkkkbbbbbbb",
    "bbbbbbbbbbbbbbbb",
    "bbbbbbbbbbbbbbbb",
};

// 104: Frame Control: a strip of film with a play arrow.
constexpr Picture kFrameControl = {
    "................",
    "kkkkkkkkkkkkkkkk",
    "kwkkwkkwkkwkkwkk",
    "kkkkkkkkkkkkkkkk",
    "kcccccccccccccck",
    "kcccgccccccccccc",
    "kccgggcccccccccc",
    "kggggggggggggggk",
    "kkkkkkkkkkkkkkkk",
    "kwkkwkkwkkwkkwkk",
    "kkkkkkkkkkkkkkkk",
    ".....gg.........",
    ".....gggg.......",
    ".....gggggg.....",
    ".....gggg.......",
    ".....gg.........",
};

// 105: PathSequence: the curve ending at a flag.
constexpr Picture kPathSequence = {
    "................",
    "..........krrrr.",
    "..........krrrrr",
    "..........krrrr.",
    "..........k.....",
    ".........bk.....",
    "........b.k.....",
    ".......b..k.....",
    "......b...k.....",
    ".....b....k.....",
    "....b...........",
    "...b............",
    "..b.............",
    "rrr.............",
    "rrr.............",
    "rrr.............",
};

// 106: FrameSequence: a strip of film with a tick.
constexpr Picture kFrameSequence = {
    "................",
    "kkkkkkkkkkkkkkkk",
    "kwkkwkkwkkwkkwkk",
    "kkkkkkkkkkkkkkkk",
    "kcccckccccckcccc",
    "kcccckccccckcccc",
    "kkkkkkkkkkkkkkkk",
    "kwkkwkkwkkwkkwkk",
    "kkkkkkkkkkkkkkkk",
    "...........gg...",
    "..........gg....",
    "..gg.....gg.....",
    "...gg...gg......",
    "....gg.gg.......",
    ".....ggg........",
    "......g.........",
};

// 200: the animation object: a framed picture with sun and hills.
constexpr Picture kObject = {
    "kkkkkkkkkkkkkkkk",
    "kccccccccccyyyck",
    "kcccccccccyyyyyk",
    "kcwwcccccccyyyck",
    "kwwwwcccccccccck",
    "kccccccccccccgck",
    "kcccccccccccgggk",
    "kcccccgccccggggk",
    "kccccgggccgggggk",
    "kcccgggggggggggk",
    "kccgggggggggnngk",
    "kcgggggggggnnnnk",
    "kggggggggggnnnnk",
    "kggggggggggggggk",
    "kggggggggggggggk",
    "kkkkkkkkkkkkkkkk",
};

// 202: Border: a square with a raised double edge.
constexpr Picture kBorder = {
    "................",
    ".wwwwwwwwwwwwww.",
    ".wllllllllllllo.",
    ".wlwwwwwwwwwwko.",
    ".wlw........ko..",
    ".wlw........ko..",
    ".wlw........ko..",
    ".wlw........ko..",
    ".wlw........ko..",
    ".wlw........ko..",
    ".wlw........ko..",
    ".wlw........ko..",
    ".wlkkkkkkkkkkko.",
    ".wooooooooooooo.",
    ".oooooooooooooo.",
    "................",
};

const Picture* pictureOf(int bitmapId)
{
    switch (bitmapId) {
    case 100: return &kPath;
    case 101: return &kPathControl;
    case 102: return &kFrames;
    case 103: return &kBackground;
    case 104: return &kFrameControl;
    case 105: return &kPathSequence;
    case 106: return &kFrameSequence;
    case 200: return &kObject;
    case 202: return &kBorder;
    default: return nullptr;
    }
}

}  // namespace

OvixBitmap* createImage(int bitmapId)
{
    const Picture* picture = pictureOf(bitmapId);
    if (!picture)
        return nullptr;
    OvixBitmap* bitmap = ovixBitmapCreate();
    if (!bitmap)
        return nullptr;
    for (int y = 0; y < OVIX_BITMAP_SIDE; ++y)
        for (int x = 0; x < OVIX_BITMAP_SIDE; ++x)
            bitmap->pixels[y * OVIX_BITMAP_SIDE + x] = colourOf((*picture)[y][x]);
    return bitmap;
}

}  // namespace tesk::animation
