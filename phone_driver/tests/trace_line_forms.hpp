#pragma once

// The forms of the driver's call and answer lines, for comparing whole lines.

#include <string>
#include <vector>

namespace halvar::test {

// The caller's file that the tests pass to every operation.
inline constexpr const char kFile[] = "main";

inline std::string callLineAt(const std::string& text, int line) {
    return "(3C)    " + text + " in File \"" + kFile + "\" Line " + std::to_string(line);
}
inline std::string successLine(const std::string& text) { return "(3A)    " + text + " (SUCCESS)"; }
inline std::string failureLine(const std::string& text) { return "(3A)E   " + text + " (ERROR)"; }
inline std::string detailLine(const std::string& text, int code) {
    return "(3A)E   VUD-Error: " + text + " (" + std::to_string(code) + ")";
}
// A text as it reads while the link (handle 1) is closed: handle -1 wherever it shows.
inline std::string withClosedLink(std::string text) {
    for (size_t at = text.find("Handle=1("); at != std::string::npos; at = text.find("Handle=1(", at))
        text.replace(at, 8, "Handle=-1");
    return text;
}
inline std::string infoLine(const std::string& text) { return "(3I)      " + text; }
inline std::string infoLineAt(const std::string& text, int line) {
    return "(3I)      " + text + " in File \"" + kFile + "\" Line " + std::to_string(line);
}

// The call and answer lines (error detail included) of a trace, without the information lines
// of dumps and notes.
inline std::vector<std::string> callAndAnswerLines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (line.rfind("(3C)", 0) == 0 || line.rfind("(3A)", 0) == 0) kept.push_back(line);
    return kept;
}

}  // namespace halvar::test
