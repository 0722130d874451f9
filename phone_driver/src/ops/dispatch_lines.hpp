#pragma once

// Call and answer lines of the operations that read the current mobile type and pass the
// work on: they are written at the dispatch trace level (9) only, in the frame's forms.

#include "frame/driver_op.hpp"

#define OP_DISPATCH_CALL_LINE(op, ...)                                                   \
    do {                                                                                 \
        if ((op).traces(TRACE_LEVEL_DISPATCH))                                           \
            ::halvar::writeOpCallLine((op).callerFile(), (op).callerLine(), __VA_ARGS__); \
    } while (0)

#define OP_DISPATCH_ANSWER_LINE(op, ...)                                            \
    do {                                                                            \
        if ((op).traces(TRACE_LEVEL_DISPATCH))                                      \
            ::halvar::writeOpAnswerLine((op).status(), __VA_ARGS__);                \
    } while (0)
