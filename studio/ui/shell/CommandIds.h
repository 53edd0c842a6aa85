/*
 * Gives every menu, toolbar and accelerator command a fixed integer id, which handlers are
 * registered and looked up by. Ids must stay distinct, since a command is found only by its
 * number.
 */
#pragma once

// Command ids of the studio's menus, toolbar and accelerators. The views and
// the document handle theirs through CommandTarget; the main window routes every
// command to the active project window first.
namespace tesk::command {

// Application and framework commands.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFileSend = 57612;
// The recent-file entries take six consecutive ids starting here; the count must match
// kRecentFileCount.
inline constexpr int kFileMru1 = 57616;  // ... kFileMru1 + 5
// Changing this count also moves the range of ids that kFileMru1 starts.
inline constexpr int kRecentFileCount = 6;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kHelpTopics = 57667;
inline constexpr int kWindowArrange = 57649;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTile = 57651;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;

inline constexpr int kOptions = 33117;
inline constexpr int kCustomizeTools = 33170;
inline constexpr int kShowDesignView = 33103;
inline constexpr int kTipOfTheDay = 33137;
// The help topic table adds help::kTopicBase to 33148, 33149 and 33155 as literals, so these three
// ids must keep those values for the Help menu pages to be found.
inline constexpr int kTutorials = 33148;
inline constexpr int kSamples = 33149;
inline constexpr int kTroubleShooting = 33155;
inline constexpr int kMakerWeb = 33151;
// User tools take the ids from kFirstTool up to kLastTool, below every other command id here.
inline constexpr int kFirstTool = 100;
inline constexpr int kLastTool = 120;

// Document commands.
inline constexpr int kInsertObject = 33104;
inline constexpr int kRemoveObject = 33105;
inline constexpr int kVariables = 33108;
inline constexpr int kFunctions = 33109;
inline constexpr int kWizard = 33121;
inline constexpr int kObjectProperties = 33144;
inline constexpr int kCopyHtml = 33114;
inline constexpr int kBrowserPreview = 33115;
inline constexpr int kCreateHtmlFile = 33125;
inline constexpr int kPublish = 33116;
inline constexpr int kEmbeddedExpressions = 33156;

// Editing commands of the design canvas.
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;
inline constexpr int kEditClear = 57632;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kConnect = 33111;
inline constexpr int kBreakConnection = 33112;
inline constexpr int kConnectCondition = 33113;
inline constexpr int kComment = 33153;
inline constexpr int kActionProperties = 33142;
inline constexpr int kCancelDrag = 33100;
inline constexpr int kZoomOut = 33119;
inline constexpr int kZoomIn = 33120;
inline constexpr int kGrid = 33122;

}  // namespace tesk::command
