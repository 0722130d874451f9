/*
 * Turns ini text into a Document and back. parse splits the text into sections, each holding
 * entries. Every header and entry keeps its original line, plus the comment and blank lines that
 * stood above it, so format can write unchanged items back exactly as read. putValue and
 * sortDocument change the Document in place. An entry whose line is cleared is rebuilt by format
 * as "key=value". putValue does no checks of its own: checkPut holds the naming rules, and
 * findValue answers lookups from the first match.
 */
#include "ini_document.hpp"

#include "inifile.h"

#include <algorithm>

namespace station::ini {
namespace {

// Carriage return counts as a blank, so trim also drops the CR of a CR LF line. Newline is absent
// because parse splits lines on it before any trimming.
constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A text made only of blanks gives an empty view. find_last_not_of then cannot fail, because at
// least one non-blank exists.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Folds only ASCII capitals. Bytes of 0x80 and above are returned unchanged, so non-ASCII letters
// compare by exact byte.
unsigned char lower(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// Compares without regard to ASCII case, and a shorter name sorts before a longer one that starts
// with it. For example "Ab" sorts before "abc", and "" sorts before every name.
bool nameLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
}

// An empty trimmed line counts as a comment, so blank lines are collected with comments and kept
// in place.
bool isComment(std::string_view trimmed) {
    return trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#';
}

// Line breaks, and NUL that a C caller cannot pass but a reader would refuse.
bool hasLineBreak(std::string_view s) {
    // The length 3 makes the NUL part of the set; a plain literal would end the view before it.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool hasSurroundingBlanks(std::string_view s) { return trim(s).size() != s.size(); }

// Parses a section header line; false when it is not a valid one.
bool parseHeader(std::string_view trimmed, std::string& name) {
    const auto close = trimmed.find(']');
    if (close == std::string_view::npos) return false;
    if (!isComment(trim(trimmed.substr(close + 1)))) return false;
    name = std::string(trim(trimmed.substr(1, close - 1)));
    return !name.empty();
}

}  // namespace

// Equal length is checked first, so std::equal never reads past b.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

int parse(std::string_view text, Document& doc) {
    // The document is cleared before any check, so a failed parse leaves it emptied rather than
    // holding a partial result.
    doc = Document{};
    if (text.find('\0') != std::string_view::npos) return INI_ERR_SYNTAX;
    if (text.starts_with(kByteOrderMark)) {
        doc.byteOrderMark = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    const auto firstEnd = text.find('\n');
    // The line-end style comes from the first line alone. "a=1\r\nb=2\n" is taken as CR LF, and
    // every line is then written back with CR LF.
    doc.crlf = firstEnd != std::string_view::npos && firstEnd > 0 && text[firstEnd - 1] == '\r';

    std::vector<std::string> pending;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still parsed; the loop stops once nothing remains.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        const std::string_view trimmed = trim(line);
        if (isComment(trimmed)) {
            // Comment and blank lines wait in pending until the next header or entry claims them,
            // so they move with that item when sorting.
            pending.emplace_back(line);
            continue;
        }
        // The front() call is safe here because isComment has already taken every empty trimmed
        // line.
        if (trimmed.front() == '[') {
            Section section;
            if (!parseHeader(trimmed, section.name)) return INI_ERR_SYNTAX;
            section.line = std::string(line);
            section.above = std::move(pending);
            pending.clear();
            doc.sections.push_back(std::move(section));
            continue;
        }
        // The first '=' splits key from value, so "a = b=c" gives key "a" and value "b=c".
        const auto equals = trimmed.find('=');
        if (equals == std::string_view::npos) return INI_ERR_SYNTAX;
        Entry entry;
        entry.key = std::string(trim(trimmed.substr(0, equals)));
        if (entry.key.empty()) return INI_ERR_SYNTAX;
        entry.value = std::string(trim(trimmed.substr(equals + 1)));
        entry.line = std::string(line);
        entry.above = std::move(pending);
        pending.clear();
        // Keys before any header go into a nameless section with no stored line, which format then
        // writes without a header.
        if (doc.sections.empty()) doc.sections.emplace_back();  // keys before any header
        doc.sections.back().entries.push_back(std::move(entry));
    }
    // Comments after the last item have no item to belong to and are written at the very end.
    doc.trailing = std::move(pending);
    return INI_OK;
}

std::string format(const Document& doc) {
    // Every emitted line, the last included, gets the document's line end.
    const std::string_view eol = doc.crlf ? "\r\n" : "\n";
    std::string out;
    const auto emit = [&](std::string_view a, std::string_view b = {}, std::string_view c = {}) {
        out.append(a).append(b).append(c).append(eol);
    };
    for (const Section& section : doc.sections) {
        for (const std::string& line : section.above) emit(line);
        if (!section.line.empty()) {
            emit(section.line);
        } else if (!section.name.empty()) {
            emit("[", section.name, "]");
        }
        for (const Entry& entry : section.entries) {
            for (const std::string& line : entry.above) emit(line);
            if (entry.line.empty()) {
                // A new or changed entry has an empty line and is written as "key=value" without
                // blanks.
                emit(entry.key, "=", entry.value);
            } else {
                emit(entry.line);
            }
        }
    }
    for (const std::string& line : doc.trailing) emit(line);
    // A first line that begins with the mark's bytes would lose them to the reader.
    if (doc.byteOrderMark || out.starts_with(kByteOrderMark)) out.insert(0, kByteOrderMark);
    return out;
}

// Stable sorts keep items of equal name in their read order. The nameless section, whose empty
// name is least, stays first.
void sortDocument(Document& doc) {
    std::stable_sort(doc.sections.begin(), doc.sections.end(),
                     [](const Section& a, const Section& b) { return nameLess(a.name, b.name); });
    for (Section& section : doc.sections) {
        std::stable_sort(section.entries.begin(), section.entries.end(),
                         [](const Entry& a, const Entry& b) { return nameLess(a.key, b.key); });
    }
}

// Sections of the same name are searched in order. If the first lacks the key, a later one can
// still answer it.
const std::string* findValue(const Document& doc, std::string_view section, std::string_view key) {
    for (const Section& s : doc.sections) {
        if (!sameName(s.name, section)) continue;
        for (const Entry& e : s.entries) {
            if (sameName(e.key, key)) return &e.value;
        }
    }
    return nullptr;
}

// An empty section name is allowed and means the nameless section; an empty key is not.
// key.empty() is tested before key.front() so the front is never read from an empty key.
int checkPut(std::string_view section, std::string_view key, std::string_view value) {
    if (hasLineBreak(section) || hasSurroundingBlanks(section) ||
        section.find(']') != std::string_view::npos) {
        return INI_ERR_BAD_NAME;
    }
    if (key.empty() || hasLineBreak(key) || hasSurroundingBlanks(key) ||
        key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';' ||
        key.front() == '#') {
        return INI_ERR_BAD_NAME;
    }
    if (hasLineBreak(value) || hasSurroundingBlanks(value)) return INI_ERR_BAD_VALUE;
    return INI_OK;
}

void putValue(Document& doc, std::string_view section, std::string_view key,
              std::string_view value, bool sorted) {
    for (Section& s : doc.sections) {
        if (!sameName(s.name, section)) continue;
        for (Entry& e : s.entries) {
            if (!sameName(e.key, key)) continue;
            // The stored line is cleared only when the value really changes. Putting the same
            // value keeps the original spacing and comments of that line.
            if (e.value != value) {
                e.value = std::string(value);
                e.line.clear();
            }
            return;
        }
    }

    // Reached only when no section of this name has the key. The key is then added to the first
    // section of that name, or to a new one.
    auto target = std::find_if(doc.sections.begin(), doc.sections.end(),
                                [&](const Section& s) { return sameName(s.name, section); });
    if (target == doc.sections.end()) {
        // The nameless section has no header, so it can only stand first.
        auto place = doc.sections.end();
        if (section.empty()) {
            place = doc.sections.begin();
        } else if (sorted) {
            // upper_bound assumes the sections are already sorted, and places the new one after
            // any equal names.
            place = std::upper_bound(doc.sections.begin(), doc.sections.end(), section,
                                     [](std::string_view name, const Section& s) { return nameLess(name, s.name); });
        }
        Section added;
        added.name = std::string(section);
        target = doc.sections.insert(place, std::move(added));
    }

    auto& entries = target->entries;
    auto place = entries.end();
    if (sorted) {
        // Likewise, a new key goes after existing keys of equal name in a sorted section; unsorted
        // objects append it.
        place = std::upper_bound(entries.begin(), entries.end(), key,
                                 [](std::string_view name, const Entry& e) { return nameLess(name, e.key); });
    }
    Entry added;
    added.key = std::string(key);
    added.value = std::string(value);
    entries.insert(place, std::move(added));
}

}  // namespace station::ini
