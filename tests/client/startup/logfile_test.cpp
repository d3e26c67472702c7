/*
 * Checks the log at two levels: a Log object with a given start time, and the process-wide log
 * reached through open, write and report. Times are passed in, so the expected lines are exact.
 * The process-wide log is driven in child processes, whose files and error output the parent then
 * inspects.
 */
#include "client/startup/logfile.h"

#include "support/folders.h"

namespace client::logfile {
namespace {

using namespace std::chrono_literals;
using std::chrono::system_clock;

std::string text_of(const base::Path& file) {
    return std::string(base::as_text(base::read_file(file).value()));
}

TEST(Log, AppendsTimedLinesToWhatIsThere) {
    const support::TempFolder folder;
    ASSERT_TRUE(base::write_file(folder / "log.txt", base::as_bytes("earlier\n")));
    const Log::Clock::time_point start;
    Log log(folder / "log.txt", start);
    // The text is written as it stands, so format marks in it stay, and 40 microseconds show as
    // 0.0000 at four decimals.
    log.write(Level::Warning, "{} %s", start + 40us);
    log.write(Level::Info, "abc", start + 12'345'610us);
    // A level outside the known ones is labelled Error.
    log.write(Level{7}, "", start + 100s);
    EXPECT_EQ(text_of(folder / "log.txt"),
              "earlier\n0.0000 - [Warning] {} %s\n12.3456 - [Info] abc\n100.0000 - [Error] \n");
}

TEST(Log, IsNamedByTheTimeAndTheProcess) {
    EXPECT_EQ(file_name(system_clock::time_point(1'700'000'000s), 4321), "log_968a87.txt");
    // A time before 1970 still gives six plain digits and no minus sign.
    EXPECT_EQ(file_name(system_clock::time_point(-5s), 0), "log_000000.txt");
}

// The process's log opens once, so each of these runs in a process of its own.
TEST(LogDeathTest, OpensUnderTheHomeOrSaysThatItCannot) {
    const auto run = [](const char* home) {
        home ? setenv("HOME", home, 1) : unsetenv("HOME");
        write(Level::Info, "too early");
        open();
        report(Level::Error, "in time");
        // Leaving this way runs no destructors and flushes no streams, so the line must already be
        // in the file.
        std::_Exit(0);
    };
    EXPECT_EXIT(run(nullptr), testing::ExitedWithCode(0), "log: nowhere to write one\nin time\n");

    const support::TempFolder home;
    EXPECT_EXIT(run(home.path().c_str()), testing::ExitedWithCode(0), "in time\n");
    const auto files = base::list_folder(home / ".local/share/Ziduvo/logs");
    ASSERT_EQ(files.size(), 1u);
    // The whole file has to match, which proves that the line written before open was dropped. The
    // dots around Error stand for the brackets.
    EXPECT_THAT(text_of(files[0]), testing::MatchesRegex("[0-9.]+ - .Error. in time\n"));
}

TEST(Log, BlanksAStrangersControlCharacters) {
    // The two bytes c2 9b form one control character and become one blank, while c2 a0, just past
    // that range, is kept.
    EXPECT_EQ(printable("a\n\x1b[2J\x7f\xc2\x9b\xc2\xa0é"), "a  [2J  \xc2\xa0é");
}

}  // namespace
}  // namespace client::logfile
