#ifndef STATION_UI_H
#define STATION_UI_H

/* The user-interface layer: panels loaded from panel files at run time, controls addressed by
   panel handle and control id, callbacks bound by name, an event loop that may be nested,
   file and directory dialogs and files dropped onto a panel.

   The panels, their controls and every value live here; a back-end only shows them and
   delivers the operator's actions as events. Without a back-end started (see ui_headless.h
   and ui_qt.h) the headless back-end is in place: nothing is shown, dialogs are cancelled and
   an event loop with no events to deliver ends at once.

   Panel files are text files of our own; the format is described in
   platform/ui/PANEL_FORMAT.md. Every call runs on the one user-interface thread. */

#include <stddef.h>
#include <stdint.h>
#include "station_export.h"
#include "ui_popup.h"

STATION_EXTERN_C_BEGIN

/* Longest text a text control, a title or a dialog path holds, terminator included.
   Buffers that receive such a text must have room for UI_MAX_TEXT_LEN characters. */
#define UI_MAX_TEXT_LEN 512

/* Results of the calls: 0 or a handle for success, one of these for failure. */
#define UI_ERR_FILE (-1)              /* panel file cannot be read */
#define UI_ERR_FORMAT (-2)            /* panel file is not well formed (the reason goes to stderr) */
#define UI_ERR_NO_SUCH_RESOURCE (-3)  /* the panel number is not in the file */
#define UI_ERR_CALLBACK (-4)          /* a callback name of the file is not registered */
#define UI_ERR_PANEL (-5)             /* not a loaded panel */
#define UI_ERR_CONTROL (-6)           /* no such control on the panel */
#define UI_ERR_ATTRIBUTE (-7)         /* attribute unknown or not valid for this control */
#define UI_ERR_TYPE (-8)              /* the control holds no value of that kind */
#define UI_ERR_PARAMETER (-9)         /* null or out-of-range argument */

/* Events handed to callbacks and returned by GetUserEvent. */
#define EVENT_NONE 0
#define EVENT_COMMIT 1             /* the operator operated a control */
#define EVENT_LEFT_DOUBLE_CLICK 2  /* double click on a control */
#define EVENT_CLOSE 3              /* the operator closed the panel's window (panel callback) */
#define EVENT_FILESDROPPED 4       /* files dropped onto the panel (panel callback); eventData1
                                      holds a const char* const* list of paths ended by NULL,
                                      valid during the callback */

/* Attributes. Text attributes take a const char*, the others an int. */
#define ATTR_TITLE 1       /* panel: window title */
#define ATTR_BACKCOLOR 2   /* panel: background colour 0xRRGGBB */
#define ATTR_VISIBLE 3     /* panel: 1 while displayed (read only) */
#define ATTR_DIMMED 4      /* control: 1 when the operator cannot operate it */
#define ATTR_LABEL_TEXT 5  /* control: its label */

/* Buttons of FileSelectPopup. */
#define VAL_LOAD_BUTTON 0
#define VAL_SAVE_BUTTON 1
#define VAL_SELECT_BUTTON 2
#define VAL_OK_BUTTON 3

/* Results of FileSelectPopup and DirSelectPopup. */
#define VAL_NO_FILE_SELECTED 0
#define VAL_EXISTING_FILE_SELECTED 1
#define VAL_NEW_FILE_SELECTED 2
#define VAL_NO_DIRECTORY_SELECTED 0
#define VAL_DIRECTORY_SELECTED 1

/* Callbacks. Event data are pointer-wide so that the list of dropped files fits. Callbacks
   return 0 unless they have something to say; the layer does not use the result. */
typedef int (*CtrlCallbackPtr)(int panel, int control, int event, void* callbackData,
                               intptr_t eventData1, intptr_t eventData2);
typedef int (*PanelCallbackPtr)(int panel, int event, void* callbackData, intptr_t eventData1,
                                intptr_t eventData2);

/* The callback table: panel files name their callbacks, LoadPanel binds them by these names.
   Registering a name again replaces its function. Returns 0, or UI_ERR_PARAMETER. */
STATION_EXPORT int Ui_RegisterCtrlCallback(const char* name, CtrlCallbackPtr function);
STATION_EXPORT int Ui_RegisterPanelCallback(const char* name, PanelCallbackPtr function);

/* Folder in which LoadPanel looks for panel files given without a folder. Null or empty
   means the program's own folder (the default). */
STATION_EXPORT void Ui_SetPanelDir(const char* dir);

/* Loads panel number resourceId of panel file fileName, hidden. parentPanel is accepted for
   form; every panel is a window of its own. Returns the new panel's handle (> 0) or a
   UI_ERR_ code.
   A panel displayed while another panel is visible is a dialog over the one displayed last:
   its window stays above that one, and until the dialog is hidden or discarded the operator's
   events for the panels under it are refused (as the popups of the run-time refuse them). */
STATION_EXPORT int LoadPanel(int parentPanel, const char* fileName, int resourceId);
STATION_EXPORT int DisplayPanel(int panel);
STATION_EXPORT int HidePanel(int panel);
STATION_EXPORT int DiscardPanel(int panel);
STATION_EXPORT int SetActivePanel(int panel);

/* Control values. Numeric, switch and ring controls hold an int; string and text-message
   controls a text, cut to UI_MAX_TEXT_LEN - 1 characters. SetCtrlVal takes an int or a
   const char* after the control id; GetCtrlVal writes an int or a terminated text of at most
   UI_MAX_TEXT_LEN characters. Commands hold no value (UI_ERR_TYPE). */
STATION_EXPORT int SetCtrlVal(int panel, int control, ...);
STATION_EXPORT int GetCtrlVal(int panel, int control, void* value);

/* Attributes: the value after the attribute is an int or a const char* as listed above;
   Get writes an int or a text of at most UI_MAX_TEXT_LEN characters. */
STATION_EXPORT int SetCtrlAttribute(int panel, int control, int attribute, ...);
STATION_EXPORT int GetCtrlAttribute(int panel, int control, int attribute, void* value);
STATION_EXPORT int SetPanelAttribute(int panel, int attribute, ...);
STATION_EXPORT int GetPanelAttribute(int panel, int attribute, void* value);

/* Lets files be dropped onto the panel; the panel callback then receives EVENT_FILESDROPPED. */
STATION_EXPORT int EnableDragAndDrop(int panel);

/* Brings the window up to date with the values set so far, without taking operator input:
   clicks and keys meanwhile are not taken. The close of a window meanwhile is kept: the next
   event loop delivers it as EVENT_CLOSE. */
STATION_EXPORT int ProcessDrawEvents(void);

/* Runs the event loop: delivers events to their callbacks until QuitUserInterface is called
   or no event can come any more. Loops nest: QuitUserInterface ends the innermost one.
   Returns the code given to QuitUserInterface, 0 when the loop ended for want of events. */
STATION_EXPORT int RunUserInterface(void);
STATION_EXPORT int QuitUserInterface(int returnCode);

/* Delivers events (running their callbacks) until a commit arrives, then returns
   EVENT_COMMIT with its panel and control. With wait 0 it returns EVENT_NONE when no event
   is waiting; with wait 1 it returns EVENT_NONE only when no event can come any more or
   QuitUserInterface was called. panel and control may be null. */
STATION_EXPORT int GetUserEvent(int wait, int* panel, int* control);

/* Has function(callbackData) called on the user-interface thread by the next event loop that
   runs (RunUserInterface or GetUserEvent), after the events already waiting. May be called
   from any thread; a waiting loop wakes up. Returns 0, or UI_ERR_PARAMETER for a null
   function. */
typedef void (*DeferredCallbackPtr)(void* callbackData);
STATION_EXPORT int PostDeferredCall(DeferredCallbackPtr function, void* callbackData);

/* File dialog. fileTypeList holds patterns separated by ';'. The chosen path goes into
   pathName (pathSize bytes, always terminated); a cancelled dialog leaves it empty and
   returns VAL_NO_FILE_SELECTED. Returns VAL_EXISTING_FILE_SELECTED or VAL_NEW_FILE_SELECTED
   otherwise, UI_ERR_PARAMETER for a null pathName or a size of 0. */
STATION_EXPORT int FileSelectPopup(const char* defaultDirectory, const char* defaultFileSpec,
                                   const char* fileTypeList, const char* title, int buttonLabel,
                                   int restrictDirectory, int restrictExtension, int allowCancel,
                                   int allowMakeDirectory, char* pathName, size_t pathSize);

/* Directory dialog; as FileSelectPopup, with VAL_DIRECTORY_SELECTED or
   VAL_NO_DIRECTORY_SELECTED. */
STATION_EXPORT int DirSelectPopup(const char* defaultDirectory, const char* title, int allowCancel,
                                  int allowMakeDirectory, char* pathName, size_t pathSize);

STATION_EXTERN_C_END

#endif
