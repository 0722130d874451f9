/*
 * Maps each status code to a fixed description for viStatusDesc. describeStatus searches the table
 * front to back and copies the first match into the caller's buffer. A code with no entry gets a
 * hexadecimal placeholder text and a warning status instead of an error.
 */
#include "status_text.hpp"

#include <cstdio>

namespace station::visa {

namespace {

struct StatusText {
    ViStatus code;
    const char* text;
};

// Each text begins with the name of its constant, a colon and a sentence.
constexpr StatusText kTexts[] = {
    {VI_SUCCESS, "VI_SUCCESS: The operation completed successfully."},
    {VI_SUCCESS_TERM_CHAR, "VI_SUCCESS_TERM_CHAR: The read ended on the termination character."},
    {VI_SUCCESS_MAX_CNT, "VI_SUCCESS_MAX_CNT: The read delivered the number of bytes requested."},
    {VI_WARN_NULL_OBJECT, "VI_WARN_NULL_OBJECT: The object to close is VI_NULL."},
    {VI_WARN_UNKNOWN_STATUS, "VI_WARN_UNKNOWN_STATUS: The status code has no description."},
    {VI_ERROR_SYSTEM_ERROR, "VI_ERROR_SYSTEM_ERROR: Unknown system error."},
    {VI_ERROR_INV_OBJECT, "VI_ERROR_INV_OBJECT: The session or object reference is not valid."},
    {VI_ERROR_RSRC_LOCKED, "VI_ERROR_RSRC_LOCKED: The resource is locked."},
    {VI_ERROR_RSRC_NFOUND, "VI_ERROR_RSRC_NFOUND: The resource is not present in the system."},
    {VI_ERROR_INV_RSRC_NAME, "VI_ERROR_INV_RSRC_NAME: The resource name is not valid."},
    {VI_ERROR_INV_ACC_MODE, "VI_ERROR_INV_ACC_MODE: The access mode is not valid."},
    {VI_ERROR_TMO, "VI_ERROR_TMO: The time-out expired before the operation completed."},
    {VI_ERROR_NSUP_ATTR, "VI_ERROR_NSUP_ATTR: The attribute is not supported by this resource."},
    {VI_ERROR_NSUP_ATTR_STATE, "VI_ERROR_NSUP_ATTR_STATE: The attribute value is not supported."},
    {VI_ERROR_ATTR_READONLY, "VI_ERROR_ATTR_READONLY: The attribute is read only."},
    {VI_ERROR_ALLOC, "VI_ERROR_ALLOC: Not enough system resources for the operation."},
    {VI_ERROR_INV_MASK, "VI_ERROR_INV_MASK: The buffer mask is not valid."},
    {VI_ERROR_IO, "VI_ERROR_IO: An input or output error occurred on the port."},
    {VI_ERROR_NSUP_OPER, "VI_ERROR_NSUP_OPER: The session does not support this operation."},
    {VI_ERROR_USER_BUF, "VI_ERROR_USER_BUF: A user buffer is not valid."},
    {VI_ERROR_RSRC_BUSY, "VI_ERROR_RSRC_BUSY: The resource is valid but cannot be accessed now."},
    {VI_ERROR_INV_PARAMETER, "VI_ERROR_INV_PARAMETER: A parameter value is not valid."},
};

}  // namespace

ViStatus describeStatus(ViStatus status, ViChar* desc) {
    for (const StatusText& entry : kTexts) {
        if (entry.code == status) {
            // snprintf writes at most kStatusDescSize characters including the zero, so desc must
            // hold that many; every text here is shorter.
            std::snprintf(desc, kStatusDescSize, "%s", entry.text);
            return VI_SUCCESS;
        }
    }
    // The code is printed as eight hex digits of its unsigned value: a status of -1 reads "Unknown
    // status code 0xFFFFFFFF."
    std::snprintf(desc, kStatusDescSize, "Unknown status code 0x%08X.", static_cast<unsigned>(status));
    // The text is still written, so desc holds something readable alongside the warning.
    return VI_WARN_UNKNOWN_STATUS;
}

}  // namespace station::visa
