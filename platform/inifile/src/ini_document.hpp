#pragma once

// The ini text as a document: sections with their keys, the comment and blank lines
// around them and the original text of every line that was not changed, so that an
// unchanged document is written back as it was read.

#include <string>
#include <string_view>
#include <vector>

namespace station::ini {

struct Entry {
    std::string key;
    std::string value;
    std::string line;                // the line as read; empty once the value was changed
    std::vector<std::string> above;  // comment and blank lines above the key
};

struct Section {
    std::string name;                // "" for the keys before the first section header
    std::string line;                // the header line as read; empty for a new section
    std::vector<std::string> above;  // comment and blank lines above the header
    std::vector<Entry> entries;
};

struct Document {
    std::vector<Section> sections;
    std::vector<std::string> trailing;  // comment and blank lines after the last key
    bool crlf = false;                  // lines end with CR LF
    bool byteOrderMark = false;
};

// Parses ini text into doc. Returns INI_OK or INI_ERR_SYNTAX (doc is then unspecified).
int parse(std::string_view text, Document& doc);

// The document as ini text.
std::string format(const Document& doc);

// Sorts sections and each section's keys by name, letter case ignored, stable.
void sortDocument(Document& doc);

bool sameName(std::string_view a, std::string_view b);

// The first value of key in a section of that name, or nullptr.
const std::string* findValue(const Document& doc, std::string_view section, std::string_view key);

// Name and value checks for putting: INI_OK, INI_ERR_BAD_NAME or INI_ERR_BAD_VALUE.
int checkPut(std::string_view section, std::string_view key, std::string_view value);

// Sets the value (after checkPut passed), adding key and section where needed.
void putValue(Document& doc, std::string_view section, std::string_view key,
              std::string_view value, bool sorted);

}  // namespace station::ini
