#pragma once

// Fixture of the mobile-type tests: no current mobile type at the start, a phone whose
// hardware project and RF chip set a test can choose, and trace lines in which the line
// numbers of the driver's own nested calls read "N".

#include "driver_fixture.hpp"
#include "halvar_mobile_type.h"
#include "kestrun_model.hpp"
#include "trace_line_forms.hpp"

#include <regex>
#include <string>

namespace halvar::test {

class MobileTypeFixture : public DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        forgetMobileType();
    }

    void TearDown() override {
        forgetMobileType();
        DriverFixture::TearDown();
    }

    static void forgetMobileType() {
        captureLines([] { _Mob_ZavSetMobileType(MOBILE_TYPE_NOT_SET, "fixture", 1); });
    }

    // Sets the current type without keeping its trace lines.
    static void presetMobileType(int32_t type) {
        captureLines([&] { _Mob_ZavSetMobileType(type, "fixture", 1); });
    }

    // The current type as its getter reports it (999 when none is set).
    static int32_t currentMobileType() {
        int32_t type = -12345;
        captureLines([&] { _Mob_ZavGetMobileType(&type, "fixture", 1); });
        return type;
    }

    static void setPhone(int32_t hwProject, uint8_t chipSet) {
        kestrun::phone().identity.hwProject = hwProject;
        kestrun::phone().identity.hwInfo[HWI_RFChipSet] = chipSet;
    }

    // The trace lines of action, with the line numbers of calls made from the driver's own
    // modules replaced by "N".
    static Lines captureDriverLines(const std::function<void()>& action) {
        static const std::regex ownLine(R"re((in File "mob_fcts(ZavY73|ZavY84|Zelmex)" Line )[0-9]+$)re");
        Lines lines = captureLines(action);
        for (std::string& line : lines) line = std::regex_replace(line, ownLine, "$1N");
        return lines;
    }
};

// A call line written with one of the driver's own module names as the caller's file.
inline std::string callLineFrom(const std::string& module, const std::string& text) {
    return "(3C)    " + text + " in File \"" + module + "\" Line N";
}
inline std::string infoLineAt(const std::string& text, const std::string& file, const std::string& line) {
    return "(3I)      " + text + " in File \"" + file + "\" Line " + line;
}
// The error detail line when the outside driver reports no error of its own.
inline const std::string kNoOutsideError = detailLine("No error", 0);

}  // namespace halvar::test
