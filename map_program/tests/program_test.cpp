// The program as it is started from a shell: its usage, a display it cannot reach, and a start
// without windows that has nothing to do.

#include "kelvane_fixture.hpp"

#include <cstdlib>
#include <sys/wait.h>

using namespace kelvane_test;

namespace {

struct Ended {
    int status = -1;
    std::string out, err;
};

class Program : public KelvaneTest {
protected:
    // Runs Kelvane in the working directory with the environment settings given before it
    // (as `env` takes them) and the arguments after it.
    Ended kelvane(const std::string& environment, const std::string& arguments) {
        const fs::path out = root_ / "out.txt", err = root_ / "err.txt";
        const std::string command = "cd '" + work_.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                    environment + " '" + KELVANE_PROGRAM + "' " + arguments + " >'" + out.string() +
                                    "' 2>'" + err.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        Ended e;
        e.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        e.out = readFile(out);
        e.err = readFile(err);
        return e;
    }
};

}  // namespace

TEST_F(Program, HelpPrintsTheUsage) {
    const Ended e = kelvane("", "--help");
    EXPECT_EQ(e.status, 0);
    EXPECT_TRUE(e.out.starts_with("usage: Kelvane [--headless]\n")) << e.out;
    EXPECT_NE(e.out.find("--initialise"), std::string::npos);
    EXPECT_EQ(e.err, "");

    const Ended wrong = kelvane("", "--fast");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.starts_with("Kelvane: unknown option --fast\nusage: Kelvane")) << wrong.err;
}

TEST_F(Program, WithoutWindowsAndWithoutWorkItSaysWhatItDid) {
    writeBoth(fullSettings());
    const Ended e = kelvane("", "--headless");
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.out, "Kelvane: started without windows from ./default.ini and ended: without a display nobody can "
                     "press Initialise. To initialise a phone without windows add the maps and --initialise "
                     "(Kelvane --help).\n");
}

#ifdef KELVANE_WITH_QT
TEST_F(Program, ADisplayThatCannotBeReachedEndsTheStartWithALine) {
    writeBoth(fullSettings());
    // No X server listens on display 4711 (its socket would be /tmp/.X11-unix/X4711).
    ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X4711"));
    const Ended e = kelvane("DISPLAY=:4711", "");
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.err, "Kelvane: the display DISPLAY=:4711 cannot be reached; Kelvane --headless runs without windows\n");
    EXPECT_EQ(e.out, "");
}
#endif
