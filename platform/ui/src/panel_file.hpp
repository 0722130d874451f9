#ifndef UI_PANEL_FILE_HPP
#define UI_PANEL_FILE_HPP

// Reader of our panel files (format: platform/ui/PANEL_FORMAT.md).

#include "ui_backend.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace station::ui {

struct ControlResource {
    ControlView view;
    std::string callback;
};

struct PanelResource {
    int resourceId = 0;
    std::string title;
    int width = 400, height = 300;
    int backColor = 0xD4D0C8;
    std::string callback;
    std::vector<ControlResource> controls;
};

struct PanelFile {
    std::vector<PanelResource> panels;
};

// Parses the text of a panel file. On failure returns nothing and sets error to
// "line N: reason".
std::optional<PanelFile> parsePanelFile(std::string_view text, std::string& error);

}  // namespace station::ui

#endif
