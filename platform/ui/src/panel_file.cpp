/*
 * Parses a panel description text into a PanelFile: [panel N] and [control N] headers open
 * sections, and "key = value" lines set fields of the section open last, while blank lines and
 * lines starting with # are skipped. Reader handles one line at a time and keeps pointers to the
 * panel and control being filled. The first bad line stops parsing with "line N: reason" in error.
 * convertValues then turns the text values of numeric kinds into numbers and gives controls
 * without a rect a default one.
 */
#include "panel_file.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace station::ui {
namespace {

// Kind names are matched exactly, including case.
constexpr std::array<std::pair<std::string_view, ControlKind>, 6> kKindNames{{
    {"command", ControlKind::Command},
    {"numeric", ControlKind::Numeric},
    {"string", ControlKind::String},
    {"textmsg", ControlKind::TextMessage},
    {"switch", ControlKind::Switch},
    {"ring", ControlKind::Ring},
}};

// Stripping '\r' lets files with CRLF line ends parse like the others.
std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// A value in double quotes keeps its blanks; the quotes are not part of it.
std::string_view unquote(std::string_view s) {
    // A lone quote character is left as it is.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// Empty parts are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string_view> splitOn(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t at = s.find(separator);
        parts.push_back(trim(s.substr(0, at)));
        if (at == std::string_view::npos) return parts;
        s.remove_prefix(at + 1);
    }
}

// Takes decimal, possibly negative, or hex with a 0x or 0X prefix; a leading '+', trailing
// characters or a value outside 32 bits give nullopt. "0xFF" gives 255; "0x" alone is read as
// decimal and fails at the x.
std::optional<int> parseInt(std::string_view s) {
    const std::string text(trim(s));
    if (text.empty() || text.front() == '+' || text.front() == ' ') return std::nullopt;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, hex ? 16 : 10);
    if (errno != 0 || end != text.c_str() + text.size()) return std::nullopt;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// Reads exactly count blank-separated numbers.
std::optional<std::vector<int>> parseInts(std::string_view s, size_t count) {
    std::vector<int> values;
    for (std::string_view part : splitOn(trim(s), ' ')) {
        if (part.empty()) continue;
        const auto v = parseInt(part);
        if (!v) return std::nullopt;
        values.push_back(*v);
    }
    if (values.size() != count) return std::nullopt;
    return values;
}

// panel_ and control_ point at the newest elements just after emplace_back; only the newest panel
// and control are ever written, so a growing vector never leaves them pointing at a moved element.
class Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    // Keys go to the control opened last in the current panel, or to the panel itself when none
    // has been opened since its header.
    bool line(int number, std::string_view text) {
        lineNumber_ = number;
        text = trim(text);
        if (text.empty() || text.front() == '#') return true;
        if (text.front() == '[') return header(text);
        const size_t eq = text.find('=');
        if (eq == std::string_view::npos) return fail("expected \"key = value\"");
        const std::string_view key = trim(text.substr(0, eq));
        const std::string_view value = unquote(trim(text.substr(eq + 1)));
        if (control_ != nullptr) return controlKey(key, value);
        if (panel_ != nullptr) return panelKey(key, value);
        return fail("\"" + std::string(key) + "\" before the first [panel N]");
    }

    // Moves the result out; the reader is not used after this.
    PanelFile take() { return std::move(file_); }

private:
    // Blanks inside the brackets are trimmed, so "[ panel 3 ]" works. Panel numbers are unique in
    // the file, control numbers only within their panel.
    bool header(std::string_view text) {
        if (text.back() != ']') return fail("section header without ']'");
        const auto parts = splitOn(trim(text.substr(1, text.size() - 2)), ' ');
        if (parts.size() != 2) return fail("expected [panel N] or [control N]");
        const auto id = parseInt(parts[1]);
        if (!id || *id <= 0) return fail("panel and control numbers are positive whole numbers");
        if (parts[0] == "panel") {
            const bool taken = std::any_of(file_.panels.begin(), file_.panels.end(),
                                           [&](const PanelResource& p) { return p.resourceId == *id; });
            if (taken) return fail("panel " + std::to_string(*id) + " appears twice");
            file_.panels.emplace_back().resourceId = *id;
            panel_ = &file_.panels.back();
            // Keys after a new panel header belong to that panel until a control header follows.
            control_ = nullptr;
            return true;
        }
        if (parts[0] == "control") {
            if (panel_ == nullptr) return fail("[control N] before the first [panel N]");
            const bool taken = std::any_of(panel_->controls.begin(), panel_->controls.end(),
                                           [&](const ControlResource& c) { return c.view.id == *id; });
            if (taken) return fail("control " + std::to_string(*id) + " appears twice in its panel");
            panel_->controls.emplace_back().view.id = *id;
            control_ = &panel_->controls.back();
            return true;
        }
        return fail("unknown section \"" + std::string(parts[0]) + "\"");
    }

    // A key given twice keeps its later value.
    bool panelKey(std::string_view key, std::string_view value) {
        if (key == "title") {
            panel_->title = value;
        } else if (key == "size") {
            const auto v = parseInts(value, 2);
            if (!v || (*v)[0] <= 0 || (*v)[1] <= 0) return fail("size needs a width and a height");
            panel_->width = (*v)[0];
            panel_->height = (*v)[1];
        } else if (key == "backcolor") {
            const auto v = parseInt(value);
            // Allows 0 to 0xFFFFFF, one byte each for red, green and blue.
            if (!v || *v < 0 || *v > 0xFFFFFF) return fail("backcolor needs a colour 0xRRGGBB");
            panel_->backColor = *v;
        } else if (key == "callback") {
            panel_->callback = value;
        } else {
            return fail("unknown panel key \"" + std::string(key) + "\"");
        }
        return true;
    }

    bool controlKey(std::string_view key, std::string_view value) {
        ControlView& v = control_->view;
        if (key == "kind") {
            const auto it = std::find_if(kKindNames.begin(), kKindNames.end(),
                                         [&](const auto& k) { return k.first == value; });
            if (it == kKindNames.end()) return fail("unknown kind \"" + std::string(value) + "\"");
            v.kind = it->second;
        } else if (key == "label") {
            v.label = value;
        } else if (key == "rect") {
            const auto r = parseInts(value, 4);
            // Left and top may be zero or negative; width and height must be positive.
            if (!r || (*r)[2] <= 0 || (*r)[3] <= 0) return fail("rect needs left, top, width and height");
            v.rect = {(*r)[0], (*r)[1], (*r)[2], (*r)[3]};
        } else if (key == "mode") {
            if (value != "indicator" && value != "normal") return fail("mode is normal or indicator");
            v.indicator = value == "indicator";
        } else if (key == "range") {
            const auto r = parseInts(value, 2);
            // A minimum equal to the maximum is allowed.
            if (!r || (*r)[0] > (*r)[1]) return fail("range needs a minimum and a maximum");
            v.minimum = (*r)[0];
            v.maximum = (*r)[1];
        } else if (key == "items") {
            v.items.clear();
            // Items are trimmed, so "a | b" gives "a" and "b"; an empty field gives an empty item.
            for (std::string_view item : splitOn(value, '|')) v.items.emplace_back(item);
        } else if (key == "value") {
            v.text = value;  // converted once the kind is known (convertValues)
        } else if (key == "dimmed") {
            const auto d = parseInt(value);
            if (!d || (*d != 0 && *d != 1)) return fail("dimmed is 0 or 1");
            v.dimmed = *d == 1;
        } else if (key == "callback") {
            control_->callback = value;
        } else {
            return fail("unknown control key \"" + std::string(key) + "\"");
        }
        return true;
    }

    // Returns false so callers can return its result directly.
    bool fail(const std::string& reason) {
        error_ = "line " + std::to_string(lineNumber_) + ": " + reason;
        return false;
    }

    std::string& error_;
    PanelFile file_;
    PanelResource* panel_ = nullptr;
    ControlResource* control_ = nullptr;
    int lineNumber_ = 0;
};

// Initial values are written as text; controls that hold a number read them as one.
bool convertValues(PanelFile& file, std::string& error) {
    for (PanelResource& p : file.panels) {
        for (ControlResource& c : p.controls) {
            ControlView& v = c.view;
            const bool holdsInt = v.kind == ControlKind::Numeric || v.kind == ControlKind::Switch ||
                                  v.kind == ControlKind::Ring;
            if (holdsInt) {
                if (!v.text.empty()) {
                    const auto n = parseInt(v.text);
                    if (!n) {
                        error = "panel " + std::to_string(p.resourceId) + " control " +
                                std::to_string(v.id) + ": value is not a number";
                        return false;
                    }
                    v.intValue = *n;
                }
                v.text.clear();
            }
            // A width of 0 only arises when no rect key was given, since rect rejects widths below
            // 1.
            if (v.rect.width == 0) v.rect = {10, 10, 100, 24};
        }
    }
    return true;
}

}  // namespace

// Lines are numbered from 1. An empty text is still read as one empty line, and a final newline
// does not add an extra line.
std::optional<PanelFile> parsePanelFile(std::string_view text, std::string& error) {
    Reader reader(error);
    int number = 0;
    while (!text.empty() || number == 0) {
        ++number;
        const size_t end = text.find('\n');
        if (!reader.line(number, text.substr(0, end))) return std::nullopt;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    PanelFile file = reader.take();
    if (!convertValues(file, error)) return std::nullopt;
    return file;
}

}  // namespace station::ui
