#ifndef UI_HEADLESS_H
#define UI_HEADLESS_H

/* The headless back-end: shows nothing and never blocks. Tests script it: they queue what the
   operator does (commits, double clicks, drops, closes) and the answers of file and directory
   dialogs, and read back what the program showed. Event loops take the queued events in
   order; a loop that finds the queue empty ends. A dialog takes the next queued answer of its
   kind and is cancelled when there is none.

   Events name their panel by panel file name (without folder) and panel number; they go to
   the panel of that file and number loaded last and still loaded when the event's turn comes,
   and are recorded as ignored when there is none, when the control is dimmed, or when a
   dialog panel lies over the panel (station_ui.h, LoadPanel).
   ProcessDrawEvents takes a close that stands next in the queue, as a window system delivers
   a close while the program draws; every other step waits for an event loop. */

#include <stdint.h>
#include "station_export.h"

STATION_EXTERN_C_BEGIN

/* Puts the headless back-end in place, empties its queues and records, discards every panel,
   clears a pending quit and the callback table is kept. With recordPopups, message boxes are
   recorded (and not printed) until UiHeadless_Stop. */
STATION_EXPORT void UiHeadless_Start(int recordPopups);
/* Stops recording message boxes (they go back to standard error); queues are emptied. */
STATION_EXPORT void UiHeadless_Stop(void);

/* The operator commits a control: with a new value first (int or text) or as it stands. */
STATION_EXPORT void UiHeadless_QueueCommit(const char* panelFile, int resourceId, int control);
STATION_EXPORT void UiHeadless_QueueCommitInt(const char* panelFile, int resourceId, int control,
                                              int value);
STATION_EXPORT void UiHeadless_QueueCommitText(const char* panelFile, int resourceId, int control,
                                               const char* text);
STATION_EXPORT void UiHeadless_QueueDoubleClick(const char* panelFile, int resourceId, int control);
STATION_EXPORT void UiHeadless_QueueClose(const char* panelFile, int resourceId);
STATION_EXPORT void UiHeadless_QueueDrop(const char* panelFile, int resourceId,
                                         const char* const* paths, int count);
/* Runs function(context) when its turn in the event queue comes: lets a test look at the
   panels at that moment. */
STATION_EXPORT void UiHeadless_QueueCall(void (*function)(void*), void* context);

/* Waits, when its turn in the event queue comes, until a deferred call has been posted
   (PostDeferredCall, from another thread; at most 20 seconds), so that the loop runs it next. */
STATION_EXPORT void UiHeadless_QueueWaitForDeferredCall(void);

/* Answers of the next dialogs: the result to return and the path to hand back. */
STATION_EXPORT void UiHeadless_QueueFileAnswer(int result, const char* path);
STATION_EXPORT void UiHeadless_QueueDirAnswer(int result, const char* path);

/* What was shown, in order. */
#define UI_SHOWN_POPUP 1        /* title, message */
#define UI_SHOWN_FILE_DIALOG 2  /* title, directory, fileSpec, fileTypes, flags */
#define UI_SHOWN_DIR_DIALOG 3   /* title, directory, flags */
#define UI_SHOWN_PANEL 4        /* title (at the time it was displayed), panel, resourceId */
#define UI_SHOWN_IGNORED 5      /* message says which queued event found no target */

typedef struct UiShownRecord {
    int kind;
    int panel, resourceId;
    char title[256];
    char message[512];
    char directory[512];
    char fileSpec[128];
    char fileTypes[128];
    int buttonLabel, restrictDirectory, restrictExtension, allowCancel, allowMakeDirectory;
} UiShownRecord;

STATION_EXPORT int UiHeadless_ShownCount(void);
/* Copies record index; returns 0, or -1 when there is none. */
STATION_EXPORT int UiHeadless_Shown(int index, UiShownRecord* record);
/* Number of queued events and answers not yet taken. */
STATION_EXPORT int UiHeadless_PendingCount(void);
/* Handle of the panel of that file and number loaded last and still loaded, else 0. */
STATION_EXPORT int UiHeadless_FindPanel(const char* panelFile, int resourceId);

STATION_EXTERN_C_END

#endif
