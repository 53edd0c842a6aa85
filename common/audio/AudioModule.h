#pragma once

// The C boundary of the sound module: libtesk_qtaudio.so, in the studio folder
// beside the studio and its plug-in, plays WAVE files with Qt Multimedia. The
// studio and the plug-in load it on their first sound (ModuleAudioOutput), so
// that neither links Qt Multimedia nor starts it before a sound is played.
// Nothing crosses this boundary but C types; no C++ exception leaves the module.

#define TESK_AUDIO_MODULE_FILE "libtesk_qtaudio.so"
#define TESK_AUDIO_MODULE_ENTRY "TeskAudioModule"
#define TESK_AUDIO_MODULE_VERSION 1

#ifdef __cplusplus
extern "C" {
#endif

// Called once from the event loop when a one-shot playback has ended by itself.
typedef void (*TeskAudioFinished)(void* context);

// The module's functions. An output plays one sound at a time; starting one
// replaces the one before without telling its end. The play functions answer 1
// when the sound plays, 0 when nothing plays (no sound device, a broken file).
struct TeskAudioFunctions {
    int version;  // TESK_AUDIO_MODULE_VERSION
    void* (*create)(void);  // a new output, or null
    void (*destroy)(void* output);  // stops it first; null is harmless
    int (*playLooped)(void* output, const char* path);
    int (*playOnce)(void* output, const char* path, TeskAudioFinished finished, void* context);
    void (*stop)(void* output);
    int (*hasSoundDevice)(void);
};

// The module's one export, named TESK_AUDIO_MODULE_ENTRY.
typedef const struct TeskAudioFunctions* (*TeskAudioModuleEntry)(void);

#ifdef __cplusplus
}
#endif
