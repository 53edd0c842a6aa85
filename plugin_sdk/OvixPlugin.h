/*
 * The C boundary between the studio and its plug-ins (".ovix" shared libraries).
 *
 * Only C functions, 32-bit integers, opaque handles and NUL-terminated 8-bit
 * strings cross it. The studio loads a plug-in by path, requires OvixCheck, binds
 * the other exports by name and calls OvixCreate with its host context and the
 * host service table; from then on each side talks to the other only through the
 * exports and the services declared here.
 *
 * Text results point into the callee's scratch text and stay valid only until the
 * next text-returning call on the same object (or one of its actions): copy them
 * at once. A bitmap returned by an image export belongs to the caller, who
 * releases it with ovixBitmapRelease.
 */
#ifndef TESK_PLUGIN_SDK_OVIXPLUGIN_H
#define TESK_PLUGIN_SDK_OVIXPLUGIN_H

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

#define OVIX_EXPORT __attribute__((visibility("default")))

/* Action types 0..19 and events 0..12 belong to the studio; a plug-in numbers
 * its own actions from 20 and its events from 13. */
#define OVIX_FIRST_PLUGIN_ACTION 20
#define OVIX_FIRST_PLUGIN_EVENT 13
#define OVIX_HOST_SERVICE_COUNT 18

/* Opaque handles: an object made by OvixCreate, an action made by ActionCreate. */
typedef struct OvixObject* OvixObjectHandle;
typedef struct OvixAction* OvixActionHandle;

/* The size of an object in pixels, returned by value, width first. */
typedef struct OvixSize {
    int32_t width;
    int32_t height;
} OvixSize;

/* A 16 x 16 image, pixels row by row from the top left, each 0xAARRGGBB. */
#define OVIX_BITMAP_SIDE 16
typedef struct OvixBitmap {
    int32_t width;
    int32_t height;
    uint32_t pixels[OVIX_BITMAP_SIDE * OVIX_BITMAP_SIDE];
} OvixBitmap;

/* Both sides use the process's C allocator, so either may create or release. */
static inline OvixBitmap* ovixBitmapCreate(void)
{
    OvixBitmap* bitmap = (OvixBitmap*)calloc(1, sizeof(OvixBitmap));
    if (bitmap) {
        bitmap->width = OVIX_BITMAP_SIDE;
        bitmap->height = OVIX_BITMAP_SIDE;
    }
    return bitmap;
}

static inline void ovixBitmapRelease(OvixBitmap* bitmap)
{
    free(bitmap);
}

/*
 * The studio's archive over a project file or clipboard record, at the studio's
 * current position. Integers are 4-byte little-endian; strings are counted 8-bit
 * strings in the studio's encoding.
 *
 * Errors are sticky: once a read or write fails (the data ended, or the plug-in
 * reported a corrupt record with setFailed), every further call fails at once and
 * does nothing, and the studio checks `failed` after the plug-in returns. A
 * plug-in stops any loop over a stored count at the first failure.
 */
typedef struct OvixArchive OvixArchive;
struct OvixArchive {
    void* context; /* the studio's own */
    /* 1 while reading a project, 0 while writing one. */
    int32_t (*isLoading)(OvixArchive* archive);
    /* Each answers 1 on success, 0 on failure. */
    int32_t (*readInt)(OvixArchive* archive, int32_t* value);
    int32_t (*writeInt)(OvixArchive* archive, int32_t value);
    /* The text read stays valid until the next call on the archive; null on failure.
     * *length receives its length in bytes (the text may hold NUL bytes). */
    const char* (*readString)(OvixArchive* archive, int32_t* length);
    int32_t (*writeString)(OvixArchive* archive, const char* text, int32_t length);
    /* Nonzero once anything failed. */
    int32_t (*failed)(OvixArchive* archive);
    /* Marks the record as corrupt (for example a negative count). */
    void (*setFailed)(OvixArchive* archive);
};

/*
 * The host service table: 18 entries in this order, every one taking the host
 * context (the pointer given to OvixCreate) first. Reserved entries keep the
 * positions of the others; entry 1 answers 0.
 */
typedef struct OvixHostServices {
    void (*reserved0)(void* host);
    int32_t (*reserved1)(void* host);
    void (*reserved2)(void* host);
    /* 3: the head of an action's applet text for this object and type. */
    const char* (*actionHeader)(void* host, int32_t actionType);
    /* 4: one parameter escaped for the applet, ending with "~", or "|" when last. */
    const char* (*encodeParameter)(void* host, const char* text, int32_t last);
    /* 5: appends an action below the last appended one in an event of the main object. */
    int32_t (*appendWizardAction)(void* host, int32_t eventNumber, int32_t actionType, const void* initData,
                                  int32_t restart);
    /* 6: the text with each {expression} replaced by its current value. */
    const char* (*expandEmbeddedText)(void* host, const char* text);
    void (*reserved7)(void* host);
    void (*reserved8)(void* host);
    /* 9, 10: a variable's name or description; null for a free slot or table other than 0, 1, 2. */
    const char* (*variableName)(void* host, int32_t slot, int32_t table);
    const char* (*variableDescription)(void* host, int32_t slot, int32_t table);
    /* 11: adds a user variable with an empty value. */
    void (*addVariable)(void* host, const char* name, const char* description);
    /* 12: renames an unlocked variable; 1 when renamed. */
    int32_t (*renameVariable)(void* host, int32_t slot, const char* newName, int32_t table);
    /* 13, 14: the studio's pickers; the chosen text, or empty when cancelled. */
    const char* (*pickVariable)(void* host);
    const char* (*pickFunction)(void* host);
    /* 15: the 0-based index of an audio file in the studio's audio list. */
    int32_t (*addAudioResource)(void* host, const char* path);
    void (*reserved16)(void* host);
    void (*reserved17)(void* host);
} OvixHostServices;

#ifdef __cplusplus
static_assert(sizeof(OvixHostServices) == OVIX_HOST_SERVICE_COUNT * sizeof(void (*)(void)), "18 host services");
#else
_Static_assert(sizeof(OvixHostServices) == OVIX_HOST_SERVICE_COUNT * sizeof(void (*)(void)), "18 host services");
#endif

/* The exports of a plug-in, by name. "obj" is an object handle, "act" an action handle. */
typedef int32_t (*OvixCheckFn)(void);
typedef OvixObjectHandle (*OvixCreateFn)(void* host, const OvixHostServices* services);
typedef void (*OvixDestroyFn)(OvixObjectHandle obj);
typedef OvixBitmap* (*OvixImageFn)(OvixObjectHandle obj);
typedef const char* (*OvixClassFn)(OvixObjectHandle obj);
typedef const char* (*OvixDescriptionFn)(OvixObjectHandle obj);
typedef OvixSize (*OvixSizeGetFn)(OvixObjectHandle obj);
typedef void (*OvixSizeSetFn)(OvixObjectHandle obj, int32_t width, int32_t height);
typedef void (*OvixWindowSetFn)(OvixObjectHandle obj, int32_t window);
typedef void (*OvixDrawFn)(OvixObjectHandle obj, int32_t context);
typedef void (*OvixInitialiseFn)(OvixObjectHandle obj);
typedef void (*OvixPlayFn)(OvixObjectHandle obj);
typedef void (*OvixStopFn)(OvixObjectHandle obj);
typedef int32_t (*OvixWizardFn)(OvixObjectHandle obj);
typedef void (*OvixSerializeFn)(OvixObjectHandle obj, OvixArchive* archive);
typedef void (*OvixStopActivityFn)(OvixObjectHandle obj);

typedef int32_t (*ActionTotalFn)(OvixObjectHandle obj);
typedef OvixBitmap* (*ActionImageFn)(OvixObjectHandle obj, int32_t type);
typedef const char* (*ActionNameFn)(OvixObjectHandle obj, int32_t type);
typedef const char* (*ActionDescriptionFn)(OvixObjectHandle obj, int32_t type);
typedef int32_t (*ActionExportFn)(OvixObjectHandle obj, int32_t type);

typedef int32_t (*EventTotalFn)(OvixObjectHandle obj);
typedef OvixBitmap* (*EventImageFn)(OvixObjectHandle obj, int32_t type);
typedef const char* (*EventNameFn)(OvixObjectHandle obj, int32_t type);
typedef const char* (*EventDescriptionFn)(OvixObjectHandle obj, int32_t type);
typedef void (*EventExecuteFn)(OvixObjectHandle obj, int32_t event);

typedef void (*ResourcePrepareFn)(OvixObjectHandle obj);
typedef void (*ResourceLoadFn)(OvixObjectHandle obj);
typedef void (*ResourceUnloadFn)(OvixObjectHandle obj);
typedef const char* (*ResourceGenerateFn)(OvixObjectHandle obj, int32_t flag);
typedef int32_t (*ResourceTotalFn)(OvixObjectHandle obj);
typedef const char* (*ResourceGetFn)(OvixObjectHandle obj, int32_t index);

typedef OvixActionHandle (*ActionCreateFn)(OvixObjectHandle obj, int32_t type, const void* initData);
typedef void (*ActionDestroyFn)(OvixActionHandle act);
typedef int32_t (*ActionEditFn)(OvixActionHandle act);
typedef void (*ActionExecuteFn)(OvixActionHandle act);
typedef const char* (*ActionGenerateFn)(OvixActionHandle act);
typedef const char* (*ActionInfoFn)(OvixActionHandle act);
typedef void (*ActionSerializeFn)(OvixActionHandle act, OvixArchive* archive);
typedef void (*ActionResourcePrepareFn)(OvixActionHandle act);

typedef int32_t (*StudioVersionFn)(OvixObjectHandle obj);

/* Every export name, for binding by name: X(name) for each of the 41. */
#define OVIX_EXPORT_LIST(X)                                                                                  \
    X(OvixCheck) X(OvixCreate) X(OvixDestroy) X(OvixImage) X(OvixClass) X(OvixDescription) X(OvixSizeGet)   \
    X(OvixSizeSet) X(OvixWindowSet) X(OvixDraw) X(OvixInitialise) X(OvixPlay) X(OvixStop) X(OvixWizard)      \
    X(OvixSerialize) X(OvixStopActivity) X(ActionTotal) X(ActionImage) X(ActionName) X(ActionDescription)    \
    X(ActionExport) X(EventTotal) X(EventImage) X(EventName) X(EventDescription) X(EventExecute)             \
    X(ResourcePrepare) X(ResourceLoad) X(ResourceUnload) X(ResourceGenerate) X(ResourceTotal) X(ResourceGet) \
    X(ActionCreate) X(ActionDestroy) X(ActionEdit) X(ActionExecute) X(ActionGenerate) X(ActionInfo)          \
    X(ActionSerialize) X(ActionResourcePrepare) X(StudioVersion)

/* The exports as a plug-in defines them. The studio never links them: it binds them by name. */
OVIX_EXPORT int32_t OvixCheck(void);
OVIX_EXPORT OvixObjectHandle OvixCreate(void* host, const OvixHostServices* services);
OVIX_EXPORT void OvixDestroy(OvixObjectHandle obj);
OVIX_EXPORT OvixBitmap* OvixImage(OvixObjectHandle obj);
OVIX_EXPORT const char* OvixClass(OvixObjectHandle obj);
OVIX_EXPORT const char* OvixDescription(OvixObjectHandle obj);
OVIX_EXPORT OvixSize OvixSizeGet(OvixObjectHandle obj);
OVIX_EXPORT void OvixSizeSet(OvixObjectHandle obj, int32_t width, int32_t height);
OVIX_EXPORT void OvixWindowSet(OvixObjectHandle obj, int32_t window);
OVIX_EXPORT void OvixDraw(OvixObjectHandle obj, int32_t context);
OVIX_EXPORT void OvixInitialise(OvixObjectHandle obj);
OVIX_EXPORT void OvixPlay(OvixObjectHandle obj);
OVIX_EXPORT void OvixStop(OvixObjectHandle obj);
OVIX_EXPORT int32_t OvixWizard(OvixObjectHandle obj);
OVIX_EXPORT void OvixSerialize(OvixObjectHandle obj, OvixArchive* archive);
OVIX_EXPORT void OvixStopActivity(OvixObjectHandle obj);
OVIX_EXPORT int32_t ActionTotal(OvixObjectHandle obj);
OVIX_EXPORT OvixBitmap* ActionImage(OvixObjectHandle obj, int32_t type);
OVIX_EXPORT const char* ActionName(OvixObjectHandle obj, int32_t type);
OVIX_EXPORT const char* ActionDescription(OvixObjectHandle obj, int32_t type);
OVIX_EXPORT int32_t ActionExport(OvixObjectHandle obj, int32_t type);
OVIX_EXPORT int32_t EventTotal(OvixObjectHandle obj);
OVIX_EXPORT OvixBitmap* EventImage(OvixObjectHandle obj, int32_t type);
OVIX_EXPORT const char* EventName(OvixObjectHandle obj, int32_t type);
OVIX_EXPORT const char* EventDescription(OvixObjectHandle obj, int32_t type);
OVIX_EXPORT void EventExecute(OvixObjectHandle obj, int32_t event);
OVIX_EXPORT void ResourcePrepare(OvixObjectHandle obj);
OVIX_EXPORT void ResourceLoad(OvixObjectHandle obj);
OVIX_EXPORT void ResourceUnload(OvixObjectHandle obj);
OVIX_EXPORT const char* ResourceGenerate(OvixObjectHandle obj, int32_t flag);
OVIX_EXPORT int32_t ResourceTotal(OvixObjectHandle obj);
OVIX_EXPORT const char* ResourceGet(OvixObjectHandle obj, int32_t index);
OVIX_EXPORT OvixActionHandle ActionCreate(OvixObjectHandle obj, int32_t type, const void* initData);
OVIX_EXPORT void ActionDestroy(OvixActionHandle act);
OVIX_EXPORT int32_t ActionEdit(OvixActionHandle act);
OVIX_EXPORT void ActionExecute(OvixActionHandle act);
OVIX_EXPORT const char* ActionGenerate(OvixActionHandle act);
OVIX_EXPORT const char* ActionInfo(OvixActionHandle act);
OVIX_EXPORT void ActionSerialize(OvixActionHandle act, OvixArchive* archive);
OVIX_EXPORT void ActionResourcePrepare(OvixActionHandle act);
OVIX_EXPORT int32_t StudioVersion(OvixObjectHandle obj);

#ifdef __cplusplus
}  /* extern "C" */
#endif

#endif /* TESK_PLUGIN_SDK_OVIXPLUGIN_H */
